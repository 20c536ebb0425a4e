// The plug-in's editor. For now a window-less editor that takes the effect's notifications and shows
// nothing; the window with its controls is built on the GUI toolkit.
#pragma once

#include <cstdint>

#include "platform/vst/AEffEditor.h"

class AQel;

class QelEditor : public AEffEditor {
public:
    // Control thread, from the effect's constructor; registers itself as the effect's editor.
    explicit QelEditor(AudioEffect* effect);
    ~QelEditor() override;

    // Thread of the effect operation that calls them; never wait.
    void setParameter(std::int32_t index, float value) override;
    void updateNewProgram();
    // UI or control thread.
    void updateProgramName(long index, char* name);

    // Text style of the editor's text fields; written by the effect's constructor.
    long textEditStyle = 0;
    AQel* plugin = nullptr;
};
