// TEMPORARY: stand-in for the caution alert until platform/os provides it. Remove on merge.
#pragma once
void ShowCautionAlert(const char* message, const char* explanation);
