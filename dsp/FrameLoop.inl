// Included by EngineRender.cpp only. The frame loop: every module of the plan, frame by frame, in module order, each
// one's sends landing in its targets' sums at once. This, with the block pass and the noise drawn for the block, is
// what the engine means: every faster path reproduces its output bit for bit (the vendor call 'Qfrm' renders by it
// alone, with the block pass, and the tests compare).

// One frame of one module: its N running channels through source, audio input, gain and kind, then each channel's
// sends and output in channel order (the channels of a module touch nothing of each other's before that). One
// instance per source, kind and channel count, chosen by the block's plan. Major: the module-by-module pass runs
// it on frame k of the chunk, its sends to other modules leaving their values for the chunk (see LeavesTerm).
template <AQelDsp::SourceOp S, AQelDsp::KindOp K, int N, bool Major>
QEL_INLINE void AQelDsp::RunModule(const ModulePlan& p, unsigned long f, unsigned long k, const Rate& rate, float* bus0,
                                   float* bus1, int channels) {
    DspValues& v = *values;
    const int m = p.module;
    float sample[N];
    float pitch[N];
    for (int c = 0; c < N; ++c) sample[c] = ModuleSample<S, K>(p, c, f, rate, pitch[c]);
    for (int c = 0; c < N; ++c) {
        const int i = 2 * m + c;
        if (p.plainSends) {
            for (int s = 0; s < p.sends; ++s) {
                const SendPlan& send = p.send[s];
                const float term = qeldsp::sendTerm(send.amount, sample[c]);
                if constexpr (Major) {
                    if (LeavesTerm(send, c)) {
                        send.term[c][k] = term;
                        continue;
                    }
                }
                *send.inbox[c] += term;
            }
        } else {
            for (int s = 0; s < p.sends; ++s) Send<Major>(p.send[s], i, c, sample[c], pitch[c], rate, k);
        }
        // The shape of busOutput, written out: the compiler keeps the frame's loop tighter this way.
        const float y = qeldsp::levelled(sample[c], p.level[c]);
        if (p.panCount[c] == 0.0f) {
            if (p.routed[c]) *(c == 0 ? bus0 : bus1) += y;
            continue;
        }
        qeldsp::panOnto(y, v.panMod[i], p.panCount[c], p.routed, channels > 1, *bus0, *bus1);
    }
    if (p.clearsPan)
        for (int c = 0; c < channels; ++c) v.panMod[2 * m + c] = 0.0f;
}

template <AQelDsp::SourceOp S, AQelDsp::KindOp K, int N>
void AQelDsp::Run(AQelDsp& engine, const ModulePlan& p, unsigned long f, const Rate& rate, Buses& out) {
    engine.RunModule<S, K, N, false>(p, f, 0, rate, &out.bus[0], &out.bus[1], out.channels);
}

void AQelDsp::RenderFrames(float** outputs, int channels, unsigned long from, unsigned long frames, const Rate& rate,
                           bool replace, bool resetDone) {
    DspValues& v = *values;
    const float busGain[kNumChannels] = {v.busGain[0], v.busGain[1]};
    Buses out{{0.0f, 0.0f}, channels};

    // A non-finite or runaway sample resets the engine at once, so that a single bad value costs one silent
    // sample; further ones in the same block only mark a second reset at its end, because a source that stays bad
    // would otherwise clear the whole delay memory on every frame.
    bool resetPending = false;
    for (unsigned long f = from; f < frames; ++f) {
        for (int s = 0; s < planSize; ++s) plan[s].run(*this, plan[s], f, rate, out);

        bool nonFinite = false;
        for (int c = 0; c < channels; ++c) {
            float y = out.bus[c] * busGain[c];
            if (!replace) y = outputs[c][f] + y;
            nonFinite = Silence(y) || nonFinite;
            outputs[c][f] = y;
            out.bus[c] = 0.0f;
        }

        v.writePosition = qeldsp::stepWrite(v.writePosition, sliceLength);
        if (nonFinite) {
            if (resetDone) {
                resetPending = true;
            } else {
                RestartAfter(f, frames, rate);
                resetDone = true;
            }
        }
    }
    if (resetPending) ResetAfterNonFinite();
}

// One send of channel c of a module (module channel i) on a frame: its amount, modulated where the plan says so,
// times the sample (or the tracked pitch) into its target's sum. Major: see RunModule.
template <bool Major>
QEL_INLINE void AQelDsp::Send(const SendPlan& s, int i, int c, float sample, float pitch, const Rate& rate,
                              unsigned long k) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    float a = s.amount;
    if (s.amountModulated[c]) {
        a = qeldsp::modulated(a, v.modAmountMod[i][s.slot]);
        v.modAmountMod[i][s.slot] = 0.0f;
    }
    if constexpr (Major) {
        if (LeavesTerm(s, c)) {
            if (s.op == SendOp::Amplitude) {
                s.term[c][k] = qeldsp::amplitudeTerm(a, sample);
            } else if (s.op == SendOp::Ring) {
                s.term[c][k] = sample;
                s.termAmount[c][k] = a;
            } else if (s.op == SendOp::TrackerFrequency || s.op == SendOp::TrackerFilterFrequency) {
                s.term[c][k] = a * pitch;
            } else if (s.op == SendOp::TrackerTime) {
                s.termAmount[c][k] = pitch != 0.0f ? 1.0f : 0.0f;
                if (pitch != 0.0f) s.term[c][k] = qeldsp::trackerTimeTerm(a, rate.sr, pitch);
            } else if (s.path == SendPath::AddScaled) {
                s.term[c][k] = qeldsp::scaledSendTerm(a, sample, s.scale);
            } else {
                s.term[c][k] = qeldsp::sendTerm(a, sample);
            }
            return;
        }
    }
    if (s.path == SendPath::Add) {
        *s.inbox[c] += qeldsp::sendTerm(a, sample);
        return;
    }
    if (s.path == SendPath::AddScaled) {
        *s.inbox[c] += qeldsp::scaledSendTerm(a, sample, s.scale);
        return;
    }
    // The plan gives every other type a path to its target's sum: they returned above.
    const int t = s.target;
    const int j = 2 * t + c;
    switch (s.op) {
    case SendOp::Amplitude:
        v.gainMod[j] = qeldsp::amplitudeGain(r.gainModCount[t][c] == 0, qeldsp::amplitudeTerm(a, sample), v.gainMod[j]);
        r.gainModCount[t][c] += 1;
        return;
    case SendOp::Ring:
        v.gainMod[j] = qeldsp::ringGain(r.gainModCount[t][c] == 0, a, sample, v.gainMod[j]);
        r.gainModCount[t][c] += 1;
        return;
    case SendOp::TrackerFrequency:
        v.oscFreqAbs[j] += a * pitch;
        r.oscFreqAbsCount[t][c] += 1;
        return;
    case SendOp::TrackerTime:
        if (pitch != 0.0f) v.timeModAbsolute[j] += qeldsp::trackerTimeTerm(a, rate.sr, pitch);
        return;
    case SendOp::TrackerFilterFrequency:
        v.filterFreqAbs[j] += a * pitch;
        r.filterFreqAbsCount[t][c] += 1;
        return;
    case SendOp::AmountOnly:  // reaches no module: only its modulated amount was taken
    case SendOp::AudioInput:  // these add to a sum of the target's: sent above
    case SendOp::Pan:
    case SendOp::Time:
    case SendOp::Skew:
    case SendOp::Power:
    case SendOp::Slot0Amount:
    case SendOp::Slot1Amount:
    case SendOp::Frequency:
    case SendOp::FilterFrequency:
    case SendOp::FilterQ:
        return;
    }
}
