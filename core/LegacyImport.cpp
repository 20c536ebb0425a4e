/*
 * Imports a preset from the legacy file format into the current program. LoadOldPresetFile asks
 * for a file, reads it with readLegacyFile and checks its size and version byte with
 * isLegacyPreset. Under the processing lock it then converts the file with LoadOldSettings and
 * normalises the result with FudgeSettingsValues. Afterwards the program takes the file's name and
 * PostUpdate_PresetFile runs. The conversion reads each field big-endian at a fixed offset into a
 * copy of the current record, so fields the legacy format lacks keep their current values. Text
 * fields are scrubbed of control bytes and always end in NUL.
 */
#include "core/LegacyImport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/AQel.h"
#include "core/SliderAccess.h"
#include "platform/os/FileChooser.h"

namespace {

// Offsets of the legacy file's fields (big-endian); arrays keep the strides of the current record.
enum LegacyOffset : std::uint32_t {
    // Offsets are in bytes; element i of an array lies at the offset plus i times its width. The
    // byte at offset 1 names the format version, which must be 3 or 4.
    oldFormatVersion = 1,
    oldRecordFlags = 14,
    oldSampleRate = 16,
    oldOscPhase = 156,
    // Two-per-module arrays: module 3, channel 1 is element 7, so its output level lies at 284 + 7
    // * 4 = 312.
    oldOutputLevel = 284,
    oldOutputRoute = 348,
    oldDcOffset = 384,
    oldModTarget = 512,
    oldEnvelopeDecay = 608,
    oldEnvelopeThreshold = 640,
    oldRateUnitApplied = 672,
    oldFilterFrequency = 688,
    oldFilterQ = 848,
    oldOscFrequency = 944,
    oldInitialPhase = 1040,
    oldDelaySliceLength = 1072,
    oldModType = 1076,
    oldModAmount = 1108,
    oldModuleWordA = 1300,
    oldGainModCount = 1316,
    oldFilterFreqAbsCount = 1412,
    oldOscFreqAbsCount = 1580,
    oldModuleFloatA = 1644,
    oldModuleWordB = 1676,
    oldModuleEnabled = 1692,
    oldSkewAmount = 1772,
    oldTrackedPitch = 1868,
    oldTrackerMinLag = 1996,
    oldTrackerInterval = 2028,
    oldTrackerMaxLag = 2060,
    oldPowerExponent = 2092,
    oldModuleKind = 2188,
    oldQuantizeStep = 2204,
    oldTimeSamples = 2364,
    oldModuleSource = 2396,
    oldModuleFlagA = 2412,
    oldModuleFlagB = 2428,
    oldModuleFlagC = 2444,
    oldChannelFlagA = 2460,
    oldRateUnit = 2556,
    oldSliderTarget = 3884,
    oldSliderMin = 4076,
    oldSliderMax = 4100,
    oldSliderValue = 4124,
    // Slider labels are fixed 15-byte fields, slider s at oldSliderLabel + 15 * s.
    oldSliderLabel = 4148,
    oldDescription = 4238,
    oldSliderFactor = 4396,
    // These three fields are read only from files of at least kLegacyReservedFromSize bytes.
    oldReservedWord = 4780,
    oldReservedLongA = 4784,
    oldReservedLongB = 4788,
};
constexpr int kOldLabelSize = 15;
constexpr int kOldDescriptionSize = 158;

// Reads without bounds checks, so the caller must pass data that holds every offset read.
class LegacyReader {
public:
    explicit LegacyReader(const std::uint8_t* data) : data(data) {}
    std::uint16_t u16(std::uint32_t offset, int element = 0) const {
        const std::uint8_t* p = data + offset + 2u * static_cast<unsigned>(element);
        // Bytes 01 2C read as 300.
        return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
    }
    std::int16_t i16(std::uint32_t offset, int element = 0) const {
        // The same bits as signed: FF FE gives -2.
        return static_cast<std::int16_t>(u16(offset, element));
    }
    std::uint32_t u32(std::uint32_t offset, int element = 0) const {
        const std::uint8_t* p = data + offset + 4u * static_cast<unsigned>(element);
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }
    std::int32_t i32(std::uint32_t offset, int element = 0) const {
        return static_cast<std::int32_t>(u32(offset, element));
    }
    float f32(std::uint32_t offset, int element = 0) const {
        // The 32 bits are reinterpreted as a float, not converted: 3F 80 00 00 gives 1.0.
        const std::uint32_t bits = u32(offset, element);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    const std::uint8_t* data;
};

// Copies a scrubbed text of at most fieldSize source bytes into a destination whose last usable byte is
// dst[maxChars]; the text stops at its first NUL and is always NUL-terminated.
void copyLegacyText(char* dst, int maxChars, char* src, int srcSize) {
    // The source is scrubbed in place, so the file buffer itself changes.
    makereadable(src, srcSize);
    const void* nul = std::memchr(src, 0, static_cast<std::size_t>(srcSize));
    // A field without a NUL is taken at its full size before the cap.
    int length = nul ? static_cast<int>(static_cast<const char*>(nul) - src) : srcSize;
    length = std::min(length, maxChars);
    std::memcpy(dst, src, static_cast<std::size_t>(length));
    dst[length] = 0;
    // dst needs maxChars + 1 bytes. Example: a 15-byte label holding Rate and then NUL gives
    // length 4, with dst[4] and dst[15] set to 0.
    dst[maxChars] = 0;
}

}  // namespace

char* makereadable(char* text, int maxLength) {
    // Stops at the first NUL or after maxLength bytes; bytes below 32 and 127 become spaces, while
    // bytes from 128 up stay.
    for (int i = 0; i < maxLength && text[i] != 0; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 32 || c == 127) text[i] = ' ';
    }
    return text;
}

bool isLegacyPreset(const std::uint8_t* data, std::uint64_t size) {
    // The size must lie within the legacy bounds before the version byte is read.
    if (!data || size < kLegacyMinSize || size > kLegacyMaxSize) return false;
    return data[oldFormatVersion] == 3 || data[oldFormatVersion] == 4;
}

void convertLegacySettings(ourSettingsRecord* r, std::uint8_t* data, std::uint64_t size) {
    const LegacyReader in(data);
    // Version and magic are the current ones, but flags and sample rate come from the file, so
    // FudgeSettingsValues afterwards rescales times from the file's rate to the host's.
    r->recordVersion = kRecordVersion;
    r->recordMagic = kRecordMagic;
    r->recordFlags = in.u16(oldRecordFlags);
    r->sampleRate = in.i32(oldSampleRate);
    r->delaySliceLength = in.u32(oldDelaySliceLength);
    // The description takes at most kDescriptionSize - 3 characters from its 158-byte field.
    copyLegacyText(r->description, kDescriptionSize - 3, reinterpret_cast<char*>(data) + oldDescription,
                   kOldDescriptionSize);

    for (int m = 0; m < kNumModules; ++m) {
        r->dcOffset[m] = in.f32(oldDcOffset, m);
        r->envelopeDecay[m] = in.f32(oldEnvelopeDecay, m);
        r->envelopeThreshold[m] = in.f32(oldEnvelopeThreshold, m);
        r->rateUnitApplied[m] = in.u16(oldRateUnitApplied, m);
        r->filterFrequency[m] = in.f32(oldFilterFrequency, m);
        r->filterQ[m] = in.f32(oldFilterQ, m);
        r->oscFrequency[m] = in.f32(oldOscFrequency, m);
        r->initialPhase[m] = in.f32(oldInitialPhase, m);
        r->moduleWordA[m] = in.u16(oldModuleWordA, m);
        r->moduleFloatA[m] = in.f32(oldModuleFloatA, m);
        r->moduleWordB[m] = in.i16(oldModuleWordB, m);
        r->moduleEnabled[m] = in.u16(oldModuleEnabled, m);
        r->skewAmount[m] = in.f32(oldSkewAmount, m);
        r->trackerMinLag[m] = in.i32(oldTrackerMinLag, m);
        r->trackerInterval[m] = in.f32(oldTrackerInterval, m);
        r->trackerMaxLag[m] = in.i32(oldTrackerMaxLag, m);
        r->powerExponent[m] = in.f32(oldPowerExponent, m);
        r->moduleKind[m] = in.u16(oldModuleKind, m);
        r->quantizeStep[m] = in.f32(oldQuantizeStep, m);
        r->timeSamples[m] = in.f32(oldTimeSamples, m);
        r->moduleSource[m] = in.u16(oldModuleSource, m);
        r->moduleFlagA[m] = in.u16(oldModuleFlagA, m);
        r->moduleFlagB[m] = in.u16(oldModuleFlagB, m);
        r->moduleFlagC[m] = in.u16(oldModuleFlagC, m);
        r->rateUnit[m] = in.u16(oldRateUnit, m);
        for (int c = 0; c < kNumChannels; ++c) {
            // Channel arrays hold two entries per module, read as element 2 * m + c.
            const int mc = 2 * m + c;
            r->oscPhase[m][c] = in.f32(oldOscPhase, mc);
            r->outputLevel[m][c] = in.f32(oldOutputLevel, mc);
            r->trackedPitch[m][c] = in.f32(oldTrackedPitch, mc);
            r->outputRoute[m][c] = in.u16(oldOutputRoute, mc);
            r->gainModCount[m][c] = in.u16(oldGainModCount, mc);
            r->filterFreqAbsCount[m][c] = in.u16(oldFilterFreqAbsCount, mc);
            r->oscFreqAbsCount[m][c] = in.u16(oldOscFreqAbsCount, mc);
            r->channelFlagA[m][c] = in.u16(oldChannelFlagA, mc);
        }
        for (int k = 0; k < kNumSlots; ++k) {
            // Modulation slots likewise use element 2 * m + k.
            const int mk = 2 * m + k;
            r->modTarget[m][k] = in.i16(oldModTarget, mk);
            r->modType[m][k] = in.u16(oldModType, mk);
            r->modAmount[m][k] = in.f32(oldModAmount, mk);
        }
    }

    for (int s = 0; s < kNumSliders; ++s) {
        storeSliderFloat(r->sliderMin[s], in.f32(oldSliderMin, s));
        storeSliderFloat(r->sliderMax[s], in.f32(oldSliderMax, s));
        storeSliderFloat(r->sliderValue[s], in.f32(oldSliderValue, s));
        copyLegacyText(r->sliderLabel[s], kOldLabelSize,
                       reinterpret_cast<char*>(data) + oldSliderLabel + kOldLabelSize * s, kOldLabelSize);
        for (int e = 0; e < kNumSliderTargets; ++e) {
            // Factors and targets are laid out per slider, kNumSliderTargets entries each.
            r->sliderFactor[s][e] = in.f32(oldSliderFactor, kNumSliderTargets * s + e);
            r->sliderTarget[s][e] = in.i16(oldSliderTarget, kNumSliderTargets * s + e);
        }
    }

    // Shorter files leave the reserved fields as they were in the record passed in.
    if (size >= kLegacyReservedFromSize) {
        r->reservedWord = in.u16(oldReservedWord);
        r->reservedLongA = in.u32(oldReservedLongA);
        r->reservedLongB = in.u32(oldReservedLongB);
    }
}

int readLegacyFile(const char* path, std::vector<std::uint8_t>* contents) {
    // Not blocking on open: a named pipe chosen by mistake must not hang the editor.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Returns kLegacyImported, kLegacyCannotOpen, kLegacyNotAPreset or a negative errno; every
    // path after a successful open closes the descriptor.
    if (fd < 0) return kLegacyCannotOpen;
    int status = kLegacyImported;
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        status = -errno;
    } else if (!S_ISREG(info.st_mode)) {
        status = kLegacyCannotOpen;
    } else if (static_cast<std::uint64_t>(info.st_size) > kLegacyMaxSize) {
        status = kLegacyNotAPreset;
    } else {
        // One byte more than the limit tells a file that grew meanwhile from one that fits.
        contents->assign(kLegacyMaxSize + 1, 0);
        std::size_t total = 0;
        // Reads until end of file or a full buffer, retrying calls cut short by a signal; any
        // other error ends the loop with -errno.
        while (total < contents->size()) {
            const ssize_t got = ::read(fd, contents->data() + total, contents->size() - total);
            if (got < 0) {
                if (errno == EINTR) continue;
                status = -errno;
                break;
            }
            if (got == 0) break;
            total += static_cast<std::size_t>(got);
        }
        // A read error keeps its own status and is not replaced.
        if (status == kLegacyImported && total > kLegacyMaxSize) status = kLegacyNotAPreset;
        // contents ends up holding exactly the bytes read.
        contents->resize(total);
    }
    ::close(fd);
    return status;
}

void legacyProgramName(const char* path, char* programName) {
    // Takes the text after the last slash, or the whole path when there is none, cut to
    // kProgramNameSize - 1 characters: /presets/Warm Pad gives Warm Pad.
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    const std::size_t length = std::min<std::size_t>(std::strlen(name), kProgramNameSize - 1);
    std::memcpy(programName, name, length);
    programName[length] = 0;
}

// ---- The effect's legacy import ----

std::int32_t AQel::LoadOldPresetFile() {
    std::string path;
    std::int32_t status = ChooseFileToOpen("Locate legacy (Premiere-format) Qelvane preset file", &path);
    // A nonzero status from the chooser is passed back unchanged, and nothing is read.
    if (status != 0) return status;
    std::vector<std::uint8_t> contents;
    status = readLegacyFile(path.c_str(), &contents);
    if (status != kLegacyImported) return status;
    // A file of the wrong size or version changes nothing.
    if (!isLegacyPreset(contents.data(), contents.size())) return kLegacyNotAPreset;

    // Conversion and normalisation share one lock, so the audio side never sees the record before
    // FudgeSettingsValues has run.
    lockProcessing();
    LoadOldSettings(contents.data(), contents.size());
    FudgeSettingsValues();
    unlockProcessing();

    // The program name comes from the file's name and is set after the lock is released.
    legacyProgramName(path.c_str(), currentSettings->programName);
    PostUpdate_PresetFile();
    return kLegacyImported;
}

void AQel::LoadOldSettings(void* data, unsigned long size) {
    // Null or short data leaves the record unchanged.
    if (!data || size < kLegacyMinSize) return;
    // Converted beside the record, then copied in: the slider fields that control threads may be writing
    // meanwhile change one value at a time.
    ourSettingsRecord record;
    // Starting from the current record keeps every field that the legacy format does not hold.
    copyRecordSliderSafe(&record, currentSettings);
    convertLegacySettings(&record, static_cast<std::uint8_t*>(data), size);
    copyRecordSliderSafe(currentSettings, &record);
}
