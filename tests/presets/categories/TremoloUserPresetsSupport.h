// Helpers shared by the "Tremolo" and "User Presets" tests: the category's records as its loader writes
// them, and an effect (no host) that makes a program current and sets its sliders to the values they show.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/AQel.h"
#include "presets/Categories.h"
#include "record/SettingsRecord.h"
#include "tests/presets/RecordCases.h"

namespace tremolo_user {

// The category's records, written by its loader from the category table into a bank that held other bytes.
inline std::vector<ourSettingsRecord> categoryRecords(const presets::CategoryRow& row) {
    return recordcases::loadedBank(0x5A, {{row.loader, row.firstPreset, row.firstPreset + row.presetCount}});
}

// An effect without a host, at 44100 Hz (the records' own rate), switched on.
struct Effect {
    AQel effect{nullptr};
    Effect() {
        effect.setSampleRate(44100.0f);
        effect.setBlockSize(512);
        effect.resume();
    }
    const ourSettingsRecord& record() const { return *effect.currentSettings; }

    // The two outputs of a block whose inputs hold left and right in every frame.
    struct Output {
        std::vector<float> left, right;
    };
    Output render(int frames, float left, float right) {
        std::vector<float> in0(frames, left), in1(frames, right);
        Output out{std::vector<float>(frames), std::vector<float>(frames)};
        float* inputs[2] = {in0.data(), in1.data()};
        float* outputs[2] = {out.left.data(), out.right.data()};
        effect.processReplacing(inputs, outputs, frames);
        return out;
    }

    // Sets slider s to the value it shows, as the first move of a slider does: every target receives the
    // slider's value times its factor.
    void applyStoredValue(int s) {
        std::atomic_ref<std::uint8_t>(effect.sliderChanged[s]).store(1);
        effect.UpdateParameters();
    }
};

// The field that a slider target sets, as the module's kind uses it (the value that acts on the sound).
inline std::vector<float> actingField(const ourSettingsRecord& r, std::int16_t code) {
    const int m = (code - kFieldCodeBase) / kFieldCodeStride;
    const int field = code - kFieldCodeBase - kFieldCodeStride * m;
    const std::uint16_t kind = r.moduleKind[m];
    switch (field) {
    case fieldFrequency:
        return {r.oscFrequency[m]};
    case fieldPhase:
        return {kind == kindPitchTracker ? r.trackerInterval[m] : r.initialPhase[m]};
    case fieldMainParam:
        switch (kind) {
        case kindEnvelopeFollower:
            return {r.timeSamples[m], r.envelopeDecay[m]};
        case kindPitchTracker:
            return {static_cast<float>(r.trackerMaxLag[m])};
        case kindPower:
            return {r.powerExponent[m]};
        case kindDelay:
        case kindSampleHold:
            return {r.timeSamples[m]};
        case kindLowpass:
        case kindHighpass:
        case kindBandpass:
            return {r.filterFrequency[m]};
        default:
            ADD_FAILURE() << "no main parameter for kind " << kind;
            return {};
        }
    case fieldSecondParam:
        if (kind == kindEnvelopeFollower) return {r.envelopeThreshold[m]};
        if (kind == kindPitchTracker) return {static_cast<float>(r.trackerMinLag[m])};
        return {r.filterQ[m]};
    case fieldSlot0Amount:
        return {r.modAmount[m][0]};
    case fieldSlot1Amount:
        return {r.modAmount[m][1]};
    case fieldLevelLeft:
        return {r.outputLevel[m][0]};
    case fieldLevelRight:
        return {r.outputLevel[m][1]};
    default:
        ADD_FAILURE() << "unknown field in code " << code;
        return {};
    }
}

inline bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
    return true;
}

// The targets ("s<slider> <code>") of a program whose stored field differs from what its slider writes
// at the value the slider shows. Each slider is set on its own, from the record as the program loads.
inline std::vector<std::string> fieldsApartFromTheirSliders(Effect& e, int program) {
    e.effect.setProgram(program);
    ourSettingsRecord& live = *e.effect.currentSettings;
    const ourSettingsRecord loaded = live;
    std::vector<std::string> apart;
    for (int s = 0; s < kNumSliders; ++s) {
        if (loaded.sliderTarget[s][0] == 0) continue;
        std::memcpy(&live, &loaded, sizeof live);
        e.applyStoredValue(s);
        for (int t = 0; t < kNumSliderTargets && loaded.sliderTarget[s][t] != 0; ++t) {
            const std::int16_t code = loaded.sliderTarget[s][t];
            if (!sameBits(actingField(loaded, code), actingField(live, code))) {
                std::ostringstream text;
                text << 's' << s << ' ' << code;
                apart.push_back(text.str());
            }
        }
    }
    std::memcpy(&live, &loaded, sizeof live);
    return apart;
}

// What a program reports and sets up when it becomes current.
struct WhenCurrent {
    int program;
    double latencyMs;           // initial delay
    std::int32_t tailSamples;   // 0: unbounded
    std::uint32_t sliceLength;  // delaySliceLength in use
};

inline void expectWhenCurrent(Effect& e, const WhenCurrent& c) {
    SCOPED_TRACE(testing::Message() << "program " << c.program);
    e.effect.setProgram(c.program);
    EXPECT_NEAR(e.effect.latencySeconds * 1000.0, c.latencyMs, 1e-4);
    EXPECT_EQ(e.effect.getTailSize(), c.tailSamples);
    EXPECT_EQ(e.record().delaySliceLength, c.sliceLength);
}

}  // namespace tremolo_user
