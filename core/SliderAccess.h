// The slider fields that the control threads write without the processing lock (host parameter calls,
// MIDI, the editor's range fields) while another thread may read them: every such access is a relaxed
// atomic access of one float, so that readers see either the old or the new value.
#pragma once

#include <atomic>
#include <cstring>

#include "core/SettingsRecord.h"

inline float loadSliderFloat(const float& field) {
    return std::atomic_ref<float>(const_cast<float&>(field)).load(std::memory_order_relaxed);
}

inline void storeSliderFloat(float& field, float value) {
    std::atomic_ref<float>(field).store(value, std::memory_order_relaxed);
}

// Copies a whole record whose slider minimum, maximum and value fields may be written meanwhile by a
// control thread (in either record): those go one float at a time, the rest byte for byte.
inline void copyRecordSliderSafe(ourSettingsRecord* dst, const ourSettingsRecord* src) {
    constexpr std::size_t first = offsetof(ourSettingsRecord, sliderMin);
    constexpr std::size_t end = offsetof(ourSettingsRecord, sliderLabel);
    static_assert(offsetof(ourSettingsRecord, sliderMax) == first + sizeof(float) * kNumSliders);
    static_assert(offsetof(ourSettingsRecord, sliderValue) == end - sizeof(float) * kNumSliders);
    auto* d = reinterpret_cast<unsigned char*>(dst);
    const auto* s = reinterpret_cast<const unsigned char*>(src);
    std::memcpy(d, s, first);
    for (int i = 0; i < kNumSliders; ++i) {
        storeSliderFloat(dst->sliderMin[i], loadSliderFloat(src->sliderMin[i]));
        storeSliderFloat(dst->sliderMax[i], loadSliderFloat(src->sliderMax[i]));
        storeSliderFloat(dst->sliderValue[i], loadSliderFloat(src->sliderValue[i]));
    }
    std::memcpy(d + end, s + end, sizeof(ourSettingsRecord) - end);
}
