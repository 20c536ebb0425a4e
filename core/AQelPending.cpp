// Stand-ins for latency and tail until their analysis of the module graph lands: no latency, unbounded
// tail. This file is deleted and replaced when that work arrives.
#include "core/AQel.h"

double AQel::CalcLatency() { return 0.0; }

void AQel::UpdateTailSize(bool /*flag*/) { tailSeconds = 0.0; }
