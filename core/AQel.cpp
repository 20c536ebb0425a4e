#include "core/AQel.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include "core/Numeric.h"
#include "dsp/AQelDsp.h"
#include "dsp/DspValues.h"

namespace {

constexpr std::int32_t kPinFlags = kVstPinIsActive | kVstPinIsStereo;

// Plain memory blocks of the effect: zero-filled, so that nothing stale ever reaches a chunk.
template <typename T>
T* allocZeroed(std::size_t count) {
    void* block = std::calloc(count, sizeof(T));
    if (!block) throw std::bad_alloc();
    return static_cast<T*>(block);
}

template <typename T>
void freeBlock(T*& block) {
    if (block) std::free(block);
    block = nullptr;
}

bool fillPin(std::int32_t index, VstPinProperties* properties, const char* labelFormat, const char* shortFormat) {
    if (static_cast<std::uint32_t>(index) > 1 || !properties) return false;
    std::snprintf(properties->label, sizeof(properties->label), labelFormat, index + 1);
    std::snprintf(properties->shortLabel, sizeof(properties->shortLabel), shortFormat, index + 1);
    properties->flags = kPinFlags;
    return true;
}

}  // namespace

AQel::AQel(audioMasterCallback host) : AudioEffectX(host, kNumPrograms, kNumParams) {
    plugFlags = kPlugFlags;
    hostSampleRate = saturatingTrunc<std::int32_t>(getsamplerate());

    processingLock = new ProcessingLock{};
    processingLock->initResult = pthread_mutex_init(&processingLock->mutex, nullptr);

    sliderChanged = allocZeroed<std::uint8_t>(kNumSliders);
    undoValid = allocZeroed<std::uint8_t>(kNumSliders);
    undoValue = allocZeroed<float>(kNumSliders);
    sliderCurve = allocZeroed<std::uint32_t>(kNumSliders);

    presetCategories = allocZeroed<PresetCategory>(kNumCategories);
    presetBank = allocZeroed<ourSettingsRecord>(kNumPrograms);
    CreatePresets();

    chunkHeader = allocZeroed<ChunkHeader>(1);
    programChunkSize = static_cast<std::int32_t>(kChunkHeaderSize + kSettingsRecordSize);
    bankChunkSize = static_cast<std::int32_t>(kChunkHeaderSize + kNumPrograms * kSettingsRecordSize);
    chunkBuffer = allocZeroed<std::uint8_t>(static_cast<std::size_t>(bankChunkSize));
    chunkHeader->magic = static_cast<std::uint32_t>(fourCharCode('Q', 'e', 'l', 'v'));
    chunkHeader->version = kVendorVersion;
    chunkHeader->headerSize = kChunkHeaderSize;
    chunkHeader->recordSize = kSettingsRecordSize;
    chunkHeader->ccCount = kMidiCCCount;
    for (int i = 0; i < kMidiCCCount; ++i) {
        chunkHeader->midiCC[i] = ccUnassigned;
        chunkHeader->midiChannel[i] = 0;
    }

    dspValues = allocZeroed<DspValues>(1);

    currentPreset = kNumPrograms - 1;
    loadpreset(0, false);

    reportedTailSeconds = 0.0;
    updateLatencyAndDelay();
    UpdateTailSize(false);

    learning = false;
    learner = -1;

    std::srand(static_cast<unsigned>(std::time(nullptr)));

    setNumInputs(2);
    setNumOutputs(2);
    setUniqueID(fourCharCode('Q', 'e', 'l', 'v'));
    cEffect.version = kVendorVersion;
    programsAreChunks(true);

    initialize();
}

AQel::~AQel() {
    delete dspEngine;
    dspEngine = nullptr;
    freeBlock(presetCategories);
    freeBlock(presetBank);
    currentSettings = nullptr;
    freeBlock(chunkBuffer);
    freeBlock(sliderChanged);
    freeBlock(undoValid);
    freeBlock(undoValue);
    freeBlock(sliderCurve);
    freeBlock(chunkHeader);
    freeBlock(dspValues);
    if (processingLock) {
        if (processingLock->initResult == 0)
            processingLock->destroyResult = pthread_mutex_destroy(&processingLock->mutex);
        delete processingLock;
        processingLock = nullptr;
    }
}

bool AQel::lockUsable() const { return processingLock && processingLock->initResult == 0; }

void AQel::lockProcessing() {
    if (lockUsable()) pthread_mutex_lock(&processingLock->mutex);
}

void AQel::unlockProcessing() {
    if (lockUsable()) pthread_mutex_unlock(&processingLock->mutex);
}

float AQel::getsamplerate() {
    // A rate that is not finite and positive would poison every rescale: count it as the default.
    const float rate = getSampleRate();
    return std::isfinite(rate) && rate > 0.0f ? rate : kDefaultSampleRate;
}

std::int32_t AQel::getmaxframesize() { return getBlockSize(); }

void AQel::updateLatencyAndDelay() {
    const double seconds = CalcLatency();
    latencySeconds = seconds;
    // A delay time below zero (a corrupt chunk or legacy file, or one rescaled from a negative stored rate)
    // makes the figure negative, which no host can compensate: the host is told no latency instead.
    const std::int32_t samples = saturatingTrunc<std::int32_t>(static_cast<double>(getsamplerate()) * seconds);
    setInitialDelay(samples > 0 ? samples : 0);
}

void AQel::initialize() {
    if (!dspEngine) dspEngine = new AQelDsp(dspValues);
    dspEngine->settings = currentSettings;
    CheckMaxDelayLimit();
    reset();
}

void AQel::reset() {
    if (dspEngine) {
        dspEngine->UpdateBufferSize(getmaxframesize());
        dspEngine->ClearBuffers();
    }
    if (dspValues) DspReset();
    UpdateSampleRateChange(currentSettings);
    // A new rate rescales delay times; they must still fit their slices.
    CheckMaxDelayLimit();
    updateLatencyAndDelay();
    UpdateTailSize(true);
}

void AQel::resume() { reset(); }

void AQel::uninitialize() {
    delete dspEngine;
    dspEngine = nullptr;
}

void AQel::setBlockSize(std::int32_t newBlockSize) {
    if (newBlockSize < 1) return;  // no block can be rendered in fewer than one frame
    AudioEffectX::setBlockSize(newBlockSize);
    CheckMaxFrameSize();
    // The slice limit depends on the block size.
    CheckMaxDelayLimit();
}

void AQel::CheckMaxFrameSize() {
    if (dspEngine && dspEngine->UpdateBufferSize(getmaxframesize())) dspEngine->ClearBuffers();
}

void AQel::processReplacing(float** inputs, float** outputs, std::int32_t frames) {
    // A call with no frames still applies pending slider moves and prepares the engine's next block (a reset
    // request served, the pitch tracker primed); it touches no buffer, and hosts may pass null ones with it.
    if (frames < 0 || (frames > 0 && (!inputs || !outputs))) return;
    if (lockUsable() && pthread_mutex_trylock(&processingLock->mutex) == 0) {
        UpdateParameters();
        // The engine renders a block longer than its buffers as several shorter ones.
        if (dspEngine)
            dspEngine->DoDSPProcessing(inputs, outputs, 2, static_cast<unsigned long>(frames), getsamplerate(), true);
        pthread_mutex_unlock(&processingLock->mutex);
        return;
    }
    if (frames == 0 || inputs == outputs) return;
    for (int c = 0; c < 2; ++c)
        if (inputs[c] != outputs[c])
            std::memmove(outputs[c], inputs[c], static_cast<std::size_t>(frames) * sizeof(float));
}

bool AQel::getInputProperties(std::int32_t index, VstPinProperties* properties) {
    return fillPin(index, properties, "Qelvane input %d", "in %d");
}

bool AQel::getOutputProperties(std::int32_t index, VstPinProperties* properties) {
    return fillPin(index, properties, "Qelvane output %d", "out %d");
}

bool AQel::getEffectName(char* text) {
    std::strcpy(text, "Qelvane");
    return true;
}

bool AQel::getProductString(char* text) {
    std::strcpy(text, "Qelvane");
    return true;
}

bool AQel::getVendorString(char* text) {
    std::strcpy(text, "Brindlewick, Inc.");
    return true;
}

std::int32_t AQel::getVendorVersion() { return kVendorVersion; }

VstPlugCategory AQel::getPlugCategory() { return kPlugCategEffect; }

std::int32_t AQel::canDo(char* text) {
    static constexpr const char* kCanDo[] = {"receiveVstEvents", "receiveVstMidiEvent", "plugAsChannelInsert",
                                             "plugAsSend",       "mixDryWet",           "1in2out",
                                             "2in2out"};
    if (!text) return -1;
    for (const char* answer : kCanDo)
        if (std::strcmp(text, answer) == 0) return 1;
    return -1;
}

std::intptr_t AQel::vendorSpecific(std::int32_t index, std::intptr_t value, void* /*ptr*/, float /*opt*/) {
    if ((index != kVendorSeedNoise && index != kVendorFrameLoop) || !dspEngine) return 0;
    lockProcessing();
    if (index == kVendorSeedNoise)
        dspEngine->SeedNoise(static_cast<std::uint64_t>(value));
    else
        dspEngine->SetFrameLoopOnly(value != 0);
    unlockProcessing();
    return 1;
}
