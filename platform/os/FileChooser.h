// The file dialog of the legacy import: zenity, else kdialog, run as a child process whose output names
// the chosen file. Tests replace it with a function of their own.
#pragma once

#include <functional>
#include <string>

// Result of a chooser: 0 with *path set when a file was chosen, -128 when the user cancelled, another
// non-zero code (a negative errno) when no dialog could be run.
inline constexpr int kChooserCancelled = -128;

using FileChooserFunction = std::function<int(const char* title, std::string* path)>;

// UI thread, blocks while the dialog is open. Runs the chooser that is set (the system dialog by default).
int ChooseFileToOpen(const char* title, std::string* path);

// Any thread, before the dialog is used. An empty function restores the system dialog.
void SetFileChooser(FileChooserFunction chooser);

// UI thread, blocks. The system dialog itself.
int RunSystemFileChooser(const char* title, std::string* path);
