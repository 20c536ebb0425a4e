// The settings record: one program of the bank, and the format of every record inside a state chunk.
// Its layout is a file format: every offset, width and reserved byte below is fixed.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kNumModules = 8;
inline constexpr int kNumChannels = 2;
inline constexpr int kNumSlots = 2;
inline constexpr int kNumSliders = 6;
inline constexpr int kNumSliderTargets = 16;
inline constexpr int kNumPrograms = 273;
inline constexpr int kNumCategories = 21;
inline constexpr int kSliderLabelSize = 32;
inline constexpr int kDescriptionSize = 160;
inline constexpr int kCategoryNameSize = 32;
inline constexpr int kProgramNameSize = 64;

inline constexpr std::uint16_t kRecordVersion = 6;
inline constexpr std::uint32_t kRecordMagic = 314159265;
inline constexpr std::int32_t kFactorySampleRate = 44100;

// recordFlags
inline constexpr std::uint16_t flagStereo = 0x100;
inline constexpr std::uint16_t dspStateBits = 0x007;

// What feeds a module (moduleSource). Other values are none of these.
enum ModuleSource : std::uint16_t {
    sourceNone = 1,
    sourceLeftInput = 3,
    sourceRightInput = 4,
    sourceMonoInput = 5,
    sourceStereoInput = 6,
    sourceSine = 8,
    sourceTriangle = 9,
    sourceSquare = 10,
    sourceSawtooth = 11,
    sourceNoise = 12,
    sourceInternalLfo = 14,
};

// What a module does (moduleKind). Other values pass the signal through like kindNone.
enum ModuleKind : std::uint16_t {
    kindNone = 1,
    kindEnvelopeFollower = 3,
    kindPitchTracker = 4,
    kindQuantizer = 5,
    kindDcOffset = 7,
    kindPhaseSkew = 8,
    kindPower = 9,
    kindDelay = 11,
    kindSampleHold = 12,
    kindLowpass = 14,
    kindHighpass = 15,
    kindBandpass = 16,
};

// What a modulation slot does to its target (modType). Other values have no effect.
enum ModType : std::uint16_t {
    modNone = 1,
    modAmplitude = 3,
    modRing = 4,
    modAudioInput = 5,
    modPan = 6,
    modFrequency = 8,
    modDelayTime = 9,
    modHoldTime = 10,
    modSkew = 12,
    modPower = 13,
    modFilterFrequency = 15,
    modFilterQ = 16,
    modSlot0Amount = 18,
    modSlot1Amount = 19,
};

// How slider field 8 gives a frequency (rateUnit, rateUnitApplied). Every value but 1 and 3 acts as rateOther.
enum RateUnit : std::uint16_t {
    rateHertz = 1,
    rateOther = 2,
    ratePerMinute = 3,
};

// Mapping of a slider between its host value 0..1 and slider units.
enum SliderCurve : int {
    curveLinear = 0,
    curveCube = 1,
    curveSquare = 2,
};

// Field number f of a slider field code: code = 8 + 30 * module + f.
enum ModuleField : int {
    fieldFrequency = 8,
    fieldPhase = 11,
    fieldMainParam = 13,
    fieldSecondParam = 14,
    fieldSlot0Amount = 18,
    fieldSlot1Amount = 21,
    fieldLevelLeft = 25,
    fieldLevelRight = 26,
};

inline constexpr int kFieldCodeBase = 8;
inline constexpr int kFieldCodeStride = 30;
constexpr std::int16_t fieldCode(int module, int field) {
    return static_cast<std::int16_t>(kFieldCodeBase + kFieldCodeStride * module + field);
}

// Numbers are in the processor's byte order in memory and big-endian inside chunks and legacy files.
// Texts are 8-bit Mac Roman, NUL-terminated inside their fields.
struct ourSettingsRecord {
    std::uint16_t recordVersion;
    std::uint8_t pad0[2];
    std::uint32_t recordMagic;
    std::uint16_t recordFlags;
    std::uint8_t pad1[2];
    std::int32_t sampleRate;
    float oscPhase[kNumModules][kNumChannels];
    float outputLevel[kNumModules][kNumChannels];
    std::uint16_t outputRoute[kNumModules][kNumChannels];
    float dcOffset[kNumModules];
    std::int16_t modTarget[kNumModules][kNumSlots];
    float envelopeDecay[kNumModules];
    float envelopeThreshold[kNumModules];
    std::uint16_t rateUnitApplied[kNumModules];
    float filterFrequency[kNumModules];
    float filterQ[kNumModules];
    float oscFrequency[kNumModules];
    float initialPhase[kNumModules];
    std::uint32_t delaySliceLength;
    std::uint16_t modType[kNumModules][kNumSlots];
    float modAmount[kNumModules][kNumSlots];
    std::uint16_t moduleWordA[kNumModules];
    std::uint16_t gainModCount[kNumModules][kNumChannels];
    std::uint16_t filterFreqAbsCount[kNumModules][kNumChannels];
    std::uint16_t oscFreqAbsCount[kNumModules][kNumChannels];
    float moduleFloatA[kNumModules];
    std::int16_t moduleWordB[kNumModules];
    std::uint16_t moduleEnabled[kNumModules];
    float skewAmount[kNumModules];
    float trackedPitch[kNumModules][kNumChannels];
    std::int32_t trackerMinLag[kNumModules];
    float trackerInterval[kNumModules];
    std::int32_t trackerMaxLag[kNumModules];
    float powerExponent[kNumModules];
    std::uint16_t moduleKind[kNumModules];
    float quantizeStep[kNumModules];
    float timeSamples[kNumModules];
    std::uint16_t moduleSource[kNumModules];
    std::uint16_t moduleFlagA[kNumModules];
    std::uint16_t moduleFlagB[kNumModules];
    std::uint16_t moduleFlagC[kNumModules];
    std::uint16_t channelFlagA[kNumModules][kNumChannels];
    std::uint16_t rateUnit[kNumModules];
    std::int16_t sliderTarget[kNumSliders][kNumSliderTargets];
    float sliderMin[kNumSliders];
    float sliderMax[kNumSliders];
    float sliderValue[kNumSliders];
    char sliderLabel[kNumSliders][kSliderLabelSize];
    char description[kDescriptionSize];
    float sliderFactor[kNumSliders][kNumSliderTargets];
    std::uint16_t reservedWord;
    std::uint8_t pad2[2];
    std::uint32_t reservedLongA;
    std::uint32_t reservedLongB;
    char categoryName[kCategoryNameSize];
    char programName[kProgramNameSize];
};

inline constexpr std::size_t kSettingsRecordSize = 2248;
static_assert(sizeof(float) == 4);
static_assert(sizeof(ourSettingsRecord) == kSettingsRecordSize);
static_assert(offsetof(ourSettingsRecord, recordMagic) == 4);
static_assert(offsetof(ourSettingsRecord, recordFlags) == 8);
static_assert(offsetof(ourSettingsRecord, sampleRate) == 12);
static_assert(offsetof(ourSettingsRecord, oscPhase) == 16);
static_assert(offsetof(ourSettingsRecord, outputLevel) == 80);
static_assert(offsetof(ourSettingsRecord, outputRoute) == 144);
static_assert(offsetof(ourSettingsRecord, dcOffset) == 176);
static_assert(offsetof(ourSettingsRecord, modTarget) == 208);
static_assert(offsetof(ourSettingsRecord, envelopeDecay) == 240);
static_assert(offsetof(ourSettingsRecord, envelopeThreshold) == 272);
static_assert(offsetof(ourSettingsRecord, rateUnitApplied) == 304);
static_assert(offsetof(ourSettingsRecord, filterFrequency) == 320);
static_assert(offsetof(ourSettingsRecord, filterQ) == 352);
static_assert(offsetof(ourSettingsRecord, oscFrequency) == 384);
static_assert(offsetof(ourSettingsRecord, initialPhase) == 416);
static_assert(offsetof(ourSettingsRecord, delaySliceLength) == 448);
static_assert(offsetof(ourSettingsRecord, modType) == 452);
static_assert(offsetof(ourSettingsRecord, modAmount) == 484);
static_assert(offsetof(ourSettingsRecord, moduleWordA) == 548);
static_assert(offsetof(ourSettingsRecord, gainModCount) == 564);
static_assert(offsetof(ourSettingsRecord, filterFreqAbsCount) == 596);
static_assert(offsetof(ourSettingsRecord, oscFreqAbsCount) == 628);
static_assert(offsetof(ourSettingsRecord, moduleFloatA) == 660);
static_assert(offsetof(ourSettingsRecord, moduleWordB) == 692);
static_assert(offsetof(ourSettingsRecord, moduleEnabled) == 708);
static_assert(offsetof(ourSettingsRecord, skewAmount) == 724);
static_assert(offsetof(ourSettingsRecord, trackedPitch) == 756);
static_assert(offsetof(ourSettingsRecord, trackerMinLag) == 820);
static_assert(offsetof(ourSettingsRecord, trackerInterval) == 852);
static_assert(offsetof(ourSettingsRecord, trackerMaxLag) == 884);
static_assert(offsetof(ourSettingsRecord, powerExponent) == 916);
static_assert(offsetof(ourSettingsRecord, moduleKind) == 948);
static_assert(offsetof(ourSettingsRecord, quantizeStep) == 964);
static_assert(offsetof(ourSettingsRecord, timeSamples) == 996);
static_assert(offsetof(ourSettingsRecord, moduleSource) == 1028);
static_assert(offsetof(ourSettingsRecord, moduleFlagA) == 1044);
static_assert(offsetof(ourSettingsRecord, moduleFlagB) == 1060);
static_assert(offsetof(ourSettingsRecord, moduleFlagC) == 1076);
static_assert(offsetof(ourSettingsRecord, channelFlagA) == 1092);
static_assert(offsetof(ourSettingsRecord, rateUnit) == 1124);
static_assert(offsetof(ourSettingsRecord, sliderTarget) == 1140);
static_assert(offsetof(ourSettingsRecord, sliderMin) == 1332);
static_assert(offsetof(ourSettingsRecord, sliderMax) == 1356);
static_assert(offsetof(ourSettingsRecord, sliderValue) == 1380);
static_assert(offsetof(ourSettingsRecord, sliderLabel) == 1404);
static_assert(offsetof(ourSettingsRecord, description) == 1596);
static_assert(offsetof(ourSettingsRecord, sliderFactor) == 1756);
static_assert(offsetof(ourSettingsRecord, reservedWord) == 2140);
static_assert(offsetof(ourSettingsRecord, pad2) == 2142);
static_assert(offsetof(ourSettingsRecord, reservedLongA) == 2144);
static_assert(offsetof(ourSettingsRecord, reservedLongB) == 2148);
static_assert(offsetof(ourSettingsRecord, categoryName) == 2152);
static_assert(offsetof(ourSettingsRecord, programName) == 2184);

// Converts one record between the processor's byte order and the big-endian order of chunks and files, in
// place; the same conversion in both directions. Texts and reserved bytes are left as they are.
void SwapRecordByteOrder(void* record);

// Writes the fields of an empty program (module 0 passes the left input to both outputs, every other
// module off, no slider in use) into record, for the given channels (at most kNumChannels). Fields it
// does not name keep their bytes.
void FillEmptyRecord(ourSettingsRecord& record, std::int32_t sampleRate, std::uint16_t recordFlags, long channels);
