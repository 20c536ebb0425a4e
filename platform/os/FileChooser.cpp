/*
 * Runs a blocking file dialog as a child process and reads the chosen path from its standard
 * output. ChooseFileToOpen copies the test override under chooserMutex and calls it, or calls
 * RunSystemFileChooser when none is set. RunSystemFileChooser tries zenity, then kdialog, through
 * runCaptured. runCaptured spawns the program with stdout on a pipe and stderr on /dev/null, reads
 * the pipe until end of file, then waits for the child.
 */
#include "platform/os/FileChooser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <mutex>

extern char** environ;

namespace {

std::mutex chooserMutex;
FileChooserFunction chooserOverride;

constexpr int kNotStarted = 127;  // exit status of a child that could not run its program

// Runs argv with stdout captured into *output; returns the exit status, kNotStarted when the program does not
// exist, or a negative errno.
int runCaptured(char* const argv[], std::string* output) {
    int pipeEnds[2];
    // O_CLOEXEC keeps the pipe out of other children, while dup2 gives this child an inheritable
    // copy as its stdout.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return -errno;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return spawned == ENOENT ? kNotStarted : -spawned;
    }
    char buffer[1024];
    for (;;) {
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        output->append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -errno;
    // A child ended by a signal gives -EINTR, which the caller returns as an error.
    if (!WIFEXITED(status)) return -EINTR;
    return WEXITSTATUS(status);
}

}  // namespace

int RunSystemFileChooser(const char* title, std::string* path) {
    const std::string titleOption = std::string("--title=") + title;
    char zenity[] = "zenity";
    char selection[] = "--file-selection";
    char* zenityArgs[] = {zenity, selection, const_cast<char*>(titleOption.c_str()), nullptr};
    char kdialog[] = "kdialog";
    char open[] = "--getopenfilename";
    char home[] = ".";
    char titleFlag[] = "--title";
    char* kdialogArgs[] = {kdialog, titleFlag, const_cast<char*>(title), open, home, nullptr};

    for (char** argv : {zenityArgs, kdialogArgs}) {
        std::string output;
        const int status = runCaptured(argv, &output);
        // Only a missing program moves on to kdialog, and a child that exits with 127 counts as
        // missing too.
        if (status == kNotStarted) continue;
        if (status < 0) return status;
        if (status != 0) return kChooserCancelled;  // both dialogs exit with 1 on cancel
        while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
        if (output.empty()) return kChooserCancelled;
        *path = output;
        return 0;
    }
    return -ENOENT;
}

int ChooseFileToOpen(const char* title, std::string* path) {
    FileChooserFunction chooser;
    {
        std::lock_guard<std::mutex> hold(chooserMutex);
        chooser = chooserOverride;
    }
    // The call runs outside the lock, so a dialog that stays open does not block SetFileChooser.
    // The local copy also stays valid if the override is replaced in the meantime.
    return chooser ? chooser(title, path) : RunSystemFileChooser(title, path);
}

void SetFileChooser(FileChooserFunction chooser) {
    std::lock_guard<std::mutex> hold(chooserMutex);
    chooserOverride = std::move(chooser);
}
