// The DSP engine: renders the current settings record on the host's audio blocks.
//
// Each block is prepared, planned and then rendered by the paths the plan chooses per module: the frame loop, the
// block pass, modules computed ahead, and the module-by-module pass with its plain loops, read-ahead and write-last
// lines. The frame loop, with the block pass and the noise drawn for the block, is the meaning of the engine; every
// other path renders the same bits as the frame loop. dsp/ENGINE.md maps the files, the block pipeline, the table
// of paths and how to change the sound on purpose.
//
// Threads: the constructor, destructor, UpdateBufferSize and ClearBuffers run on the effect's control side
// while no block is rendered; DoDSPProcessing runs on the audio thread under the effect's processing lock and
// never waits, never allocates and makes no system call. The engine has no lock of its own.
#pragma once

#include <xmmintrin.h>

#include <cmath>
#include <cstdint>

#include "dsp/DspValues.h"
#include "dsp/EnginePaths.h"
#include "dsp/ModuleKinds.h"
#include "dsp/NoiseSource.h"
#include "dsp/Stages.h"
#include "record/SettingsRecord.h"

class AQelDsp {
public:
    static constexpr std::int32_t kDelayMemorySize = 1 << 19;  // shared by every delay line and pitch tracker
    static constexpr std::int32_t kPitchScratchSize = 1103;    // one value per candidate lag
    // Longest module buffer. Longer host blocks are rendered in sub-blocks of this size: this bounds the
    // instance's memory, and keeps every block within the shortest delay slice (2^15), so that a block's delay
    // write and read each wrap at most once and the pitch tracker's window stays inside its slice.
    static constexpr std::int32_t kMaxBufferFrames = 8192;
    static_assert(kMaxBufferFrames <= (1 << 15));
    static constexpr float kMaxSampleRate = 16777216.0f;  // 2^24 Hz; higher rates are taken as this
    // Output beyond 2^16 (about +96 dBFS) only comes from a feedback loop that has run away; no program in normal
    // use comes near it, and a host must never receive it.
    static constexpr float kRunawayBound = 65536.0f;
    // A plan that can render module by module (see EnginePlan.cpp) does so over chunks of this many frames.
    static constexpr int kChunkFrames = 128;

    // Control side.
    explicit AQelDsp(DspValues* values);
    ~AQelDsp();
    AQelDsp(const AQelDsp&) = delete;
    AQelDsp& operator=(const AQelDsp&) = delete;

    // Control side, while no block is rendered. Resizes every module buffer (contents undefined) to maxFrames,
    // at most kMaxBufferFrames, when maxFrames differs from the size last asked for; true when it did.
    bool UpdateBufferSize(long maxFrames);
    // Control side, while no block is rendered: zeroes the module buffers and the delay memory.
    void ClearBuffers();

    // Audio thread, under the processing lock. Renders one block of the current record into outputs (replace)
    // or adds it to them. Blocks longer than bufferSize are rendered in consecutive sub-blocks.
    void DoDSPProcessing(float** inputs, float** outputs, long channels, unsigned long frames, float sampleRate,
                         bool replace);

    // Audio thread, once per block: the modulation counts, normalisers, slices and bus gains of the block; every
    // filter's coefficients are reset, to be designed anew on its first frame.
    void PrecomputeNumMods(long numChannels);
    // Audio thread, once per block: copies the inputs into the input modules' buffers and processes those that
    // nothing modulates and that are no pitch tracker over the whole block (the block pass); sets blockState.
    void BlockProcessSomeOscs(unsigned long frames, long channels, float** inputs, float sampleRate);

    // Control side: restarts the noise generator (tests use it for repeatable output).
    void SeedNoise(std::uint64_t seed) { noise.Seed(seed); }
    // Control side: renders every later block by the frame loop alone (no module computed ahead, no module by
    // module pass; the block pass still runs, being part of it): the meaning that every other path reproduces bit
    // for bit. Tests compare the two.
    void SetFrameLoopOnly(bool on) { frameLoopOnly = on; }
    // Control side, for tests: the paths module m took in the blocks since the last call (pathBit of each). Blocks
    // note their paths only once it has been called. The frame loop that renders the rest of a block after a
    // sample silenced module by module is not noted.
    std::uint32_t TakePaths(int module);

    // Control side: true once since the last call when the engine found an output sample that was not finite or
    // beyond kRunawayBound, silenced it and reset its running state.
    bool TakeNonFiniteReset() {
        const bool was = nonFiniteReset;
        nonFiniteReset = false;
        return was;
    }

    // Memory and running state of the engine. Written from outside only: `settings` (the effect, when a
    // program becomes current) and `delayMask` (the effect's delay-limit check).
    float* delayMemory = nullptr;
    float* pitchScratch = nullptr;
    float* moduleBuffer[kNumModules][kNumChannels] = {};
    std::int32_t blockState[kNumModules] = {};  // 0 per sample, 1 modulated (per sample), -1 done for the block
    float envelopeNorm[kNumModules] = {};
    std::int32_t bufferSize = 0;
    std::int32_t sliceLength = 1;
    float sliceLengthFloat = 1.0f;
    float longestDelay = 0.0f;
    std::int32_t minLag[kNumModules] = {};
    std::int32_t maxLag[kNumModules] = {};
    float currentOscFrequency = 0.0f;
    std::int32_t delayMask = 1;
    float* delaySlice[kNumModules][kNumChannels] = {};
    float inputNorm[kNumModules] = {};
    double filterA1[kNumModules][kNumChannels] = {};
    double filterA2[kNumModules][kNumChannels] = {};
    double filterGain[kNumModules][kNumChannels] = {};
    double filterInvQ[kNumModules][kNumChannels] = {};
    std::int32_t coefCountdown[kNumModules][kNumChannels] = {};
    std::int32_t amdfWindow = 0;
    ourSettingsRecord* settings = nullptr;
    DspValues* values = nullptr;
    std::int32_t primed = 0;

private:
    // Per-call values derived from the sample rate.
    struct Rate {
        float sr;
        float invSr;      // 1/sr
        float twoOverSr;  // 1/sr + 1/sr, the pitch tracker's output scale
        float phaseStep;  // (1/sr) x 2 pi, phase advance per Hz
    };

    // The block's plan: every module in use, in module order, with its source, kind, modulation sends and output
    // resolved once per block, and the path it takes, so that the loops only do the arithmetic of each stage.
    using SourceOp = qeldsp::SourceOp;
    using KindOp = qeldsp::KindOp;
    enum class SendOp : std::uint8_t {
        AmountOnly,  // no target it can reach: only the modulated amount is taken
        Amplitude,
        Ring,
        AudioInput,
        Pan,
        Frequency,
        TrackerFrequency,
        Time,
        TrackerTime,
        Skew,
        Power,
        FilterFrequency,
        TrackerFilterFrequency,
        FilterQ,
        Slot0Amount,
        Slot1Amount,
    };
    // How a send lands: most add their product to a sum of the target's (inbox), some scaled by the target's value.
    enum class SendPath : std::uint8_t { Other, Add, AddScaled };
    struct SendPlan {
        SendOp op;
        SendPath path;
        float* inbox[kNumChannels];  // Add and AddScaled: the sum of the target's channel c
        std::uint8_t slot;
        std::uint8_t target;
        bool amountModulated[kNumChannels];
        float amount;
        float scale;  // the target's oscillator frequency, filter frequency or Q, for the sends scaled by it
        // Module by module: a send to another module leaves its value of each frame of the chunk here (in
        // termAmount a ring modulation its amount, a pitch tracker's time send whether the pitch was non-zero), and
        // the target takes it on that frame, in the order the frame loop would: a later target before its frame, an
        // earlier one after it.
        float* term[kNumChannels];
        float* termAmount[kNumChannels];
        bool backward;  // to an earlier module, whose next frame takes it
    };
    // A later module's view of such a send: what it adds to, and where the chunk's values are.
    struct Incoming {
        SendOp op;
        std::uint8_t channel;
        std::uint8_t sender;  // the module that sends it
        float* sum;           // sends that add to a sum of the target's
        const float* term;
        const float* amount;  // ring modulation
    };
    struct ModulePlan;
    struct Buses {
        float bus[kNumChannels];
        int channels;
    };
    using ModuleRun = void (*)(AQelDsp& engine, const ModulePlan& p, unsigned long frame, const Rate& rate, Buses& out);
    // Frames from..from+n-1 of one module, frames k0..k0+n-1 of the chunk, for the module-by-module pass.
    using ChunkRun = void (*)(AQelDsp& engine, const ModulePlan& p, unsigned long from, unsigned long k0,
                              unsigned long n, const Rate& rate);
    struct Runs {
        ModuleRun frame;
        ChunkRun chunk;
    };
    // A module computed ahead over frames from..to-1 of the block, before any module runs (ComputedAhead.inl).
    using AheadRun = void (AQelDsp::*)(ModulePlan& p, unsigned long from, unsigned long to, const Rate& rate);
    // Field order matters for speed: the plain loops read the fields up to `send` and the module's constants after
    // it on every frame, and moving them (a flag added in the middle, say) made some chorus and flanger programs
    // measurably slower. Add new fields at the end.
    struct ModulePlan {
        ModuleRun run;        // the module's frame, compiled for its source and kind
        ChunkRun chunk;       // the same over a chunk of frames, module by module
        AheadRun ahead;       // what computes the module ahead over the block (ComputedAhead.inl), or null
        float lastFrequency;  // a module computed ahead: its oscillator's frequency on the last frame
        std::uint8_t module;
        std::uint8_t running;  // channels rendered: 1, or the call's count when channel 1 is active
        SourceOp source;
        KindOp kind;
        SourceOp aheadSource;  // an oscillator computed ahead: Buffer, or LfoBuffer (an LFO on it)
        bool oscillator;       // the record's source is an oscillator (or the internal LFO)
        std::uint8_t sends;    // entries of send[] in use
        bool plainSends;       // every send adds amount x sample to a sum of its target's, the amount unmodulated
        // Module by module: no send reaches it (not even its own), it is not panned, and its sends all go to other
        // modules with unmodulated amounts; its buffer passes straight to its sends and buses.
        bool straight;
        // Module by module: a delay line (a buffer but not noise, an LFO buffer or no source; a slice on every
        // channel) taking audio-input, pan, gain and relative-time sends, its length fixed or modulated only
        // relatively, sending amount x sample with fixed amounts to other modules or its own input; it takes a plain
        // loop per channel.
        bool plainDelay;
        // Module by module: a module passing its buffer (or silence) with plain sends (to other modules or its own
        // input), taking audio-input sends (from earlier or later modules, or itself), and pan and gain sends from
        // earlier modules.
        bool plainPass;
        // Module by module: a filter taking audio-input, pan, gain, frequency and Q sends, every send adding amount
        // x sample (scaled or not) with a fixed amount to other modules or its own input; it takes a plain loop per
        // channel with its state in registers.
        bool plainFilter;
        // A plain delay line that modulates earlier modules (firstTarget the earliest): its output over the frames is
        // read from the line before firstTarget runs them, as long as no frame reads what the frames write.
        bool readFirst;
        // A plain delay line that later modules feed back, through its audio input only: its output over the frames
        // is read from the line first, and sent and put out in its turn; its input is written once the later
        // modules have run those frames, taking what they send it frame by frame.
        bool writeLast;
        // Any other module that modulates earlier ones but takes nothing from firstTarget on: it runs whole before
        // firstTarget, its output kept until its own turn.
        bool early;
        std::uint8_t firstTarget;
        bool ownSignal;  // the source has a signal of its own besides what modules send to its audio input
        bool clearsPan;  // receives pan sends: its pan sums are cleared once it has run
        bool audioIn[kNumChannels];
        bool relativeTime[kNumChannels];  // time modulated relatively (LFO, delay or hold time sends)
        bool trackerTime[kNumChannels];   // time set by pitch-tracker sends
        bool routed[kNumChannels];        // feeds bus c
        float panCount[kNumChannels];     // pan sends received; 0 when not panned
        float level[kNumChannels];
        float inputNorm;
        const float* buffer[kNumChannels];  // its copy of the input, its noise, or what was computed ahead
        float* slice[kNumChannels];         // delay lines: the channel's slice of the delay memory
        SendPlan send[kNumSlots];
        // Oscillator sources.
        std::uint16_t waveform;  // the record's source code
        bool quantize;
        bool skew;
        bool smooth;  // band-limited edges (the record's frequency is 20 Hz or more)
        float frequency;
        // Kind constants.
        float time;               // delay length or hold time in samples
        qeldsp::DelayLength delay;  // a delay line's length without time modulation
        float envelopeDecay;
        float envelopeThreshold;
        float offset;
        float exponent;
        // An early module that takes nothing from any other module, and whose values are needed before its turn: it
        // runs first of all (firstTarget is the first module), over each whole chunk.
        bool first;
    };

    void RenderBlock(float** inputs, float** outputs, int channels, unsigned long frames, const Rate& rate,
                     bool replace);
    void BuildPlan(int channels);
    static Runs SelectRun(SourceOp source, KindOp kind, int running);
    void PlanModuleMajor();
    // The block from frame 0, module by module, chunk by chunk; returns the first frame whose output had to be
    // silenced (its outputs written, the rest not, the record as the frame loop leaves it after that frame), or
    // frames.
    unsigned long RenderModuleMajor(float** outputs, int channels, unsigned long frames, const Rate& rate,
                                    bool replace);
    // Frames from..frames-1, frame by frame.
    void RenderFrames(float** outputs, int channels, unsigned long from, unsigned long frames, const Rate& rate,
                      bool replace, bool resetDone);
    static AheadRun SelectAheadWhole(SourceOp source, KindOp kind);
    static AheadRun SelectAheadSplit(SourceOp source, KindOp kind);
    template <SourceOp S, bool Split>
    static AheadRun AheadOfKind(KindOp kind);
    template <SourceOp S, int N>
    static Runs RunOfKind(KindOp kind);
    template <SourceOp S>
    static Runs RunOfSource(KindOp kind, int running);
    template <SourceOp S, KindOp K, int N>
    static Runs RunsOf();
    // One frame of one module; in the module-by-module pass (Major) frame k of the chunk, its sends to later
    // modules left in their chunk values.
    template <SourceOp S, KindOp K, int N, bool Major>
    void RunModule(const ModulePlan& p, unsigned long frame, unsigned long k, const Rate& rate, float* bus0,
                   float* bus1, int channels);
    template <SourceOp S, KindOp K, int N>
    static void Run(AQelDsp& engine, const ModulePlan& p, unsigned long frame, const Rate& rate, Buses& out);
    template <SourceOp S, KindOp K, int N>
    static void Chunk(AQelDsp& engine, const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n,
                      const Rate& rate);
    // After frame k of a chunk of n frames had to be silenced: what the record keeps of frames k + 1..n - 1, which
    // the frame loop renders again after the restart, taken back.
    void TakeBackFramesAfter(unsigned long k, unsigned long n);
    // Modules from plan entry e on, over frames from..from+n-1 (k0.. of the chunk), from write position `position`.
    // `checked`: the delay lines read first at entry e have been read over these frames.
    void RunRange(int e, unsigned long from, unsigned long k0, unsigned long n, const Rate& rate, std::int32_t position,
                  bool checked);
    // Runs the early module of plan entry x over frames from..from+n-1 (k0.. of the chunk), its output kept apart.
    void RunEarly(int x, unsigned long from, unsigned long k0, unsigned long n, const Rate& rate,
                  std::int32_t position);
    // An early module's output over frames k0..k0+n-1 of the chunk, onto the buses in its turn.
    void AddEarly(int e, unsigned long k0, unsigned long n);

    // Frames of modules from plan entry e on, frame by frame as the frame loop runs them.
    void Interleave(int e, unsigned long from, unsigned long k0, unsigned long n, const Rate& rate,
                    std::int32_t position);
    // Reads a delay line read first (or written last) over frames from..from+n-1 and leaves its sends; returns how
    // many of the first frames read nothing those frames write (the others are not valid).
    unsigned long ReadAhead(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n);
    struct DelayLine {
        const float* s;
        std::int32_t start;  // the write position of the first frame read ahead
        std::int32_t length;
        std::int32_t mask;
    };
    bool ReadFour(const DelayLine& line, const ModulePlan& p, int c, __m128 rel, std::int32_t wp, unsigned long j,
                  float* out);
    void TakeIncoming(const Incoming& in, int target, unsigned long k);
    // A send of channel c leaves its chunk values, rather than adding to its target's sum: whenever it has them (it
    // reaches another module), except a send back to a module that runs after it on the frame Interleave is running.
    bool LeavesTerm(const SendPlan& s, int c) const {
        return s.term[c] != nullptr && !(interleaving && s.backward && s.target >= interleaveFrom);
    }
    // The chunk values a plain loop takes on a module's channel, sorted once per block.
    struct ChannelTerms {
        const float* audio[kNumModules * kNumSlots];      // audio-input sends from earlier modules
        const float* pan[kNumModules * kNumSlots];        // pan sends from earlier modules
        const Incoming* gain[kNumModules * kNumSlots];    // amplitude and ring modulation from earlier modules
        const float* frequency[kNumModules * kNumSlots];  // filter frequency sends from earlier modules
        const float* quality[kNumModules * kNumSlots];    // filter Q sends from earlier modules
        const float* other[kNumModules * kNumSlots];      // the other sends from earlier modules
        const float* later[kNumModules * kNumSlots];      // audio-input sends from later modules
        // Time, filter frequency and Q sends from later modules that run first (see ModulePlan::first).
        const float* laterTime[kNumModules * kNumSlots];
        const float* laterFrequency[kNumModules * kNumSlots];
        const float* laterQuality[kNumModules * kNumSlots];
        int audioCount;
        int panCount;
        int gainCount;
        int frequencyCount;
        int qualityCount;
        int otherCount;
        int laterCount;
        int laterTimeCount;
        int laterFrequencyCount;
        int laterQualityCount;
    };
    // What a plain loop keeps of a module's channel: its sends to take, its source, its input and output.
    struct PlainChannel {
        const ChannelTerms* terms;
        int laterCount;       // none on frames run frame by frame: the later modules send directly
        const float* source;  // indexed by the chunk's frame
        float* bus[kNumChannels];
        float inputNorm;
        float level;
        float panCount;  // pan sends it takes; 0 when not panned
        bool audioIn;
        bool ownSignal;
        bool routed[kNumChannels];  // the module's routes (a panned channel feeds both buses)
        bool twoBuses;
        int channel;
    };
    // The sums of a module's channel that a plain loop keeps in registers: audio input and pan.
    struct PlainSums {
        float audio;
        float pan;
    };
    PlainChannel PlainSetup(const ModulePlan& p, int c, unsigned long from, unsigned long k0);
    // A plain filter's channel over the frames: its state in registers.
    struct FilterChannel {
        PlainChannel io;
        PlainSums sums;
        float frequencyMod;
        float qMod;
        std::int32_t countdown;
        double a1;
        double a2;
        double gain;
        double invQ;
        double y1;
        double y2;
    };
    FilterChannel FilterLoad(const ModulePlan& p, int c, unsigned long from, unsigned long k0);
    // Later: it takes frequency or Q sends from later modules (which ran first) after the frame.
    template <SourceOp S, KindOp K, bool Later>
    void FilterFrame(const ModulePlan& p, FilterChannel& x, unsigned long k, float invSr);
    void FilterKeep(const ModulePlan& p, int c, const FilterChannel& x, unsigned long n);
    // The source sample with the audio input and gain of frame k, as the module's frame takes them.
    static float PlainInput(const PlainChannel& ch, unsigned long k, float sample, PlainSums& sums);
    // The same without the pan sends (a line written last takes them when it puts out its output).
    static float PlainAudio(const PlainChannel& ch, unsigned long k, float sample, PlainSums& sums);
    // The sends and output of y on frame k (termsLeft: its sends to other modules have left already), then what
    // later modules send to its input.
    void PlainOutput(const ModulePlan& p, const PlainChannel& ch, unsigned long k, float y, PlainSums& sums,
                     bool termsLeft);
    // The output y of frame k onto the buses, panned by the pan sends the frame took.
    static void PlainBus(const PlainChannel& ch, unsigned long k, float y, PlainSums& sums);
    PlainSums PlainLoad(int m, int c) const;
    // Keeps the sums after frames of a plain loop (n: how many), and empties the pan sums the frames empty.
    void PlainStore(const ModulePlan& p, int c, const PlainSums& sums, unsigned long n);
    template <SourceOp S, KindOp K, int N>
    void PlainFilterChunk(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n, const Rate& rate);
    template <SourceOp S, int N>
    void PlainPassChunk(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n);
    template <SourceOp S, int N>
    void PlainDelayChunk(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n);
    // A line written last: its output read ahead onto the buses, in its turn; then, once the later modules have run
    // the frames, its input written from write position `position`.
    void WrittenLastOutput(const ModulePlan& p, unsigned long k0, unsigned long n);
    template <SourceOp S>
    void WriteLast(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n, std::int32_t position);
    // Source, audio input, gain and kind of one channel on one frame.
    template <SourceOp S, KindOp K>
    float ModuleSample(const ModulePlan& p, int c, unsigned long frame, const Rate& rate, float& pitch);
    template <SourceOp S, KindOp K>
    void AheadWhole(ModulePlan& p, unsigned long from, unsigned long to, const Rate& rate);
    void AheadOscillator(ModulePlan& p, unsigned long from, unsigned long to, const Rate& rate);
    template <SourceOp S, KindOp K>
    void AheadSplit(ModulePlan& p, unsigned long from, unsigned long to, const Rate& rate);
    void PlanAhead();
    void DrawNoise(unsigned long frames);
    // Frames from..to-1 of every module computed ahead, from the engine's present state.
    void RunAhead(unsigned long from, unsigned long to, const Rate& rate);
    float OscillatorStep(const ModulePlan& p, int c, const Rate& rate);
    float Quantize(const ModulePlan& p, float f) const;
    float Skew(float p, float s);
    template <std::uint16_t W>
    float Wave(const ModulePlan& p, float phase, int i);
    template <std::uint16_t W>
    void AheadWave(const ModulePlan& p, int c, unsigned long from, unsigned long to, const Rate& rate);
    float DelayStage(const ModulePlan& p, int c, float sample);
    float SampleHoldStage(const ModulePlan& p, int c, float sample);
    float PowerStage(const ModulePlan& p, int c, float sample);
    template <KindOp kind>
    float FilterStage(const ModulePlan& p, int c, float sample, const Rate& rate);
    float PitchTrackerStage(int m, int c, float sample, unsigned long frame, const Rate& rate, float& pitch);
    bool MeasureLag(int m, int c, std::int32_t& lag);
    float HistoryDifference(const float* slice, int i, std::int32_t lag, std::int32_t step) const;
    template <bool Major>
    void Send(const SendPlan& s, int i, int c, float sample, float pitch, const Rate& rate, unsigned long k);
    void ResetAfterNonFinite();
    // After frame f's output had to be silenced: the reset, and the modules computed ahead again from frame f + 1.
    void RestartAfter(unsigned long f, unsigned long frames, const Rate& rate);
    // An output sample beyond the runaway bound, or not a number, becomes 0: true when it did.
    static bool Silence(float& y) {
        if (std::fabs(y) <= kRunawayBound) return false;  // false for NaN too
        y = 0.0f;
        return true;
    }
    // The write position `frames` frames after `position`.
    std::int32_t Advanced(std::int32_t position, unsigned long frames) const {
        return static_cast<std::int32_t>((static_cast<std::int64_t>(position) + static_cast<std::int64_t>(frames)) %
                                         sliceLength);
    }
    void ZeroSubnormalFilterState();
    // The library's sines, remembering the last argument: channel 1 of an oscillator whose phases are equal asks
    // for the sine channel 0 has just computed.
    float Sine(float x);
    double SineOfFloat(float x);
    // (float)(x^e) for x > 0, remembering the last arguments: the two channels of a module usually ask alike.
    float Power(float x, double e);

    // After each block: the plan's paths into pathsTaken (see TakePaths).
    void NotePaths();
    std::uint32_t pathsTaken[kNumModules] = {};
    int interleavedEntry = kNumModules;  // the first plan entry Interleave ran in the block
    bool notingPaths = false;

    long requestedFrames = 0;  // the block size last passed to UpdateBufferSize
    NoiseSource noise;
    std::int32_t readMask = 0;  // delayMask kept inside the slice length, for every read of a slice
    bool nonFiniteReset = false;
    ModulePlan plan[kNumModules] = {};
    int planSize = 0;
    // The block renders module by module (PlanModuleMajor): the frame loop alone was not asked for, no pitch
    // tracker runs on an oscillator, and every module that modulates an earlier one runs first, is read first or
    // runs early, and is modulated back by no later module but one that runs first.
    bool moduleMajor = false;
    bool frameLoopOnly = false;
    int chunkChannels = 0;
    Incoming incoming[kNumModules][kNumModules * kNumSlots * kNumChannels] = {};
    int incomingCount[kNumModules] = {};
    // Sends from later modules, taken once the module's frame has run.
    Incoming after[kNumModules][kNumModules * kNumSlots * kNumChannels] = {};
    int afterCount[kNumModules] = {};
    bool readsFirst[kNumModules] = {};  // plan entry e: some module is read first or run early at e
    bool interleaving = false;          // Interleave is running; sends back to a module from here on land directly
    int interleaveFrom = 0;
    float readBuffer[kNumModules][kNumChannels][kChunkFrames] = {};  // read-first delay lines' output
    float earlyBus[kNumModules][kNumChannels][kChunkFrames] = {};    // plan entry e: an early module's output
    float (*bus)[kChunkFrames] = chunkBus;                           // where the modules' output goes
    ChannelTerms channelTerms[kNumModules][kNumChannels] = {};
    float chunkBus[kNumChannels][kChunkFrames] = {};
    float passBuffer[kChunkFrames] = {};  // a plain passing module's output over the chunk
    float passSum[kChunkFrames] = {};     // its audio input, then its gain
    float termMemory[2 * kNumModules * kNumSlots * kNumChannels][kChunkFrames] = {};
    // Module m's pitch tracker, channel c: its last pitch after each frame of the chunk (see TakeBackFramesAfter).
    float trackerPitch[kNumModules][kNumChannels][kChunkFrames] = {};
    std::uint32_t sineArgument = 0;  // bits of the last float argument; +0 to start, whose sine is +0
    float sineValue = 0.0f;
    std::uint32_t doubleSineArgument = 0;
    double doubleSineValue = 0.0;
    std::uint32_t powerBase = 0x3F800000u;  // 1.0f, and 1^1 = 1
    double powerExponent = 1.0;
    float powerValue = 1.0f;
};
