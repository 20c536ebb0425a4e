// TEMPORARY: stand-ins for the platform services until platform/os provides them. Remove on merge.
#include "editor/QelOsStubs.h"
std::int32_t LaunchWebPage(const char* url, void*) { return url ? 0 : 3; }
void ShowCautionAlert(const char*, const char*) {}
