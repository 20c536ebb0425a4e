/*
 * Opens an address by starting xdg-open in the background with the address as its single argument,
 * and never waits for it. LaunchWebPage first rejects null text and text that is not an address.
 * It then starts the opener through the test hook when one is set, else through spawnOpener.
 * spawnOpener reaps earlier openers that have finished and records the new pid in a free slot of
 * children.
 */
#include "platform/os/LaunchWebPage.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cstring>

extern char** environ;

namespace {

constexpr std::int32_t kNullAddress = 3;
constexpr std::int32_t kNotAnAddress = -50;
constexpr int kTrackedChildren = 16;

// Openers started earlier; reaped without waiting on later calls, so none stays a zombie for long.
pid_t children[kTrackedChildren] = {};

void reapFinishedChildren() {
    for (pid_t& pid : children)
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid) pid = 0;
}

int spawnOpener(const char* const argv[]) {
    reapFinishedChildren();
    pid_t pid = 0;
    const int status = posix_spawnp(&pid, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (status != 0) return status;
    for (pid_t& slot : children)
        if (slot == 0) {
            slot = pid;
            break;
        }
    return 0;
}

std::atomic<WebPageSpawner> spawner{nullptr};

bool isAddressText(const char* url) {
    if (*url == 0) return false;
    for (const char* p = url; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        // Any byte up to the space or from DEL upward ends the check, so "a b" fails at its space.
        if (c <= 0x20 || c >= 0x7f) return false;
    }
    return true;
}

}  // namespace

void SetWebPageSpawner(WebPageSpawner newSpawner) { spawner.store(newSpawner); }

std::int32_t LaunchWebPage(const char* url, void* /*window*/) {
    if (!url) return kNullAddress;
    if (!isAddressText(url)) return kNotAnAddress;
    const char* argv[] = {"xdg-open", url, nullptr};
    const WebPageSpawner custom = spawner.load();
    return custom ? custom(argv) : spawnOpener(argv);
}
