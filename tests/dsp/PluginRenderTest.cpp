// Every program of the built plug-in, loaded through VSTPluginMain as a host loads it: the output stays finite
// at common rates and block sizes, in place or not, also for blocks longer than the host announced, and a
// host's non-finite input never comes out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/harness/PluginHost.h"

namespace {

void ExpectFinite(const qeltest::Stereo& s, const std::string& what) {
    for (std::size_t n = 0; n < s.frames(); ++n) {
        ASSERT_TRUE(std::isfinite(s.left[n])) << what << " frame " << n;
        ASSERT_TRUE(std::isfinite(s.right[n])) << what << " frame " << n;
    }
}

}  // namespace

TEST(BuiltPlugin, EveryProgramRendersFiniteOutputAtCommonRatesAndBlockSizes) {
    struct Setting {
        float rate;
        std::int32_t block;
    };
    for (const Setting s : {Setting{44100.0f, 512}, Setting{96000.0f, 64}, Setting{192000.0f, 4096}}) {
        qeltest::PluginHost host;
        host.setSampleRate(s.rate);
        host.setBlockSize(s.block);
        host.resume();
        const qeltest::Stereo in = qeltest::Stereo::sine(static_cast<std::size_t>(s.block) * 3 + 7, 330.0f, s.rate);
        for (std::int32_t p = 0; p < host.effect()->numPrograms; ++p) {
            host.setProgram(p);
            const std::string what = "program " + std::to_string(p) + " at " + std::to_string(s.rate);
            ExpectFinite(host.process(in), what);  // one call, longer than the announced block
            qeltest::Stereo inPlace = in;
            float* io[2] = {inPlace.left.data(), inPlace.right.data()};
            host.processRaw(io, io, static_cast<std::int32_t>(inPlace.frames()));
            ExpectFinite(inPlace, what + " in place");
        }
    }
}

TEST(BuiltPlugin, NonFiniteInputNeverComesOut) {
    qeltest::PluginHost host;
    host.setSampleRate(44100.0f);
    host.setBlockSize(256);
    host.resume();
    qeltest::Stereo in = qeltest::Stereo::ramp(1024);
    in.left[5] = std::numeric_limits<float>::infinity();
    in.right[300] = std::numeric_limits<float>::quiet_NaN();
    for (std::int32_t p = 0; p < host.effect()->numPrograms; ++p) {
        host.setProgram(p);
        ExpectFinite(host.process(in), "program " + std::to_string(p));
        ExpectFinite(host.process(qeltest::Stereo::ramp(512)), "the next block of program " + std::to_string(p));
    }
}
