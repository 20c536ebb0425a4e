// Random settings records, well-formed and hostile, for the tests and the fuzz target that compare the engine's
// faster paths with its frame loop: every source (inputs, oscillators of every waveform, the internal LFO, noise,
// silence, codes that name none), every kind, every modulation type to every target (later, earlier, itself, none),
// routes to both buses, one or none, feedback both ways, delay lines from no length at all to the longest, and now
// and then a field that is huge, negative, infinite or not a number. The choices come from a seed, or from the
// bytes of a fuzz input.
//
// Each record first draws how it leans (swarm testing): which sources, kinds and modulation types it may use at
// all, how many modules and slots, how often a send goes back, how often a delay line is short, how hostile its
// fields are. Records lean in all directions, so that together they reach every path the engine has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "record/SettingsRecord.h"

namespace randomrecords {

// Where the generator's choices come from: a seeded stream, or a fuzz input's bytes and, once they run out, a
// stream seeded by them. The same seed, or the same bytes, give the same choices.
class Choices {
public:
    explicit Choices(std::uint64_t seed);
    Choices(const std::uint8_t* data, std::size_t size);

    std::uint32_t Below(std::uint32_t n);  // 0..n-1; 0 for n = 0
    bool Chance(float p);                  // true with probability p (in steps of 1/1024)
    float Uniform(float lo, float hi);
    float LogUniform(float lo, float hi);  // lo and hi > 0
    template <typename T, std::size_t N>
    T Pick(const T (&options)[N]) {
        return options[Below(static_cast<std::uint32_t>(N))];
    }

private:
    std::uint64_t Word();
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t used = 0;
    std::uint64_t state = 0;
};

ourSettingsRecord RandomRecord(Choices& choices);
ourSettingsRecord RandomRecord(std::uint64_t seed);

// The record as C++ statements on a record `r` (every field the engine reads, of the modules in use, and the
// record's own rate and flags), enough to replay it or to keep it as a crafted case.
std::string DescribeRecord(const ourSettingsRecord& r);

}  // namespace randomrecords
