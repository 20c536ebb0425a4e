// Shared pieces of the toolkit tests: an editor that records begin/end of edits and a listener that
// records every notification.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/gui/vstgui.h"

// One recorded event: "begin 7", "end 7", "value 7 1" (tag and value), ...
using EventLog = std::vector<std::string>;

class RecordingEditor : public AEffGUIEditor {
public:
    explicit RecordingEditor(EventLog& log) : AEffGUIEditor(nullptr), log(log) {}
    void beginEdit(long index) override { log.push_back("begin " + std::to_string(index)); }
    void endEdit(long index) override { log.push_back("end " + std::to_string(index)); }
    void setFrame(CFrame* f) { frame = f; }

private:
    EventLog& log;
};

class RecordingListener : public CControlListener {
public:
    explicit RecordingListener(EventLog& log) : log(log) {}
    void valueChanged(CDrawContext* context, CControl* control) override {
        ++calls;
        lastContext = context;
        char value[32];
        std::snprintf(value, sizeof value, "%g", static_cast<double>(control->getValue()));
        log.push_back("value " + std::to_string(control->getTag()) + " " + value);
    }
    int calls = 0;
    CDrawContext* lastContext = nullptr;

private:
    EventLog& log;
};
