// What the effect tells its editor, and all it knows of it: a parameter changed, a new program is current, a
// program got a new name. The editor implements this; the effect calls it from whichever thread made the
// change (host parameter and program calls, MIDI, the editor itself), so an implementation only records the
// change there and applies it on its own thread.
#pragma once

#include <cstdint>

class EditorNotifications {
public:
    // Any thread; never waits.
    virtual void setParameter(std::int32_t index, float value) = 0;
    virtual void updateNewProgram() = 0;
    virtual void updateProgramName(long index, char* name) = 0;

protected:
    ~EditorNotifications() = default;  // owned by the VST base as its editor, never deleted through this
};
