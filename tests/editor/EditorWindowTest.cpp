// The editor window headless: layout, the state after open, list clicks, keys, and the text fields' roads
// into the effect.
#include <cmath>
#include <string>

#include "EditorFixture.h"
#include "platform/gui/CBitmap.h"
#include "platform/os/CautionAlert.h"

namespace qeltest {
namespace {

long w(const CBitmap* b) { return b->getWidth(); }

// Maps each kind string of the layout table to a dynamic_cast test. An unknown kind returns false,
// so a misspelt row fails its check instead of passing.
bool isKind(CView* view, const std::string& kind) {
    if (kind == "slider") return dynamic_cast<QelVerticalSliderLearnable*>(view) != nullptr;
    if (kind == "edit") return dynamic_cast<QelTextEdit*>(view) != nullptr;
    if (kind == "wrap") return dynamic_cast<QelTextEditWrap*>(view) != nullptr;
    if (kind == "list") return dynamic_cast<QelListBox*>(view) != nullptr;
    if (kind == "random") return dynamic_cast<QelRandomizeKickButton*>(view) != nullptr;
    // The randomise button is left out of "kick", so a row that expects a plain kick button fails
    // on the randomise button even where its cast to QelKickButton succeeds.
    if (kind == "kick") return dynamic_cast<QelKickButton*>(view) != nullptr && !isKind(view, "random");
    if (kind == "about") return dynamic_cast<QelSplashScreen*>(view) != nullptr;
    if (kind == "midi") return dynamic_cast<QelOnOffButtonSemiHidden*>(view) != nullptr;
    return false;
}
long h(const CBitmap* b) { return b->getHeight(); }

// Types into a text field as a user does: a click starts editing, the old text is removed, Return commits.
void typeInto(QelEditor* editor, CFrame* frame, CTextEdit* field, const std::string& text) {
    // The click lands on the field's centre, so any field whose rectangle is hit first by the
    // frame is found by the same point.
    const CRect& r = field->getViewSize();
    const CPoint where((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The script holds a press and then a release at the same point, so the frame's tracking of
    // the pressed button ends inside onMouseDown.
    ScriptedPointer pointer({{where, kLButton}, {where, 0}});
    frame->setPointerSource(&pointer);
    frame->onMouseDown(where, kLButton);
    // The script is a local object, so the frame must not keep pointing at it once this helper
    // returns.
    frame->setPointerSource(nullptr);
    // An ASSERT in a void helper only returns from the helper, not from the calling test. A field
    // that failed to start editing is reported here, and the keys below are then never sent.
    ASSERT_TRUE(field->isEditing());
    // End puts the caret after the old text, so the backspaces that follow delete it. They clear
    // up to 300 characters, more than any stored text here: labels are cut to 31 characters and
    // descriptions to 157.
    VstKeyCode end{0, kVirtEnd, 0};
    editor->onKeyDown(end);
    for (int k = 0; k < 300; ++k) {
        VstKeyCode back{0, kVirtBack, 0};
        editor->onKeyDown(back);
    }
    for (char c : text) {
        // The cast to unsigned char keeps bytes above 127 from turning into negative character
        // codes.
        VstKeyCode key{static_cast<unsigned char>(c), 0, 0};
        editor->onKeyDown(key);
    }
    VstKeyCode enter{0, kVirtReturn, 0};
    editor->onKeyDown(enter);
    ASSERT_FALSE(field->isEditing());
}

// The window rectangle is read through getRect before any frame exists. After openWindow the frame
// must have the same size.
TEST_F(EditorTest, WindowTakesTheSizeOfTheBackgroundPicture) {
    ERect* r = nullptr;
    ASSERT_TRUE(editor->getRect(&r));
    // The expected size falls back to 640 by 420 when this bitmap reports no size. The two checks
    // below then require 640 by 420 in either case.
    CBitmap* background = new CBitmap(128);
    EXPECT_EQ(r->left, 0);
    EXPECT_EQ(r->top, 0);
    EXPECT_EQ(r->right, background->getWidth() > 0 ? background->getWidth() : 640);
    EXPECT_EQ(r->bottom, background->getHeight() > 0 ? background->getHeight() : 420);
    EXPECT_EQ(r->right, 640);
    EXPECT_EQ(r->bottom, 420);
    // forget drops the reference that new gave the test.
    background->forget();
    openWindow();
    EXPECT_EQ(frame->getViewSize(), CRect(0, 0, 640, 420));
}

// Each view k of the frame is compared with rows[k]. The rows are therefore pushed in the order in
// which open adds the controls.
TEST_F(EditorTest, OpenBuildsTheControlsInOrderWithTheirRectanglesAndTags) {
    openWindow();
    struct Row {
        CRect rect;
        long tag;
        const char* kind;
    };
    std::vector<Row> rows;
    // There are six slider columns, 59 pixels apart. Each column holds a slider, a value field, a
    // min field, a max field and a label, in that order. Slider 2, for example, starts at x = 278
    // + 118 = 396.
    for (long i = 0; i < 6; ++i) {
        const long x = 59 * i;
        const CBitmap* e = editor->bmpSliderBack;
        rows.push_back({CRect(278 + x, 82, 278 + x + w(e), 82 + h(e)), i, "slider"});
        rows.push_back(
            {CRect(272 + x, 56, 272 + x + w(editor->bmpValueBack), 56 + h(editor->bmpValueBack)), i, "edit"});
        rows.push_back({CRect(272 + x, 273, 272 + x + w(editor->bmpMinBack), 273 + h(editor->bmpMinBack)), i, "edit"});
        rows.push_back({CRect(272 + x, 14, 272 + x + w(editor->bmpMaxBack), 14 + h(editor->bmpMaxBack)), i, "edit"});
        rows.push_back(
            {CRect(272 + x, 315, 272 + x + w(editor->bmpLabelBack), 315 + h(editor->bmpLabelBack)), i, "wrap"});
    }
    // Each button's height is its bitmap's height divided by its stacked image count. That count
    // is two for the scroll and import buttons and three for randomise and the MIDI indicator.
    const CBitmap* up = editor->bmpScrollUp;
    const CBitmap* down = editor->bmpScrollDown;
    const CBitmap* rnd = editor->bmpRandomize;
    const CBitmap* imp = editor->bmpImport;
    const CBitmap* midi = editor->bmpMidiIndicator;
    rows.push_back({CRect(19, 110, 116, 409), 3333, "list"});
    rows.push_back({CRect(132, 110, 244, 406), 3334, "list"});
    rows.push_back({CRect(249, 106, 249 + w(up), 106 + h(up) / 2), 33335, "kick"});
    rows.push_back({CRect(249, 395, 249 + w(down), 395 + h(down) / 2), 33336, "kick"});
    rows.push_back({CRect(249, 121, 263, 395), 33337, "slider"});
    rows.push_back({CRect(276, 376, 621, 409), 33333, "wrap"});
    rows.push_back({CRect(204, 44, 204 + w(rnd), 44 + h(rnd) / 3), 33338, "random"});
    rows.push_back({CRect(0, 4, w(imp), 4 + h(imp) / 2), 33339, "kick"});
    rows.push_back({CRect(13, 5, 138, 81), 33342, "about"});
    rows.push_back({CRect(141, 44, 141 + w(midi), 44 + h(midi) / 3), 33334, "midi"});

    // The count is checked first, so a frame with extra views cannot index past the end of rows.
    ASSERT_EQ(frame->getNbViews(), static_cast<long>(rows.size()));
    for (long k = 0; k < frame->getNbViews(); ++k) {
        CView* view = frame->getView(k);
        // Every view must be a control, because the tag and listener checks below need a CControl.
        CControl* control = view->asControl();
        ASSERT_NE(control, nullptr) << k;
        EXPECT_EQ(view->getViewSize(), rows[k].rect) << "control " << k;
        EXPECT_EQ(control->getTag(), rows[k].tag) << "control " << k;
        EXPECT_EQ(control->getListener(), static_cast<CControlListener*>(editor)) << k;
        EXPECT_TRUE(isKind(view, rows[k].kind)) << "control " << k << " is not a " << rows[k].kind;
    }
    // Slider handles: user sliders travel from 90 to h129 - h131 + 80, the scrollbar from 121 to 395 - h145.
    EXPECT_EQ(editor->sliders[2]->geometry().range, h(editor->bmpSliderBack) - h(editor->bmpHandle) + 80 - 90);
    // range is the handle's travel in pixels. The interaction tests turn it into value steps: one
    // pixel of drag changes the value by 1 / range.
    EXPECT_EQ(editor->presetScrollbar->geometry().range, 395 - h(editor->bmpScrollHandle) - 121);
    EXPECT_TRUE(editor->presetScrollbar->jumpToEnd);
    // The scrollbar has value 0 at the top, so offset 0 puts the thumb at the top. User sliders
    // have value 0 at the bottom, which is why rowOf in the interaction tests places value 1 at
    // the top.
    EXPECT_TRUE(editor->presetScrollbar->geometry().zeroAtTop);
    EXPECT_FALSE(editor->sliders[0]->geometry().zeroAtTop);
    EXPECT_TRUE(editor->sliders[0]->getTransparency());
    EXPECT_FALSE(editor->presetScrollbar->getTransparency());
    // The about box opens centred in the window, 30 pixels to the right; its link lies inside the picture.
    const CBitmap* about = editor->bmpAbout;
    // Integer division rounds an odd leftover down. For example, a 300-pixel-wide picture gives
    // left = (640 - 300) / 2 + 30 = 200, and the link then runs from 213 to 418. The link is
    // offset from the box's display origin, as QelSplashScreenAddress checks with origin 100,100.
    const long left = (640 - w(about)) / 2 + 30;
    const long top = (420 - h(about)) / 2;
    EXPECT_EQ(editor->aboutBox->linkRect, CRect(left + 13, top + 76, left + 218, top + 89));
    EXPECT_STREQ(editor->aboutBox->getURL(), kQelMakerWebPage);
}

TEST_F(EditorTest, StateAfterOpenForProgramZero) {
    ASSERT_EQ(effect->getProgram(), 0);
    openWindow();
    const ourSettingsRecord& r = *effect->currentSettings;
    // There are 21 categories but 23 visible rows, so the category list never needs scrolling.
    ASSERT_EQ(editor->categoryList->itemCount, 21);
    for (long k = 0; k < 21; ++k) EXPECT_STREQ(editor->categoryList->itemText(k), effect->presetCategories[k].name);
    EXPECT_STREQ(editor->categoryList->itemText(0), "Assorted FX");
    EXPECT_STREQ(editor->categoryList->itemText(20), "Vibrato");
    EXPECT_EQ(editor->categoryList->selection, 0);
    EXPECT_EQ(editor->categoryList->visibleCount, 23);

    const long count = effect->presetCategories[0].presetCount;
    ASSERT_EQ(editor->presetList->itemCount, count);
    EXPECT_EQ(editor->presetList->selection, 0);
    EXPECT_EQ(editor->presetList->scrollOffset, 0);
    for (long k = 0; k < count; ++k) {
        // The buffer is zero-filled and sized well past any program name. Each row k of the first
        // category is checked against the effect's indexed name for k.
        char name[256] = {};
        effect->getProgramNameIndexed(0, static_cast<std::int32_t>(k), name);
        EXPECT_STREQ(editor->presetList->itemText(k), name);
    }
    // The scrollbar is active only when the category holds more presets than the list shows.
    EXPECT_EQ(editor->presetScrollbar->isActive(), count > editor->presetList->visibleCount);
    EXPECT_EQ(editor->presetScrollbar->getValue(), 0.0f);

    for (long i = 0; i < 6; ++i) {
        const bool inUse = effect->IsSliderActive(i);
        EXPECT_EQ(editor->sliders[i]->isActive(), inUse) << i;
        EXPECT_EQ(editor->valueFields[i]->isActive(), inUse) << i;
        EXPECT_EQ(editor->minFields[i]->isActive(), inUse) << i;
        EXPECT_EQ(editor->maxFields[i]->isActive(), inUse) << i;
        EXPECT_EQ(editor->labelFields[i]->isActive(), inUse) << i;
        EXPECT_EQ(editor->sliders[i]->getValue(), effect->getParameter(static_cast<std::int32_t>(i))) << i;
        EXPECT_EQ(editor->sliders[i]->getHandle(), editor->bmpHandle);
        // Fields of a slider that is not in use show a single blank, not an empty string. Fields
        // of a slider in use show exactly what slidervalue2string makes of the stored number.
        char text[256];
        slidervalue2string(r.sliderValue[i], text);
        EXPECT_EQ(textOf(editor->valueFields[i]), inUse ? std::string(text) : " ") << i;
        slidervalue2string(r.sliderMin[i], text);
        EXPECT_EQ(textOf(editor->minFields[i]), inUse ? std::string(text) : " ") << i;
        slidervalue2string(r.sliderMax[i], text);
        EXPECT_EQ(textOf(editor->maxFields[i]), inUse ? std::string(text) : " ") << i;
        EXPECT_EQ(textOf(editor->labelFields[i]), inUse ? std::string(r.sliderLabel[i]) : " ") << i;
    }
    EXPECT_EQ(textOf(editor->descriptionField), std::string(r.description));
    EXPECT_EQ(editor->midiIndicator->getValue(), 0.0f);
    EXPECT_EQ(editor->aboutBox->getValue(), 0.0f);
    // After open nothing has the focus, so the category list uses the plain selection colour. The
    // focused colour, 173,207,245, only appears once a list takes the focus.
    EXPECT_EQ(editor->focusedControl, nullptr);
    EXPECT_EQ(editor->categoryList->getSelectionBackColor(), (CColor{207, 225, 246, 255}));
    EXPECT_FALSE(effect->IsLearning());
}

TEST_F(EditorTest, FixtureProgramShowsItsNumbersInTheSliderFormat) {
    openWindow();
    useFixtureProgram();
    struct Row {
        long slider;
        const char* value;
        const char* min;
        const char* max;
        const char* label;
    };
    // The texts keep four significant digits: 100.0, 25.00, 5.000, 0.500 and -12.50. The inactive
    // sliders 4 and 5 show blanks.
    const Row rows[] = {
        {0, "25.00", "0.000", "100.0", "Depth %"},
        {1, "-12.50", "-50.00", "50.00", "Pan"},
        {2, "5.000", "2.000", "8.000", "Rate Hz"},
        {3, "0.500", "0.000", "1.000", "Level"},
        {4, " ", " ", " ", " "},
        {5, " ", " ", " ", " "},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(textOf(editor->valueFields[row.slider]), row.value) << row.slider;
        EXPECT_EQ(textOf(editor->minFields[row.slider]), row.min) << row.slider;
        EXPECT_EQ(textOf(editor->maxFields[row.slider]), row.max) << row.slider;
        EXPECT_EQ(textOf(editor->labelFields[row.slider]), row.label) << row.slider;
        EXPECT_EQ(editor->sliders[row.slider]->isActive(), row.slider < 4);
    }
    EXPECT_FLOAT_EQ(editor->sliders[0]->getValue(), 0.25f);
    // The slider position is (value - min) / (max - min). For slider 1 that is (-12.5 + 50) / 100
    // = 0.375, and for slider 0 it is 25 / 100 = 0.25.
    EXPECT_FLOAT_EQ(editor->sliders[1]->getValue(), 0.375f);
    EXPECT_EQ(textOf(editor->descriptionField), "A fixture program of the editor tests.");
    // "Chorus" (row 1) holds the program: its rows are listed and row 3 is selected.
    EXPECT_EQ(editor->categoryList->selection, 1);
    EXPECT_EQ(editor->presetList->selection, kFixtureProgram - effect->presetCategories[1].firstPreset);

    // A parameter change of an inactive slider changes nothing on screen.
    effect->setParameter(4, 0.7f);
    // From the test's own thread the change shows at once, with no idle. The EditorThreads cases
    // show that other threads wait for idle.
    EXPECT_EQ(textOf(editor->valueFields[4]), " ");
    // A parameter change of an active slider moves the slider and rewrites its value.
    effect->setParameter(0, 0.5f);
    EXPECT_FLOAT_EQ(editor->sliders[0]->getValue(), 0.5f);
    EXPECT_EQ(textOf(editor->valueFields[0]), "50.00");
}

TEST_F(EditorTest, ClicksOnCategoryAndPresetRows) {
    openWindow();
    QelListBox* categories = editor->categoryList;
    QelListBox* presets = editor->presetList;
    // Row k of the category list lies at 110 + 13 k.
    click(CPoint(40, 110 + 13 * 2 + 5));
    // The click at y 141 lies in row 2, which spans 136 to 148. It selects that category, refills
    // the preset list and takes the focus, without switching the program.
    EXPECT_EQ(categories->selection, 2);
    EXPECT_EQ(editor->focusedControl, categories);
    EXPECT_EQ(presets->itemCount, effect->presetCategories[2].presetCount);
    EXPECT_EQ(presets->selection, -1);  // "Delay" does not hold the current program
    EXPECT_EQ(effect->getProgram(), 0);
    EXPECT_EQ(categories->getSelectionBackColor(), (CColor{173, 207, 245, 255}));

    // A preset row switches the program.
    click(CPoint(150, 110 + 13 * 4 + 3));
    const long first = effect->presetCategories[2].firstPreset;
    EXPECT_EQ(presets->selection, 4);
    EXPECT_EQ(effect->getProgram(), first + 4);
    EXPECT_EQ(editor->focusedControl, presets);
    // The focus colour moves with the focus: the category list falls back to the plain colour as
    // the preset list takes it.
    EXPECT_EQ(categories->getSelectionBackColor(), (CColor{207, 225, 246, 255}));
    EXPECT_EQ(presets->getSelectionBackColor(), (CColor{173, 207, 245, 255}));

    // Back to the category that holds the program: its row is selected again.
    click(CPoint(40, 110 + 13 * 0 + 5));
    // Category 0 does not hold the current program, so its preset list has no selection.
    EXPECT_EQ(presets->selection, -1);
    click(CPoint(40, 110 + 13 * 2 + 5));
    EXPECT_EQ(presets->selection, 4);

    // A click below the last row keeps the selection and selects the same program again.
    click(CPoint(40, 110 + 13 * 21 + 5));
    // y 388 is row 21, one past the last of the 21 categories but still inside the list, so the
    // selection stays on row 2.
    EXPECT_EQ(categories->selection, 2);
    click(CPoint(40, 110 + 13 * 8 + 5));  // "FM": fewer rows than the list shows
    const long fm = effect->presetCategories[8].firstPreset;
    ASSERT_LT(presets->itemCount, 10);
    click(CPoint(150, 110 + 13 * 2 + 3));
    EXPECT_EQ(effect->getProgram(), fm + 2);
    // Row 10 lies past the last of FM's fewer than ten rows. Neither the selection nor the program
    // moves.
    click(CPoint(150, 110 + 13 * 10 + 3));
    EXPECT_EQ(presets->selection, 2);
    EXPECT_EQ(effect->getProgram(), fm + 2);
}

TEST_F(EditorTest, KeyboardMovesTheFocusAndTheSelections) {
    // VstKeyCode is written as character, virtual key, modifier. The virtual codes carry the
    // test's own names for them.
    VstKeyCode tab{0, 2, 0}, left{0, 11, 0}, up{0, 12, 0}, right{0, 13, 0}, down{0, 14, 0}, other{'a', 0, 0};
    // Window closed: no key is handled.
    EXPECT_FALSE(editor->onKeyDown(tab));
    // Before openWindow there is no frame, and both key calls report the key as not handled.
    EXPECT_FALSE(editor->onKeyUp(tab));
    openWindow();
    QelListBox* categories = editor->categoryList;
    QelListBox* presets = editor->presetList;
    const CColor focused{173, 207, 245, 255};
    const CColor plain{207, 225, 246, 255};

    // Each step gives a key and the expected state after it: whether it was handled, which control
    // has the focus, both list selections and the current program. The steps run in order, each
    // from the state the previous one left.
    struct Step {
        VstKeyCode* key;
        bool handled;
        CControl* focus;
        long categoryRow;
        long presetRow;
        long program;
    };
    const long delay = effect->presetCategories[2].firstPreset;
    const Step steps[] = {
        {&down, false, nullptr, 0, 0, 0},   // no list has the focus
        {&other, false, nullptr, 0, 0, 0},  // not a navigation key
        {&tab, true, categories, 0, 0, 0},
        {&up, true, categories, 0, 0, 0},     // first row: nothing moves, still handled
        {&left, false, categories, 0, 0, 0},  // left only from the preset list
        {&down, true, categories, 1, -1, 0},  // refills the preset list, the program stays
        {&down, true, categories, 2, -1, 0},
        {&right, true, presets, 2, 0, delay},  // no selected row: row 0 is selected and played
        {&down, true, presets, 2, 1, delay + 1},
        {&right, false, presets, 2, 1, delay + 1},
        {&left, true, categories, 2, 1, delay + 1},
        {&tab, true, presets, 2, 1, delay + 1},
        {&up, true, presets, 2, 0, delay},
        {&up, true, presets, 2, 0, delay},  // first row: nothing happens
        {&tab, true, categories, 2, 0, delay},
    };
    int k = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(editor->onKeyDown(*s.key), s.handled) << "step " << k;
        // Key-up is never reported as handled, whatever the key.
        EXPECT_FALSE(editor->onKeyUp(*s.key));
        EXPECT_EQ(editor->focusedControl, s.focus) << "step " << k;
        EXPECT_EQ(categories->selection, s.categoryRow) << "step " << k;
        EXPECT_EQ(presets->selection, s.presetRow) << "step " << k;
        EXPECT_EQ(effect->getProgram(), s.program) << "step " << k;
        EXPECT_EQ(categories->getSelectionBackColor(), s.focus == categories ? focused : plain) << "step " << k;
        EXPECT_EQ(presets->getSelectionBackColor(), s.focus == presets ? focused : plain) << "step " << k;
        ++k;
    }
    // The last row of the preset list: down does nothing more.
    editor->SetFocusedItem(presets);
    // Whatever setItem does to the program is captured in last. Down on the last row must then be
    // handled yet leave that program alone.
    presets->setItem(presets->itemCount - 1);
    const long last = effect->getProgram();
    EXPECT_TRUE(editor->onKeyDown(down));
    EXPECT_EQ(effect->getProgram(), last);
    // A click on a slider takes the focus from the lists.
    clickControl(editor->sliders[0]);
    // Once a slider has the focus, neither list is highlighted and the arrow keys go unhandled.
    EXPECT_EQ(categories->getSelectionBackColor(), plain);
    EXPECT_EQ(presets->getSelectionBackColor(), plain);
    EXPECT_FALSE(editor->onKeyDown(up));
}

TEST_F(EditorTest, TypedValuesAreClampedContractedAndSent) {
    openWindow();
    useFixtureProgram();
    QelTextEdit* value = editor->valueFields[0];  // 0 .. 100, linear
    struct Case {
        const char* typed;
        const char* shown;
        float parameter;
        bool automated;
    };
    // The cases run in order on the same field. The rejected entries rely on the 40 that the third
    // case stored, and each must leave both the text and the parameter at 40.
    const Case cases[] = {
        {"250", "100.0", 1.0f, true},                                     // pulled to the maximum
        {"-3", "0.000", 0.0f, true},                                      // pulled to the minimum
        {"  40 Hz", "40.00", 0.4f, true},                                 // white space first, a unit after
        {"", "40.00", 0.4f, false},                                       // no number: the model's value again
        {"x12", "40.00", 0.4f, false},    {"nan", "40.00", 0.4f, false},  // not a number
        {"inf", "40.00", 0.4f, false},                                    // not finite: changes nothing
        {"-1e99", "40.00", 0.4f, false},                                  // overflows to an infinity: changes nothing
    };
    for (const Case& c : cases) {
        typeInto(editor, frame, value, c.typed);
        EXPECT_EQ(textOf(value), c.shown) << c.typed;
        EXPECT_FLOAT_EQ(effect->getParameter(0), c.parameter) << c.typed;
        bool automated = false;
        // takeGestures also empties the record, so each case sees only the calls its own edit
        // made.
        for (const HostCall& call : takeGestures()) automated |= call.opcode == audioMasterAutomate && call.index == 0;
        EXPECT_EQ(automated, c.automated) << c.typed;
    }
}

TEST_F(EditorTest, TypedRangesGoThroughTheEffect) {
    openWindow();
    useFixtureProgram();
    QelTextEdit* min = editor->minFields[0];
    QelTextEdit* max = editor->maxFields[0];
    typeInto(editor, frame, max, "50");  // below the value 25? no: the value stays 25
    EXPECT_EQ(textOf(max), "50.00");
    EXPECT_FLOAT_EQ(effect->currentSettings->sliderMax[0], 50.0f);
    // The value stays 25 while the range becomes 0 to 50, so the slider moves to 25 / 50 = 0.5.
    EXPECT_FLOAT_EQ(editor->sliders[0]->getValue(), 0.5f);
    EXPECT_EQ(textOf(editor->valueFields[0]), "25.00");

    typeInto(editor, frame, min, "60");  // above the maximum: refused, the old value shows again
    EXPECT_EQ(textOf(min), "0.000");
    EXPECT_FLOAT_EQ(effect->currentSettings->sliderMin[0], 0.0f);

    typeInto(editor, frame, min, "30");  // above the value: the value follows
    // A minimum of 30 above the value 25 raises the value to 30. That is the bottom of 30 to 50,
    // so the slider position becomes 0.
    EXPECT_EQ(textOf(min), "30.00");
    EXPECT_EQ(textOf(editor->valueFields[0]), "30.00");
    EXPECT_FLOAT_EQ(editor->sliders[0]->getValue(), 0.0f);

    typeInto(editor, frame, max, "inf");  // not finite: nothing changes
    EXPECT_EQ(textOf(max), "50.00");
    EXPECT_FLOAT_EQ(effect->currentSettings->sliderMax[0], 50.0f);
    typeInto(editor, frame, min, "-inf");
    EXPECT_EQ(textOf(min), "30.00");
}

TEST_F(EditorTest, LabelAndDescriptionEditsAreCutAndStored) {
    openWindow();
    useFixtureProgram();
    const std::string label40 = "Forty characters of a slider label, long";
    ASSERT_EQ(label40.size(), 40u);
    typeInto(editor, frame, editor->labelFields[1], label40);
    // Labels are stored and shown cut to their first 31 characters.
    EXPECT_EQ(std::string(effect->currentSettings->sliderLabel[1]), label40.substr(0, 31));
    EXPECT_EQ(textOf(editor->labelFields[1]), label40.substr(0, 31));

    const std::string longText(200, 'd');
    typeInto(editor, frame, editor->descriptionField, longText);
    // Descriptions are cut to 157 characters, both in the settings and in the field.
    EXPECT_EQ(std::string(effect->currentSettings->description), longText.substr(0, 157));
    EXPECT_EQ(textOf(editor->descriptionField), longText.substr(0, 157));

    typeInto(editor, frame, editor->descriptionField, "Short words wrap.");
    // The shorter text replaces the stored one completely, with no tail left over from the
    // 200-character text.
    EXPECT_STREQ(effect->currentSettings->description, "Short words wrap.");
}

TEST_F(EditorTest, HostRenamingAProgramRenamesItsRowOnly) {
    openWindow();
    useFixtureProgram();  // "Chorus" is shown
    char name[] = "Renamed";
    effect->setProgramName(name);  // the current program, 25: row 3
    EXPECT_STREQ(editor->presetList->itemText(3), "Renamed");
    char other[] = "Elsewhere";
    // Program 2 belongs to another category, so no row of the shown list may take its name.
    editor->updateProgramName(2, other);  // "Assorted FX": no row of this list
    for (long k = 0; k < editor->presetList->itemCount; ++k) EXPECT_STRNE(editor->presetList->itemText(k), "Elsewhere");
}

TEST_F(EditorTest, CloseClearsEveryControlAndReopenBuildsThemAgain) {
    openWindow();
    // Learning is started on the effect directly, to check that closing the editor ends it.
    effect->ParamMidiSelect(2);
    ASSERT_TRUE(effect->IsLearning());
    editor->close();
    EXPECT_FALSE(effect->IsLearning());
    EXPECT_EQ(editor->getFrame(), nullptr);
    EXPECT_EQ(editor->categoryList, nullptr);
    EXPECT_EQ(editor->presetList, nullptr);
    EXPECT_EQ(editor->aboutBox, nullptr);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(editor->sliders[i], nullptr);
        EXPECT_EQ(editor->valueFields[i], nullptr);
        EXPECT_EQ(editor->labelFields[i], nullptr);
    }
    EXPECT_EQ(editor->bmpBackground, nullptr);
    // Notifications with the window closed do nothing.
    effect->setParameter(0, 0.3f);
    // With the window closed every control pointer is null. These notifications must return
    // without drawing anything.
    editor->updateNewProgram();
    editor->idle();

    effect->ParamMidiSelect(1);
    openWindow();
    EXPECT_FALSE(effect->IsLearning());  // opening ends learn mode too
    EXPECT_NE(editor->sliders[5], nullptr);
    EXPECT_NE(editor->bmpBackground, nullptr);
    // 40 views are the 6 × 5 column controls plus the 10 others listed in the layout test.
    EXPECT_EQ(frame->getNbViews(), 40);
}

TEST(EditorLifetime, DestroyingTheEffectWithTheWindowOpenClosesIt) {
    // The sanitizer build's leak check sees anything the window left behind.
    auto host = std::make_unique<PluginHost>(&inProcessEntry, plainHost());
    QelEditor* editor = static_cast<QelEditor*>(host->object<AQel>()->getEditor());
    // The window opens with no parent, as every window in these tests does. Nothing closes it
    // before the host is destroyed.
    ASSERT_TRUE(editor->open(nullptr));
    editor->idle();
    ASSERT_NE(editor->getFrame(), nullptr);
    host.reset();  // effClose deletes the effect, which deletes the editor
}

}  // namespace
}  // namespace qeltest

namespace qeltest {
namespace {

// A host that names itself gets fields that edit on a double click, and they keep that style after an edit.
TEST(EditorTextStyle, NamedHostFieldsEditOnDoubleClickAndKeepTheStyle) {
    PluginHost host(&inProcessEntry);  // product "qeltest"
    AQel* effect = host.object<AQel>();
    QelEditor* editor = static_cast<QelEditor*>(effect->getEditor());
    // The style is compared only as a number. The same value must reach every text field.
    ASSERT_EQ(editor->textEditStyle, 0x2000);
    ASSERT_TRUE(editor->open(nullptr));
    CFrame* frame = editor->getFrame();
    editor->idle();
    QelTextEditWrap* field = editor->descriptionField;
    EXPECT_EQ(field->getStyle(), 0x2000);
    EXPECT_EQ(editor->minFields[0]->getStyle(), 0x2000);

    const CRect& r = field->getViewSize();
    const CPoint where((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ScriptedPointer pointer({{where, kLButton}, {where, 0}});
    frame->setPointerSource(&pointer);
    frame->onMouseDown(where, kLButton);  // a single click does not edit
    EXPECT_FALSE(field->isEditing());
    field->setStyle(0);  // whatever style editing leaves behind
    // The double click is what starts editing under this style.
    frame->onMouseDown(where, kLButton | kDoubleClick);
    frame->setPointerSource(nullptr);
    ASSERT_TRUE(field->isEditing());
    VstKeyCode enter{0, kVirtReturn, 0};
    EXPECT_TRUE(editor->onKeyDown(enter));
    EXPECT_FALSE(field->isEditing());
    // Committing the edit sets the editor's style again, even though the field held 0 during the
    // edit.
    EXPECT_EQ(field->getStyle(), 0x2000);
    // The window is closed explicitly before the local host goes out of scope.
    editor->close();
}

}  // namespace
}  // namespace qeltest

namespace qeltest {
namespace {

std::vector<std::string> alertArguments;
// Copies every argument up to the null that ends argv and returns 0. Showing no alert keeps the
// test headless.
int recordAlert(const char* const argv[]) {
    for (const char* const* a = argv; *a; ++a) alertArguments.emplace_back(*a);
    return 0;
}

TEST_F(EditorTest, MemoryWarningTellsTheUserWithTheProductsWords) {
    alertArguments.clear();
    // The alert spawner is replaced only around this one call, and nullptr puts the default back.
    SetCautionAlertSpawner(&recordAlert);
    editor->NotEnoughMemoryWarning();
    SetCautionAlertSpawner(nullptr);
    const std::string expected =
        "Not enough available memory to load Qelvane!\n\nYou need more memory available to load the Qelvane "
        "plugin.  Try quitting another running app or installing more physical RAM.";
    bool found = false;
    // The message must appear as one whole argument. Its position among the arguments is not
    // checked.
    for (const std::string& a : alertArguments) found |= a == expected;
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace qeltest
