/*
 * Shows a warning by starting the first dialog program that can be launched, and never waits for
 * it. ShowCautionAlert joins both texts into one and tries zenity, kdialog and xmessage in that
 * order, stopping at the first start that returns 0. Each start goes through the test hook when
 * one is set, else through spawnDialog. spawnDialog first reaps earlier dialogs that have
 * finished, then records the new child's pid in a free slot of dialogs.
 */
#include "platform/os/CautionAlert.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <string>

extern char** environ;

namespace {

constexpr int kTrackedDialogs = 8;
constexpr const char* kTitle = "Qelvane";

// Dialogs started earlier; reaped without waiting on later calls, so that none stays a zombie for long.
pid_t dialogs[kTrackedDialogs] = {};

void reapFinishedDialogs() {
    for (pid_t& pid : dialogs)
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid) pid = 0;
}

int spawnDialog(const char* const argv[]) {
    reapFinishedDialogs();
    pid_t pid = 0;
    const int status = posix_spawnp(&pid, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (status != 0) return status;
    for (pid_t& slot : dialogs)
        if (slot == 0) {
            slot = pid;
            break;
        }
    return 0;
}

std::atomic<CautionAlertSpawner> customSpawner{nullptr};

}  // namespace

void SetCautionAlertSpawner(CautionAlertSpawner spawner) { customSpawner.store(spawner); }

int ShowCautionAlert(const char* message, const char* explanation) {
    // A blank line separates the two parts, so a null explanation still leaves the message
    // followed by two newlines.
    const std::string text = std::string(message ? message : "") + "\n\n" + (explanation ? explanation : "");
    const char* zenity[] = {"zenity", "--warning", "--no-markup", "--title", kTitle, "--text", text.c_str(), nullptr};
    const char* kdialog[] = {"kdialog", "--title", kTitle, "--sorry", text.c_str(), nullptr};
    const char* xmessage[] = {"xmessage", "-center", "-title", kTitle, text.c_str(), nullptr};
    const CautionAlertSpawner spawner = customSpawner.load();
    int status = ENOENT;
    for (const char* const* argv : {zenity, kdialog, xmessage}) {
        status = spawner ? spawner(argv) : spawnDialog(argv);
        if (status == 0) break;
    }
    return status;
}
