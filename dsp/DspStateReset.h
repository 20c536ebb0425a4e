// The DSP state reset: clears the engine's running state in DspValues and restarts the oscillator phases of the
// record (a pitch tracker's run on). It asks the engine (through resetRequest) to clear its delay memory before its
// next block.
#pragma once

#include "dsp/DspValues.h"
#include "record/SettingsRecord.h"

// Any thread that may change the engine's state: the effect's control side while no block is rendered, or the
// engine itself on the audio thread. Does nothing when either pointer is null.
void ResetDspState(DspValues* values, ourSettingsRecord* record);
