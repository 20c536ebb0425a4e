// Frozen reference engine, test only: the engine's code as it stood before its per-block plan, renamed into
// namespace qelref. The bit-identity test renders every program through it and through the plug-in and compares
// the output bits. It never follows later engine changes.
//
// The DSP state reset: clears the engine's running state in ReferenceValues and restarts the oscillator phases of
// the record. It asks the engine (through resetRequest) to clear its delay memory before its next block.
#pragma once

#include "record/SettingsRecord.h"
#include "tests/dsp/reference/ReferenceValues.h"

namespace qelref {

// Any thread that may change the engine's state: the effect's control side while no block is rendered, or the
// engine itself on the audio thread. Does nothing when either pointer is null.
void ResetReferenceState(ReferenceValues* values, ourSettingsRecord* record);

}  // namespace qelref
