// Values that control threads write without the processing lock while other threads read them: the slider
// fields of the current record (host parameter calls, MIDI, the editor's range fields), the record pointer,
// the curves, the learn state and the controller table. Every such access is an atomic access of one value,
// so that a reader sees either the old or the new value.
#pragma once

#include <atomic>
#include <cstring>

#include "record/SettingsRecord.h"

template <typename T>
T loadShared(const T& value) {
    return std::atomic_ref<T>(const_cast<T&>(value)).load(std::memory_order_relaxed);
}

template <typename T>
void storeShared(T& field, T value) {
    std::atomic_ref<T>(field).store(value, std::memory_order_relaxed);
}

inline float loadSliderFloat(const float& field) { return loadShared(field); }
inline void storeSliderFloat(float& field, float value) { storeShared(field, value); }

// The first field code of a slider, which tells whether the slider is active.
inline std::int16_t loadFirstTarget(const ourSettingsRecord& record, int slider) {
    return loadShared(record.sliderTarget[slider][0]);
}

// Copies a whole record whose shared slider fields (first codes, minimum, maximum, value) may be accessed
// meanwhile by a control thread in either record: those go one value at a time, the rest byte for byte.
inline void copyRecordSliderSafe(ourSettingsRecord* dst, const ourSettingsRecord* src) {
    constexpr std::size_t targets = offsetof(ourSettingsRecord, sliderTarget);
    constexpr std::size_t floats = offsetof(ourSettingsRecord, sliderMin);
    constexpr std::size_t end = offsetof(ourSettingsRecord, sliderLabel);
    static_assert(floats == targets + sizeof(std::int16_t) * kNumSliders * kNumSliderTargets);
    static_assert(end == floats + 3 * sizeof(float) * kNumSliders);  // sliderMin, sliderMax, sliderValue
    auto* d = reinterpret_cast<unsigned char*>(dst);
    const auto* s = reinterpret_cast<const unsigned char*>(src);
    std::memcpy(d, s, targets);
    for (int i = 0; i < kNumSliders; ++i) {
        storeShared(dst->sliderTarget[i][0], loadShared(src->sliderTarget[i][0]));
        std::memcpy(&dst->sliderTarget[i][1], &src->sliderTarget[i][1], sizeof(std::int16_t) * (kNumSliderTargets - 1));
        storeShared(dst->sliderMin[i], loadShared(src->sliderMin[i]));
        storeShared(dst->sliderMax[i], loadShared(src->sliderMax[i]));
        storeShared(dst->sliderValue[i], loadShared(src->sliderValue[i]));
    }
    std::memcpy(d + end, s + end, sizeof(ourSettingsRecord) - end);
}
