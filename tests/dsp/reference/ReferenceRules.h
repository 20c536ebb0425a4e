// Frozen reference engine, test only: the engine's code as it stood before its per-block plan, renamed into
// namespace qelref. The bit-identity test renders every program through it and through the plug-in and compares
// the output bits. It never follows later engine changes.
//
// Rules about a module of the record that the engine's block planning and per-sample loop share.
#pragma once

#include "record/SettingsRecord.h"

namespace qelref {

// Channel 1 of a module runs only when it feeds its bus or the module modulates something.
inline bool channelOneActive(const ourSettingsRecord& r, int m) {
    return r.outputRoute[m][1] != 0 || r.modType[m][0] != modNone || r.modType[m][1] != modNone;
}

}  // namespace qelref
