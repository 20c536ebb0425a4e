// Real-time safety and memory of a whole plug-in instance, in a process whose allocation functions count.
#include <gtest/gtest.h>

#include <pthread.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/HeavyPrograms.h"
#include "core/AQel.h"
#include "tests/dsp/AllocationCounter.h"
#include "tests/plugin/InProcess.h"

namespace {

constexpr std::int32_t kBlock = 512;

struct Buffers {
    std::vector<float> in0, in1, out0, out1;
    float* ins[2];
    float* outs[2];
    explicit Buffers(std::size_t frames) : in0(frames), in1(frames), out0(frames), out1(frames) {
        for (std::size_t n = 0; n < frames; ++n) {
            // The left input adds a slow chirp to a sine, so consecutive blocks never carry the
            // same samples.
            in0[n] = 0.5f * std::sin(0.031f * static_cast<float>(n)) + 0.1f * std::sin(0.0007f * n * n);
            in1[n] = 0.4f * std::sin(0.017f * static_cast<float>(n));
        }
        ins[0] = in0.data();
        ins[1] = in1.data();
        outs[0] = out0.data();
        outs[1] = out1.data();
    }
};

// Renders a few blocks (one longer than announced) with the counters on; the counts must stay zero.
void ExpectRealTime(InProcessHost& host, Buffers& b, const std::string& what) {
    AEffect* e = host.effect();
    // The slider changes are only set here; the engine takes them up inside the counted process
    // calls.
    host.setParameter(0, 0.3f);  // a pending slider change, applied inside the audio call
    host.setParameter(3, 0.9f);
    qelalloc::Start();
    for (int k = 0; k < 4; ++k) e->processReplacing(e, b.ins, b.outs, kBlock);
    // 3 * 512 + 17 = 1553 frames, more than the announced block of 512; the 2048-frame buffers
    // still hold it.
    e->processReplacing(e, b.ins, b.outs, 3 * kBlock + 17);
    const qelalloc::Counts c = qelalloc::Stop();
    EXPECT_EQ(0, c.allocations) << what;
    EXPECT_EQ(0, c.lockWaits) << what;
    for (std::size_t n = 0; n < b.out0.size(); ++n) ASSERT_TRUE(std::isfinite(b.out0[n])) << what;
}

}  // namespace

TEST(RealTime, TheCountersSeeAllocationsAndLocks) {
    qelalloc::Start();
    int* volatile object = new int(3);  // volatile: the compiler may not drop the pair
    delete object;
    void* volatile block = std::malloc(16);
    std::free(block);
    pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
    pthread_mutex_lock(&mutex);
    pthread_mutex_unlock(&mutex);
    const qelalloc::Counts c = qelalloc::Stop();
    // Sanitizer builds count only operator new, so at least 1. Elsewhere new counts itself and its
    // malloc, plus the explicit malloc, so at least 2.
    EXPECT_GE(c.allocations, qelalloc::TracksBytes() ? 2 : 1);
    // Lock waits are seen only where pthread_mutex_lock itself is replaced.
    if (qelalloc::TracksBytes()) {
        EXPECT_EQ(1, c.lockWaits);
    }
}

TEST(RealTime, EveryProgramAndTheHeavyOnesRenderWithoutAllocatingOrWaiting) {
    InProcessHost host;
    host.setSampleRate(44100.0f);
    host.setBlockSize(kBlock);
    host.resume();
    Buffers b(4 * kBlock);
    // Each program of the bank is made current and rendered under the counters in turn.
    for (std::int32_t p = 0; p < host.effect()->numPrograms; ++p) {
        host.setProgram(p);
        ExpectRealTime(host, b, "program " + std::to_string(p));
    }
    for (int h = 0; h < qelheavy::kCount; ++h) {
        // After the bank, each heavy program is written into the current record and rendered the
        // same way.
        qelheavy::Make(host.current(), h);
        host.qel().FudgeSettingsValues();
        ExpectRealTime(host, b, qelheavy::kNames[h]);
    }
}

namespace {

// Answers the host version query with 2400 and every other host request with 0.
std::intptr_t quietHost(AEffect*, std::int32_t opcode, std::int32_t, std::intptr_t, void*, float) {
    return opcode == audioMasterVersion ? 2400 : 0;
}

}  // namespace

TEST(Memory, OneInstanceHoldsAtMostFourMebibytes) {
    // Byte counts exist only where malloc is replaced, so sanitizer builds skip this test.
    if (!qelalloc::TracksBytes()) GTEST_SKIP() << "the sanitizer runtime owns malloc here";
    // Each block size gets its own instance, since buffer memory may grow with the announced
    // block.
    for (const std::int32_t block : {kBlock, 8192, 65536}) {
        const std::int64_t before = qelalloc::LiveBytes();
        AudioEffect* effect = createEffectInstance(quietHost);
        ASSERT_NE(nullptr, effect);
        AEffect* e = effect->getAeffect();
        e->dispatcher(e, effSetSampleRate, 0, 0, nullptr, 44100.0f);
        e->dispatcher(e, effSetBlockSize, 0, block, nullptr, 0.0f);
        e->dispatcher(e, effMainsChanged, 0, 1, nullptr, 0.0f);
        // The heap growth from creating and resuming the instance; blocks other threads hold
        // meanwhile would count too.
        const std::int64_t held = qelalloc::LiveBytes() - before;
        std::printf("one instance at block %d holds %lld bytes (%.2f MiB)\n", block, static_cast<long long>(held),
                    static_cast<double>(held) / (1 << 20));
        // 4 << 20 is 4194304 bytes, the limit for one instance.
        EXPECT_LE(held, 4 << 20) << block;
        EXPECT_GT(held, 2 << 20);  // the delay memory alone is 2 MiB: the counter sees the instance
        e->dispatcher(e, effClose, 0, 0, nullptr, 0.0f);
        // 64 << 10 is 65536 bytes: what may stay behind once the instance is closed.
        EXPECT_LE(qelalloc::LiveBytes() - before, 64 << 10);  // released again
    }
}
