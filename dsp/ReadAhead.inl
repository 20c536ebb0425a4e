// Included by EngineRender.cpp only. Delay lines read ahead of their frames: a plain delay line that modulates
// earlier modules (read first), or that later modules feed back (written last), has its output over a run of frames
// read from the line before those frames run, as long as no frame reads a point of the interpolation window that one
// of the frames writes. Four frames at a time side by side (SSE) where they can be, frame by frame where they cannot;
// the same operations as the frame loop's delay stage (Stages.h) either way.

// Frames j..j+3 of a delay line read ahead: false, with nothing written, when one of them reads what one of them
// (or an earlier one of the frames read ahead) writes. The same operations as DelayStage's length and delayTap, four
// frames side by side.
bool AQelDsp::ReadFour(const DelayLine& line, const ModulePlan& p, int c, __m128 rel, std::int32_t wp, unsigned long j,
                       float* out) {
    __m128i whole;
    __m128 fraction;
    if (p.relativeTime[c]) {
        qeldsp::delayLength4(qeldsp::relativeTime4(_mm_set1_ps(p.time), rel), whole, fraction);
    } else {
        whole = _mm_set1_epi32(p.delay.whole);
        fraction = _mm_set1_ps(p.delay.fraction);
    }
    const __m128i length = _mm_set1_epi32(line.length);
    __m128i at = _mm_add_epi32(_mm_set1_epi32(wp), _mm_setr_epi32(0, 1, 2, 3));
    at = _mm_sub_epi32(at, _mm_and_si128(_mm_cmpgt_epi32(at, _mm_set1_epi32(line.length - 1)), length));
    const __m128i mask = _mm_set1_epi32(line.mask);
    const __m128i start = _mm_set1_epi32(line.start);
    const __m128i frame = _mm_add_epi32(_mm_set1_epi32(static_cast<std::int32_t>(j)), _mm_setr_epi32(0, 1, 2, 3));
    __m128i position[qeldsp::kWindowPoints];
    __m128i written = _mm_setzero_si128();
    __m128i apart = _mm_setzero_si128();  // lanes whose four points do not follow each other in the line
    for (int tap = 0; tap < qeldsp::kWindowPoints; ++tap) {
        const __m128i back = _mm_add_epi32(whole, _mm_set1_epi32(qeldsp::kWindowOldest - tap));  // see windowBack
        position[tap] = _mm_and_si128(_mm_sub_epi32(at, back), mask);
        __m128i ahead = _mm_sub_epi32(position[tap], start);
        ahead = _mm_add_epi32(ahead, _mm_and_si128(_mm_cmplt_epi32(ahead, _mm_setzero_si128()), length));
        written = _mm_or_si128(written, _mm_andnot_si128(_mm_cmpgt_epi32(ahead, frame), _mm_set1_epi32(-1)));
        const __m128i next = _mm_add_epi32(position[0], _mm_set1_epi32(tap));
        apart = _mm_or_si128(apart, _mm_andnot_si128(_mm_cmpeq_epi32(position[tap], next), _mm_set1_epi32(-1)));
    }
    if (_mm_movemask_epi8(written) != 0) return false;
    __m128 y[qeldsp::kWindowPoints];
    if (_mm_movemask_epi8(apart) == 0) {
        // Each frame's four points lie side by side: one load a frame, turned into one vector a point.
        alignas(16) std::int32_t first[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(first), position[0]);
        for (int lane = 0; lane < 4; ++lane) y[lane] = _mm_loadu_ps(line.s + first[lane]);
        _MM_TRANSPOSE4_PS(y[0], y[1], y[2], y[3]);
    } else {
        for (int tap = 0; tap < qeldsp::kWindowPoints; ++tap) {
            alignas(16) std::int32_t index[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(index), position[tap]);
            y[tap] = _mm_setr_ps(line.s[index[0]], line.s[index[1]], line.s[index[2]], line.s[index[3]]);
        }
    }
    _mm_storeu_ps(out, qeldsp::lagrange4(fraction, y));
    return true;
}

unsigned long AQelDsp::ReadAhead(const ModulePlan& p, unsigned long from, unsigned long k0, unsigned long n) {
    const DspValues& v = *values;
    const int m = p.module;
    const std::int32_t length = sliceLength;
    const std::int32_t mask = readMask;
    const std::int32_t start = v.writePosition;
    unsigned long valid = n;
    for (int c = 0; c < p.running; ++c) {
        const int i = 2 * m + c;
        const ChannelTerms& terms = channelTerms[m][c];  // a delay line's other sends modulate its time
        float rel = v.timeModRelative[i];
        const float* s = p.slice[c];
        float* read = readBuffer[m][c];
        std::int32_t wp = start;
        unsigned long j = 0;
        // Four frames at a time while none of them reads what they write.
        const DelayLine line{s, start, length, mask};
        for (; j + 4 <= valid; j += 4) {
            const unsigned long k = k0 + j;
            __m128 relative = _mm_setr_ps(rel, 0.0f, 0.0f, 0.0f);
            if (p.relativeTime[c]) {
                if (terms.laterTimeCount > 0) {
                    // Each later frame starts from what modules run first sent back on the frame before it.
                    __m128 carried = _mm_setzero_ps();
                    for (int q = 0; q < terms.laterTimeCount; ++q) {
                        const __m128 sent = _mm_loadu_ps(terms.laterTime[q] + k);
                        carried = _mm_add_ps(carried, _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(sent), 4)));
                    }
                    relative = _mm_move_ss(carried, relative);
                }
                for (int q = 0; q < terms.otherCount; ++q)
                    relative = _mm_add_ps(relative, _mm_loadu_ps(terms.other[q] + k));
                if (p.source == SourceOp::LfoBuffer) relative = _mm_loadu_ps(p.buffer[c] + from + j);
            }
            if (!ReadFour(line, p, c, relative, wp, j, read + k)) break;
            if (p.relativeTime[c]) rel = 0.0f;
            for (int q = 0; q < terms.laterTimeCount; ++q) rel += terms.laterTime[q][k + 3];
            wp = qeldsp::stepWrite(wp, length, 4);
        }
        for (; j < valid; ++j) {
            const unsigned long k = k0 + j;
            for (int q = 0; q < terms.otherCount; ++q) rel += terms.other[q][k];
            if (p.source == SourceOp::LfoBuffer) rel = p.buffer[c][from + j];
            qeldsp::DelayLength d = p.delay;
            if (p.relativeTime[c]) {
                d = qeldsp::delayLength(qeldsp::relativeTime(p.time, rel));
                rel = 0.0f;
            }
            // A point the line has taken on one of these frames, up to this one, is not there yet.
            bool written = false;
            for (int point = 0; point < qeldsp::kWindowPoints; ++point) {
                std::int32_t ahead = ((wp - qeldsp::windowBack(d.whole, point)) & mask) - start;
                if (ahead < 0) ahead += length;
                written = written || static_cast<unsigned long>(ahead) <= j;
            }
            if (written) {
                valid = j;
                break;
            }
            read[k] = qeldsp::delayTap(s, wp, d, mask);
            for (int q = 0; q < terms.laterTimeCount; ++q) rel += terms.laterTime[q][k];
            wp = qeldsp::stepWrite(wp, length);
        }
    }
    // Its sends are plain (see ModulePlan::plainDelay): amount x sample.
    for (int c = 0; c < p.running; ++c)
        for (int q = 0; q < p.sends; ++q) {
            const SendPlan& send = p.send[q];
            if (send.term[c] == nullptr) continue;
            qeldsp::sendTerms(send.term[c], send.amount, false, 0.0f, readBuffer[m][c], k0, k0 + valid);
        }
    return valid;
}
