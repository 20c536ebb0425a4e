/*
 * Saves and restores the effect's state as big-endian chunks for the host. Saving builds a
 * native-order image in chunkBuffer under the processing lock. The header comes from chunkHeader
 * and the records from currentSettings or presetBank, and the whole image is then reversed in
 * place. Restoring first runs planChunkRestore on the host's bytes, so a refused chunk changes
 * nothing. Records are then converted one by one in local memory and normalised by
 * FudgeSettingsValues under the lock. After that the controller table is taken, a bank's program
 * is loaded, and latency, tail and editor are updated.
 */
#include "core/Chunks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/AQel.h"
#include "core/SliderAccess.h"

namespace {

// Reverses the four bytes at p whatever the processor's order; applying it twice restores them.
void swap32(std::uint8_t* p) {
    std::swap(p[0], p[3]);
    std::swap(p[1], p[2]);
}

// The same reversal on a value: 0x11223344 becomes 0x44332211.
std::uint32_t byteSwapped(std::uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

}  // namespace

// Assembles the value from single bytes, so it works on any processor order and needs no
// alignment; bytes 00 00 01 2C give 300.
std::uint32_t readBigEndian32(const void* at) {
    const auto* p = static_cast<const std::uint8_t*>(at);
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void forceChunkEndian(void* chunk, bool headerIsBigEndian) {
    auto* bytes = static_cast<std::uint8_t*>(chunk);
    ChunkHeader header;
    // The counts are taken before the header words are reversed below, because the record loop
    // needs them in usable order afterwards.
    std::memcpy(&header, bytes, sizeof header);
    std::uint32_t headerSize = header.headerSize;
    std::uint32_t recordCount = header.recordCount;
    std::uint32_t recordSize = header.recordSize;
    // Header counts arriving big-endian are reversed here to become usable; on the save path they
    // are already native and used as they are.
    if (headerIsBigEndian) {
        headerSize = byteSwapped(headerSize);
        recordCount = byteSwapped(recordCount);
        recordSize = byteSwapped(recordSize);
    }
    // All seven fixed words are reversed; the controller table and the bytes after it are single
    // bytes and stay as they are.
    for (std::uint32_t word = 0; word < kChunkHeaderWords; ++word) swap32(bytes + 4 * word);
    // A count with its top bit set turns negative here, so no records are converted.
    const auto count = static_cast<std::int32_t>(recordCount);
    for (std::int32_t i = 0; i < count; ++i)
        SwapRecordByteOrder(bytes + headerSize + static_cast<std::uint64_t>(i) * recordSize);
}

bool planChunkRestore(const void* data, std::uint64_t size, bool isPreset, std::uint32_t liveMagic,
                      std::int32_t liveCcCount, ChunkPlan* plan) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (!bytes || size == 0) return false;
    // The seven fixed words, 28 bytes, must be present before any of them is read.
    if (size < 4 * kChunkHeaderWords) return false;
    // The chunk's magic is read big-endian and compared with the live header's native value.
    if (readBigEndian32(bytes + offsetof(ChunkHeader, magic)) != liveMagic) return false;
    const std::uint64_t headerSize = readBigEndian32(bytes + offsetof(ChunkHeader, headerSize));
    // headerSize is where the records start; it may not exceed the 44-byte header this effect
    // knows.
    if (headerSize > kChunkHeaderSize) return false;
    if (readBigEndian32(bytes + offsetof(ChunkHeader, recordSize)) != kSettingsRecordSize) return false;
    const auto recordCount = static_cast<std::int32_t>(readBigEndian32(bytes + offsetof(ChunkHeader, recordCount)));
    if (recordCount < 0) return false;
    // A program chunk yields at most one record and a bank at most kNumPrograms; extra records in
    // the chunk are ignored.
    const std::int32_t n = std::min<std::int32_t>(recordCount, isPreset ? 1 : kNumPrograms);
    const auto program = static_cast<std::int32_t>(readBigEndian32(bytes + offsetof(ChunkHeader, currentProgram)));
    // A preset comes from the header's program when that lies in 1..recordCount-1, else from
    // record 0; a bank always starts at 0. Example: headerSize 44 and program 3 of 16 give
    // firstRecord 44 + 3 * kSettingsRecordSize.
    const std::int64_t source = (isPreset && program >= 1 && program < recordCount) ? program : 0;
    const std::uint64_t firstRecord = headerSize + static_cast<std::uint64_t>(source) * kSettingsRecordSize;
    // Every record taken must lie wholly inside the chunk.
    if (size < firstRecord + static_cast<std::uint64_t>(n) * kSettingsRecordSize) return false;

    // The controller table: channel bytes that would lie past the chunk's end refuse the whole chunk, so
    // that nothing changes for a chunk that cannot be taken completely.
    const auto ccCount = static_cast<std::int32_t>(readBigEndian32(bytes + offsetof(ChunkHeader, ccCount)));
    // Only as many entries as the live table holds are taken; a zero or negative count takes none.
    const std::int32_t k = std::min(ccCount, liveCcCount);
    // The channel bytes are placed right after the chunk's ccCount controller bytes, counted from
    // offset 28; a count of 6 gives 34, the midiChannel offset.
    const std::uint64_t ccChannelStart =
        offsetof(ChunkHeader, midiCC) + static_cast<std::uint64_t>(k > 0 ? ccCount : 0);
    if (k > 0 && size < ccChannelStart + static_cast<std::uint64_t>(k)) return false;

    plan->firstRecord = firstRecord;
    plan->recordCount = n;
    plan->currentProgram = program;
    plan->ccTaken = k > 0 ? k : 0;
    plan->ccChannelStart = ccChannelStart;
    return true;
}

// ---- The effect's state chunks ----

std::int32_t AQel::getChunk(void** data, bool isPreset) {
    const std::int32_t size = savesettings(data, isPreset);
    // A size below 1 is reported as 1.
    return size < 1 ? 1 : size;
}

std::int32_t AQel::setChunk(void* data, std::int32_t byteSize, bool isPreset) {
    // A negative size becomes 0, which the plan refuses.
    const unsigned long size = byteSize < 0 ? 0 : static_cast<unsigned long>(byteSize);
    return restoresettings(data, size, isPreset) ? 1 : 0;
}

std::int32_t AQel::savesettings(void** data, bool isPreset) {
    if (!data) return 0;
    // The lock keeps the pending slider changes from being applied twice at once and the records from
    // changing under the copy; the byte order is converted after it is released.
    lockProcessing();
    // Pending slider changes are applied first so that the saved records carry them.
    UpdateParameters();
    // The fixed words are copied; the controller table, which MIDI learn may change meanwhile, one entry at a
    // time; the random byte is new and the spare bytes are zero.
    ChunkHeader header;
    std::memset(&header, 0, sizeof header);
    // Only the 28 bytes of fixed words are copied directly; the rest of the header is rebuilt
    // below.
    std::memcpy(&header, chunkHeader, offsetof(ChunkHeader, midiCC));
    for (int i = 0; i < kMidiCCCount; ++i) {
        header.midiCC[i] = loadShared(chunkHeader->midiCC[i]);
        header.midiChannel[i] = loadShared(chunkHeader->midiChannel[i]);
    }
    header.randomByte = static_cast<std::uint8_t>(std::rand() & 0xB7);
    // Records are placed right after the 44-byte header.
    auto* records = reinterpret_cast<ourSettingsRecord*>(chunkBuffer + kChunkHeaderSize);
    std::int32_t size;
    if (isPreset) {
        // The live record is stamped with the current record version, so the saved copy carries it
        // too.
        currentSettings->recordVersion = kRecordVersion;
        header.recordCount = 1;
        header.currentProgram = 0;
        copyRecordSliderSafe(&records[0], currentSettings);
        size = programChunkSize;
    } else {
        header.recordCount = kNumPrograms;
        // A bank names the current program, which a restore loads after taking the records.
        header.currentProgram = static_cast<std::uint32_t>(currentPreset);
        for (int i = 0; i < kNumPrograms; ++i) {
            presetBank[i].recordVersion = kRecordVersion;
            copyRecordSliderSafe(&records[i], &presetBank[i]);
        }
        size = bankChunkSize;
    }
    std::memcpy(chunkBuffer, &header, sizeof header);
    unlockProcessing();
    // Converted in place outside the lock; the header is native here, so its counts are used
    // unswapped. The buffer stays the effect's and the next save overwrites it.
    ForceDataEndian(chunkBuffer, false);
    *data = chunkBuffer;
    return size;
}

bool AQel::restoresettings(void* data, unsigned long size, bool isPreset) {
    ChunkPlan plan;
    // Every check runs before the lock is taken.
    if (!planChunkRestore(data, size, isPreset, chunkHeader->magic, static_cast<std::int32_t>(chunkHeader->ccCount),
                          &plan))
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(data);

    lockProcessing();
    // A bank restore fills presetBank from slot 0 onward, and slots past the chunk's record count
    // keep their contents; a preset restore writes only currentSettings.
    for (std::int32_t i = 0; i < plan.recordCount; ++i) {
        // Converted in our own memory: the host's bytes are only read.
        ourSettingsRecord record;
        std::memcpy(&record, bytes + plan.firstRecord + static_cast<std::uint64_t>(i) * kSettingsRecordSize,
                    sizeof record);
        SwapRecordByteOrder(&record);
        copyRecordSliderSafe(isPreset ? currentSettings : &presetBank[i], &record);
    }
    // currentSettings is normalised while still under the lock, so the audio side first sees the
    // finished record.
    FudgeSettingsValues();
    unlockProcessing();

    // Written after the lock, one shared value at a time; entries past ccTaken keep their
    // assignments.
    for (std::int32_t i = 0; i < plan.ccTaken; ++i) {
        storeShared(chunkHeader->midiCC[i], bytes[offsetof(ChunkHeader, midiCC) + i]);
        storeShared(chunkHeader->midiChannel[i], bytes[plan.ccChannelStart + i]);
    }
    // Cast to unsigned, a negative program also fails the range test, so none is loaded for it.
    if (!isPreset && static_cast<std::uint32_t>(plan.currentProgram) < static_cast<std::uint32_t>(kNumPrograms))
        loadpreset(plan.currentProgram, true);
    PostUpdate_Settings();
    return true;
}

void AQel::ForceDataEndian(void* chunk, bool headerIsBigEndian) { forceChunkEndian(chunk, headerIsBigEndian); }

void AQel::PostUpdate_Settings() {
    // Latency and tail are recomputed from the new current record before the editor, when one is
    // attached, is told.
    UpdateLatency(true);
    UpdateTailSize(true);
    if (editorNotifications) editorNotifications->updateNewProgram();
}
