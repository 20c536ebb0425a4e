// One thread renders blocks while two others set parameters and send MIDI, switch programs and save and
// restore chunks. Run in the ThreadSanitizer configuration: no report, no lost slider change, and the audio
// entry never waits for the processing lock.
#include <atomic>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "core/AQel.h"
#include "tests/core/ChunkBuilder.h"
#include "tests/core/TestRecords.h"
#include "tests/harness/PluginHost.h"

AudioEffect* createEffectInstance(audioMasterCallback audioMaster);

namespace {

using qeltest::PluginHost;
using qeltest::Stereo;

AEffect* staticEntry(audioMasterCallback host) { return createEffectInstance(host)->getAeffect(); }

// Every program: slider 0 drives module 0's left level on 0..100, linear.
std::vector<std::uint8_t> stressBank() {
    std::vector<ourSettingsRecord> bank(kNumPrograms, sliderRecord());
    for (auto& r : bank) r.sliderValue[5] = 10.0f;
    std::vector<std::uint8_t> chunk = chunks::bank(bank, 0);
    chunk[28] = 7;  // slider 0 on controller 7
    return chunk;
}

class Stress : public testing::Test {
protected:
    void SetUp() override {
        host.setSampleRate(44100.0f);
        host.setBlockSize(64);
        host.resume();
        ASSERT_EQ(host.setChunk(stressBank(), false), 1);
    }
    AQel& effect() { return *host.object<AQel>(); }
    PluginHost host{staticEntry};
};

TEST_F(Stress, RenderWhileParametersMidiProgramsAndChunksChange) {
    std::atomic<bool> stop{false};
    std::thread audio([&] {
        const Stereo in = Stereo::ramp(64);
        while (!stop.load()) ASSERT_EQ(host.process(in).frames(), 64u);
    });
    std::thread parameters([&] {
        for (int i = 0; i < 4000; ++i) {
            host.setParameter(i % kNumSliders, static_cast<float>(i % 101) / 100.0f);
            if (i % 7 == 0) host.sendMidi({{0xB0, 7, static_cast<std::uint8_t>(i % 128)}});
            if (i % 97 == 0) effect().ParamMidiSelect(1);  // the next controller binds slider 1
            if (i % 11 == 0) (void)host.getParameter(i % kNumSliders);
        }
    });
    std::thread programs([&] {
        const std::vector<std::uint8_t> bank = host.getChunk(false);
        for (int j = 0; j < 150; ++j) {
            host.setProgram(j % kNumPrograms);
            host.sendMidi({{0xC0, static_cast<std::uint8_t>((j * 5) % 128)}});
            const std::vector<std::uint8_t> program = host.getChunk(true);
            EXPECT_EQ(host.setChunk(program, true), 1);
            (void)host.dispatch(effGetTailSize);
            if (j % 30 == 0) {
                EXPECT_EQ(host.getChunk(false).size(), chunks::kBankSize);
                EXPECT_EQ(host.setChunk(bank, false), 1);
            }
        }
    });
    parameters.join();
    programs.join();
    stop.store(true);
    audio.join();
}

TEST_F(Stress, NoSliderChangeIsLostWhileBlocksRun) {
    host.setProgram(4);
    std::atomic<bool> stop{false};
    std::thread audio([&] {
        const Stereo in = Stereo::impulse(16);
        while (!stop.load()) host.process(in);
    });
    constexpr int kSteps = 5000;
    std::thread control([&] {
        for (int i = 1; i <= kSteps; ++i) {
            // Alternate between the host's parameter entry and a MIDI controller bound to the same slider.
            if (i % 2)
                host.setParameter(0, static_cast<float>(i) / kSteps);
            else
                host.sendMidi({{0xB0, 7, static_cast<std::uint8_t>(i % 127)}});
        }
        host.setParameter(0, 0.37f);
    });
    control.join();
    stop.store(true);
    audio.join();
    host.process(Stereo::impulse(16));  // applies whatever is still pending
    const ourSettingsRecord& r = *effect().currentSettings;
    EXPECT_EQ(r.sliderValue[0], 37.0f);
    EXPECT_EQ(r.outputLevel[0][0], 37.0f * 0.01f);
}

TEST_F(Stress, AudioEntryNeverWaitsForTheLock) {
    // While another user holds the processing lock, a block passes through unprocessed at once: were the
    // audio entry to wait, this thread (which holds the lock) would never get past the call.
    host.setParameter(0, 0.9f);
    ASSERT_EQ(pthread_mutex_lock(&effect().processingLock->mutex), 0);
    const Stereo in = Stereo::ramp(64);
    const Stereo out = host.process(in);
    ASSERT_EQ(pthread_mutex_unlock(&effect().processingLock->mutex), 0);
    EXPECT_EQ(out.left, in.left);
    EXPECT_EQ(out.right, in.right);
    EXPECT_EQ(effect().sliderChanged[0], 1);  // still pending, applied by the next block
    host.process(in);
    EXPECT_EQ(effect().sliderChanged[0], 0);
    EXPECT_EQ(effect().currentSettings->outputLevel[0][0], 90.0f * 0.01f);
}

}  // namespace
