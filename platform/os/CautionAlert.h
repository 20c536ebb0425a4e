// A caution alert with a message and an explanation, shown without ever blocking the caller: a dialog
// program (zenity, else kdialog, else xmessage) is started in the background, without a shell, and the
// call returns at once. Called on the editor's UI thread.
#pragma once

// Returns 0 when a dialog program was started, else the error of the last attempt (an errno value).
// Null texts count as empty. Nothing is shown when no dialog program can be started.
int ShowCautionAlert(const char* message, const char* explanation);

// How a dialog program is started: argv[0] is the program, the list ends with nullptr; returns 0 or an errno
// value (ENOENT: not installed, try the next one). Tests replace it; nullptr restores posix_spawnp.
using CautionAlertSpawner = int (*)(const char* const argv[]);
void SetCautionAlertSpawner(CautionAlertSpawner spawner);
