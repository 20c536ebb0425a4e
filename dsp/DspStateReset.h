// The DSP state reset: clears the engine's running state in DspValues and restarts the oscillator phases of
// the record. It asks the engine (through resetRequest) to clear its delay memory before its next block.
#pragma once

#include "record/SettingsRecord.h"
#include "dsp/DspValues.h"

// Any thread that may change the engine's state: the effect's control side while no block is rendered, or the
// engine itself on the audio thread. Does nothing when either pointer is null.
void ResetDspState(DspValues* values, ourSettingsRecord* record);
