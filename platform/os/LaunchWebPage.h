// Opens a web address in the user's default browser (xdg-open, started without a shell).
#pragma once

#include <cstdint>

// Returns 3 for a null address, -50 for text that is not a web address (empty, or bytes outside printable
// ASCII), otherwise the status of starting the opener (0 = started). The window argument is ignored.
// Called on the editor's UI thread; does not wait for the browser.
std::int32_t LaunchWebPage(const char* url, void* window);

// How the opener is started: argv is {"xdg-open", url, nullptr}; returns 0 or an errno value.
// Tests replace it to see what would be started; nullptr restores the default (posix_spawnp).
using WebPageSpawner = int (*)(const char* const argv[]);
void SetWebPageSpawner(WebPageSpawner spawner);
