// The system file dialog of the legacy import, with stand-in dialog programs on the search path.
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/os/FileChooser.h"

namespace {

class SystemChooser : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qelvane-chooser-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        setenv("PATH", dir.c_str(), 1);  // only our stand-ins can be found
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
    }
    // A stand-in dialog program: prints a fixed answer and exits with the given status.
    void program(const std::string& name, const std::string& output, int status) {
        const std::string file = dir + "/" + name;
        std::ofstream(file) << "#!/bin/sh\nprintf '%s' '" << output << "'\nexit " << status << "\n";
        ASSERT_EQ(chmod(file.c_str(), 0755), 0);
    }
    std::string dir, savedPath;
};

TEST_F(SystemChooser, ZenityFirstThenKdialog) {
    std::string path;
    EXPECT_EQ(RunSystemFileChooser("Pick", &path), -ENOENT);  // no dialog program at all

    program("kdialog", "/home/u/from kdialog\n", 0);
    EXPECT_EQ(RunSystemFileChooser("Pick", &path), 0);
    EXPECT_EQ(path, "/home/u/from kdialog");

    program("zenity", "/home/u/from zenity\n", 0);
    EXPECT_EQ(RunSystemFileChooser("Pick", &path), 0);
    EXPECT_EQ(path, "/home/u/from zenity");

    path = "unchanged";
    program("zenity", "", 1);  // the user cancelled
    EXPECT_EQ(RunSystemFileChooser("Pick", &path), kChooserCancelled);
    EXPECT_EQ(path, "unchanged");
}

TEST_F(SystemChooser, ASetChooserReplacesTheDialog) {
    program("zenity", "/never\n", 0);
    SetFileChooser([](const char* title, std::string* path) {
        *path = std::string("chosen for ") + title;
        return 0;
    });
    std::string path;
    EXPECT_EQ(ChooseFileToOpen("T", &path), 0);
    EXPECT_EQ(path, "chosen for T");
    SetFileChooser(nullptr);
    EXPECT_EQ(ChooseFileToOpen("T", &path), 0);
    EXPECT_EQ(path, "/never");
}

}  // namespace
