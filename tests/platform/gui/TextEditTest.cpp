// In-place text editing: starting, keystrokes, commit and cancel, limits and Mac Roman input.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/gui/ScriptedPointer.h"
#include "platform/gui/vstgui.h"
#include "tests/platform/gui/GuiTestSupport.h"

namespace {

// Builds a key event that carries only a character; all other fields are zero from the value
// initialisation.
VstKeyCode typed(char32_t c) {
    VstKeyCode k{};
    k.character = static_cast<std::int32_t>(c);
    return k;
}

// Builds a key event that carries only a virtual key code, with the character left at zero.
VstKeyCode virtualKey(std::uint8_t virt) {
    VstKeyCode k{};
    k.virt = virt;
    return k;
}

// SetUp gives the editor the frame before the field is added, and TearDown clears that pointer
// before the frame is destroyed, so the editor never points at a deleted frame.
struct TextEditFixture : ::testing::Test {
    EventLog log;
    RecordingEditor editor{log};
    RecordingListener listener{log};
    std::unique_ptr<CFrame> frame = std::make_unique<CFrame>(CRect(0, 0, 640, 420), nullptr, &editor);
    CTextEdit* field = nullptr;

    void SetUp() override {
        editor.setFrame(frame.get());
        field = new CTextEdit(CRect(272, 56, 324, 76), &listener, 4, "0.500");
        field->setFont(kNormalFontSmall);
        frame->addView(field);
        frame->doIdleStuff();
    }
    void TearDown() override {
        editor.setFrame(nullptr);
        frame.reset();
    }
    // The script's button state has the double-click bit stripped, while onMouseDown still
    // receives the full mask.
    void click(const CPoint& where, long buttons) {
        ScriptedPointer pointer({{where, buttons & ~kDoubleClick}});
        frame->setPointerSource(&pointer);
        frame->onMouseDown(where, buttons);
        frame->setPointerSource(nullptr);
    }
    // onKeyDown returns 1 when a key is taken, and every keystroke during an edit must be taken.
    void type(const std::u32string& s) {
        for (char32_t c : s) {
            VstKeyCode k = typed(c);
            EXPECT_EQ(frame->onKeyDown(k), 1);
        }
    }
    void key(std::uint8_t virt) {
        VstKeyCode k = virtualKey(virt);
        EXPECT_EQ(frame->onKeyDown(k), 1);
    }
    // Reads the committed text, not the edit text; 256 bytes hold the 255-character limit plus the
    // terminator.
    std::string text() const {
        char buffer[256];
        field->getText(buffer);
        return buffer;
    }
};

TEST_F(TextEditFixture, KeystrokesEditAroundTheCaretAndEnterCommits) {
    click(CPoint(280, 60), kLButton);
    ASSERT_TRUE(field->isEditing());
    EXPECT_EQ(frame->getFocusView(), field);
    EXPECT_EQ(field->getCaret(), 5) << "the caret starts at the end";
    key(kVirtBack);
    key(kVirtBack);
    type(U"25");
    EXPECT_EQ(field->getEditText(), "0.525");
    key(kVirtHome);
    type(U"-");
    key(kVirtEnd);
    key(kVirtLeft);
    key(kVirtLeft);
    key(kVirtDelete);
    key(kVirtRight);
    type(U"0");
    EXPECT_EQ(field->getEditText(), "-0.550") << "-0.5|25, delete the 2, one to the right, type 0";
    EXPECT_TRUE(log.empty()) << "nothing is reported while typing";
    EXPECT_EQ(text(), "0.500") << "the field's text changes only on commit";

    // Return ends the edit, commits the text, drops the focus and makes one listener call that
    // carries a draw context.
    key(kVirtReturn);
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(frame->getFocusView(), nullptr);
    EXPECT_EQ(text(), "-0.550");
    EXPECT_EQ(listener.calls, 1);
    EXPECT_NE(listener.lastContext, nullptr);
    VstKeyCode k = typed(U'x');
    EXPECT_EQ(frame->onKeyDown(k), -1) << "keys are not taken once editing has ended";
}

// Escape discards the typed 1, and the listener is not called. Tab and a click outside each commit
// and each add one call. Every edit starts from the last committed text, so 1 and then 2 are
// appended.
TEST_F(TextEditFixture, EscapeCancelsAndTabAndClickOutsideCommit) {
    click(CPoint(280, 60), kLButton);
    type(U"1");
    key(kVirtEscape);
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(text(), "0.500");
    EXPECT_EQ(listener.calls, 0);

    click(CPoint(280, 60), kLButton);
    type(U"1");
    key(kVirtTab);
    EXPECT_EQ(text(), "0.5001");
    EXPECT_EQ(listener.calls, 1);

    click(CPoint(280, 60), kLButton);
    type(U"2");
    click(CPoint(10, 400), kLButton);  // a click anywhere else ends the edit
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(text(), "0.50012");
    EXPECT_EQ(listener.calls, 2);
}

TEST_F(TextEditFixture, DoubleClickStyleNeedsADoubleClick) {
    field->setStyle(kDoubleClickStyle);
    click(CPoint(280, 60), kLButton);
    EXPECT_FALSE(field->isEditing());
    click(CPoint(280, 60), kLButton | kDoubleClick);
    EXPECT_TRUE(field->isEditing());
    // looseFocus ends the edit so that the next click starts from a field that is not editing.
    field->looseFocus(nullptr);
    click(CPoint(280, 60), kRButton | kDoubleClick);
    EXPECT_FALSE(field->isEditing()) << "only the left button edits";
}

// At Home, é and • become two Mac Roman bytes and 中 is dropped, so 0.500 follows them. 300 more
// letters stop at 255 bytes, and setText truncates to the same limit and treats nullptr as empty.
TEST_F(TextEditFixture, TypedCharactersBecomeMacRomanAndTheLengthIsLimited) {
    click(CPoint(280, 60), kLButton);
    key(kVirtHome);
    type(U"\u00e9\u2022\u4e2d");  // é and • have Mac Roman forms, 中 has none
    EXPECT_EQ(field->getEditText(),
              "\x8E\xA5"
              "0.500");
    type(std::u32string(300, U'a'));
    EXPECT_EQ(field->getEditText().size(), 255u);
    key(kVirtEnter);
    EXPECT_EQ(text().size(), 255u);
    EXPECT_EQ(text().substr(0, 2), "\x8E\xA5");

    field->setText(std::string(400, 'b').c_str());
    EXPECT_EQ(text(), std::string(255, 'b'));
    field->setText(nullptr);
    EXPECT_EQ(text(), "");
}

// With left alignment, x 272 is the field's left edge and gives caret 0, while x 323, its last
// column, gives caret 5, the end of 0.500.
TEST_F(TextEditFixture, AClickInsideTheFieldMovesTheCaret) {
    field->setHoriAlign(kLeftText);
    click(CPoint(280, 60), kLButton);
    click(CPoint(272, 60), kLButton);
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(field->getCaret(), 0);
    click(CPoint(323, 60), kLButton);
    EXPECT_EQ(field->getCaret(), 5);
}

// More than 20 changed pixels inside the field's rectangle show that an editing field draws its
// edit text and caret rather than the committed text.
TEST_F(TextEditFixture, AnEditingFieldDrawsItsTypedTextAndCaret) {
    frame->doIdleStuff();
    COffscreenContext before(frame.get(), 640, 420);
    frame->draw(&before);
    click(CPoint(280, 60), kLButton);
    type(U"777");
    COffscreenContext after(frame.get(), 640, 420);
    frame->draw(&after);
    int changed = 0;
    for (long y = 56; y < 76; ++y)
        for (long x = 272; x < 324; ++x) changed += !(before.getPixel(x, y) == after.getPixel(x, y));
    EXPECT_GT(changed, 20);
}

}  // namespace
