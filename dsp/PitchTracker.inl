// Included by EngineRender.cpp only. The pitch tracker: it writes its input into its delay slice and, each time its
// countdown from `trackerInterval` (with its time modulation) runs out, measures the period by the average
// magnitude difference (AMDF) over the last window, smooths the lag through two medians and a weighted mean, and
// puts out the pitch (scaled to the output range); on an oscillator it takes, instead of measuring, the frequency
// its own oscillator has just left in currentOscFrequency.
namespace {

constexpr float kNoSearchValue = 2147483648.0f;  // 2^31, above every difference sum
constexpr std::int32_t kNoLag = -1;
constexpr float kFallbackPitch = 15.0f;
// Until the engine has rendered a block since its last reset, measurements in the first frames of a block are
// taken as the fallback pitch: the window still holds what was there before.
constexpr unsigned long kUnprimedFrames = 4096;

// The codes sourceOpOf makes an oscillator, tested as codes: written through sourceOpOf, the tracker's stage
// compiles to other code in the frame's routines, which keep this form. A new oscillator code is added here too.
inline bool isOscillatorSource(std::uint16_t s) {
    return s == sourceSine || s == sourceTriangle || s == sourceSquare || s == sourceSawtooth || s == sourceInternalLfo;
}

}  // namespace

// The difference sum at `lag`: |x[b + j] - x[b + j - lag]| over the window before the write position, every
// `step`th sample, the history read around the slice (positions before its start from its end once the slice has
// been written through, else silence).
float AQelDsp::HistoryDifference(const float* s, int i, std::int32_t lag, std::int32_t step) const {
    const std::int32_t len = sliceLength;
    const bool wrapped = values->trackerWrapped[i] == 1;
    auto at = [&](std::int32_t q) -> float {
        if (q > len - 1) q -= len;
        if (q < 0) {
            if (!wrapped) return 0.0f;
            q += len;
        }
        return (q >= 0 && q < len) ? s[q] : 0.0f;
    };
    const std::int32_t b = values->writePosition - amdfWindow;
    float sum = 0.0f;
    for (std::int32_t j = 0; j <= amdfWindow; j += step) sum += std::fabs(at(b + j) - at(b + j - lag));
    return sum;
}

// One AMDF measurement: coarse search over every fourth lag, then a fine search around the three best. False
// when nothing could be searched (an empty range, or no difference sum below the start value).
bool AQelDsp::MeasureLag(int m, int c, std::int32_t& lag) {
    const float* s = delaySlice[m][c];
    const int i = 2 * m + c;
    const std::int32_t lo = minLag[m];
    const std::int32_t hi = maxLag[m];
    if (!(lo < hi)) return false;

    float best[3] = {kNoSearchValue, kNoSearchValue, kNoSearchValue};
    std::int32_t bestLag[3] = {kNoLag, kNoLag, kNoLag};
    for (std::int32_t L = lo; L < hi; L += 4) {
        const float d = HistoryDifference(s, i, L, 4);
        pitchScratch[L] = d;
        if (d < best[0]) {
            best[2] = best[1];
            bestLag[2] = bestLag[1];
            best[1] = best[0];
            bestLag[1] = bestLag[0];
            best[0] = d;
            bestLag[0] = L;
        } else if (d < best[1]) {
            best[2] = best[1];
            bestLag[2] = bestLag[1];
            best[1] = d;
            bestLag[1] = L;
        } else if (d < best[2]) {
            best[2] = d;
            bestLag[2] = L;
        }
    }
    if (bestLag[0] == kNoLag) return false;

    float minimum = kNoSearchValue;
    lag = bestLag[0];
    for (const std::int32_t candidate : bestLag) {
        if (candidate == kNoLag) continue;
        const std::int32_t from = std::max(candidate - 2, lo);
        const std::int32_t to = std::min(candidate + 3, hi);
        for (std::int32_t L = from; L < to; ++L) {
            const float d = HistoryDifference(s, i, L, 1);
            pitchScratch[L] = d;
            if (d < minimum) {
                minimum = d;
                lag = L;
            }
        }
    }
    return true;
}

namespace {

// The first of the rows whose value has at most `side` rows strictly below and at most `side` strictly above.
template <int Rows>
std::int32_t firstMedian(const std::int32_t (&rows)[Rows][kNumModuleChannels], int i, int side) {
    for (int a = 0; a < Rows; ++a) {
        int below = 0;
        int above = 0;
        for (int b = 0; b < Rows; ++b) {
            if (rows[b][i] < rows[a][i]) ++below;
            if (rows[b][i] > rows[a][i]) ++above;
        }
        if (below <= side && above <= side) return rows[a][i];
    }
    return 0;
}

}  // namespace

float AQelDsp::PitchTrackerStage(int m, int c, float sample, unsigned long frame, const Rate& rate, float& pitch) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int i = 2 * m + c;
    float* s = delaySlice[m][c];
    if (s == nullptr) return sample;

    s[v.writePosition] = sample;
    if (v.writePosition == sliceLength - 1) v.trackerWrapped[i] = 1;

    if (v.countdown[i] > 0.0f) {
        v.countdown[i] -= 1.0f;
        pitch = r.trackedPitch[m][c];
        v.timeModAbsolute[i] = 0.0f;
        v.timeModRelative[i] = 0.0f;
        return pitch * rate.twoOverSr;
    }

    std::int32_t lag = 0;
    if (isOscillatorSource(r.moduleSource[m])) {
        pitch = currentOscFrequency;
    } else if (!MeasureLag(m, c, lag)) {
        // Nothing could be searched: the last pitch holds.
        pitch = r.trackedPitch[m][c];
    } else {
        auto& history = v.lagHistory;
        for (int row = kLagHistoryRows - 1; row > 0; --row) history[row][i] = history[row - 1][i];
        history[0][i] = lag;
        const std::int32_t median5 = firstMedian(history, i, 2);

        auto& medians = v.lagMedians;
        medians[2][i] = medians[1][i];
        medians[1][i] = medians[0][i];
        medians[0][i] = median5;
        const std::int32_t median3 = firstMedian(medians, i, 1);

        auto& smoothed = v.lagSmoothed;
        if (smoothed[1][i] < minLag[m]) smoothed[1][i] = maxLag[m];
        smoothed[2][i] = smoothed[1][i];
        if (smoothed[0][i] < minLag[m]) smoothed[0][i] = maxLag[m];
        smoothed[1][i] = smoothed[0][i];
        smoothed[0][i] = median3;

        const std::int64_t sum =
            static_cast<std::int64_t>(smoothed[0][i]) + 2 * static_cast<std::int64_t>(smoothed[1][i]) + smoothed[2][i];
        const float a = static_cast<float>(sum) * 0.25f;
        pitch = a == 0.0f ? kFallbackPitch : rate.sr / a;
        if (primed == 0 && frame < kUnprimedFrames) pitch = kFallbackPitch;
    }

    // Reload the countdown to the next measurement from the interval and the time modulations.
    const float interval = r.trackerInterval[m];
    float& rel = v.timeModRelative[i];
    float& abs = v.timeModAbsolute[i];
    float next;
    if (v.trackerTimeModCount[i] != 0) {
        if (v.timeModCount[i] != 0) {
            next = interval + (interval * rel + abs);
            rel = 0.0f;
        } else {
            next = abs;
        }
        abs = 0.0f;
    } else {
        float part = 0.0f;
        if (v.timeModCount[i] != 0) {
            part = interval * rel;
            rel = 0.0f;
        }
        next = part + interval;
    }
    v.countdown[i] = next < 0.0f ? 0.0f : next;

    r.trackedPitch[m][c] = pitch;
    return pitch * rate.twoOverSr;
}
