// TEMPORARY: stand-in for the caution alert until platform/os provides it. Remove on merge.
#include "editor/QelOsStubs.h"
void ShowCautionAlert(const char*, const char*) {}
