// The effect object the host creates: owns the program bank, the category table, the chunk buffers, the
// engine's running state, the per-slider state, the processing lock, the DSP engine and the editor.
//
// Threads: the host's audio thread calls processReplacing only; its control threads call the dispatcher
// (everything else). The processing lock guards the switching and overwriting of the current record and the
// engine's state: the audio side only tries it, every other side waits for it. reset, resume, initialize and
// setBlockSize take no lock: hosts call them while the effect is switched off.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "core/ChunkHeader.h"
#include "core/EditorNotifications.h"
#include "platform/vst/AudioEffectX.h"
#include "record/SettingsRecord.h"

class AQelDsp;
struct DspValues;

inline constexpr std::int32_t kNumParams = kNumSliders;
inline constexpr std::int32_t kVendorVersion = 0x10006;
inline constexpr float kDefaultSampleRate = 44100.0f;
inline constexpr std::uint16_t kPlugFlags = 0x300;
// effVendorSpecific index of the call that seeds the noise source ('Qsed'); its value is the seed.
inline constexpr std::int32_t kVendorSeedNoise = 0x51736564;
// effVendorSpecific index of the call that makes the engine render by its frame loop alone ('Qfrm'), value 1, or
// choose its paths again, value 0. The frame loop is what every faster path must reproduce bit for bit: tests
// render the same input both ways and compare. Hosts never send it.
inline constexpr std::int32_t kVendorFrameLoop = 0x5166726D;

// One row of the category table.
struct PresetCategory {
    char name[kCategoryNameSize];
    std::int32_t firstPreset;
    std::int32_t presetCount;
};
static_assert(sizeof(PresetCategory) == 40);

// The one lock of the effect. initResult 0: the mutex exists and is used; otherwise it is never touched.
struct ProcessingLock {
    std::int32_t initResult;
    std::int32_t destroyResult;
    pthread_mutex_t mutex;
};

// A factory preset loader: writes its category's records into bank[first] onward, returns first + count.
using PresetLoader = long (*)(ourSettingsRecord* bank, long first);  // as in the category table

class AQel : public AudioEffectX {
public:
    // Control thread (the host's entry point).
    explicit AQel(audioMasterCallback host);
    ~AQel() override;

    // --- Lifecycle and audio entry ---
    // Control thread, effect switched off; no lock.
    void resume() override;
    void setBlockSize(std::int32_t blockSize) override;
    void initialize();
    void reset();
    void uninitialize();
    void CheckMaxFrameSize();
    // Any thread: the host's sample rate, 44100 when it is not finite and positive.
    float getsamplerate();
    // Any thread: the host's block size.
    std::int32_t getmaxframesize();
    // Audio thread: tries the lock, never waits, allocates nothing.
    void processReplacing(float** inputs, float** outputs, std::int32_t frames) override;

    // --- Host's fixed questions (control thread, never wait) ---
    bool getInputProperties(std::int32_t index, VstPinProperties* properties) override;
    bool getOutputProperties(std::int32_t index, VstPinProperties* properties) override;
    bool getEffectName(char* text) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    std::int32_t getVendorVersion() override;
    VstPlugCategory getPlugCategory() override;
    std::int32_t canDo(char* text) override;

    // --- Record defaults and normalisation ---
    // Construction only.
    void CreateEmptySettings(ourSettingsRecord* record, long channels);
    // Holder of the processing lock (or no lock when it failed), or the control thread while switched off.
    void FudgeSettingsValues();
    void UpdateSampleRateChange(ourSettingsRecord* record);
    // Also the audio thread, under the lock, from a slider write.
    void CheckMaxDelayLimit();
    void DspReset();

    // --- Programs and categories ---
    // Construction only.
    void CreatePresets();
    long CreatePresetCategory(const char* name, long row, long first, PresetLoader loader);
    // Any thread, no lock: the category row holding the current program, -1 for none.
    long GetPresetCategoryIndex();
    // Control, editor or MIDI thread; waits for the processing lock. False for an index out of range.
    bool loadpreset(long index, bool flag);
    // Control thread, outside the lock.
    void PostUpdate_Preset(bool flag);
    void PostUpdate_PresetFile();
    // Control or editor thread; calls the host.
    void CautiousVstUpdateDisplay();
    // Control thread (host), editor thread.
    void setProgram(std::int32_t index) override;
    void setProgramName(char* name) override;
    void getProgramName(char* text) override;
    bool getProgramNameIndexed(std::int32_t category, std::int32_t index, char* text) override;

    // --- Slider mapping onto module fields ---
    // Audio thread under the processing lock, or the chunk save; never waits.
    void UpdateParameters();
    void MyChgInField(long code, float v);

    // --- Slider parameters, MIDI, state chunks, legacy import, latency and tail ---
    // Slider parameters. Any control thread (host parameter calls, editor, MIDI); no lock, no allocation.
    float ExpandSliderValue(long index, float x);
    float ContractSliderValue(long index, float y);
    bool IsSliderActive(long index);
    void setparameter(long index, float value);
    float getparameter(long index);
    void setParameter(std::int32_t index, float value) override;
    float getParameter(std::int32_t index) override;
    void getParameterDisplay(std::int32_t index, char* text) override;
    void getParameterName(std::int32_t index, char* text) override;
    void getParameterLabel(std::int32_t index, char* text) override;
    // Editor thread; report the change to the host as automation.
    bool SetSliderMin(long index, float value);
    bool SetSliderMax(long index, float value);
    void RandomizeSliders();
    void UndoParameterChanges();

    // MIDI. Whatever thread the host delivers events on; a program change waits for the processing lock.
    std::int32_t processEvents(VstEvents* events) override;
    void HandleMidi_CC(std::uint8_t channel, std::uint8_t controller, std::uint8_t value, long deltaFrames);
    void HandleMidi_ProgramChange(std::uint8_t channel, std::uint8_t program);
    // Editor thread (and MIDI for the learn state); no lock.
    long GetLearner();
    bool IsLearning();
    void ParamMidiSelect(long index);
    void MidiUnassign();
    void SetLearning(bool on);
    void SetLearner(long index);

    // State chunks. Control thread; both wait for the processing lock.
    std::int32_t getChunk(void** data, bool isPreset) override;
    std::int32_t setChunk(void* data, std::int32_t byteSize, bool isPreset) override;
    std::int32_t savesettings(void** data, bool isPreset);
    bool restoresettings(void* data, unsigned long size, bool isPreset);
    void ForceDataEndian(void* chunk, bool headerIsBigEndian);
    void PostUpdate_Settings();

    // Legacy import. Editor thread; blocks in the file dialog, waits for the processing lock.
    std::int32_t LoadOldPresetFile();
    // Holder of the processing lock.
    void LoadOldSettings(void* data, unsigned long size);

    // Latency and tail. Control or editor thread, never holding the processing lock: they wait for it to read
    // the current record.
    double CalcLatency();
    void UpdateLatency(bool flag);
    bool IsThereFeedback();
    double CalcTail();
    void UpdateTailSize(bool flag);
    std::int32_t getGetTailSize() override;
    // Control thread; waits for the processing lock. kVendorSeedNoise seeds the noise source with value, so that
    // a render that uses noise can be repeated (our own renderer and tests; hosts keep the clock seed);
    // kVendorFrameLoop switches the engine's frame loop alone on (value 1) or off (0).
    std::intptr_t vendorSpecific(std::int32_t index, std::intptr_t value, void* ptr, float opt) override;
    virtual std::int32_t getTailSize();
    // --- end of that block ---

    // Members, in this order. The editor and the engine read some of them directly.
    ourSettingsRecord* currentSettings = nullptr;
    ChunkHeader* chunkHeader = nullptr;
    std::uint8_t* chunkBuffer = nullptr;
    std::int32_t programChunkSize = 0;
    std::int32_t bankChunkSize = 0;
    AQelDsp* dspEngine = nullptr;
    std::uint16_t plugFlags = kPlugFlags;
    std::int32_t hostSampleRate = 0;
    ourSettingsRecord* presetBank = nullptr;
    DspValues* dspValues = nullptr;
    PresetCategory* presetCategories = nullptr;
    // Set by the control side after it stored the slider's value (release), taken by an atomic exchange
    // on the audio side before it reads the value: use std::atomic_ref on these bytes.
    std::uint8_t* sliderChanged = nullptr;
    std::uint8_t* undoValid = nullptr;
    float* undoValue = nullptr;
    std::uint32_t* sliderCurve = nullptr;
    // Written under the processing lock by program switches; read without it by any thread (the editor, MIDI).
    std::atomic<std::int32_t> currentPreset = 0;
    bool learning = false;
    std::int32_t learner = -1;
    // Written by whichever control thread last switched or restored a program, read from any thread.
    std::atomic<double> latencySeconds = 0.0;
    std::atomic<double> tailSeconds = 0.0;
    std::atomic<double> reportedTailSeconds = 0.0;
    ProcessingLock* processingLock = nullptr;

    // The editor's notifications, set once by whoever creates the editor, before the host sees the effect.
    EditorNotifications* editorNotifications = nullptr;

private:
    // Waits for the processing lock; no-ops when it failed at construction.
    void lockProcessing();
    void unlockProcessing();
    bool lockUsable() const;
    // Latency and initial delay, as every program switch and reset report them.
    void updateLatencyAndDelay();

    // --- Slider parameters and MIDI: shared slider state (see core/SliderAccess.h) ---
    ourSettingsRecord* liveSettings();
    std::uint32_t liveCurve(long index);
    // Stores the slider's value for a 0..1 position and marks it changed; no lock.
    void storeSliderValue(long index, float position);
    // --- end of that block ---
};

// The per-sample factor of an envelope follower that halves the envelope in timeSamples samples (0.95 for 0).
float EnvelopeDecayForTime(float timeSamples);

// The VST entry's factory.
AudioEffect* createEffectInstance(audioMasterCallback audioMaster);
