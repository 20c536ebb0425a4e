/*
 * Builds the settings records and legacy preset files the core tests share. quietRecord is the
 * all-zero baseline with no modules, and addModule, addAudioLink and unroute change it one module
 * at a time. restartCountsRecord and sliderRecord are preset graphs built from those helpers.
 * makeLegacyFile writes a legacy file field by field, big-endian, at fixed offsets, with
 * recognisable values that the import tests check after conversion.
 */
#include "tests/core/TestRecords.h"

#include <cmath>
#include <cstring>

ourSettingsRecord quietRecord() {
    ourSettingsRecord r;
    // Zeroing the whole record, padding included, means every field not set below starts at 0.
    std::memset(&r, 0, sizeof r);
    r.recordVersion = kRecordVersion;
    r.recordMagic = kRecordMagic;
    r.recordFlags = 0x300;
    r.sampleRate = 44100;
    for (int m = 0; m < kNumModules; ++m) {
        r.moduleKind[m] = kindNone;
        r.moduleSource[m] = sourceNone;
        for (int k = 0; k < kNumSlots; ++k) {
            r.modType[m][k] = modNone;
            // Every slot targets 8, which the latency tests treat as no link at all.
            r.modTarget[m][k] = 8;
            r.modAmount[m][k] = 1.0f;
        }
    }
    return r;
}

// The module is enabled and routed to both channels at level 1, so it is audible until unroute
// clears its routes.
void addModule(ourSettingsRecord* r, int m, std::uint16_t source, std::uint16_t kind, float timeSamples) {
    r->moduleEnabled[m] = 1;
    r->moduleSource[m] = source;
    r->moduleKind[m] = kind;
    r->timeSamples[m] = timeSamples;
    for (int c = 0; c < kNumChannels; ++c) {
        r->outputRoute[m][c] = 1;
        r->outputLevel[m][c] = 1.0f;
    }
}

// A triangle source at 0.5 drives an envelope follower in module 0. Module 1 is a pitch tracker on
// the mono input whose slot 0 modulates module 2's filter frequency, and module 2 passes the
// stereo input.
ourSettingsRecord restartCountsRecord() {
    ourSettingsRecord r = quietRecord();
    addModule(&r, 0, sourceTriangle, kindEnvelopeFollower);
    r.oscFrequency[0] = 0.5f;
    r.envelopeDecay[0] = 1.2f;
    addModule(&r, 1, sourceMonoInput, kindPitchTracker);
    r.trackerInterval[1] = 1764.0f;
    r.trackerMinLag[1] = 40;
    r.trackerMaxLag[1] = 200;
    r.modType[1][0] = modFilterFrequency;
    r.modTarget[1][0] = 2;
    addModule(&r, 2, sourceStereoInput, kindNone);
    return r;
}

// Slot k of module from becomes an audio input into module to, weighted by amount.
void addAudioLink(ourSettingsRecord* r, int from, int k, int to, float amount) {
    r->modType[from][k] = modAudioInput;
    r->modTarget[from][k] = static_cast<std::int16_t>(to);
    r->modAmount[from][k] = amount;
}

void unroute(ourSettingsRecord* r, int m) {
    for (int c = 0; c < kNumChannels; ++c) r->outputRoute[m][c] = 0;
}

// High byte first, so 0x0002 is written as 00 02.
void putBigEndian16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v >> 8);
    at[1] = static_cast<std::uint8_t>(v);
}

void putBigEndian32(std::uint8_t* at, std::uint32_t v) {
    // The shifts run 24, 16, 8, 0, which puts the most significant byte first.
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

void putBigEndianFloat(std::uint8_t* at, float v) {
    std::uint32_t bits;
    // The float's bit pattern is copied rather than cast and then written big-endian, so 1.0f
    // becomes 3F 80 00 00.
    std::memcpy(&bits, &v, sizeof bits);
    putBigEndian32(at, bits);
}

std::vector<std::uint8_t> makeLegacyFile(std::size_t size, std::uint8_t version) {
    // Unread bytes hold 0xEE so that a field taken from the wrong place shows.
    std::vector<std::uint8_t> f(size, 0xEE);
    std::uint8_t* d = f.data();
    d[0] = 0x7A;
    // Byte 1 holds the version that isLegacyPreset checks.
    d[1] = version;
    putBigEndian16(d + 14, 0x0002);  // a mono record: normalisation makes it stereo
    putBigEndian32(d + 16, 44100);
    putBigEndian32(d + 1072, 4096);
    for (int m = 0; m < kNumModules; ++m) {
        // Module 3 gets 0.25 * 3 = 0.75, the value the conversion test expects.
        putBigEndianFloat(d + 384 + 4 * m, 0.25f * m);                     // dcOffset
        putBigEndian16(d + 672 + 2 * m, 3);                                // rateUnitApplied
        // Module 7 gets 100 + 7 = 107.
        putBigEndianFloat(d + 688 + 4 * m, 100.0f + m);                    // filterFrequency
        putBigEndianFloat(d + 848 + 4 * m, 2.0f);                          // filterQ
        putBigEndianFloat(d + 944 + 4 * m, 220.0f * (m + 1));              // oscFrequency
        putBigEndian16(d + 1300 + 2 * m, 9);                               // moduleWordA
        // -3 is stored as its 16-bit two's complement pattern.
        putBigEndian16(d + 1676 + 2 * m, static_cast<std::uint16_t>(-3));  // moduleWordB
        putBigEndian16(d + 1692 + 2 * m, m < 2 ? 1 : 0);                   // moduleEnabled
        putBigEndian32(d + 1996 + 4 * m, 40);                              // trackerMinLag
        putBigEndian32(d + 2060 + 4 * m, 200);                             // trackerMaxLag
        putBigEndian16(d + 2188 + 2 * m, m == 1 ? kindDelay : kindNone);
        putBigEndianFloat(d + 2204 + 4 * m, 1.0f);  // quantizeStep
        putBigEndianFloat(d + 2364 + 4 * m, m == 1 ? 4410.0f : 0.0f);
        putBigEndian16(d + 2396 + 2 * m, m == 0 ? sourceLeftInput : sourceNone);
        putBigEndian16(d + 2556 + 2 * m, rateHertz);
        for (int c = 0; c < kNumChannels; ++c) {
            // Channels interleave per module, so module 5's right channel is index 11, and its
            // outputLevel sits at 284 + 44 = 328.
            const int mc = 2 * m + c;
            putBigEndianFloat(d + 156 + 4 * mc, 0.0f);               // oscPhase
            putBigEndianFloat(d + 284 + 4 * mc, 0.5f + 0.125f * c);  // outputLevel
            putBigEndian16(d + 348 + 2 * mc, c == 0 ? 1 : 0);        // outputRoute
            putBigEndian16(d + 1316 + 2 * mc, 0);
            putBigEndian16(d + 1412 + 2 * mc, 0);
            putBigEndian16(d + 1580 + 2 * mc, 0);
            putBigEndianFloat(d + 1868 + 4 * mc, 0.0f);
            putBigEndian16(d + 2460 + 2 * mc, 1);
            // (m + 1) % 8 wraps module 7 around to target 0.
            putBigEndian16(d + 512 + 2 * mc, static_cast<std::uint16_t>((m + 1) % 8));  // modTarget
            putBigEndian16(d + 1076 + 2 * mc, modNone);
            putBigEndianFloat(d + 1108 + 4 * mc, 0.75f);
        }
    }
    for (int s = 0; s < kNumSliders; ++s) {
        putBigEndianFloat(d + 4076 + 4 * s, 0.0f);
        putBigEndianFloat(d + 4100 + 4 * s, 100.0f);
        putBigEndianFloat(d + 4124 + 4 * s, 10.0f * s);
        // Labels are 15-byte fields starting at 4148, zeroed here before some of them are filled
        // below.
        std::memset(d + 4148 + 15 * s, 0, 15);
        for (int e = 0; e < kNumSliderTargets; ++e) {
            // Each slider has 16 consecutive target entries, so slider s, entry e is element 16 *
            // s + e.
            putBigEndian16(d + 3884 + 2 * (16 * s + e), 0);
            putBigEndianFloat(d + 4396 + 4 * (16 * s + e), 1.0f);
        }
    }
    // This overwrites slider 0's first target, written as 0 in the loop above.
    putBigEndian16(d + 3884, fieldCode(0, fieldLevelLeft));  // slider 0 drives module 0's left level
    std::memcpy(d + 4148, "Level %", 7);
    std::memcpy(d + 4148 + 15, "ExactlyFifteenC", 15);  // no NUL: the label is the whole 15 bytes
    std::memcpy(d + 4148 + 30, "Tab\there\r!", 10);
    std::memcpy(d + 4148 + 45, "Caf\x8E", 4);  // Mac Roman e-acute stays
    std::memset(d + 4238, 'D', 158);           // no NUL: the description is cut at 157
    // The reserved fields are written only when the file has room for all of them, which is at
    // least 4792 bytes.
    if (size >= 4792) {
        putBigEndian16(d + 4780, 0xBEEF);
        putBigEndian32(d + 4784, 0x01020304);
        putBigEndian32(d + 4788, 0xA0B0C0D0);
    }
    return f;
}

static void setSlider(ourSettingsRecord* r, int s, int code, float lo, float hi, float value, const char* label) {
    r->sliderTarget[s][0] = static_cast<std::int16_t>(code);
    r->sliderFactor[s][0] = 1.0f;
    r->sliderMin[s] = lo;
    r->sliderMax[s] = hi;
    r->sliderValue[s] = value;
    // At most kSliderLabelSize - 1 bytes are copied, so the last byte keeps the zero from
    // quietRecord and the label stays terminated.
    std::strncpy(r->sliderLabel[s], label, kSliderLabelSize - 1);
}

// Six sliders for the effect tests: slider 0 on module 0's left level over 0..100 at 50; slider 1
// on module 1's main parameter over 0..800 at 100; slider 2 on module 2's frequency at 2.5; slider
// 3 with target 0 and value 7; slider 4 with the empty range 5..5; and slider 5 on module 0's
// right level with a stored NaN.
ourSettingsRecord sliderRecord() {
    ourSettingsRecord r = quietRecord();
    addModule(&r, 0, sourceLeftInput, kindNone);
    addModule(&r, 1, sourceNone, kindLowpass);
    unroute(&r, 1);
    // Module 2's frequency, the target of slider 2, is given the hertz rate unit.
    r.rateUnit[2] = rateHertz;
    setSlider(&r, 0, fieldCode(0, fieldLevelLeft), 0.0f, 100.0f, 50.0f, "Delay Time ms");
    setSlider(&r, 1, fieldCode(1, fieldMainParam), 0.0f, 800.0f, 100.0f, "Cutoff Hz");
    setSlider(&r, 2, fieldCode(2, fieldFrequency), 0.0f, 10.0f, 2.5f, "Feedback");
    setSlider(&r, 3, 0, 0.0f, 10.0f, 7.0f, "Junk Label");
    setSlider(&r, 4, fieldCode(3, fieldSlot0Amount), 5.0f, 5.0f, 5.0f, "-");
    setSlider(&r, 5, fieldCode(0, fieldLevelRight), 0.0f, 100.0f, std::nanf(""), "Output Volume");
    return r;
}
