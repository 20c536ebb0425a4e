// The audio thread against the control threads: program switches and slider hand-over while blocks run.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/plugin/InProcess.h"

namespace {

TEST(Concurrency, ProgramSwitchesWhileBlocksRun) {
    InProcessHost host;
    host.setBlockSize(64);
    host.resume();
    std::atomic<bool> done{false};
    std::thread audio([&] {
        const qeltest::Stereo in = qeltest::Stereo::ramp(64);
        while (!done.load()) {
            const qeltest::Stereo out = host.process(in);
            // Whether rendered or passed through, a block is never left half written.
            ASSERT_EQ(out.frames(), in.frames());
        }
    });
    for (int i = 0; i < 300; ++i) host.setProgram(i % 273);
    done.store(true);
    audio.join();
    EXPECT_EQ(host.getProgram(), 299 % 273);
}

// The editor opens (offscreen), idles and closes on its own thread while other threads switch programs,
// restore program and bank chunks and render: what the editor reads of the effect (current program, category
// row, program number) is safe to read from there.
TEST(Concurrency, TheEditorOpensIdlesAndClosesWhileOtherThreadsSwitchRestoreAndRender) {
    InProcessHost host;
    host.setBlockSize(64);
    host.resume();
    const std::vector<std::uint8_t> bank = host.getChunk(false);
    host.setProgram(24);
    const std::vector<std::uint8_t> program = host.getChunk(true);
    std::atomic<bool> done{false};
    std::thread audio([&] {
        const qeltest::Stereo in = qeltest::Stereo::ramp(64);
        while (!done.load()) host.process(in);
    });
    std::thread editor([&] {
        for (int round = 0; round < 20; ++round) {
            host.dispatch(effEditOpen, 0, 0, nullptr);  // no parent window: the offscreen back end
            for (int i = 0; i < 5; ++i) host.dispatch(effEditIdle);
            host.dispatch(effEditClose);
        }
    });
    std::thread chunks([&] {
        for (int i = 0; i < 30; ++i) {
            host.setChunk(i % 3 == 0 ? bank : program, i % 3 == 0 ? false : true);
            host.dispatch(effGetProgram);
        }
    });
    for (int i = 0; i < 300; ++i) host.setProgram((i * 7) % 273);
    editor.join();
    chunks.join();
    done.store(true);
    audio.join();
    EXPECT_GE(host.getProgram(), 0);
    EXPECT_LT(host.getProgram(), 273);
}

TEST(Concurrency, NoSliderChangeIsLost) {
    InProcessHost host;
    AQel& q = host.qel();
    q.CreateEmptySettings(&q.presetBank[11], 2);
    ASSERT_TRUE(q.loadpreset(11, true));
    ourSettingsRecord& r = *q.currentSettings;
    r.sliderTarget[2][0] = 33;  // module 0, left level
    r.sliderFactor[2][0] = 1.0f;
    std::atomic<bool> done{false};
    std::thread audio([&] {
        while (!done.load()) host.runBlock(16);
    });
    // The control side: store the value, then raise the flag.
    for (int i = 1; i <= 2000; ++i) {
        std::atomic_ref<float>(r.sliderValue[2]).store(static_cast<float>(i), std::memory_order_relaxed);
        std::atomic_ref<std::uint8_t>(q.sliderChanged[2]).store(1, std::memory_order_release);
    }
    done.store(true);
    audio.join();
    host.runBlock(16);
    EXPECT_EQ(r.outputLevel[0][0], 2000.0f * 0.01f);
}

}  // namespace
