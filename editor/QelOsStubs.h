// TEMPORARY: stand-ins for the platform services until platform/os provides them. Remove on merge.
#pragma once
#include <cstdint>
std::int32_t LaunchWebPage(const char* url, void* window);
void ShowCautionAlert(const char* message, const char* explanation);
