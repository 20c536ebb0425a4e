// The caution alert never blocks: it starts a dialog program without a shell and returns.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/os/CautionAlert.h"

namespace {

std::vector<std::vector<std::string>> started;
int missingUntil = 0;  // the first programs tried are "not installed"

int recordingSpawner(const char* const argv[]) {
    std::vector<std::string> args;
    for (const char* const* a = argv; *a; ++a) args.emplace_back(*a);
    started.push_back(args);
    // Each call counts as one start; the first missingUntil starts report ENOENT as if that
    // program were absent, and later ones succeed.
    return static_cast<int>(started.size()) <= missingUntil ? ENOENT : 0;
}

struct CautionAlert : ::testing::Test {
    void SetUp() override {
        started.clear();
        missingUntil = 0;
        SetCautionAlertSpawner(recordingSpawner);
    }
    // Restoring the default spawner keeps the recording one from reaching other tests.
    void TearDown() override { SetCautionAlertSpawner(nullptr); }
};

TEST_F(CautionAlert, StartsADialogWithTheTextsAsOneArgument) {
    const char* message = "Not enough available memory to load Qelvane!";
    // The shell syntax must reach the program as plain text inside a single argument.
    const char* explanation = "Try quitting another running app; \"$(rm -rf ~)\" stays text.";
    EXPECT_EQ(ShowCautionAlert(message, explanation), 0);
    ASSERT_EQ(started.size(), 1u);
    const std::vector<std::string> expected{"zenity",
                                            "--warning",
                                            "--no-markup",
                                            "--title",
                                            "Qelvane",
                                            "--text",
                                            std::string(message) + "\n\n" + explanation};
    EXPECT_EQ(started[0], expected);
}

TEST_F(CautionAlert, FallsBackToTheNextDialogProgramAndReportsWhenNoneExists) {
    // The first program, zenity, fails, so the second one must be started.
    missingUntil = 1;
    EXPECT_EQ(ShowCautionAlert("a", "b"), 0);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].front(), "kdialog");
    EXPECT_EQ(started[1].back(), "a\n\nb");

    started.clear();
    missingUntil = 3;
    // With all three failing, ENOENT comes back only after xmessage, the last one, was tried; null
    // texts leave only the blank line between them.
    EXPECT_EQ(ShowCautionAlert(nullptr, nullptr), ENOENT) << "nothing shown, nothing blocked";
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[2].front(), "xmessage");
    EXPECT_EQ(started[2].back(), "\n\n");
}

}  // namespace
