/*
 * Returns the engine's running state to its start: it raises resetRequest, rewinds the write
 * position, restarts each module's oscillator phase per channel by its kind and source, and zeroes
 * the per-channel sums, filter history, lag rows and slot amount sums.
 */
#include "dsp/DspStateReset.h"

#include "dsp/ModuleKinds.h"

void ResetDspState(DspValues* v, ourSettingsRecord* r) {
    if (v == nullptr || r == nullptr) return;
    v->resetRequest = 1;
    v->writePosition = 0;
    for (int m = 0; m < kNumModules; ++m) {
        const qeldsp::KindOp kind = qeldsp::kindOpOf(r->moduleKind[m]);
        for (int c = 0; c < kNumChannels; ++c) {
            // A pitch tracker keeps its oscillator running; an LFO-driven delay restarts its sweep at 0.
            if (kind == qeldsp::KindOp::Tracker) {
            } else if (r->moduleSource[m] == sourceInternalLfo && kind == qeldsp::KindOp::Delay) {
                r->oscPhase[m][c] = 0.0f;
            } else {
                r->oscPhase[m][c] = r->initialPhase[m];
            }
            // Each module and channel shares one index, 2m + c, so module 3, channel 1 is index 7.
            const int i = 2 * m + c;
            v->filterState[m][c] = 0.0;
            // filterState holds four values per module, with channel c's first value at c and its
            // second at 2 + c, so channel 1 clears slots 1 and 3.
            v->filterState[m][2 + c] = 0.0;
            v->timeModRelative[i] = 0.0f;
            v->audioInSum[i] = 0.0f;
            v->gainMod[i] = 0.0f;
            v->timeModAbsolute[i] = 0.0f;
            v->trackerWrapped[i] = 0;
            v->envelopeValue[i] = 0.0f;
            v->filterFreqMod[i] = 0.0f;
            v->filterFreqAbs[i] = 0.0f;
            v->filterQMod[i] = 0.0f;
            v->oscFreqMod[i] = 0.0f;
            v->panMod[i] = 0.0f;
            v->skewMod[i] = 0.0f;
            v->oscFreqAbs[i] = 0.0f;
            v->powerMod[i] = 0.0f;
            v->heldValue[i] = 0.0f;
            v->countdown[i] = 0.0f;
            for (auto& row : v->lagHistory) row[i] = 0;
            for (auto& row : v->lagMedians) row[i] = 0;
            for (auto& row : v->lagSmoothed) row[i] = 0;
        }
        for (int c = 0; c < kNumChannels; ++c)
            for (int k = 0; k < kNumSlots; ++k) v->modAmountMod[2 * m + c][k] = 0.0f;
    }
}
