#include "core/Latency.h"

#include "core/AQel.h"
#include "core/Numeric.h"

namespace {

constexpr double kNoPath = 99999999999.0;
constexpr double kTailRelease = 0.5;
constexpr double kMinTail = 1.5;

bool enabled(const ourSettingsRecord& r, int m) { return r.moduleEnabled[m] != 0; }

bool reachesOutput(const ourSettingsRecord& r, int m) {
    for (int c = 0; c < kNumChannels; ++c)
        if (r.outputRoute[m][c] != 0 && r.outputLevel[m][c] > 0.0f) return true;
    return false;
}

// The module that slot k of module m feeds with audio, or -1 when the slot is no audio link.
int audioLinkTarget(const ourSettingsRecord& r, int m, int k) {
    if (r.modType[m][k] != modAudioInput || !(r.modAmount[m][k] > 0.0f)) return -1;
    const int t = r.modTarget[m][k];
    if (t < 0 || t >= kNumModules || !enabled(r, t)) return -1;
    return t;
}

bool isInputSource(unsigned source) { return source >= sourceLeftInput && source <= sourceStereoInput; }
bool isGeneratorSource(unsigned source) { return source >= sourceSine && source <= sourceNoise; }

// Latency of one module in seconds; false when no latency path goes through its kind.
bool moduleLatency(const ourSettingsRecord& r, int m, double* seconds) {
    switch (r.moduleKind[m]) {
    case kindDelay:
        *seconds = static_cast<double>(r.timeSamples[m] / static_cast<float>(r.sampleRate));
        return true;
    case kindNone:
    case kindDcOffset:
    case kindPower:
    case kindLowpass:
    case kindHighpass:
    case kindBandpass:
        *seconds = 0.0;
        return true;
    default:
        return false;
    }
}

}  // namespace

double calcLatency(const ourSettingsRecord& r) {
    if (r.sampleRate == 0) return 0.0;
    double best = kNoPath;
    for (int m = 0; m < kNumModules; ++m) {
        double own;
        if (!enabled(r, m) || !isInputSource(r.moduleSource[m]) || !moduleLatency(r, m, &own)) continue;
        if (reachesOutput(r, m)) {
            if (own < best) best = own;
            continue;
        }
        // A module that reaches no output through a link is no path at all. Its own time is not added to the
        // no-path value: a negative time would pull the sum just below that value and pass it off as a path.
        double further = kNoPath;
        bool linked = false;
        for (int k = 0; k < kNumSlots; ++k) {
            const int t = audioLinkTarget(r, m, k);
            double next;
            if (t >= 0 && reachesOutput(r, t) && moduleLatency(r, t, &next) && next < further) {
                further = next;
                linked = true;
            }
        }
        if (linked && own + further < best) best = own + further;
    }
    return best == kNoPath ? 0.0 : best;
}

bool isThereFeedback(const ourSettingsRecord& r) {
    // Depth-first search for a back edge; with eight modules and two links each this is a handful of steps.
    enum Mark { unseen, onPath, done };
    Mark mark[kNumModules] = {};
    int next[kNumModules][kNumSlots];
    for (int m = 0; m < kNumModules; ++m)
        for (int k = 0; k < kNumSlots; ++k) next[m][k] = enabled(r, m) ? audioLinkTarget(r, m, k) : -1;

    struct Frame {
        int module;
        int slot;
    };
    for (int start = 0; start < kNumModules; ++start) {
        if (mark[start] != unseen) continue;
        Frame stack[kNumModules + 1];
        int depth = 0;
        stack[depth++] = {start, 0};
        mark[start] = onPath;
        while (depth > 0) {
            Frame& top = stack[depth - 1];
            if (top.slot == kNumSlots) {
                mark[top.module] = done;
                --depth;
                continue;
            }
            const int t = next[top.module][top.slot++];
            if (t < 0) continue;
            if (mark[t] == onPath) return true;
            if (mark[t] == unseen) {
                mark[t] = onPath;
                stack[depth++] = {t, 0};
            }
        }
    }
    return false;
}

double calcTail(const ourSettingsRecord& r) {
    if (isThereFeedback(r)) return -1.0;
    for (int m = 0; m < kNumModules; ++m) {
        if (!enabled(r, m) || !isGeneratorSource(r.moduleSource[m])) continue;
        if (reachesOutput(r, m)) return -1.0;
        // Any audio link of a generator keeps sound coming.
        for (int k = 0; k < kNumSlots; ++k)
            if (audioLinkTarget(r, m, k) >= 0) return -1.0;
    }
    // A record that is current always has a positive rate; any other has no delay time to speak of.
    if (r.sampleRate <= 0) return kMinTail;
    float delaySum = 0.0f;
    for (int m = 0; m < kNumModules; ++m)
        if (enabled(r, m) && r.moduleKind[m] == kindDelay) delaySum += r.timeSamples[m];
    const double tail = static_cast<double>(delaySum / static_cast<float>(r.sampleRate)) + kTailRelease;
    return tail > kMinTail ? tail : kMinTail;
}

// ---- The effect's latency and tail ----
// The audio side writes delay times, levels and amounts from slider moves under the processing lock, so the
// graph is read under it too.

double AQel::CalcLatency() {
    lockProcessing();
    const double seconds = calcLatency(*currentSettings);
    unlockProcessing();
    return seconds;
}

void AQel::UpdateLatency(bool /*flag*/) { updateLatencyAndDelay(); }

bool AQel::IsThereFeedback() {
    lockProcessing();
    const bool cycle = isThereFeedback(*currentSettings);
    unlockProcessing();
    return cycle;
}

double AQel::CalcTail() {
    lockProcessing();
    const double seconds = calcTail(*currentSettings);
    unlockProcessing();
    return seconds;
}

void AQel::UpdateTailSize(bool /*flag*/) {
    const double seconds = CalcTail();
    tailSeconds = seconds < 0.0 ? 0.0 : seconds;
}

std::int32_t AQel::getTailSize() {
    UpdateTailSize(true);
    const double seconds = tailSeconds;
    reportedTailSeconds = seconds;
    return saturatingTrunc<std::int32_t>(seconds * static_cast<double>(getsamplerate()));
}

std::int32_t AQel::getGetTailSize() { return getTailSize(); }
