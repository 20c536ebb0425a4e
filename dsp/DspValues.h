// Running state of the engine, shared with the effect: the effect allocates it zero-filled, owns it and
// resets it; the engine reads and writes it every block and every frame.
// Per module and channel arrays hold module m, channel c at index 2m + c. The frame's output buses are the
// engine's own (a frame's sums, or a chunk's), since nothing outside a block reads them.
#pragma once

#include <cstdint>

#include "record/SettingsRecord.h"

inline constexpr int kNumModuleChannels = kNumModules * kNumChannels;
inline constexpr int kNumOutputBuses = 2;
inline constexpr int kLagHistoryRows = 5;
inline constexpr int kLagMedianRows = 3;

struct DspValues {
    std::uint16_t resetRequest;
    float timeModRelative[kNumModuleChannels];
    float audioInSum[kNumModuleChannels];
    float gainMod[kNumModuleChannels];
    std::int32_t writePosition;
    float timeModAbsolute[kNumModuleChannels];
    std::uint16_t trackerWrapped[kNumModuleChannels];
    float envelopeValue[kNumModuleChannels];
    float filterFreqMod[kNumModuleChannels];
    float filterFreqAbs[kNumModuleChannels];
    float filterQMod[kNumModuleChannels];
    float oscFreqMod[kNumModuleChannels];
    float modAmountMod[kNumModuleChannels][kNumSlots];  // per target module channel and slot
    std::uint16_t timeModCount[kNumModuleChannels];
    std::uint16_t trackerTimeModCount[kNumModuleChannels];
    std::uint16_t audioInCount[kNumModuleChannels];
    std::uint16_t modAmountModCount[kNumModuleChannels][kNumSlots];
    float busCount[kNumOutputBuses];
    float busGain[kNumOutputBuses];
    std::uint16_t panModCount[kNumModuleChannels];
    std::uint16_t powerModCount[kNumModuleChannels];
    float panMod[kNumModuleChannels];
    float skewMod[kNumModuleChannels];
    float oscFreqAbs[kNumModuleChannels];
    float powerMod[kNumModuleChannels];
    float heldValue[kNumModuleChannels];
    float countdown[kNumModuleChannels];
    std::int32_t lagHistory[kLagHistoryRows][kNumModuleChannels];  // newest in row 0
    std::int32_t lagMedians[kLagMedianRows][kNumModuleChannels];
    std::int32_t lagSmoothed[kLagMedianRows][kNumModuleChannels];
    double filterState[kNumModules][4];  // y1 of channel 0, y1 of channel 1, y2 of channel 0, y2 of channel 1
    std::uint16_t recordStateBits;
    std::uint8_t recordStateBit2;
};
