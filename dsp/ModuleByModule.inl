// Included by EngineRender.cpp only. The module-by-module pass: where no module modulates an earlier one (or the
// plan can bring such modules' values forward), each module runs over a chunk of up to kChunkFrames frames before
// the next one does, its sends to other modules left as values per frame (SendPlan::term) that the target takes on
// each frame as the frame loop would have added them (a later target before its frame, an earlier one after it). Modules of simple shape take plain loops with their
// sums in registers (plain pass, plain filter, plain delay, straight); delay lines that feed earlier modules are read
// first (ReadAhead.inl); lines that later modules feed back are written last; modules that take nothing from those
// they modulate run early. See dsp/ENGINE.md for the table of paths and what chooses them.

unsigned long AQelDsp::RenderModuleMajor(float** outputs, int channels, unsigned long frames, const Rate& rate,
                                         bool replace) {
    DspValues& v = *values;
    const float busGain[kNumChannels] = {v.busGain[0], v.busGain[1]};
    chunkChannels = channels;
    for (unsigned long from = 0; from < frames; from += kChunkFrames) {
        const unsigned long n = std::min<unsigned long>(kChunkFrames, frames - from);
        for (int c = 0; c < channels; ++c) std::fill(chunkBus[c], chunkBus[c] + n, 0.0f);
        const std::int32_t position = v.writePosition;
        RunRange(0, from, 0, n, rate, position, false);
        v.writePosition = position;
        // The chunk's output, checked as a whole; frame by frame only when a sample must be silenced.
        bool bounded = true;
        for (int c = 0; c < channels; ++c) {
            float* y = chunkBus[c];
            const float* to = outputs[c] + from;
            const float gain = busGain[c];
            if (replace)
                for (unsigned long k = 0; k < n; ++k) y[k] = y[k] * gain;
            else
                for (unsigned long k = 0; k < n; ++k) y[k] = to[k] + y[k] * gain;
            for (unsigned long k = 0; k < n; ++k) bounded &= std::fabs(y[k]) <= kRunawayBound;  // false for NaN
        }
        if (bounded) {
            for (int c = 0; c < channels; ++c) std::copy(chunkBus[c], chunkBus[c] + n, outputs[c] + from);
            v.writePosition = Advanced(position, n);
            continue;
        }
        // The restart that follows sets the write position anew.
        for (unsigned long k = 0; k < n; ++k) {
            bool nonFinite = false;
            for (int c = 0; c < channels; ++c) {
                float y = chunkBus[c][k];
                nonFinite = Silence(y) || nonFinite;
                outputs[c][from + k] = y;
            }
            if (nonFinite) {
                TakeBackFramesAfter(k, n);
                return from + k;
            }
        }
    }
    return frames;
}

// Every module has run all n frames of the chunk before its output could be checked, but the frame loop restarts
// the engine right after frame k, and the frame loop renders frames k + 1 on again from the clean state. The restart
// clears the running state those frames left, except what the record keeps: the counts of the sends a module never
// empties (a filter-frequency count on a module without a filter, any count on a channel its module does not run),
// and the pitch trackers' last pitches. Those go back to what they were after frame k.
void AQelDsp::TakeBackFramesAfter(unsigned long k, unsigned long n) {
    ourSettingsRecord& r = *settings;
    const auto extra = static_cast<std::uint16_t>(n - 1 - k);
    const ModulePlan* entry[kNumModules] = {};
    for (int e = 0; e < planSize; ++e) entry[plan[e].module] = &plan[e];
    for (int e = 0; e < planSize; ++e) {
        const ModulePlan& p = plan[e];
        if (p.kind == KindOp::Tracker)
            for (int c = 0; c < p.running; ++c) r.trackedPitch[p.module][c] = trackerPitch[p.module][c][k];
        for (int q = 0; q < p.sends; ++q) {
            const SendPlan& s = p.send[q];
            const ModulePlan* t = entry[s.target];  // a send that keeps a count reaches a module of the plan
            // The frame of the target's channel empties the count (ModuleSample, FilterStage, OscillatorStep): it
            // ends each frame alike.
            bool emptied = false;
            std::uint16_t* count = nullptr;
            switch (s.op) {
            case SendOp::Amplitude:
            case SendOp::Ring:
                count = r.gainModCount[s.target];
                emptied = true;
                break;
            case SendOp::TrackerFrequency:
                count = r.oscFreqAbsCount[s.target];
                emptied = t->source == SourceOp::Oscillator;
                break;
            case SendOp::TrackerFilterFrequency:
                count = r.filterFreqAbsCount[s.target];
                emptied = qeldsp::isFilter(t->kind);
                break;
            case SendOp::AmountOnly:  // these keep no count in the record
            case SendOp::AudioInput:
            case SendOp::Pan:
            case SendOp::Frequency:
            case SendOp::Time:
            case SendOp::TrackerTime:
            case SendOp::Skew:
            case SendOp::Power:
            case SendOp::FilterFrequency:
            case SendOp::FilterQ:
            case SendOp::Slot0Amount:
            case SendOp::Slot1Amount:
                break;
            }
            if (count == nullptr) continue;
            for (int c = 0; c < p.running; ++c)
                if (!emptied || c >= t->running) count[c] = static_cast<std::uint16_t>(count[c] - extra);
        }
    }
}

void AQelDsp::RunRange(int e, unsigned long from, unsigned long k0, unsigned long n, const Rate& rate,
                       std::int32_t position, bool checked) {
    DspValues& v = *values;
    for (; e < planSize; ++e) {
        if (readsFirst[e] && !checked) {
            // The delay lines read first here, over as many frames as they can be; where one reads what the frames
            // write (a line shorter than a sample or two), the frames run frame by frame.
            // Those that take nothing at all run first, over every frame at once, before the lines are read (which
            // may take what they send back).
            for (int x = e + 1; x < planSize; ++x)
                if (plan[x].first && plan[x].firstTarget == plan[e].module) RunEarly(x, from, k0, n, rate, position);
            for (unsigned long done = 0; done < n;) {
                const std::int32_t at = Advanced(position, done);
                unsigned long valid = n - done;
                for (int x = e + 1; x < planSize; ++x)
                    if (plan[x].readFirst && plan[x].firstTarget == plan[e].module) {
                        v.writePosition = at;
                        valid = std::min(valid, ReadAhead(plan[x], from + done, k0 + done, valid));
                    }
                if (plan[e].writeLast) {
                    v.writePosition = at;
                    valid = std::min(valid, ReadAhead(plan[e], from + done, k0 + done, valid));
                }
                // Modules that take nothing from here on run whole now, their output kept until their turn.
                for (int x = e + 1; x < planSize && valid > 0; ++x)
                    if (plan[x].early && plan[x].firstTarget == plan[e].module && !plan[x].first)
                        RunEarly(x, from + done, k0 + done, valid, rate, at);
                if (valid == 0) {
                    // A line this short stays short for a while: a few frames at once.
                    const unsigned long frames = std::min<unsigned long>(8, n - done);
                    Interleave(e, from + done, k0 + done, frames, rate, at);
                    done += frames;
                } else {
                    RunRange(e, from + done, k0 + done, valid, rate, at, true);
                    if (plan[e].writeLast) {
                        switch (plan[e].source) {
                        case SourceOp::Buffer:
                        case SourceOp::Noise:  // drawn into the buffer
                            WriteLast<SourceOp::Buffer>(plan[e], from + done, k0 + done, valid, at);
                            break;
                        case SourceOp::LfoBuffer:
                            WriteLast<SourceOp::LfoBuffer>(plan[e], from + done, k0 + done, valid, at);
                            break;
                        case SourceOp::Silence:
                        case SourceOp::Oscillator:  // never a plain delay line: not written last
                            WriteLast<SourceOp::Silence>(plan[e], from + done, k0 + done, valid, at);
                            break;
                        }
                    }
                    done += valid;
                }
            }
            return;
        }
        checked = false;
        if (plan[e].early) {
            AddEarly(e, k0, n);
            continue;
        }
        v.writePosition = position;
        plan[e].chunk(*this, plan[e], from, k0, n, rate);
    }
}

void AQelDsp::RunEarly(int x, unsigned long from, unsigned long k0, unsigned long n, const Rate& rate,
                       std::int32_t position) {
    for (int c = 0; c < chunkChannels; ++c) std::fill(earlyBus[x][c] + k0, earlyBus[x][c] + k0 + n, 0.0f);
    bus = earlyBus[x];
    values->writePosition = position;
    plan[x].chunk(*this, plan[x], from, k0, n, rate);
    bus = chunkBus;
}

void AQelDsp::AddEarly(int e, unsigned long k0, unsigned long n) {
    for (int c = 0; c < chunkChannels; ++c)
        for (unsigned long k = k0; k < k0 + n; ++k) chunkBus[c][k] += earlyBus[e][c][k];
}

void AQelDsp::Interleave(int e, unsigned long from, unsigned long k0, unsigned long n, const Rate& rate,
                         std::int32_t position) {
    interleaving = true;
    interleaveFrom = plan[e].module;
    interleavedEntry = std::min(interleavedEntry, e);
    // A module run early for these frames, before the modules it modulates that run here, has its output.
    const auto ranEarly = [&](int x) {
        return plan[x].early && (plan[x].firstTarget < interleaveFrom || plan[x].first);
    };
    for (unsigned long j = 0; j < n; ++j) {
        for (int x = e; x < planSize; ++x) {
            if (ranEarly(x)) {
                AddEarly(x, k0 + j, 1);
                // What it sends back to a module running here lands now, as its send would on this frame; one that
                // ran early has taken it then.
                for (int s = 0; s < plan[x].sends; ++s) {
                    const SendPlan& send = plan[x].send[s];
                    bool running = send.backward && send.target >= interleaveFrom;
                    for (int t = e; t < x && running; ++t) running = plan[t].module != send.target || !ranEarly(t);
                    if (!running) continue;
                    for (int q = 0; q < afterCount[send.target]; ++q) {
                        const Incoming& in = after[send.target][q];
                        if (in.term == send.term[in.channel]) TakeIncoming(in, send.target, k0 + j);
                    }
                }
                continue;
            }
            values->writePosition = position;
            plan[x].chunk(*this, plan[x], from + j, k0 + j, 1, rate);
        }
        position = Advanced(position, 1);
    }
    interleaving = false;
}

// What a send from an earlier module left for frame k of the chunk, taken as the frame loop's send would have done
// it on that frame.
QEL_INLINE void AQelDsp::TakeIncoming(const Incoming& in, int t, unsigned long k) {
    ourSettingsRecord& r = *settings;
    DspValues& v = *values;
    const int c = in.channel;
    const int j = 2 * t + c;
    switch (in.op) {
    case SendOp::Amplitude:
        v.gainMod[j] = qeldsp::amplitudeGain(r.gainModCount[t][c] == 0, in.term[k], v.gainMod[j]);
        r.gainModCount[t][c] += 1;
        break;
    case SendOp::Ring:
        v.gainMod[j] = qeldsp::ringGain(r.gainModCount[t][c] == 0, in.amount[k], in.term[k], v.gainMod[j]);
        r.gainModCount[t][c] += 1;
        break;
    case SendOp::TrackerFrequency:
        v.oscFreqAbs[j] += in.term[k];
        r.oscFreqAbsCount[t][c] += 1;
        break;
    case SendOp::TrackerFilterFrequency:
        v.filterFreqAbs[j] += in.term[k];
        r.filterFreqAbsCount[t][c] += 1;
        break;
    case SendOp::TrackerTime:
        if (in.amount[k] != 0.0f) v.timeModAbsolute[j] += in.term[k];  // none while the pitch was 0
        break;
    case SendOp::AudioInput:
    case SendOp::Pan:
    case SendOp::Time:
    case SendOp::Skew:
    case SendOp::Power:
    case SendOp::Slot0Amount:
    case SendOp::Slot1Amount:
    case SendOp::Frequency:
    case SendOp::FilterFrequency:
    case SendOp::FilterQ:
        *in.sum += in.term[k];
        break;
    case SendOp::AmountOnly:  // reaches no module: the plan leaves it no values
        break;
    }
}

template <AQelDsp::SourceOp S, AQelDsp::KindOp K, int N>
void AQelDsp::Chunk(AQelDsp& engine, const ModulePlan& plan, unsigned long from, unsigned long k0, unsigned long n,
                    const Rate& r) {
    const ModulePlan& p = plan;
    DspValues& v = *engine.values;
    const int m = p.module;
    const unsigned long end = k0 + n;
    // The plain loops take gain from the chunk's values only: none may be left from the frame loop.
    const ourSettingsRecord& record = *engine.settings;
    bool noGain = true;
    for (int c = 0; c < N; ++c) noGain = noGain && record.gainModCount[m][c] == 0;
    if constexpr (K == KindOp::Pass && (S == SourceOp::Silence || S == SourceOp::Buffer)) {
        if (noGain && p.plainPass && !p.straight) {
            engine.PlainPassChunk<S, N>(p, from, k0, n);
            return;
        }
    }
    if constexpr (S == SourceOp::Buffer && K == KindOp::Pass) {
        // Its sends leave their values, except on frames run one by one, where those back to a module that runs
        // after it on the frame land directly.
        bool leaves = true;
        for (int s = 0; s < p.sends && engine.interleaving; ++s) leaves = leaves && engine.LeavesTerm(p.send[s], 0);
        if (noGain && p.straight && leaves) {
            for (int c = 0; c < N; ++c) {
                const float* x = p.buffer[c] + from - k0;
                for (int s = 0; s < p.sends; ++s) {
                    const SendPlan& send = p.send[s];
                    float* term = send.term[c];
                    const float amount = send.amount;
                    if (send.op == SendOp::Amplitude) {
                        for (unsigned long k = k0; k < end; ++k) term[k] = qeldsp::amplitudeTerm(amount, x[k]);
                    } else if (send.op == SendOp::Ring) {
                        std::copy(x + k0, x + end, term + k0);
                        std::fill(send.termAmount[c] + k0, send.termAmount[c] + end, amount);
                    } else {
                        qeldsp::sendTerms(send.term[c], send.amount, send.path == SendPath::AddScaled, send.scale, x, k0, end);
                    }
                }
                if (p.routed[c]) qeldsp::addLevelled(engine.bus[c], x, p.level[c], k0, end);
            }
            return;
        }
    }
    if constexpr (K == KindOp::Delay && S != SourceOp::Oscillator) {
        if (noGain && p.plainDelay) {
            engine.PlainDelayChunk<S, N>(p, from, k0, n);
            return;
        }
    }
    // Copies nothing the frames write: the compiler may keep them in registers over the frames.
    const ModulePlan local = plan;
    const Rate rate = r;
    if constexpr ((K == KindOp::Lowpass || K == KindOp::Highpass || K == KindOp::Bandpass) &&
                  (S == SourceOp::Buffer || S == SourceOp::Silence)) {
        bool plain = noGain && p.plainFilter;
        for (int c = 0; c < N; ++c) {
            std::uint32_t bits;
            std::memcpy(&bits, &v.filterFreqAbs[2 * m + c], sizeof bits);
            plain = plain && record.filterFreqAbsCount[m][c] == 0 && bits == 0;
        }
        if (plain) {
            engine.PlainFilterChunk<S, K, N>(p, from, k0, n, r);
            return;
        }
    }
    const Incoming* in = engine.incoming[m];
    const int count = engine.incomingCount[m];
    const Incoming* after = engine.after[m];
    const int afterCount = engine.interleaving ? 0 : engine.afterCount[m];
    const int channels = engine.chunkChannels;
    const std::int32_t length = engine.sliceLength;
    for (unsigned long k = k0; k < end; ++k) {
        for (int q = 0; q < count; ++q) engine.TakeIncoming(in[q], m, k);
        engine.RunModule<S, K, N, true>(local, from + (k - k0), k, rate, &engine.bus[0][k], &engine.bus[1][k],
                                        channels);
        for (int q = 0; q < afterCount; ++q) engine.TakeIncoming(after[q], m, k);
        v.writePosition = qeldsp::stepWrite(v.writePosition, length);
        if constexpr (K == KindOp::Tracker)
            for (int c = 0; c < N; ++c) engine.trackerPitch[m][c][k] = record.trackedPitch[m][c];
    }
}

QEL_INLINE AQelDsp::PlainChannel AQelDsp::PlainSetup(const ModulePlan& p, int c, unsigned long from, unsigned long k0) {
    PlainChannel ch{};
    ch.terms = &channelTerms[p.module][c];
    ch.laterCount = interleaving ? 0 : ch.terms->laterCount;
    ch.source = p.buffer[c] + from - k0;
    ch.bus[0] = bus[0];
    ch.bus[1] = bus[1];
    ch.audioIn = p.audioIn[c];
    ch.ownSignal = p.ownSignal;
    ch.inputNorm = p.inputNorm;
    ch.routed[0] = p.routed[0];
    ch.routed[1] = p.routed[1];
    ch.level = p.level[c];
    ch.panCount = p.panCount[c];
    ch.twoBuses = chunkChannels > 1;
    ch.channel = c;
    return ch;
}

AQelDsp::PlainSums AQelDsp::PlainLoad(int m, int c) const {
    return PlainSums{values->audioInSum[2 * m + c], values->panMod[2 * m + c]};
}

void AQelDsp::PlainStore(const ModulePlan& p, int c, const PlainSums& sums, unsigned long n) {
    const int i = 2 * p.module + c;
    values->audioInSum[i] = sums.audio;
    values->panMod[i] = p.clearsPan && n > 0 ? 0.0f : sums.pan;
    // A channel that does not run has its pan sum emptied all the same.
    if (c == p.running - 1 && p.clearsPan && n > 0)
        for (int other = p.running; other < chunkChannels; ++other) values->panMod[2 * p.module + other] = 0.0f;
}

QEL_INLINE float AQelDsp::PlainInput(const PlainChannel& ch, unsigned long k, float sample, PlainSums& sums) {
    const ChannelTerms& t = *ch.terms;
    for (int q = 0; q < t.panCount; ++q) sums.pan += t.pan[q][k];
    return PlainAudio(ch, k, sample, sums);
}

QEL_INLINE float AQelDsp::PlainAudio(const PlainChannel& ch, unsigned long k, float sample, PlainSums& sums) {
    const ChannelTerms& t = *ch.terms;
    for (int q = 0; q < t.audioCount; ++q) sums.audio += t.audio[q][k];
    if (ch.audioIn) {
        sample = qeldsp::withAudioInput(sample, ch.ownSignal, sums.audio, ch.inputNorm);
        sums.audio = 0.0f;
    }
    if (t.gainCount == 0) return sample;
    float gain = 0.0f;
    for (int q = 0; q < t.gainCount; ++q) {
        const Incoming& in = *t.gain[q];
        if (in.op == SendOp::Amplitude)
            gain = qeldsp::amplitudeGain(q == 0, in.term[k], gain);
        else
            gain = qeldsp::ringGain(q == 0, in.amount[k], in.term[k], gain);
    }
    return sample * gain;
}

QEL_INLINE void AQelDsp::PlainOutput(const ModulePlan& p, const PlainChannel& ch, unsigned long k, float y,
                                     PlainSums& sums, bool termsLeft) {
    const int c = ch.channel;
    for (int q = 0; q < p.sends; ++q) {
        const SendPlan& send = p.send[q];
        if (send.term[c] == nullptr) {
            sums.audio += qeldsp::sendTerm(send.amount, y);  // into its own input
            continue;
        }
        const float value = send.path == SendPath::AddScaled ? qeldsp::scaledSendTerm(send.amount, y, send.scale)
                                                             : qeldsp::sendTerm(send.amount, y);
        if (!LeavesTerm(send, c))
            *send.inbox[c] += value;
        else if (!termsLeft)
            send.term[c][k] = value;
    }
    PlainBus(ch, k, y, sums);
    for (int q = 0; q < ch.laterCount; ++q) sums.audio += ch.terms->later[q][k];
}

QEL_INLINE void AQelDsp::PlainBus(const PlainChannel& ch, unsigned long k, float y, PlainSums& sums) {
    qeldsp::busOutput(qeldsp::levelled(y, ch.level), ch.routed[ch.channel], ch.bus[ch.channel] + k, ch.panCount, &sums.pan,
                      ch.routed, ch.twoBuses, ch.bus[0] + k, ch.bus[1] + k);
    if (ch.panCount != 0.0f) sums.pan = 0.0f;
}

// The frames of a plain filter (see ModulePlan::plainFilter), channel by channel, its state and sums in registers:
// the steps of the filter's frame, in the same order.
template <AQelDsp::SourceOp S, AQelDsp::KindOp K, int N>
void AQelDsp::PlainFilterChunk(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n,
                               const Rate& rate) {
    const unsigned long end = k0 + n;
    const float invSr = rate.invSr;
    bool later = false;
    for (int c = 0; c < N && !interleaving; ++c)
        later =
            later || channelTerms[p.module][c].laterFrequencyCount + channelTerms[p.module][c].laterQualityCount > 0;
    if (later) {
        for (int c = 0; c < N; ++c) {
            FilterChannel x = FilterLoad(p, c, from, k0);
            for (unsigned long k = k0; k < end; ++k) FilterFrame<S, K, true>(p, x, k, invSr);
            FilterKeep(p, c, x, n);
        }
        return;
    }
    bool feedsItself = false;
    for (int q = 0; q < p.sends; ++q) feedsItself = feedsItself || p.send[q].term[0] == nullptr;
    if (N == 2 && feedsItself) {
        // A filter feeding its own input waits for its output every frame: its two channels go side by side, so
        // that their waits overlap.
        FilterChannel left = FilterLoad(p, 0, from, k0);
        FilterChannel right = FilterLoad(p, 1, from, k0);
        for (unsigned long k = k0; k < end; ++k) {
            FilterFrame<S, K, false>(p, left, k, invSr);
            FilterFrame<S, K, false>(p, right, k, invSr);
        }
        FilterKeep(p, 0, left, n);
        FilterKeep(p, 1, right, n);
        return;
    }
    for (int c = 0; c < N; ++c) {
        FilterChannel x = FilterLoad(p, c, from, k0);
        for (unsigned long k = k0; k < end; ++k) FilterFrame<S, K, false>(p, x, k, invSr);
        FilterKeep(p, c, x, n);
    }
}

QEL_INLINE AQelDsp::FilterChannel AQelDsp::FilterLoad(const ModulePlan& p, int c, unsigned long from,
                                                      unsigned long k0) {
    const int m = p.module;
    const int i = 2 * m + c;
    const DspValues& v = *values;
    return FilterChannel{PlainSetup(p, c, from, k0), PlainLoad(m, c),     v.filterFreqMod[i],     v.filterQMod[i],
                         coefCountdown[m][c],        filterA1[m][c],      filterA2[m][c],         filterGain[m][c],
                         filterInvQ[m][c],           v.filterState[m][c], v.filterState[m][2 + c]};
}

template <AQelDsp::SourceOp S, AQelDsp::KindOp K, bool Later>
QEL_INLINE void AQelDsp::FilterFrame(const ModulePlan& p, FilterChannel& x, unsigned long k, float invSr) {
    const ChannelTerms& t = *x.io.terms;
    for (int q = 0; q < t.frequencyCount; ++q) x.frequencyMod += t.frequency[q][k];
    for (int q = 0; q < t.qualityCount; ++q) x.qMod += t.quality[q][k];
    float sample = 0.0f;
    if constexpr (S == SourceOp::Buffer) sample = x.io.source[k];
    sample = PlainInput(x.io, k, sample, x.sums);
    if (x.countdown > 0) {
        x.countdown -= 1;
    } else {
        const ourSettingsRecord& r = *settings;
        double fn = qeldsp::normalisedFrequency(r.filterFrequency[p.module] + x.frequencyMod, invSr);
        if constexpr (K == KindOp::Bandpass) fn = fn + qeldsp::kBandpassNudge;  // no pitch tracker sets 60 Hz here
        const qeldsp::FilterDesign d = qeldsp::designFilter<K>(fn, r.filterQ[p.module] + x.qMod);
        if constexpr (K == KindOp::Bandpass) x.invQ = d.invQ;
        x.a1 = d.a1;
        x.a2 = d.a2;
        x.gain = d.gain;
        x.countdown = qeldsp::kCoefReuseFrames;
    }
    const double y = qeldsp::filterRecursion(x.a1, x.a2, x.gain, x.y1, x.y2, sample);
    const float out = qeldsp::filterOutput<K>(y, x.y1, x.y2, x.invQ);
    x.y2 = x.y1;
    x.y1 = y;
    x.frequencyMod = 0.0f;
    x.qMod = 0.0f;
    PlainOutput(p, x.io, k, out, x.sums, false);
    if constexpr (!Later) return;
    for (int q = 0; q < t.laterFrequencyCount; ++q) x.frequencyMod += t.laterFrequency[q][k];
    for (int q = 0; q < t.laterQualityCount; ++q) x.qMod += t.laterQuality[q][k];
}

void AQelDsp::FilterKeep(const ModulePlan& p, int c, const FilterChannel& x, unsigned long n) {
    const int m = p.module;
    const int i = 2 * m + c;
    DspValues& v = *values;
    PlainStore(p, c, x.sums, n);
    v.filterFreqMod[i] = x.frequencyMod;
    v.filterQMod[i] = x.qMod;
    coefCountdown[m][c] = x.countdown;
    filterA1[m][c] = x.a1;
    filterA2[m][c] = x.a2;
    filterGain[m][c] = x.gain;
    filterInvQ[m][c] = x.invQ;
    v.filterState[m][c] = x.y1;
    v.filterState[m][2 + c] = x.y2;
}

// The frames of a plain passing module (see ModulePlan::plainPass), channel by channel, its input sum in a register.
template <AQelDsp::SourceOp S, int N>
void AQelDsp::PlainPassChunk(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n) {
    for (int c = 0; c < N; ++c) {
        const PlainChannel ch = PlainSetup(p, c, from, k0);
        PlainSums sums = PlainLoad(p.module, c);
        // No frame waits for an earlier one's output (it does not feed itself, nothing later feeds it, it is not
        // panned): each step runs over all the frames, in the frame's order of operations.
        const ChannelTerms& t = *ch.terms;
        bool frameByFrame = ch.laterCount > 0 || ch.panCount != 0.0f || (!ch.audioIn && t.audioCount > 0);
        for (int q = 0; q < p.sends; ++q) frameByFrame = frameByFrame || !LeavesTerm(p.send[q], c);
        if (!frameByFrame) {
            const unsigned long end = k0 + n;
            float* y = passBuffer;
            for (unsigned long k = k0; k < end; ++k) y[k] = S == SourceOp::Buffer ? ch.source[k] : 0.0f;
            if (ch.audioIn) {
                float* sum = passSum;
                std::fill(sum + k0, sum + end, 0.0f);
                sum[k0] = sums.audio;  // what earlier frames left it
                for (int q = 0; q < t.audioCount; ++q)
                    for (unsigned long k = k0; k < end; ++k) sum[k] += t.audio[q][k];
                const float norm = ch.inputNorm;
                if (ch.ownSignal)
                    for (unsigned long k = k0; k < end; ++k) y[k] = qeldsp::withAudioInput(y[k], true, sum[k], norm);
                else
                    for (unsigned long k = k0; k < end; ++k) y[k] = qeldsp::withAudioInput(y[k], false, sum[k], norm);
                sums.audio = 0.0f;
            }
            if (t.gainCount > 0) {
                float* gain = passSum;
                for (int q = 0; q < t.gainCount; ++q) {
                    const Incoming& in = *t.gain[q];
                    if (in.op == SendOp::Amplitude && q == 0)
                        std::copy(in.term + k0, in.term + end, gain + k0);
                    else if (in.op == SendOp::Amplitude)
                        for (unsigned long k = k0; k < end; ++k)
                            gain[k] = qeldsp::amplitudeGain(false, in.term[k], gain[k]);
                    else if (q == 0)
                        for (unsigned long k = k0; k < end; ++k)
                            gain[k] = qeldsp::ringGain(true, in.amount[k], in.term[k], 0.0f);
                    else
                        for (unsigned long k = k0; k < end; ++k)
                            gain[k] = qeldsp::ringGain(false, in.amount[k], in.term[k], gain[k]);
                }
                for (unsigned long k = k0; k < end; ++k) y[k] = y[k] * gain[k];
            }
            for (int q = 0; q < p.sends; ++q) {
                const SendPlan& send = p.send[q];
                qeldsp::sendTerms(send.term[c], send.amount, send.path == SendPath::AddScaled, send.scale, y, k0, end);
            }
            if (ch.routed[c]) qeldsp::addLevelled(ch.bus[c], y, ch.level, k0, end);
            PlainStore(p, c, sums, n);
            continue;
        }
        for (unsigned long k = k0; k < k0 + n; ++k) {
            const float sample = S == SourceOp::Buffer ? ch.source[k] : 0.0f;
            PlainOutput(p, ch, k, PlainInput(ch, k, sample, sums), sums, false);
        }
        PlainStore(p, c, sums, n);
    }
}

template <AQelDsp::SourceOp S, int N>
void AQelDsp::PlainDelayChunk(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n) {
    if (p.writeLast && !interleaving) {
        WrittenLastOutput(p, k0, n);
        return;
    }
    DspValues& v = *values;
    const int m = p.module;
    const std::int32_t length = sliceLength;
    const std::int32_t mask = readMask;
    const unsigned long end = k0 + n;
    // Read before the earlier modules ran, its sends already left for them; not on a frame run frame by frame.
    const bool readFirst = p.readFirst && !interleaving;
    for (int c = 0; c < N; ++c) {
        const int i = 2 * m + c;
        const PlainChannel ch = PlainSetup(p, c, from, k0);  // its other sends are time modulation
        PlainSums sums = PlainLoad(m, c);
        float rel = v.timeModRelative[i];
        float* s = p.slice[c];
        const float* read = readBuffer[m][c];
        const bool relative = p.relativeTime[c];
        const float time = p.time;
        const int laterTime = interleaving ? 0 : ch.terms->laterTimeCount;  // see PlainChannel::laterCount
        std::int32_t wp = v.writePosition;
        // Later: modules run first send its time modulation back (rare): a loop of its own keeps the others tight.
        const auto frames = [&](auto later) {
            for (unsigned long k = k0; k < end; ++k) {
                for (int q = 0; q < ch.terms->otherCount; ++q) rel += ch.terms->other[q][k];
                float sample = 0.0f;
                if constexpr (S == SourceOp::Buffer) sample = ch.source[k];
                if constexpr (S == SourceOp::LfoBuffer) rel = ch.source[k];
                sample = PlainInput(ch, k, sample, sums);
                s[wp] = sample;
                float y;
                if (readFirst) {
                    if (relative) rel = 0.0f;
                    y = read[k];
                } else {
                    qeldsp::DelayLength d = p.delay;
                    if (relative) {
                        d = qeldsp::delayLength(qeldsp::relativeTime(time, rel));
                        rel = 0.0f;
                    }
                    y = qeldsp::delayTap(s, wp, d, mask);
                }
                PlainOutput(p, ch, k, y, sums, readFirst);
                if constexpr (decltype(later)::value)
                    for (int q = 0; q < laterTime; ++q) rel += ch.terms->laterTime[q][k];
                wp = qeldsp::stepWrite(wp, length);
            }
        };
        if (laterTime > 0)
            frames(std::true_type{});
        else
            frames(std::false_type{});
        PlainStore(p, c, sums, n);
        v.timeModRelative[i] = rel;
    }
}

void AQelDsp::WrittenLastOutput(const ModulePlan& p, unsigned long k0, unsigned long n) {
    for (int c = 0; c < p.running; ++c) {
        const PlainChannel ch = PlainSetup(p, c, 0, k0);
        const ChannelTerms& t = *ch.terms;
        PlainSums sums = PlainLoad(p.module, c);
        const float* read = readBuffer[p.module][c];
        for (unsigned long k = k0; k < k0 + n; ++k) {
            for (int q = 0; q < t.panCount; ++q) sums.pan += t.pan[q][k];
            PlainBus(ch, k, read[k], sums);
        }
        PlainStore(p, c, sums, n);
    }
}

// The input side of PlainDelayChunk's frames, in the same order; what the line sends itself, from the output read
// ahead, and what later modules sent, follow each frame's write.
template <AQelDsp::SourceOp S>
void AQelDsp::WriteLast(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n,
                        std::int32_t position) {
    DspValues& v = *values;
    const int m = p.module;
    const std::int32_t length = sliceLength;
    for (int c = 0; c < p.running; ++c) {
        const int i = 2 * m + c;
        const PlainChannel ch = PlainSetup(p, c, from, k0);
        const ChannelTerms& t = *ch.terms;
        PlainSums sums = PlainLoad(m, c);
        float rel = v.timeModRelative[i];
        float* s = p.slice[c];
        const float* read = readBuffer[m][c];
        const bool relative = p.relativeTime[c];
        std::int32_t wp = position;
        for (unsigned long k = k0; k < k0 + n; ++k) {
            for (int q = 0; q < t.otherCount; ++q) rel += t.other[q][k];
            float sample = 0.0f;
            if constexpr (S == SourceOp::Buffer) sample = ch.source[k];
            if constexpr (S == SourceOp::LfoBuffer) rel = ch.source[k];
            s[wp] = PlainAudio(ch, k, sample, sums);
            if (relative) rel = 0.0f;
            for (int q = 0; q < p.sends; ++q)
                if (p.send[q].term[c] == nullptr) sums.audio += qeldsp::sendTerm(p.send[q].amount, read[k]);
            for (int q = 0; q < t.laterCount; ++q) sums.audio += t.later[q][k];
            for (int q = 0; q < t.laterTimeCount; ++q) rel += t.laterTime[q][k];
            wp = qeldsp::stepWrite(wp, length);
        }
        v.audioInSum[i] = sums.audio;
        v.timeModRelative[i] = rel;
    }
}
