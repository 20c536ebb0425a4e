// What the plug-in tests of the factory presets share: the plug-in built from the static library (so that a
// test can read the effect's members), the rate and block they run at, stored slider values re-applied
// through the host, the module fields a case or a slider target names, and what the host reads of a slider.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/AQel.h"
#include "tests/harness/PluginHost.h"

namespace presettest {

using qeltest::PluginHost;
using qeltest::Stereo;

inline constexpr float kRate = 44100.0f;
inline constexpr std::int32_t kBlock = 512;

// The plug-in built from the static library, so that a test can read the effect's members.
inline AEffect* staticEntry(audioMasterCallback host) {
    AudioEffect* effect = createEffectInstance(host);
    return effect ? effect->getAeffect() : nullptr;
}

inline void start(PluginHost& host) {
    host.setSampleRate(kRate);
    host.setBlockSize(kBlock);
    host.resume();
}

// Sets every slider to the host value that stands for its stored value, so the audio call writes each
// slider's value times its factors into the module fields it addresses.
inline void applyStoredSliderValues(PluginHost& host) {
    for (std::int32_t s = 0; s < kNumSliders; ++s) host.setParameter(s, host.getParameter(s));
}

// The module field a case names; "modAmount" and "outputLevel" take the slot or channel index. An unknown name
// fails the test and gives nullptr (namedValue: NaN).
inline const float* namedField(const ourSettingsRecord& r, const std::string& field, int m, int index) {
    if (field == "modAmount") return &r.modAmount[m][index];
    if (field == "outputLevel") return &r.outputLevel[m][index];
    if (field == "timeSamples") return &r.timeSamples[m];
    if (field == "envelopeDecay") return &r.envelopeDecay[m];
    if (field == "oscFrequency") return &r.oscFrequency[m];
    if (field == "initialPhase") return &r.initialPhase[m];
    if (field == "filterFrequency") return &r.filterFrequency[m];
    if (field == "filterQ") return &r.filterQ[m];
    if (field == "powerExponent") return &r.powerExponent[m];
    if (field == "trackerInterval") return &r.trackerInterval[m];
    ADD_FAILURE() << "unknown field " << field;
    return nullptr;
}
inline float namedValue(const ourSettingsRecord& r, const std::string& field, int m, int index) {
    const float* f = namedField(r, field, m, index);
    return f ? *f : NAN;
}

// The module field that a slider target's code drives, as the core writes it for the module's kind: the kinds
// of delay, sample and hold, envelope follower, DC offset and filter. An unknown field number fails the test and
// gives nullptr (drivenValue: NaN).
inline const float* drivenField(const ourSettingsRecord& r, int code) {
    const int m = (code - kFieldCodeBase) / kFieldCodeStride;
    const std::uint16_t kind = r.moduleKind[m];
    switch ((code - kFieldCodeBase) % kFieldCodeStride) {
    case fieldFrequency:
        return &r.oscFrequency[m];
    case fieldPhase:
        return &r.initialPhase[m];
    case fieldMainParam:
        switch (kind) {
        case kindDcOffset:
            return &r.dcOffset[m];
        case kindLowpass:
        case kindHighpass:
        case kindBandpass:
            return &r.filterFrequency[m];
        default:
            return &r.timeSamples[m];
        }
    case fieldSecondParam:
        return kind == kindEnvelopeFollower ? &r.envelopeThreshold[m] : &r.filterQ[m];
    case fieldSlot0Amount:
        return &r.modAmount[m][0];
    case fieldSlot1Amount:
        return &r.modAmount[m][1];
    case fieldLevelLeft:
        return &r.outputLevel[m][0];
    case fieldLevelRight:
        return &r.outputLevel[m][1];
    }
    ADD_FAILURE() << "code " << code;
    return nullptr;
}
inline float drivenValue(const ourSettingsRecord& r, int code) {
    const float* f = drivenField(r, code);
    return f ? *f : NAN;
}

// A sheet's stored field that its slider's stored value does not write again: the slider's first target holds
// stored, and written once the slider is applied.
struct WrittenApart {
    int program, slider;
    float stored, written;
};

// Programs first to last load the fields their sliders drive as sheets holds them. Marking every slider in use as
// changed, as the control side does after storing a value, sends each stored slider value times its factors to
// those fields: that writes the stored values again, but where apart gives what the slider writes instead.
inline void expectStoredSliderValuesRewriteTheStoredFields(const std::vector<ourSettingsRecord>& sheets, int first,
                                                           int last, std::span<const WrittenApart> apart) {
    for (int p = first; p <= last; ++p) {
        SCOPED_TRACE(p);
        PluginHost host(staticEntry);
        start(host);
        host.setProgram(p);
        AQel* effect = host.object<AQel>();
        const ourSettingsRecord& r = *effect->currentSettings;
        for (int s = 0; s < kNumSliders; ++s) {
            SCOPED_TRACE(s);
            for (int e = 0; e < kNumSliderTargets && r.sliderTarget[s][e] != 0; ++e)
                EXPECT_EQ(drivenValue(r, r.sliderTarget[s][e]), drivenValue(sheets[p], r.sliderTarget[s][e])) << e;
            if (r.sliderTarget[s][0] != 0) effect->sliderChanged[s] = 1;
        }
        host.process(Stereo(kBlock));
        for (int s = 0; s < kNumSliders; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(r.sliderValue[s], sheets[p].sliderValue[s]);
            float expected = NAN;
            for (const WrittenApart& d : apart)
                if (d.program == p && d.slider == s) expected = d.written;
            for (int e = 0; e < kNumSliderTargets && r.sliderTarget[s][e] != 0; ++e) {
                const float stored = drivenValue(sheets[p], r.sliderTarget[s][e]);
                EXPECT_EQ(drivenValue(r, r.sliderTarget[s][e]), std::isnan(expected) ? stored : expected) << e;
            }
        }
    }
    for (const WrittenApart& d : apart) {
        const int code = sheets[d.program].sliderTarget[d.slider][0];
        EXPECT_EQ(drivenValue(sheets[d.program], code), d.stored) << d.program;
        EXPECT_NE(d.stored, d.written) << d.program;
    }
}

// What the host reads of a slider: its label split at the last blank into name and unit, and (where given) the
// text of its value.
struct ParameterText {
    int program, slider;
    const char* name;
    const char* unit;
    const char* display = nullptr;
};

inline void expectParameterTexts(std::span<const ParameterText> cases) {
    for (const ParameterText& c : cases) {
        SCOPED_TRACE(testing::Message() << "program " << c.program << " slider " << c.slider);
        PluginHost host;
        host.setProgram(c.program);
        EXPECT_EQ(host.parameterName(c.slider), c.name);
        EXPECT_EQ(host.parameterLabel(c.slider), c.unit);
        if (c.display != nullptr) {
            EXPECT_EQ(host.parameterDisplay(c.slider), c.display);
        }
    }
}

}  // namespace presettest
