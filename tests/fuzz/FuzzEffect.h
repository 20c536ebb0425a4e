// One effect object for a fuzz target, created once and driven as a host would drive it.
#pragma once

#include "core/AQel.h"

namespace fuzz {

// The effect, created at the first call with a host that answers only the interface version.
AQel& effect();

// After an input was taken: what a host does next (render a block, read parameters, tail and a chunk).
void exercise(AQel& e);

}  // namespace fuzz
