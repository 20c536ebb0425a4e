// The editor base hooked to the VST layer: the host's editor opcodes reach it and begin/end of edits reach
// the host only for the slider parameters.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/vstgui.h"
#include "platform/vst/AudioEffect.h"

namespace {

std::vector<std::int32_t> hostCalls;

std::intptr_t recordingHost(AEffect*, std::int32_t opcode, std::int32_t index, std::intptr_t, void*, float) {
    // Stores opcode times 100000 plus index, so one number keeps both; beginning tag 3 records
    // audioMasterBeginEdit*100000+3.
    if (opcode == audioMasterBeginEdit || opcode == audioMasterEndEdit) hostCalls.push_back(opcode * 100000 + index);
    return opcode == audioMasterVersion ? 2400 : 0;
}

class SmallEffect : public AudioEffect {
public:
    SmallEffect() : AudioEffect(recordingHost, 1, 6) {}
    void processReplacing(float**, float**, std::int32_t) override {}
};

class SmallEditor : public AEffGUIEditor {
public:
    explicit SmallEditor(AudioEffect* e) : AEffGUIEditor(e) {
        rect.right = 300;
        rect.bottom = 200;
    }
    bool open(void* ptr) override {
        AEffGUIEditor::open(ptr);
        // The frame takes the rectangle set in the constructor and the host window pointer, which
        // is null in this test.
        frame = new CFrame(CRect(0, 0, rect.right, rect.bottom), ptr, this);
        auto* bmp = new CBitmap(143);
        kick = new CKickButton(CRect(10, 10, 24, 25), nullptr, 0, 15, bmp);
        bmp->forget();
        frame->addView(kick);
        return true;
    }
    void close() override {
        delete frame;
        frame = nullptr;
        // kick is only cleared here, not deleted on its own.
        kick = nullptr;
        AEffGUIEditor::close();
    }
    CKickButton* kick = nullptr;
};

TEST(EditorHook, OpcodesReachTheEditorAndEditsReachTheHostForSliderParameters) {
    hostCalls.clear();
    // Allocated with new because effClose at the end deletes the effect and its editor.
    auto* effect = new SmallEffect;
    auto* editor = new SmallEditor(effect);
    AEffect* a = effect->getAeffect();
    // Building the editor on the effect is what registers it, as this and the flag check show.
    EXPECT_EQ(effect->getEditor(), editor);
    EXPECT_TRUE(a->flags & effFlagsHasEditor);

    ERect* r = nullptr;
    EXPECT_EQ(a->dispatcher(a, effEditGetRect, 0, 0, &r, 0), 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->right, 300);
    EXPECT_EQ(r->bottom, 200);

    // No host window: the frame draws offscreen.
    EXPECT_EQ(a->dispatcher(a, effEditOpen, 0, 0, nullptr, 0), 1);
    ASSERT_NE(editor->getFrame(), nullptr);
    EXPECT_TRUE(editor->getFrame()->isOpen());
    // Setting a value marks the button dirty; effEditIdle must redraw it and clear that mark.
    editor->kick->setValue(1.f);
    a->dispatcher(a, effEditIdle, 0, 0, nullptr, 0);
    EXPECT_FALSE(editor->kick->isDirty()) << "idle redraws what is dirty";

    editor->getFrame()->beginEdit(3);
    editor->getFrame()->endEdit(3);
    // 33337 is no slider parameter, so neither its begin nor its end may reach the host.
    editor->getFrame()->beginEdit(33337);
    editor->getFrame()->endEdit(33337);
    editor->getFrame()->beginEdit(4294967296L + 2);  // a tag beyond 32 bits must not wrap into a parameter
    const std::vector<std::int32_t> expected{audioMasterBeginEdit * 100000 + 3, audioMasterEndEdit * 100000 + 3};
    // Only tag 3's pair is expected, begin before end.
    EXPECT_EQ(hostCalls, expected);

    a->dispatcher(a, effEditClose, 0, 0, nullptr, 0);
    // effEditClose runs close(), which leaves the frame null and the editor closed.
    EXPECT_EQ(editor->getFrame(), nullptr);
    EXPECT_FALSE(editor->isOpen());
    a->dispatcher(a, effClose, 0, 0, nullptr, 0);  // deletes the effect and its editor
}

}  // namespace
