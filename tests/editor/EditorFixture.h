// Headless editor tests: the effect in-process with a recording host, the editor opened on the offscreen
// back end, clicks and drags played by a scripted pointer.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/AQel.h"
#include "editor/QelButtons.h"
#include "editor/QelEditor.h"
#include "editor/QelListBox.h"
#include "editor/QelTextEdit.h"
#include "editor/QelVerticalSliderLearnable.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/ScriptedPointer.h"
#include "tests/harness/PluginHost.h"

namespace qeltest {

// The effect built in this process, as the VST entry builds it, so that tests reach the editor's controls.
inline AEffect* inProcessEntry(audioMasterCallback host) {
    AudioEffect* effect = createEffectInstance(host);
    return effect ? effect->getAeffect() : nullptr;
}

// A host that names no product: the editor's text fields then start editing on a single click.
inline HostConfig plainHost() {
    HostConfig config;
    config.product = std::nullopt;
    return config;
}

// A program whose sliders do not depend on the factory tables: sliders 0..2 drive a slot amount (linear
// curve), slider 3 only an output level (linear, never randomised), sliders 4 and 5 are not in use.
inline constexpr int kFixtureProgram = 25;  // "Chorus" row 3
inline void writeFixtureRecord(ourSettingsRecord& r) {
    const float lo[4] = {0.0f, -50.0f, 2.0f, 0.0f};
    const float hi[4] = {100.0f, 50.0f, 8.0f, 1.0f};
    const float value[4] = {25.0f, -12.5f, 5.0f, 0.5f};
    const char* labels[4] = {"Depth %", "Pan", "Rate Hz", "Level"};
    for (int s = 0; s < kNumSliders; ++s) {
        std::memset(r.sliderTarget[s], 0, sizeof r.sliderTarget[s]);
        std::memset(r.sliderLabel[s], 0, sizeof r.sliderLabel[s]);
        if (s >= 4) continue;
        r.sliderTarget[s][0] = fieldCode(s, s == 3 ? fieldLevelLeft : fieldSlot0Amount);
        r.sliderFactor[s][0] = 1.0f;
        r.sliderMin[s] = lo[s];
        r.sliderMax[s] = hi[s];
        r.sliderValue[s] = value[s];
        std::strcpy(r.sliderLabel[s], labels[s]);
    }
    std::memset(r.description, 0, sizeof r.description);
    std::strcpy(r.description, "A fixture program of the editor tests.");
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<PluginHost>(&inProcessEntry, plainHost());
        effect = host->object<AQel>();
        editor = static_cast<QelEditor*>(effect->getEditor());
        ASSERT_NE(editor, nullptr);
    }
    void TearDown() override {
        if (editor && editor->getFrame()) editor->close();
        host.reset();
    }

    void clearLog() {
        std::lock_guard<std::mutex> hold(host->logMutex);
        host->log.clear();
    }
    // The calls of a gesture, in order: automation, begin and end of edits.
    std::vector<HostCall> takeGestures() {
        std::lock_guard<std::mutex> hold(host->logMutex);
        std::vector<HostCall> out;
        for (const HostCall& c : host->log.calls) {
            if (c.opcode == audioMasterAutomate || c.opcode == audioMasterBeginEdit || c.opcode == audioMasterEndEdit)
                out.push_back(c);
        }
        host->log.clear();
        return out;
    }

    void openWindow() {
        ASSERT_TRUE(editor->open(nullptr));
        frame = editor->getFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->isOpen());
        editor->idle();
        clearLog();
    }

    // Makes the fixture program current (with the window open, through the host's program call).
    void useFixtureProgram() {
        writeFixtureRecord(effect->presetBank[kFixtureProgram]);
        effect->setProgram(kFixtureProgram);
        editor->idle();
        clearLog();
    }

    // A press at the first step's point, then every further step as the pointer's path; the last step
    // should release the button.
    void play(std::vector<PointerStep> steps) {
        ScriptedPointer pointer(steps);
        frame->setPointerSource(&pointer);
        frame->onMouseDown(steps.front().where, steps.front().buttons);
        frame->setPointerSource(nullptr);
    }
    void click(CPoint where, long buttons = kLButton) { play({{where, buttons}, {where, 0}}); }
    void clickControl(CControl* control, long buttons = kLButton) {
        const CRect& r = control->getViewSize();
        click(CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), buttons);
    }

    std::string textOf(const CTextEdit* field) {
        char text[256] = {};
        field->getText(text);
        return text;
    }

    std::unique_ptr<PluginHost> host;
    AQel* effect = nullptr;
    QelEditor* editor = nullptr;
    CFrame* frame = nullptr;
};

}  // namespace qeltest
