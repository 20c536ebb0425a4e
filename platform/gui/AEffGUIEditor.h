// The editor base of a plug-in with a toolkit window: holds the window rectangle and the frame, answers the
// host's editor opcodes (through AEffEditor) and passes begin/end of edits to the effect.
// All calls come on the host's UI thread unless noted.
#pragma once

#include <cstdint>

#include "platform/gui/CFrame.h"
#include "platform/vst/AEffEditor.h"

class AudioEffect;

class AEffGUIEditor : public AEffEditor {
public:
    // Registers itself as the effect's editor (effect->setEditor(this)) when effect is not null.
    explicit AEffGUIEditor(AudioEffect* effect);
    // Deletes the frame if a subclass left one.
    ~AEffGUIEditor() override;

    // Hands out the window rectangle (rect); always true.
    bool getRect(ERect** ppRect) override;
    // Stores the host's parent window; subclasses build the frame (CFrame(rect, ptr, this)) and return true.
    bool open(void* ptr) override;
    // Forgets the parent window; subclasses delete their frame first.
    void close() override;
    // Pumps the window's events and redraws what is dirty (the frame's idle); nothing without a frame.
    void idle() override;
    // Offers the key to the frame (the text field being edited takes it); true when taken. A subclass with its
    // own key handling should call this first so that typing into a field works with host-delivered keys.
    bool onKeyDown(VstKeyCode& keyCode) override;
    bool onKeyUp(VstKeyCode& keyCode) override;

    // The effect's parameter changed (may come from any thread: record only, draw nothing). Default: nothing.
    void setParameter(std::int32_t index, float value) override;
    // A user gesture on parameter index starts/ends: passed to the effect (which tells the host).
    virtual void beginEdit(long index);
    virtual void endEdit(long index);
    // The frame's doIdleStuff (redraw what is dirty now).
    virtual void doIdleStuff();

    CFrame* getFrame() const { return frame; }
    // Milliseconds of a monotonic clock.
    static unsigned long getTicks();
    static void wait(unsigned long ms);

protected:
    ERect rect{};
    CFrame* frame = nullptr;
};
