// Program and bank chunks as a host saves and restores them, through the plug-in's VST entry.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tests/core/ChunkBuilder.h"
#include "tests/core/TestRecords.h"
#include "tests/harness/PluginHost.h"

namespace {

using qeltest::PluginHost;

// Offsets of the header words.
constexpr std::size_t kHeaderSizeAt = 8, kCountAt = 12, kRecordSizeAt = 16, kProgramAt = 20, kCcCountAt = 24;

// 273 records told apart by name and by slider 0's value.
std::vector<ourSettingsRecord> namedBank(const char* prefix) {
    // Every program starts from sliderRecord, whose slider 0 spans 0 to 100.
    std::vector<ourSettingsRecord> bank(kNumPrograms, sliderRecord());
    for (int i = 0; i < kNumPrograms; ++i) {
        // snprintf is bounded by kProgramNameSize, so each name stays terminated.
        std::snprintf(bank[i].programName, kProgramNameSize, "%s %d", prefix, i);
        // i % 100 keeps slider 0 inside its range.
        bank[i].sliderValue[0] = static_cast<float>(i % 100);
    }
    return bank;
}

// "?" stands for a program whose name the host could not read.
std::string nameOf(PluginHost& host, int program) { return host.programNameIndexed(program).value_or("?"); }

// Restores through the dispatcher on our own bytes, so that we can see that they stay as they were.
std::intptr_t restore(PluginHost& host, const std::vector<std::uint8_t>& chunk, bool program) {
    // The dispatcher gets a private copy, so any write into the buffer shows up against chunk.
    std::vector<std::uint8_t> bytes = chunk;
    // Index 1 asks for a program chunk and 0 for a bank; an empty chunk goes over as a null
    // pointer.
    const std::intptr_t result = host.dispatch(effSetChunk, program ? 1 : 0, static_cast<std::intptr_t>(bytes.size()),
                                               bytes.empty() ? nullptr : bytes.data());
    EXPECT_EQ(bytes, chunk);
    return result;
}

TEST(Chunks, SizesAndHeader) {
    PluginHost host;
    // The bank header stores the current program, so 7 must come back at offset 20.
    host.setProgram(7);
    const auto program = host.getChunk(true);
    const auto bank = host.getChunk(false);
    ASSERT_EQ(program.size(), 2292u);
    ASSERT_EQ(bank.size(), 613748u);
    // The magic, the fixed word 0x00010006 and a header size of 0x2C = 44.
    const std::uint8_t start[] = {'Q', 'e', 'l', 'v', 0, 1, 0, 6, 0, 0, 0, 0x2C};
    for (const auto* chunk : {&program, &bank}) {
        EXPECT_EQ(std::memcmp(chunk->data(), start, sizeof start), 0);
        // 0x8C8 is the record size of 2248.
        EXPECT_EQ(chunks::word(*chunk, kRecordSizeAt), 0x8C8u);
        EXPECT_EQ(chunks::word(*chunk, kCcCountAt), 6u);
        for (int i = 0; i < 6; ++i) {
            // Six controllers, all 123 (not bound to anything), then six channel bytes of 0.
            EXPECT_EQ((*chunk)[28 + i], 123);
            EXPECT_EQ((*chunk)[34 + i], 0);
        }
        // Only the bits in 0xB7 may be set in the random byte.
        EXPECT_EQ((*chunk)[40] & ~0xB7, 0);                        // the random byte
        EXPECT_EQ((*chunk)[41] | (*chunk)[42] | (*chunk)[43], 0);  // spare bytes are zero
    }
    // A program chunk always carries one record and program 0, while a bank carries all 273 and
    // the current program.
    EXPECT_EQ(chunks::word(program, kCountAt), 1u);
    EXPECT_EQ(chunks::word(program, kProgramAt), 0u);
    EXPECT_EQ(chunks::word(bank, kCountAt), 273u);
    EXPECT_EQ(chunks::word(bank, kProgramAt), 7u);
    EXPECT_EQ(chunks::record(program).recordVersion, 6);
}

TEST(Chunks, RoundTripIntoAFreshInstance) {
    PluginHost first;
    ASSERT_EQ(first.setChunk(chunks::bank(namedBank("A"), 12), false), 1);
    EXPECT_EQ(first.getProgram(), 12);
    // 0.75 on slider 0's 0 to 100 range stores 75.
    first.setParameter(0, 0.75f);
    // A chunk with no records is accepted and changes neither the current program nor any record.
    ASSERT_EQ(first.setChunk(chunks::header(0, 0), true), 1);  // no records: only the controller table
    const auto bank = first.getChunk(false);
    const auto program = first.getChunk(true);
    // Chunks are compared with byte 40 ignored, because it differs between saves.
    EXPECT_TRUE(chunks::sameButRandomByte(bank, first.getChunk(false)));  // two saves differ in byte 40 only

    PluginHost second;
    ASSERT_EQ(restore(second, bank, false), 1);
    EXPECT_EQ(second.getProgram(), 12);
    EXPECT_EQ(nameOf(second, 200), "A 200");
    EXPECT_TRUE(chunks::sameButRandomByte(bank, second.getChunk(false)));

    PluginHost third;
    // A program chunk lands in the current program, which is 0 in a fresh instance.
    ASSERT_EQ(restore(third, program, true), 1);
    EXPECT_EQ(third.getProgram(), 0);
    EXPECT_TRUE(chunks::sameButRandomByte(program, third.getChunk(true)));
    EXPECT_EQ(chunks::record(third.getChunk(true)).sliderValue[0], 75.0f);
}

TEST(Chunks, RefusedChunksChangeNothing) {
    const auto valid = chunks::bank(namedBank("B"), 3);
    struct Mutation {
        const char* what;
        std::size_t offset;  // header word to change, or 0 for none
        std::uint32_t value;
        std::size_t size;  // the size handed over
        bool program;
    } mutations[] = {
        {"wrong magic", 0, 0x51656C77, valid.size(), false},
        {"header size 48", kHeaderSizeAt, 48, valid.size(), false},
        {"record size 2247", kRecordSizeAt, 2247, valid.size(), false},
        {"record size 2249", kRecordSizeAt, 2249, valid.size(), false},
        {"negative record count", kCountAt, 0xFFFFFFFF, valid.size(), false},
        {"one byte short", 0, 0, valid.size() - 1, false},
        {"header words cut", 0, 0, 27, false},
        {"empty", 0, 0, 0, true},
        {"program past the end", kProgramAt, 272, 44 + 2 * 2248, true},
        {"controller channels past the end", kCcCountAt, 0x7FFFFFFF, valid.size(), true},
    };
    PluginHost host;
    ASSERT_EQ(host.setChunk(chunks::bank(namedBank("Old"), 9), false), 1);
    const auto before = host.getChunk(false);
    for (const Mutation& m : mutations) {
        SCOPED_TRACE(m.what);
        // Each case starts from a prefix of a valid bank, cut to the size handed over.
        std::vector<std::uint8_t> chunk(valid.begin(), valid.begin() + static_cast<long>(m.size));
        // Offset 0 together with value 0 means no word is changed; "wrong magic" writes at offset
        // 0 with a nonzero value.
        if (m.offset || m.value) chunks::setWord(&chunk, m.offset, m.value);
        // In the program cases the count is raised to 273, so only the program index or the
        // controller table can be at fault. For "program past the end", record 272 lies beyond the
        // two records kept.
        if (m.program && chunk.size() >= 44) chunks::setWord(&chunk, kCountAt, 273);
        EXPECT_EQ(restore(host, chunk, m.program), 0);
        // A refused chunk leaves every program, the controller table and the current program as
        // they were.
        EXPECT_TRUE(chunks::sameButRandomByte(before, host.getChunk(false)));
        EXPECT_EQ(host.getProgram(), 9);
    }
    // A null pointer with a nonzero size is refused.
    EXPECT_EQ(host.dispatch(effSetChunk, 0, 100, nullptr), 0);
}

TEST(Chunks, AcceptedEdgeCases) {
    PluginHost host;
    ASSERT_EQ(host.setChunk(chunks::bank(namedBank("Old"), 0), false), 1);

    // Ten records replace programs 0 to 9 only; program 300 and -1 switch nothing.
    const auto fresh = namedBank("New");
    const std::vector<ourSettingsRecord> ten(fresh.begin(), fresh.begin() + 10);
    // 300 and 0xFFFFFFFF (-1) are not program indices, so the current program stays 0.
    for (std::uint32_t program : {300u, 0xFFFFFFFFu}) {
        ASSERT_EQ(restore(host, chunks::bank(ten, program), false), 1);
        EXPECT_EQ(host.getProgram(), 0);
    }
    EXPECT_EQ(nameOf(host, 9), "New 9");
    EXPECT_EQ(nameOf(host, 10), "Old 10");
    // With a valid index the bank restore switches programs.
    ASSERT_EQ(restore(host, chunks::bank(ten, 5), false), 1);
    EXPECT_EQ(host.getProgram(), 5);

    // 400 records: 273 taken.
    std::vector<std::uint8_t> many = chunks::bank(namedBank("Many"), 5);
    // Only 273 records of bytes follow, and 273 is all that is taken from a count of 400.
    chunks::setWord(&many, kCountAt, 400);
    ASSERT_EQ(restore(host, many, false), 1);
    EXPECT_EQ(nameOf(host, 272), "Many 272");

    // A program chunk with three records takes record 2; with program 5 (not below the count) record 0.
    const auto three = namedBank("Three");
    std::vector<std::uint8_t> chunk = chunks::bank({three[0], three[1], three[2]}, 2);
    // Restored as a program, the chunk's record 2 replaces the current program 5, and 5 stays
    // current.
    ASSERT_EQ(restore(host, chunk, true), 1);
    EXPECT_EQ(host.programName(), "Three 2");
    EXPECT_EQ(host.getProgram(), 5);
    chunks::setWord(&chunk, kProgramAt, 5);
    // Once record 0 is the one taken, a single record after the header is enough.
    chunk.resize(44 + 2248);
    ASSERT_EQ(restore(host, chunk, true), 1);
    EXPECT_EQ(host.programName(), "Three 0");

    // No records: the controller table is still taken. Four entries: channels at 32 to 35.
    std::vector<std::uint8_t> table = chunks::header(0, 0);
    // Six controller bytes and then six channel bytes, kept as they were since the count is 6.
    const std::uint8_t cc[] = {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 0};
    std::memcpy(table.data() + 28, cc, sizeof cc);
    ASSERT_EQ(restore(host, table, true), 1);
    auto saved = host.getChunk(true);
    EXPECT_EQ(std::memcmp(saved.data() + 28, cc, sizeof cc), 0);
    chunks::setWord(&table, kCcCountAt, 4);
    table[28] = 40;
    // With four entries the controllers fill 28 to 31 and the channels start at 32, so slider 0's
    // channel is table[32]. Sliders 4 and 5 keep their earlier controllers 5 and 6 and channels 15
    // and 0, giving the expected bytes below.
    table[32] = 9;  // the channel of slider 0 when the table has four entries
    ASSERT_EQ(restore(host, table, true), 1);
    saved = host.getChunk(true);
    const std::uint8_t four[] = {40, 2, 3, 4, 5, 6, 9, 6, 11, 12, 15, 0};
    EXPECT_EQ(std::memcmp(saved.data() + 28, four, sizeof four), 0);
    chunks::setWord(&table, kCcCountAt, 0);
    // With a count of 0 no controller is taken, so byte 28 keeps 40.
    table[28] = 99;
    ASSERT_EQ(restore(host, table, true), 1);
    EXPECT_EQ(host.getChunk(true)[28], 40);

    // A header of 40 bytes with its record at offset 40, and version 0.
    ourSettingsRecord r = sliderRecord();
    std::strcpy(r.programName, "Forty");
    std::vector<std::uint8_t> short44 = chunks::program(r);
    short44.erase(short44.begin() + 40, short44.begin() + 44);
    chunks::setWord(&short44, kHeaderSizeAt, 40);
    // Offset 4 is the fixed word checked in SizesAndHeader; a value of 0 there is accepted as
    // well.
    chunks::setWord(&short44, 4, 0);
    ASSERT_EQ(restore(host, short44, true), 1);
    EXPECT_EQ(host.programName(), "Forty");
}

TEST(Chunks, ControllersFromAChunkMoveSlidersAndProgramChangesSwitch) {
    PluginHost host;
    std::vector<std::uint8_t> chunk = chunks::program(sliderRecord());
    // Byte 28 is slider 0's controller; its channel byte stays 0, yet the message below on channel
    // 4 still moves the slider.
    chunk[28] = 7;  // slider 0 on controller 7
    ASSERT_EQ(host.setChunk(chunk, true), 1);
    // Value 127 is the top of the range and puts parameter 0 at 1.0.
    host.sendMidi({{0xB4, 7, 127}});
    EXPECT_EQ(host.getParameter(0), 1.0f);
    const auto before = host.getChunk(false);
    host.sendMidi({{0xB0, 123, 0}});  // controller 123 does nothing
    EXPECT_TRUE(chunks::sameButRandomByte(before, host.getChunk(false)));
    host.sendMidi({{0xC0, 42}});
    EXPECT_EQ(host.getProgram(), 42);
    host.sendMidi({{0xB0, 7, 0}});  // bindings belong to the effect, not to a program: program 42's slider 0 moves
    // Controller value 0 puts the slider at its minimum, and the next line shows program 42 was
    // not already there.
    EXPECT_EQ(chunks::record(host.getChunk(false), 42).sliderValue[0], chunks::record(before, 42).sliderMin[0]);
    EXPECT_NE(chunks::record(before, 42).sliderValue[0], chunks::record(before, 42).sliderMin[0]);
}

}  // namespace
