// A table float whose bytes are given on the command line (FLOAT_BYTES) beside the decimal 661.5. The build
// compiles it twice: with the bytes of 661.5 it must compile, with bytes one unit off it must not.
#include "presets/PresetSheet.h"

constexpr presets::F kTableFloat = presets::f(FLOAT_BYTES, 661.5f);
