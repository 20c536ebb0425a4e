/*
 * Routes host MIDI events to slider values, controller learning and program changes. processEvents
 * decodes each MIDI event and passes control changes to HandleMidi_CC and program changes to
 * HandleMidi_ProgramChange. Learn mode is the pair learning and learner, which the editor sets
 * through ParamMidiSelect, SetLearning, SetLearner and MidiUnassign. The next control change while
 * learning binds its controller and channel to the learner slider in the controller table, then
 * ends learn mode. A bound controller then moves every slider whose table entry holds its number.
 */
#include "core/AQel.h"

#include <atomic>

#include "core/SliderAccess.h"
#include "core/SliderParameters.h"
#include "platform/vst/AEffect.h"

// The learn state and the controller table are shared by the thread that delivers MIDI and the editor's
// thread without a lock: every access is a relaxed atomic access of one value.
namespace {

constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::uint8_t kProgramChange = 0xC0;
constexpr std::uint8_t kNoLearnController = 123;  // never bound, ignored on input
constexpr float kControllerScale = 127.0f;

}  // namespace

// Always returns 1, even for a null list. Null entries and events that are not MIDI are skipped.
// The status byte's low four bits are the channel and its high four bits choose the handler.
std::int32_t AQel::processEvents(VstEvents* events) {
    if (!events) return 1;
    for (std::int32_t i = 0; i < events->numEvents; ++i) {
        const VstEvent* event = events->events[i];
        if (!event || event->type != kVstMidiType) continue;
        const auto* midi = reinterpret_cast<const VstMidiEvent*>(event);
        const auto status = static_cast<std::uint8_t>(midi->midiData[0]);
        const auto channel = static_cast<std::uint8_t>(status & 0x0F);
        // Masking to seven bits keeps data in 0 to 127, so a value divided by 127 never exceeds 1.
        const auto data1 = static_cast<std::uint8_t>(midi->midiData[1] & 0x7F);
        const auto data2 = static_cast<std::uint8_t>(midi->midiData[2] & 0x7F);
        switch (status & 0xF0) {
        case kControlChange:
            HandleMidi_CC(channel, data1, data2, midi->deltaFrames);
            break;
        case kProgramChange:
            HandleMidi_ProgramChange(channel, data1);
            break;
        default:
            break;
        }
    }
    return 1;
}

void AQel::HandleMidi_CC(std::uint8_t channel, std::uint8_t controller, std::uint8_t value, long /*deltaFrames*/) {
    if (controller == kNoLearnController) return;
    if (loadShared(learning)) {
        const std::int32_t slider = loadShared(learner);
        // learning and learner are separate relaxed values, so learning can be seen as true while
        // learner is still -1; the index check skips the binding in that case.
        if (isSliderIndex(slider)) {
            storeShared(chunkHeader->midiCC[slider], controller);
            storeShared(chunkHeader->midiChannel[slider], channel);
        }
        storeShared(learning, false);
        storeShared(learner, std::int32_t{-1});
    }
    // Value 64 gives 64 / 127, about 0.504, and value 127 gives 1.0. The loop matches on the
    // controller number only; the stored channel is not compared here.
    const float position = hostFacingValue(static_cast<float>(value) / kControllerScale);
    for (int j = 0; j < kNumSliders; ++j) {
        if (loadShared(chunkHeader->midiCC[j]) != controller) continue;
        // The editor is told even when the slider is inactive and nothing was stored.
        if (IsSliderActive(j)) storeSliderValue(j, position);
        if (editorNotifications) editorNotifications->setParameter(j, position);
    }
}

// The channel is ignored. loadpreset rejects program numbers outside the bank.
void AQel::HandleMidi_ProgramChange(std::uint8_t /*channel*/, std::uint8_t program) { loadpreset(program, true); }

long AQel::GetLearner() { return loadShared(learner); }

bool AQel::IsLearning() { return loadShared(learning); }

// Acts as a toggle. When not learning, it starts learning for index. When index is already the
// learner, it cancels learning. Any other slider becomes the new learner. Out-of-range indices
// change nothing.
void AQel::ParamMidiSelect(long index) {
    if (!isSliderIndex(index)) return;
    if (!loadShared(learning)) {
        storeShared(learner, static_cast<std::int32_t>(index));
        storeShared(learning, true);
    } else if (loadShared(learner) == index) {
        storeShared(learning, false);
        storeShared(learner, std::int32_t{-1});
    } else {
        storeShared(learner, static_cast<std::int32_t>(index));
    }
}

// Acts only while learning. The learner slider's binding becomes ccUnassigned on channel 0, and
// learn mode ends.
void AQel::MidiUnassign() {
    if (!loadShared(learning)) return;
    const std::int32_t slider = loadShared(learner);
    if (isSliderIndex(slider)) {
        storeShared(chunkHeader->midiCC[slider], ccUnassigned);
        storeShared(chunkHeader->midiChannel[slider], std::uint8_t{0});
    }
    storeShared(learning, false);
    storeShared(learner, std::int32_t{-1});
}

// The learner survives only when learning was on and stays on. Turning learning off, or turning it
// on fresh, clears the learner to -1.
void AQel::SetLearning(bool on) {
    const bool wasOn = loadShared(learning);
    storeShared(learning, on);
    if (!(wasOn && on)) storeShared(learner, std::int32_t{-1});
}

void AQel::SetLearner(long index) {
    // Accepts -1 through kNumSliders - 1. While not learning, the learner is forced to -1 whatever
    // index is given.
    if (index < -1 || index >= kNumSliders) return;
    storeShared(learner, loadShared(learning) ? static_cast<std::int32_t>(index) : std::int32_t{-1});
}
