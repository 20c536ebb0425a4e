// Included by EngineRender.cpp only. One module channel on one frame: source, audio input, gain and kind, each
// stage's arithmetic taken from Stages.h, with the engine's state it reads and empties (the modulation sums, the
// oscillator phases, the filter coefficients). The frame loop, the module-by-module pass's frame routine (Chunk) and
// the modules computed ahead whole or split run a module's frame through ModuleSample; the plain loops, the
// read-ahead and the oscillator computed ahead repeat its steps in the same order.

float AQelDsp::Sine(float x) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    if (bits != sineArgument) {
        sineArgument = bits;
        sineValue = std::sin(x);
    }
    return sineValue;
}

float AQelDsp::Power(float x, double e) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    if (bits != powerBase || !(e == powerExponent)) {
        powerBase = bits;
        powerExponent = e;
        powerValue = static_cast<float>(qeldsp::power(static_cast<double>(x), e));
    }
    return powerValue;
}

double AQelDsp::SineOfFloat(float x) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    if (bits != doubleSineArgument) {
        doubleSineArgument = bits;
        doubleSineValue = std::sin(static_cast<double>(x));
    }
    return doubleSineValue;
}

float AQelDsp::Quantize(const ModulePlan& pl, float f) const {
    return qeldsp::quantizeFrequency(f, pl.frequency, settings->quantizeStep[pl.module]);
}

// Out of line, as the quantizer: rare, and heavy enough to crowd the frame's routine if inlined into it.
float AQelDsp::Skew(float p, float s) {
    return qeldsp::skewPhase(p, s, [this](float x) { return SineOfFloat(x); });
}

// The waveform at phase p. The internal LFO adds to the module's relative time (index i) and puts out nothing.
template <std::uint16_t W>
float AQelDsp::Wave(const ModulePlan& pl, float p, int i) {
    const auto sine = [this](float x) { return Sine(x); };
    if constexpr (W == sourceSine) {
        return Sine(p);
    } else if constexpr (W == sourceTriangle) {
        return qeldsp::triangleWave(p);
    } else if constexpr (W == sourceSquare) {
        return qeldsp::squareWave(p, pl.smooth, sine);
    } else if constexpr (W == sourceSawtooth) {
        return qeldsp::sawtoothWave(p, pl.smooth, sine);
    } else {
        static_assert(W == sourceInternalLfo);
        DspValues& v = *values;
        v.timeModRelative[i] = qeldsp::lfoTime(v.timeModRelative[i], settings->initialPhase[pl.module], SineOfFloat(p));
        return 0.0f;
    }
}

QEL_INLINE float AQelDsp::OscillatorStep(const ModulePlan& pl, int c, const Rate& rate) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int m = pl.module;
    const int i = 2 * m + c;

    float f;
    if (r.oscFreqAbsCount[m][c] != 0) {
        f = v.oscFreqAbs[i] + v.oscFreqMod[i];
        v.oscFreqAbs[i] = 0.0f;
        v.oscFreqMod[i] = 0.0f;
        r.oscFreqAbsCount[m][c] = 0;
    } else {
        f = pl.frequency + v.oscFreqMod[i];
        v.oscFreqMod[i] = 0.0f;
    }
    currentOscFrequency = f;
    if (pl.quantize) {
        f = Quantize(pl, f);
        currentOscFrequency = f;
    }

    const float phase = qeldsp::advancePhase(r.oscPhase[m][c], qeldsp::phaseAdvance(rate.phaseStep, f));
    r.oscPhase[m][c] = phase;
    float p = phase;

    if (pl.skew) {
        const float s = qeldsp::modulated(r.skewAmount[m], v.skewMod[i]);
        v.skewMod[i] = 0.0f;
        p = Skew(p, s);
    }

    switch (pl.waveform) {
    case sourceSine:
        return Wave<sourceSine>(pl, p, i);
    case sourceTriangle:
        return Wave<sourceTriangle>(pl, p, i);
    case sourceSquare:
        return Wave<sourceSquare>(pl, p, i);
    case sourceSawtooth:
        return Wave<sourceSawtooth>(pl, p, i);
    default:  // the internal LFO, and any other code sourceOpOf calls an oscillator: a new waveform needs its case
        return Wave<sourceInternalLfo>(pl, p, i);
    }
}

QEL_INLINE float AQelDsp::DelayStage(const ModulePlan& p, int c, float sample) {
    float* s = p.slice[c];
    if (s == nullptr) return sample;
    DspValues& v = *values;
    const std::int32_t wp = v.writePosition;
    s[wp] = sample;

    qeldsp::DelayLength d;
    if (!p.relativeTime[c] && !p.trackerTime[c]) {
        d = p.delay;  // no time modulation: the length holds for the block
    } else {
        const qeldsp::TimeMods mods = qeldsp::takeTimeMods(v, 2 * p.module + c, p.relativeTime[c], p.trackerTime[c]);
        d = qeldsp::delayLength(qeldsp::modulatedDelay(p.time, mods));
    }
    return qeldsp::delayTap(s, wp, d, readMask);
}

QEL_INLINE float AQelDsp::SampleHoldStage(const ModulePlan& p, int c, float sample) {
    DspValues& v = *values;
    const int i = 2 * p.module + c;
    if (qeldsp::holdRunsOut(v.countdown[i])) {
        v.heldValue[i] = sample;
        const qeldsp::TimeMods mods = qeldsp::takeTimeMods(v, i, p.relativeTime[c], p.trackerTime[c]);
        v.countdown[i] = qeldsp::holdCountdown(qeldsp::modulatedHold(p.time, mods));
        return sample;
    }
    v.countdown[i] -= 1.0f;
    v.timeModRelative[i] = 0.0f;
    v.timeModAbsolute[i] = 0.0f;
    return v.heldValue[i];
}

QEL_INLINE float AQelDsp::PowerStage(const ModulePlan& p, int c, float x) {
    DspValues& v = *values;
    const int i = 2 * p.module + c;
    double e = static_cast<double>(std::fabs(p.exponent));
    if (v.powerModCount[i] != 0) {
        e = std::pow(e, static_cast<double>(v.powerMod[i]));
        v.powerMod[i] = 0.0f;
    }
    return qeldsp::powerStage(x, p.exponent, e, [this](float b, double ex) { return Power(b, ex); });
}

template <AQelDsp::KindOp K>
QEL_INLINE float AQelDsp::FilterStage(const ModulePlan& p, int c, float sample, const Rate& rate) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int m = p.module;
    const int i = 2 * m + c;

    if (coefCountdown[m][c] > 0) {
        coefCountdown[m][c] -= 1;
    } else {
        const float freq =
            (r.filterFreqAbsCount[m][c] != 0 ? v.filterFreqAbs[i] : r.filterFrequency[m]) + v.filterFreqMod[i];
        double fn = qeldsp::normalisedFrequency(freq, rate.invSr);
        if (K == KindOp::Bandpass && v.filterFreqAbs[i] != 60.0f) fn = fn + qeldsp::kBandpassNudge;
        const qeldsp::FilterDesign d = qeldsp::designFilter<K>(fn, r.filterQ[m] + v.filterQMod[i]);
        if constexpr (K == KindOp::Bandpass) filterInvQ[m][c] = d.invQ;
        filterA1[m][c] = d.a1;
        filterA2[m][c] = d.a2;
        filterGain[m][c] = d.gain;
        coefCountdown[m][c] = qeldsp::kCoefReuseFrames;
    }

    double* state = v.filterState[m];
    const double y1 = state[c];
    const double y2 = state[2 + c];
    const double y = qeldsp::filterRecursion(filterA1[m][c], filterA2[m][c], filterGain[m][c], y1, y2, sample);
    state[2 + c] = y1;
    state[c] = y;

    const float out = qeldsp::filterOutput<K>(y, y1, y2, filterInvQ[m][c]);

    v.filterFreqMod[i] = 0.0f;
    v.filterQMod[i] = 0.0f;
    v.filterFreqAbs[i] = 0.0f;
    r.filterFreqAbsCount[m][c] = 0;
    return out;
}

template <AQelDsp::SourceOp S, AQelDsp::KindOp K>
QEL_INLINE float AQelDsp::ModuleSample(const ModulePlan& p, int c, unsigned long f, const Rate& rate, float& pitch) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int m = p.module;
    const int i = 2 * m + c;
    float sample;
    if constexpr (S == SourceOp::Buffer) {
        sample = p.buffer[c][f];
    } else if constexpr (S == SourceOp::LfoBuffer) {
        v.timeModRelative[i] = p.buffer[c][f];
        sample = 0.0f;
    } else if constexpr (S == SourceOp::Oscillator) {
        sample = OscillatorStep(p, c, rate);
    } else {
        // Noise is read from the buffer it was drawn into (the plan runs it as Buffer).
        static_assert(S == SourceOp::Silence);
        sample = 0.0f;
    }
    if (p.audioIn[c]) {
        sample = qeldsp::withAudioInput(sample, p.ownSignal, v.audioInSum[i], p.inputNorm);
        v.audioInSum[i] = 0.0f;
    }
    if (r.gainModCount[m][c] != 0) {
        sample = sample * v.gainMod[i];
        v.gainMod[i] = 0.0f;
        r.gainModCount[m][c] = 0;
    }
    pitch = r.trackedPitch[m][c];
    if constexpr (K == KindOp::Pass || K == KindOp::DoneForBlock) {
        // the sample goes on as it is
    } else if constexpr (K == KindOp::Envelope) {
        sample = qeldsp::envelopeStep(v.envelopeValue[i], sample, p.envelopeDecay, envelopeNorm[m],
                                      p.envelopeThreshold);
    } else if constexpr (K == KindOp::Tracker) {
        sample = PitchTrackerStage(m, c, sample, f, rate, pitch);
    } else if constexpr (K == KindOp::DcOffset) {
        sample = sample + p.offset;
    } else if constexpr (K == KindOp::Power) {
        sample = PowerStage(p, c, sample);
    } else if constexpr (K == KindOp::Delay) {
        sample = DelayStage(p, c, sample);
    } else if constexpr (K == KindOp::SampleHold) {
        sample = SampleHoldStage(p, c, sample);
    } else if constexpr (qeldsp::isFilter(K)) {
        sample = FilterStage<K>(p, c, sample, rate);
    } else {
        static_assert(qeldsp::kUnhandledKind<K>, "a kind without its stage");
    }
    return sample;
}
