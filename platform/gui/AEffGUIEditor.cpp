/*
 * Implements the toolkit editor's base: it keeps the host window and the frame, forwards idle and
 * keys to the frame, and passes edit gestures to the effect.
 */
#include "platform/gui/AEffGUIEditor.h"

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/vst/AudioEffect.h"

AEffGUIEditor::AEffGUIEditor(AudioEffect* effect) : AEffEditor(effect) {
    if (effect) effect->setEditor(this);
}

AEffGUIEditor::~AEffGUIEditor() {
    // The frame is deleted here, so a subclass that deletes it itself must set it to null.
    delete frame;
    frame = nullptr;
}

bool AEffGUIEditor::getRect(ERect** ppRect) {
    if (ppRect) *ppRect = &rect;
    return true;
}

bool AEffGUIEditor::open(void* ptr) {
    systemWindow = ptr;
    return true;
}

void AEffGUIEditor::close() { systemWindow = nullptr; }

void AEffGUIEditor::idle() {
    if (frame) frame->idle();
}

// Only a frame answer of 1 counts as taken; without a frame the key is not taken.
bool AEffGUIEditor::onKeyDown(VstKeyCode& keyCode) { return frame && frame->onKeyDown(keyCode) == 1; }

bool AEffGUIEditor::onKeyUp(VstKeyCode& keyCode) { return frame && frame->onKeyUp(keyCode) == 1; }

void AEffGUIEditor::setParameter(std::int32_t /*index*/, float /*value*/) {}

// Tags beyond 32 bits are no parameter; they must not wrap into one.
static bool fitsParameterIndex(long index) { return index >= INT32_MIN && index <= INT32_MAX; }

// An index outside 32 bits is dropped, not passed.
void AEffGUIEditor::beginEdit(long index) {
    if (effect && fitsParameterIndex(index)) effect->beginEdit(static_cast<std::int32_t>(index));
}

void AEffGUIEditor::endEdit(long index) {
    if (effect && fitsParameterIndex(index)) effect->endEdit(static_cast<std::int32_t>(index));
}

void AEffGUIEditor::doIdleStuff() {
    if (frame) frame->doIdleStuff();
}

unsigned long AEffGUIEditor::getTicks() {
    using namespace std::chrono;
    // Milliseconds since the steady clock's epoch, cut to unsigned long.
    return static_cast<unsigned long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void AEffGUIEditor::wait(unsigned long ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
