// Latency and tail of a program, from the module graph of its settings record.
#pragma once

#include "record/SettingsRecord.h"

// Any thread; reads only the record. Seconds from an input to an output along the shortest path of at
// most two modules; 0 when there is no path or the record's sample rate is 0.
double calcLatency(const ourSettingsRecord& record);
// Any thread. Whether the audio links between enabled modules form a cycle.
bool isThereFeedback(const ourSettingsRecord& record);
// Any thread. Seconds the output goes on after the input stops: -1 when unbounded, else at least 1.5.
double calcTail(const ourSettingsRecord& record);
