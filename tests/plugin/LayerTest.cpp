// What the effect asks of the host through our VST layer, and opening web pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/LaunchWebPage.h"
#include "tests/plugin/InProcess.h"

using qeltest::HostConfig;

namespace {

TEST(Layer, AutomatedParameterReachesTheEffectThenTheHost) {
    InProcessHost host;
    // Clears the log so calls made during construction don't count toward the single automate
    // entry.
    host.log.clear();
    host.qel().setParameterAutomated(3, 0.25f);
    ASSERT_EQ(host.log.automates.size(), 1u);
    EXPECT_EQ(host.log.automates[0].index, 3);
    EXPECT_EQ(host.log.automates[0].value, 0.25f);
}

TEST(Layer, EditGesturesReachTheHostOnlyForTheSixSliders) {
    InProcessHost host;
    AQel& q = host.qel();
    host.log.clear();
    for (std::int32_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(q.beginEdit(i));
        EXPECT_TRUE(q.endEdit(i));
    }
    // Indices just past either end of 0–5, plus the lowest int32; each is refused without any host
    // call, as the log then shows.
    for (std::int32_t i : {6, -1, 33333, -2147483647 - 1}) {
        EXPECT_FALSE(q.beginEdit(i)) << i;
        EXPECT_FALSE(q.endEdit(i)) << i;
    }
    EXPECT_EQ(host.log.beginEdits, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(host.log.endEdits, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST(Layer, HostStringsAreBoundedAndFalseWhenNotGiven) {
    HostConfig config;
    config.vendor = std::string(63, 'v');
    config.product = std::nullopt;
    InProcessHost host(config);
    AQel& q = host.qel();
    char text[100];
    // Fills the buffer so that any byte the call writes stands out.
    std::fill(std::begin(text), std::end(text), '#');
    EXPECT_TRUE(q.getHostVendorString(text));
    EXPECT_EQ(std::string(text), std::string(63, 'v'));
    // 63 characters plus a NUL end at index 63; index 65 must still hold its fill.
    EXPECT_EQ(text[65], '#');
    // Without a product answer the call returns false and leaves an empty string.
    EXPECT_FALSE(q.getHostProductString(text));
    EXPECT_EQ(text[0], 0);
    host.log.clear();
    EXPECT_TRUE(q.updateDisplay());
    EXPECT_EQ(host.log.updateDisplayCalls, 1);
}

std::vector<std::string> spawned;
// Records argv up to its null terminator. It returns 17 so the test can see the spawner's result
// handed back.
int recordSpawn(const char* const argv[]) {
    spawned.clear();
    for (const char* const* a = argv; *a; ++a) spawned.emplace_back(*a);
    return 17;
}

TEST(LaunchWebPage, StartsTheOpenerWithTheAddressAndNoShell) {
    SetWebPageSpawner(recordSpawn);
    spawned.clear();
    // A null address gives 3. An empty address, one with a blank, and one with a non-ASCII byte
    // each give -50, and none of them reaches the spawner.
    EXPECT_EQ(LaunchWebPage(nullptr, nullptr), 3);
    EXPECT_EQ(LaunchWebPage("", nullptr), -50);
    EXPECT_EQ(LaunchWebPage("http://a b", nullptr), -50);
    EXPECT_EQ(LaunchWebPage("http://x/\xC3\xA9", nullptr), -50);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(LaunchWebPage("https://example.org/a?b=c;d&e", nullptr), 17);
    // The semicolon and ampersand reach the opener inside a single argument.
    EXPECT_EQ(spawned, (std::vector<std::string>{"xdg-open", "https://example.org/a?b=c;d&e"}));
    // Removes the recording hook installed at the start of the test.
    SetWebPageSpawner(nullptr);
}

}  // namespace
