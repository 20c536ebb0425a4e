// Included by EngineRender.cpp only. Modules computed ahead: an oscillator whose frequency and skew nothing modulates
// is computed over the whole block before any module runs, in a tight loop per waveform, into its module's buffer
// (the internal LFO puts its time modulation there, the LFO buffer); where nothing modulates its module at all, its
// kind follows over the block as well (Split). A module with no source, or an internal LFO off the LFO buffer, that
// nothing modulates runs its frames whole, as the loop would (Whole). The frame loop then only sends and outputs the
// buffer, or runs the kind on it. The plan chooses them (PlanAhead); after a silenced frame they are computed again
// from the next frame on.

template <AQelDsp::SourceOp S, AQelDsp::KindOp K>
void AQelDsp::AheadWhole(ModulePlan& p, unsigned long from, unsigned long to, const Rate& rate) {
    DspValues& v = *values;
    for (unsigned long f = from; f < to; ++f) {
        for (int c = 0; c < p.running; ++c) {
            float pitch;
            moduleBuffer[p.module][c][f] = ModuleSample<S, K>(p, c, f, rate, pitch);
        }
        v.writePosition = qeldsp::stepWrite(v.writePosition, sliceLength);
    }
}

// Frames from..to-1 of one channel of an oscillator whose frequency and skew nothing modulates: the first frame as
// the loop would compute it (it empties what earlier blocks left), the others with the frequency that leaves, the
// phase kept in a register.
template <std::uint16_t W>
void AQelDsp::AheadWave(const ModulePlan& pl, int c, unsigned long from, unsigned long to, const Rate& rate) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int m = pl.module;
    const int i = 2 * m + c;
    constexpr bool kLfo = W == sourceInternalLfo;
    float* out = moduleBuffer[m][c];
    auto first = [&] {
        if constexpr (kLfo) {
            // The time modulation the LFO adds to the +0 its kind leaves after every frame.
            v.timeModRelative[i] = 0.0f;
            OscillatorStep(pl, c, rate);
            out[from] = v.timeModRelative[i];
            v.timeModRelative[i] = 0.0f;
        } else {
            out[from] = OscillatorStep(pl, c, rate);
        }
    };
    first();
    if (from + 1 >= to) return;

    float f = pl.frequency + 0.0f;  // what is left of the frequency modulation: +0
    currentOscFrequency = f;
    if (pl.quantize) {
        f = Quantize(pl, f);
        currentOscFrequency = f;
    }
    const float advance = qeldsp::phaseAdvance(rate.phaseStep, f);
    const float skew = qeldsp::modulated(r.skewAmount[m], 0.0f);
    float phase = r.oscPhase[m][c];
    for (unsigned long n = from + 1; n < to; ++n) {
        phase = qeldsp::advancePhase(phase, advance);
        const float p = pl.skew ? Skew(phase, skew) : phase;
        if constexpr (kLfo)
            out[n] = qeldsp::lfoTime(0.0f, r.initialPhase[m], SineOfFloat(p));
        else
            out[n] = Wave<W>(pl, p, i);
    }
    r.oscPhase[m][c] = phase;
    v.skewMod[i] = 0.0f;
}

// The oscillator of a module that nothing modulates, then the module's kind over the same frames (the two share no
// state).
template <AQelDsp::SourceOp S, AQelDsp::KindOp K>
void AQelDsp::AheadSplit(ModulePlan& p, unsigned long from, unsigned long to, const Rate& rate) {
    AheadOscillator(p, from, to, rate);
    if constexpr (K != KindOp::Pass) {
        DspValues& v = *values;
        for (unsigned long f = from; f < to; ++f) {
            for (int c = 0; c < p.running; ++c) {
                float pitch;
                moduleBuffer[p.module][c][f] = ModuleSample<S, K>(p, c, f, rate, pitch);
            }
            v.writePosition = qeldsp::stepWrite(v.writePosition, sliceLength);
        }
    }
}

void AQelDsp::AheadOscillator(ModulePlan& p, unsigned long from, unsigned long to, const Rate& rate) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int m = p.module;
    // Channel 1 repeats channel 0 when it starts from the same state: same phase, same leftovers of modulation.
    auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const int i = 2 * m;
    const bool twin = p.running == 2 && same(r.oscPhase[m][0], r.oscPhase[m][1]) &&
                      r.oscFreqAbsCount[m][0] == r.oscFreqAbsCount[m][1] &&
                      (r.oscFreqAbsCount[m][0] == 0 || same(v.oscFreqAbs[i], v.oscFreqAbs[i + 1])) &&
                      same(v.oscFreqMod[i], v.oscFreqMod[i + 1]) && same(v.skewMod[i], v.skewMod[i + 1]);
    const int computed = twin ? 1 : p.running;
    for (int c = 0; c < computed; ++c) {
        switch (p.waveform) {
        case sourceSine:
            AheadWave<sourceSine>(p, c, from, to, rate);
            break;
        case sourceTriangle:
            AheadWave<sourceTriangle>(p, c, from, to, rate);
            break;
        case sourceSquare:
            AheadWave<sourceSquare>(p, c, from, to, rate);
            break;
        case sourceSawtooth:
            AheadWave<sourceSawtooth>(p, c, from, to, rate);
            break;
        default:  // the internal LFO, and any other code sourceOpOf calls an oscillator (see OscillatorStep)
            AheadWave<sourceInternalLfo>(p, c, from, to, rate);
            break;
        }
    }
    if (twin) {
        std::memcpy(moduleBuffer[m][1] + from, moduleBuffer[m][0] + from, sizeof(float) * (to - from));
        r.oscPhase[m][1] = r.oscPhase[m][0];
        r.oscFreqAbsCount[m][1] = r.oscFreqAbsCount[m][0];
        v.oscFreqAbs[i + 1] = v.oscFreqAbs[i];
        v.oscFreqMod[i + 1] = v.oscFreqMod[i];
        v.skewMod[i + 1] = v.skewMod[i];
    }
}

void AQelDsp::RunAhead(unsigned long from, unsigned long to, const Rate& rate) {
    if (from >= to) return;
    DspValues& v = *values;
    const std::int32_t position = v.writePosition;
    for (int e = 0; e < planSize; ++e) {
        ModulePlan& p = plan[e];
        if (p.ahead == nullptr) continue;
        v.writePosition = position;
        (this->*p.ahead)(p, from, to, rate);
        p.lastFrequency = currentOscFrequency;
    }
    v.writePosition = position;
}
