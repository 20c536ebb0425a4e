/*
 * Implements the plug-in editor: it builds every control from a set of pictures, writes user edits
 * to the effect, and shows the effect's state back on screen. valueChanged and processDisplayText
 * carry changes from the view to the model; updateDisplayText, showParameter and showNewProgram
 * carry them from the model to the view. The effect can report changes from other threads. Such
 * reports are only recorded in atomic pending fields, and idle, running on the UI thread, applies
 * them through applyPendingChanges. Control pointers are valid only between open and closeWindow,
 * so every path checks that the window is open or that the pointer is not null before using it.
 */
#include "editor/QelEditor.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/AQel.h"
#include "core/SliderAccess.h"
#include "editor/QelButtons.h"
#include "editor/QelListBox.h"
#include "editor/QelTextEdit.h"
#include "editor/QelVerticalSliderLearnable.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/os/CautionAlert.h"

namespace {

constexpr CColor kValueTextColor{255, 255, 195, 255};
constexpr CColor kFieldBackColor{50, 68, 95, 255};
constexpr CColor kWhite{255, 255, 255, 255};
constexpr CColor kBlack{0, 0, 0, 255};
constexpr CColor kListBackColor{238, 238, 238, 255};
constexpr CColor kSelectionColor{207, 225, 246, 255};
constexpr CColor kFocusedSelectionColor{173, 207, 245, 255};

constexpr long kFallbackWidth = 640;
constexpr long kFallbackHeight = 420;
constexpr long kSliderStride = 59;
// A label is cut to kLabelMax characters before being stored, so it always fits its field together
// with its NUL.
constexpr long kLabelMax = kSliderLabelSize - 1;        // 31 characters and a NUL
constexpr long kDescriptionMax = kDescriptionSize - 3;  // 157 characters and a NUL

// Which field of the editor holds which picture, in the order the pictures are loaded.
struct ImageSlot {
    // A pointer to a member: loadImages and releaseImages walk this table, so adding a picture
    // needs one entry here and no new code.
    CBitmap* QelEditor::*field;
    long resource;
};
constexpr ImageSlot kImages[] = {
    {&QelEditor::bmpSliderBack, 129},  {&QelEditor::bmpSliderBackOff, 130}, {&QelEditor::bmpHandle, 131},
    {&QelEditor::bmpHandleLearn, 132}, {&QelEditor::bmpValueBack, 133},     {&QelEditor::bmpValueOff, 134},
    {&QelEditor::bmpMinBack, 135},     {&QelEditor::bmpMinOff, 136},        {&QelEditor::bmpMaxBack, 137},
    {&QelEditor::bmpMaxOff, 138},      {&QelEditor::bmpLabelBack, 139},     {&QelEditor::bmpLabelOff, 140},
    {&QelEditor::bmpRandomize, 142},   {&QelEditor::bmpMidiIndicator, 141}, {&QelEditor::bmpImport, 150},
    {&QelEditor::bmpScrollUp, 143},    {&QelEditor::bmpScrollDown, 144},    {&QelEditor::bmpScrollHandle, 145},
    {&QelEditor::bmpAbout, 146},       {&QelEditor::bmpBackground, 128},
};

// A picture that failed to load counts as zero pixels, so layout arithmetic still runs and yields
// empty rectangles.
long widthOf(const CBitmap* bitmap) { return bitmap ? bitmap->getWidth() : 0; }
long heightOf(const CBitmap* bitmap) { return bitmap ? bitmap->getHeight() : 0; }

// Reads one number as the standard formatted input "%f" does; only a finite number counts.
bool readNumber(const char* text, float* number) {
    float value = 0.0f;
    // Text such as "abc", "inf" or "nan" is rejected, and the caller leaves the stored value
    // unchanged. Leading text is read as far as it parses, so "3.5x" gives 3.5.
    if (std::sscanf(text, "%f", &value) != 1 || !std::isfinite(value)) return false;
    *number = value;
    return true;
}

}  // namespace

void slidervalue2string(float value, char* text) {
    if (!text) return;
    // Precision shrinks as the size grows: 5 gives "5.000", 42.5 gives "42.50", 150 gives "150.0",
    // and -3.25 goes by its magnitude and gives "-3.250".
    const float a = std::fabs(value);
    const char* format = "%.1f";  // also for a value that is not a number
    if (a < 10.0f)
        format = "%.3f";
    else if (a < 100.0f)
        format = "%.2f";
    std::snprintf(text, QelEditor::kTextSize, format, static_cast<double>(value));
}

// --- Construction and the window ---

QelEditor::QelEditor(AudioEffect* effect) : AEffGUIEditor(effect), plugin(static_cast<AQel*>(effect)) {
    sliders = new QelVerticalSliderLearnable*[kSliders];
    valueFields = new QelTextEdit*[kSliders];
    minFields = new QelTextEdit*[kSliders];
    maxFields = new QelTextEdit*[kSliders];
    labelFields = new QelTextEditWrap*[kSliders];
    InitializeControlsPointers();

    // The window takes the background picture's size. Only its header is read: a host that merely loads the
    // plug-in (to scan it, or to render) never pays for decoding pictures it will not show.
    long width = 0;
    long height = 0;
    CBitmap::resourceSize(128, width, height);
    rect.top = 0;
    rect.left = 0;
    // A size below 1 in either direction falls back to 640 by 420, so the host never receives an
    // empty window rectangle.
    rect.right = static_cast<std::int16_t>(width < 1 ? kFallbackWidth : width);
    rect.bottom = static_cast<std::int16_t>(height < 1 ? kFallbackHeight : height);
    SetFocusedItem(nullptr);
}

QelEditor::~QelEditor() {
    // The effect is being destroyed around us: tear the window down without calling into it.
    if (frame) closeWindow(false);
    delete[] sliders;
    delete[] valueFields;
    delete[] minFields;
    delete[] maxFields;
    delete[] labelFields;
}

void QelEditor::InitializeControlsPointers() {
    // Each pointer is reset to null, because the checks elsewhere treat null as meaning the
    // control is not there.
    for (int i = 0; i < kSliders; ++i) {
        sliders[i] = nullptr;
        valueFields[i] = nullptr;
        minFields[i] = nullptr;
        maxFields[i] = nullptr;
        labelFields[i] = nullptr;
    }
    categoryList = nullptr;
    presetList = nullptr;
    scrollUpButton = nullptr;
    scrollDownButton = nullptr;
    presetScrollbar = nullptr;
    randomizeButton = nullptr;
    importButton = nullptr;
    descriptionField = nullptr;
    midiIndicator = nullptr;
    aboutBox = nullptr;
}

bool QelEditor::getRect(ERect** out) {
    *out = &rect;
    return true;
}

ourSettingsRecord* QelEditor::currentRecord() const {
    // A program switch on another thread replaces the pointer; it is published with release order.
    return std::atomic_ref<ourSettingsRecord*>(plugin->currentSettings).load(std::memory_order_acquire);
}

long QelEditor::categoryOf(long program) const {
    for (long c = 0; c < kNumCategories; ++c) {
        const PresetCategory& row = plugin->presetCategories[c];
        // A category covers programs from firstPreset up to firstPreset + presetCount - 1: first
        // 10 and count 5 covers 10 to 14. A program in no category gives -1.
        if (program >= row.firstPreset && program < row.firstPreset + row.presetCount) return c;
    }
    return -1;
}

bool QelEditor::isWindowOpen() const { return frame != nullptr && frame->isOpen(); }

// uiThread is whichever thread last called open or idle, so this is true only on the thread the
// host uses for the window.
bool QelEditor::onUiThread() const { return std::this_thread::get_id() == uiThread.load(); }

void QelEditor::NotEnoughMemoryWarning() {
    ShowCautionAlert("Not enough available memory to load Qelvane!",
                     "You need more memory available to load the Qelvane plugin.  Try quitting another running app "
                     "or installing more physical RAM.");
}

void QelEditor::loadImages() {
    for (const ImageSlot& slot : kImages) {
        // A picture that is already loaded is kept, so reopening never loads it a second time.
        if (!(this->*slot.field)) this->*slot.field = new CBitmap(slot.resource);
    }
}

void QelEditor::releaseImages() {
    for (const ImageSlot& slot : kImages) {
        // forget releases the editor's reference, and the field is cleared so that loadImages
        // reloads the picture on the next open.
        if (this->*slot.field) (this->*slot.field)->forget();
        this->*slot.field = nullptr;
    }
}

bool QelEditor::open(void* window) {
    // Recorded first, so calls made back into the editor while the controls are built count as
    // UI-thread calls and are shown at once rather than queued.
    uiThread.store(std::this_thread::get_id());
    if (frame) closeWindow(true);  // a host that opens twice gets one window
    AEffGUIEditor::open(window);
    // Everything recorded before now is shown by the fresh controls.
    pendingParameters.store(0);
    pendingProgram.store(kNoProgram);
    pendingNames.store(false);

    loadImages();
    const long width = widthOf(bmpBackground);
    const long height = heightOf(bmpBackground);
    // A zero-sized background is taken as a failed load. The user is warned, but the window is
    // still built.
    if (width == 0 || height == 0) NotEnoughMemoryWarning();

    frame = new CFrame(CRect(0, 0, width, height), window, this);
    frame->setBackground(bmpBackground);
    plugin->SetLearning(false);
    buildControls();
    SetFocusedItem(nullptr);
    return true;
}

void QelEditor::buildControls() {
    CPoint origin(0, 0);
    for (long i = 0; i < kSliders; ++i) {
        // Slider columns are 59 pixels apart: slider 2 starts 118 pixels to the right of slider 0.
        const long x = kSliderStride * i;
        const bool inUse = plugin->IsSliderActive(i);

        CRect r(278 + x, 82, 278 + x + widthOf(bmpSliderBack), 82 + heightOf(bmpSliderBack));
        auto* slider =
            new QelVerticalSliderLearnable(r, this, i, 90, heightOf(bmpSliderBack) - heightOf(bmpHandle) + 80,
                                           bmpHandle, bmpSliderBack, origin, kBottom);
        slider->setValue(plugin->getParameter(static_cast<std::int32_t>(i)));
        slider->windowBackground = bmpBackground;
        slider->setTransparency(true);
        slider->inactiveBackground = bmpSliderBackOff;
        slider->setActive(inUse);
        sliders[i] = slider;
        frame->addView(slider);

        struct FieldLook {
            long top;
            CBitmap* back;
            CBitmap* off;
            CColor text;
            QelTextEdit** slot;
            long code;
        };
        const FieldLook looks[] = {
            {56, bmpValueBack, bmpValueOff, kValueTextColor, &valueFields[i], kFieldValue},
            {273, bmpMinBack, bmpMinOff, kWhite, &minFields[i], kFieldMin},
            {14, bmpMaxBack, bmpMaxOff, kWhite, &maxFields[i], kFieldMax},
        };
        for (const FieldLook& look : looks) {
            CRect fr(272 + x, look.top, 272 + x + widthOf(look.back), look.top + heightOf(look.back));
            auto* field = new QelTextEdit(fr, this, i, look.back, nullptr, kDoubleClickStyle);
            field->setFont(kNormalFontSmall);
            field->setFontColor(look.text);
            field->setHoriAlign(kCenterText);
            field->setBackColor(kFieldBackColor);
            field->setInactiveBitmap(look.off);
            field->setActive(inUse);
            *look.slot = field;
            // Filled only after the pointer is stored, because updateDisplayText reads the field
            // through that array.
            updateDisplayText(look.code, i);
            frame->addView(field);
        }

        CRect lr(272 + x, 315, 272 + x + widthOf(bmpLabelBack), 315 + heightOf(bmpLabelBack));
        auto* label = new QelTextEditWrap(lr, this, i, 2, bmpLabelBack, nullptr, kDoubleClickStyle);
        label->setFont(kNormalFontSmaller);
        label->setFontColor(kBlack);
        label->setHoriAlign(kCenterText);
        label->setBackColor(kWhite);
        label->setInactiveBitmap(bmpLabelOff);
        label->setActive(inUse);
        labelFields[i] = label;
        updateDisplayText(kFieldLabel, i);
        frame->addView(label);
    }

    categoryList = new QelListBox(CRect(19, 110, 116, 409), this, kTagCategoryList, kNumCategories, bmpBackground);
    CPoint categoryBack(19, 110);
    categoryList->setBackOffset(categoryBack);
    categoryList->setFont(kNormalFontSmaller);
    categoryList->setFontColor(kBlack);
    categoryList->setHoriAlign(kLeftText);
    categoryList->setSelectionBackColor(kSelectionColor);
    categoryList->setItemHeight(13);
    categoryList->setTextInset(CPoint(4, 1));
    for (long k = 0; k < kNumCategories; ++k) {
        // Bounded: a category name is read no further than its 32-byte field.
        char name[kCategoryNameSize + 1] = {};
        std::memcpy(name, plugin->presetCategories[k].name, kCategoryNameSize);
        categoryList->setItemText(k, name);
    }
    // The category list opens on the effect's current category; the preset rows come later, from
    // updatePresetList.
    categoryList->setItem(plugin->GetPresetCategoryIndex());
    frame->addView(categoryList);

    presetList = new QelListBox(CRect(132, 110, 244, 406), this, kTagPresetList, 0, bmpBackground);
    CPoint presetBack(132, 110);
    presetList->setBackOffset(presetBack);
    presetList->setFont(kNormalFontSmaller);
    presetList->setFontColor(kBlack);
    presetList->setHoriAlign(kLeftText);
    presetList->setBackColor(kListBackColor);
    presetList->setSelectionBackColor(kSelectionColor);
    presetList->setItemHeight(13);
    presetList->setTextInset(CPoint(4, 1));
    frame->addView(presetList);

    // The scroll buttons' pictures hold two images, normal and pressed, so one image is half the
    // picture's height.
    const long upHeight = heightOf(bmpScrollUp) / 2;
    scrollUpButton = new QelKickButton(CRect(249, 106, 249 + widthOf(bmpScrollUp), 106 + upHeight), this, kTagScrollUp,
                                       upHeight, bmpScrollUp, origin);
    frame->addView(scrollUpButton);

    const long downHeight = heightOf(bmpScrollDown) / 2;
    scrollDownButton = new QelKickButton(CRect(249, 395, 249 + widthOf(bmpScrollDown), 395 + downHeight), this,
                                         kTagScrollDown, downHeight, bmpScrollDown, origin);
    frame->addView(scrollDownButton);

    presetScrollbar =
        new QelVerticalSliderLearnable(CRect(249, 121, 263, 395), this, kTagScrollbar, 121,
                                       395 - heightOf(bmpScrollHandle), bmpScrollHandle, nullptr, origin, kTop);
    presetScrollbar->windowBackground = bmpBackground;
    // Built before updatePresetList, so filling the list can already set the scrollbar's value and
    // whether it is active.
    presetScrollbar->jumpToEnd = true;
    frame->addView(presetScrollbar);
    updatePresetList();

    descriptionField = new QelTextEditWrap(CRect(276, 376, 621, 409), this, kTagDescription, 2, bmpBackground, nullptr,
                                           kDoubleClickStyle);
    CPoint descriptionBack(276, 376);
    descriptionField->setBackOffset(descriptionBack);
    descriptionField->setFont(kNormalFontSmaller);
    descriptionField->setFontColor(kBlack);
    descriptionField->setHoriAlign(kCenterText);
    descriptionField->setBackColor(kWhite);
    updateDisplayText(kFieldDescription, 0);
    frame->addView(descriptionField);

    // The randomise picture holds three images (idle, randomise, undo), matching the three images
    // QelRandomizeKickButton draws.
    const long randomHeight = heightOf(bmpRandomize) / 3;
    randomizeButton = new QelRandomizeKickButton(CRect(204, 44, 204 + widthOf(bmpRandomize), 44 + randomHeight), this,
                                                 kTagRandomize, randomHeight, bmpRandomize, origin);
    frame->addView(randomizeButton);

    const long importHeight = heightOf(bmpImport) / 2;
    importButton = new QelKickButton(CRect(0, 4, widthOf(bmpImport), 4 + importHeight), this, kTagImport, importHeight,
                                     bmpImport, origin);
    frame->addView(importButton);

    CRect display;
    // Centres the about picture in the window, then moves it 30 pixels to the right.
    display.left = (widthOf(bmpBackground) - widthOf(bmpAbout)) / 2 + 30;
    display.top = (heightOf(bmpBackground) - heightOf(bmpAbout)) / 2;
    display.right = display.left + widthOf(bmpAbout);
    display.bottom = display.top + heightOf(bmpAbout);
    CRect link(13, 76, 218, 89);
    aboutBox =
        new QelSplashScreen(CRect(13, 5, 138, 81), this, kTagAbout, bmpAbout, display, origin, link, kQelMakerWebPage);
    frame->addView(aboutBox);

    midiIndicator = new QelOnOffButtonSemiHidden(
        CRect(141, 44, 141 + widthOf(bmpMidiIndicator), 44 + heightOf(bmpMidiIndicator) / 3), this, kTagMidiIndicator,
        bmpMidiIndicator);
    frame->addView(midiIndicator);
}

void QelEditor::close() { closeWindow(true); }

void QelEditor::closeWindow(bool tellEffect) {
    // The control pointers are reset right after the frame is deleted, so no later call reaches a
    // control of the old window.
    delete frame;
    frame = nullptr;
    InitializeControlsPointers();
    if (tellEffect) plugin->SetLearning(false);
    releaseImages();
    AEffGUIEditor::close();
}

// --- View to model ---

void QelEditor::valueChanged(CDrawContext* /*context*/, CControl* control) {
    const long tag = control->getTag();
    // A slider and its four fields share the tag of their column, so the sender's identity decides
    // which of them changed.
    if (tag >= 0 && tag < kSliders) {
        const auto i = static_cast<std::int32_t>(tag);
        if (control == sliders[i])
            plugin->setParameterAutomated(i, control->getValue());
        else if (control == valueFields[i])
            processDisplayText(kFieldValue, i);
        else if (control == minFields[i])
            processDisplayText(kFieldMin, i);
        else if (control == maxFields[i])
            processDisplayText(kFieldMax, i);
        else if (control == labelFields[i])
            processDisplayText(kFieldLabel, i);
    } else {
        switch (tag) {
        case kTagDescription:
            processDisplayText(kFieldDescription, 0);
            break;
        case kTagCategoryList:
            updatePresetList();
            break;
        case kTagPresetList:
            // A selection of -1 means no row is chosen, and then the program stays as it is.
            if (presetList && presetList->selection != -1)
                plugin->setProgram(static_cast<std::int32_t>(getCurrentSelectedPreset()));
            break;
        case kTagScrollUp:
            if (control->getValue() > 0.5f && presetList)
                presetList->setScrollOffset(presetList->scrollOffset - 1, nullptr);
            break;
        case kTagScrollDown:
            if (control->getValue() > 0.5f && presetList)
                presetList->setScrollOffset(presetList->scrollOffset + 1, nullptr);
            break;
        case kTagScrollbar:
            if (presetList) {
                const long count = presetList->itemCount;
                const long shown = presetList->visibleCount;
                const long largest = count > shown ? count - shown : 0;
                // A scrollbar at 0.5 with 30 rows and 22 shown gives 0.5 * 8 + 0.03 = 4.03, so the
                // offset is 4. The 0.03 keeps a value that float rounding put just below a whole
                // offset from being cut down to the offset below it.
                const float offset = control->getValue() * static_cast<float>(largest) + 0.03f;
                // Passing the scrollbar as the source keeps UpdatePresetsScrollbar from writing a
                // value back into the control being dragged.
                presetList->setScrollOffset(static_cast<long>(offset), presetScrollbar);
            }
            break;
        case kTagRandomize:
            // Kick buttons also report their return to 0, so acting only above 0.5 runs each
            // action once per press.
            if (control->getValue() > 0.5f) {
                if (randomizeButton && randomizeButton->alternateMode)
                    plugin->UndoParameterChanges();
                else
                    plugin->RandomizeSliders();
            }
            break;
        case kTagImport:
            if (control->getValue() > 0.5f) plugin->LoadOldPresetFile();
            break;
        default:
            break;
        }
    }
    // The sender is redrawn whichever branch ran, including for an unknown tag.
    control->setDirty(true);
}

void QelEditor::processDisplayText(long code, long index) {
    ourSettingsRecord* record = currentRecord();
    char text[kTextSize] = {};
    float number = 0.0f;
    const bool slider = index >= 0 && index < kSliders;
    switch (code) {
    case kFieldValue:
        if (slider && valueFields[index]) {
            valueFields[index]->getText(text);
            // Text that is not a number changes nothing; the updateDisplayText at the end then
            // puts the stored value back in the field.
            if (readNumber(text, &number)) {
                const float lo = loadSliderFloat(record->sliderMin[index]);
                const float hi = loadSliderFloat(record->sliderMax[index]);
                // Clamped to the slider's range before being converted: with min 0 and max 10,
                // typing 12 stores 10.
                if (lo > number)
                    number = lo;
                else if (number > hi)
                    number = hi;
                plugin->setParameterAutomated(static_cast<std::int32_t>(index),
                                              plugin->ContractSliderValue(index, number));
            }
        }
        break;
    case kFieldMin:
        if (slider && minFields[index]) {
            minFields[index]->getText(text);
            if (readNumber(text, &number)) plugin->SetSliderMin(index, number);
        }
        break;
    case kFieldMax:
        if (slider && maxFields[index]) {
            maxFields[index]->getText(text);
            if (readNumber(text, &number)) plugin->SetSliderMax(index, number);
        }
        break;
    case kFieldLabel:
        if (slider && labelFields[index]) {
            labelFields[index]->getText(text);
            // The label is trimmed to kLabelMax characters and written back into the field, so the
            // field shows exactly what was stored.
            if (std::strlen(text) > static_cast<std::size_t>(kLabelMax)) text[kLabelMax] = '\0';
            std::memcpy(record->sliderLabel[index], text, std::strlen(text) + 1);
            labelFields[index]->setText(text);
            // The host is asked to refresh its display, since the label is shown outside this
            // editor as well.
            plugin->CautiousVstUpdateDisplay();
        }
        break;
    case kFieldDescription:
        if (descriptionField) {
            descriptionField->getText(text);
            if (std::strlen(text) > static_cast<std::size_t>(kDescriptionMax)) text[kDescriptionMax] = '\0';
            std::memcpy(record->description, text, std::strlen(text) + 1);
            descriptionField->setText(text);
        }
        break;
    default:
        break;
    }
    // Every code ends with the field being redrawn from the stored record, whether or not the
    // input was accepted.
    updateDisplayText(code, index);
}

// --- Model to view ---

void QelEditor::updateDisplayText(long code, long index) {
    if (!isWindowOpen()) return;
    char text[kTextSize] = {};
    const bool inUse = plugin->IsSliderActive(index);
    // Codes outside kFieldValue to kFieldDescription change nothing.
    if (code > kFieldDescription || code < kFieldValue) return;
    const ourSettingsRecord* record = currentRecord();
    const bool slider = index >= 0 && index < kSliders;
    switch (code) {
    case kFieldValue:
        if (slider && valueFields[index]) {
            if (inUse) {
                valueFields[index]->setValue(plugin->getParameter(static_cast<std::int32_t>(index)));
                slidervalue2string(loadSliderFloat(record->sliderValue[index]), text);
                valueFields[index]->setText(text);
            } else {
                // An unused slider's fields show a single space rather than a stale value.
                valueFields[index]->setText(" ");
            }
        }
        break;
    case kFieldMin:
    case kFieldMax: {
        QelTextEdit* field = slider ? (code == kFieldMin ? minFields[index] : maxFields[index]) : nullptr;
        if (field) {
            if (inUse) {
                slidervalue2string(
                    loadSliderFloat(code == kFieldMin ? record->sliderMin[index] : record->sliderMax[index]), text);
                field->setText(text);
            } else {
                field->setText(" ");
            }
        }
        break;
    }
    case kFieldLabel:
        if (slider && labelFields[index]) {
            if (inUse) {
                std::memcpy(text, record->sliderLabel[index], kSliderLabelSize);
                labelFields[index]->setText(text);
            } else {
                labelFields[index]->setText(" ");
            }
        }
        break;
    case kFieldDescription:
        if (descriptionField) {
            // Resets colour and face each time, so the description always comes back in black,
            // normal text.
            descriptionField->setFontColor(kBlack);
            descriptionField->setTxtFace(kNormalFace);
            std::memcpy(text, record->description, kDescriptionSize);
            descriptionField->setText(text);
        }
        break;
    default:
        break;
    }
}

void QelEditor::setParameter(std::int32_t index, float value) {
    if (index < 0 || index >= kSliders) return;
    if (!onUiThread()) {
        // One bit per slider, with slider i on bit i: changes to sliders 0 and 2 leave 0b101. The
        // release order pairs with the acquire exchange in applyPendingChanges.
        pendingParameters.fetch_or(1u << index, std::memory_order_release);
        return;
    }
    // Shown now. A change recorded by another thread stays recorded: it may have reached the effect after
    // this value did, and idle shows the effect's value, which is never older than this one.
    showParameter(index, value);
}

void QelEditor::showParameter(long index, float value) {
    if (!isWindowOpen()) return;
    // An unused slider is left as it is; showNewProgram sets its active state separately.
    if (index < 0 || index >= kSliders || !plugin->IsSliderActive(index)) return;
    if (sliders[index]) {
        sliders[index]->setValue(value);
        sliders[index]->setDirty(true);
    }
    if (valueFields[index]) updateDisplayText(kFieldValue, index);
}

void QelEditor::updateNewProgram() {
    // The caller has just switched the program on its own thread: the number is read there and handed over,
    // so that idle does not read it while that thread may switch again.
    if (!onUiThread()) {
        const long program = plugin->getProgram();
        // Parameter changes recorded before the switch belong to the old program; the refresh reads them all.
        pendingParameters.store(0, std::memory_order_relaxed);
        pendingProgram.store(program, std::memory_order_release);
        return;
    }
    // Drop what another thread recorded before reading the number: a switch recorded after this point is
    // newer and stays for idle.
    pendingProgram.store(kNoProgram);
    showNewProgram(plugin->getProgram());
}

void QelEditor::showNewProgram(long program) {
    if (!isWindowOpen()) return;
    // For every column: range, label and value are shown again, then each control is made active
    // or inactive to match the new program.
    for (long i = 0; i < kSliders; ++i) {
        updateDisplayText(kFieldMin, i);
        updateDisplayText(kFieldMax, i);
        updateDisplayText(kFieldLabel, i);
        showParameter(i, plugin->getParameter(static_cast<std::int32_t>(i)));
        const bool inUse = plugin->IsSliderActive(i);
        if (sliders[i]) sliders[i]->setActive(inUse);
        if (valueFields[i]) valueFields[i]->setActive(inUse);
        if (minFields[i]) minFields[i]->setActive(inUse);
        if (maxFields[i]) maxFields[i]->setActive(inUse);
        if (labelFields[i]) labelFields[i]->setActive(inUse);
    }
    updateDisplayText(kFieldDescription, 0);
    if (categoryList) {
        const long old = categoryList->selection;
        const long c = categoryOf(program);
        categoryList->setItem(c);
        if (presetList) {
            // Same category with rows already present: only the selected row moves, for example
            // program 12 in a category starting at 10 selects row 2. Otherwise the rows are
            // rebuilt.
            if (old == c && presetList->itemCount > 0) {
                if (c != -1) presetList->setItem(program - plugin->presetCategories[c].firstPreset);
            } else {
                fillPresetList(program);
            }
        }
    }
}

void QelEditor::applyPendingChanges() {
    // Names first, then the program, then parameters, so that values newer than a recorded program
    // switch are shown last.
    if (pendingNames.exchange(false, std::memory_order_acquire)) refreshPresetNames();
    const long program = pendingProgram.exchange(kNoProgram, std::memory_order_acquire);
    if (program != kNoProgram) showNewProgram(program);
    // The effect's value now, which is never older than the one that was announced.
    std::uint32_t bits = pendingParameters.exchange(0, std::memory_order_acquire);
    // Stops at the highest set bit: 0b101 refreshes sliders 0 and 2 and then ends.
    for (long i = 0; bits != 0; ++i, bits >>= 1) {
        if (bits & 1u) showParameter(i, plugin->getParameter(static_cast<std::int32_t>(i)));
    }
}

void QelEditor::refreshPresetNames() {
    if (!categoryList || !presetList || categoryList->selection < 0) return;
    const long first = plugin->presetCategories[categoryList->selection].firstPreset;
    // Rows are numbered from the category's first program, so row k shows program first + k.
    for (long k = 0; k < presetList->itemCount; ++k) {
        char name[kTextSize] = {};
        plugin->getProgramNameIndexed(0, static_cast<std::int32_t>(first + k), name);
        presetList->setItemText(k, name);
    }
}

void QelEditor::updatePresetList() { fillPresetList(plugin->getProgram()); }

void QelEditor::fillPresetList(long program) {
    if (!categoryList || !presetList || categoryList->selection < 0) return;
    const long c = categoryList->selection;
    const long first = plugin->presetCategories[c].firstPreset;
    const long n = plugin->presetCategories[c].presetCount;
    // Rebuilds the rows for the selected category; a category with no programs leaves the list
    // empty.
    presetList->recreateList(n);
    refreshPresetNames();
    if (presetScrollbar) {
        presetScrollbar->setValue(0.0f);
        // The scrollbar starts at the top and is active only when there are more rows than fit the
        // list.
        presetScrollbar->setActive(presetList->itemCount > presetList->visibleCount);
    }
    // The current program is selected only if it belongs to the shown category; otherwise no row
    // is selected.
    if (categoryOf(program) == c) presetList->setItem(program - first);
}

void QelEditor::updateProgramName(long index, char* name) {
    if (!onUiThread()) {
        // The name may not outlive the call: idle reads the shown rows' names again.
        pendingNames.store(true, std::memory_order_release);
        return;
    }
    if (!categoryList || !presetList) return;
    const long c = categoryList->selection;
    if (c < 0) return;
    const long first = plugin->presetCategories[c].firstPreset;
    const long count = plugin->presetCategories[c].presetCount;
    // Only names of programs in the shown category are updated, at row index minus first: with
    // first 10 and count 5, programs 10 to 14 map to rows 0 to 4.
    if (index < first || index > first + count - 1) return;
    presetList->setItemText(index - first, name);
}

void QelEditor::UpdatePresetsScrollbar(long offset, long maxOffset, void* source) {
    // Skips the scrollbar that caused the scroll, and a list that cannot scroll, which would
    // otherwise divide by zero. Offset 2 of 8 sets the value to 0.25.
    if (!presetScrollbar || presetScrollbar == source || maxOffset <= 0) return;
    presetScrollbar->setValue(static_cast<float>(offset) / static_cast<float>(maxOffset));
    presetScrollbar->setDirty(true);
}

long QelEditor::getCurrentSelectedPreset() {
    if (categoryList && presetList && categoryList->selection >= 0 && presetList->selection >= 0)
        return plugin->presetCategories[categoryList->selection].firstPreset + presetList->selection;
    // With no chosen row, the effect's current program is the answer.
    return plugin->getProgram();
}

void QelEditor::controlMidiSelect(long index) {
    plugin->ParamMidiSelect(index);
    // A tag that is no slider (the scrollbar's) changes no learn state, so it moves no learn handle either:
    // the slider that waits for a controller keeps showing it.
    if (index < 0 || index >= kSliders) return;
    // Any slider still showing the learn handle is switched back first, so at most one slider
    // shows it.
    for (int i = 0; i < kSliders; ++i) {
        if (sliders[i] && sliders[i]->getHandle() == bmpHandleLearn) {
            sliders[i]->setHandle(bmpHandle);
            sliders[i]->setDirty(true);
        }
    }
    // The handle is given only when the effect confirms this slider is now its learner.
    if (index == plugin->GetLearner() && sliders[index]) {
        sliders[index]->setHandle(bmpHandleLearn);
        sliders[index]->setDirty(true);
    }
}

void QelEditor::midiUnassign() { plugin->MidiUnassign(); }

void QelEditor::beginEdit(long index) {
    // Edits on tags outside the slider range are never passed to the host as parameter edits.
    if (index >= 0 && index < kSliders) AEffGUIEditor::beginEdit(index);
}

void QelEditor::endEdit(long index) {
    if (index >= 0 && index < kSliders) AEffGUIEditor::endEdit(index);
}

// --- Keyboard, focus and idle ---

bool QelEditor::onKeyDown(VstKeyCode& key) {
    if (!isWindowOpen()) return false;
    // A text field being edited takes the keys first (typing, Return, Tab, Escape).
    if (frame->getFocusView() && AEffGUIEditor::onKeyDown(key)) return true;
    // With no field being edited, arrows and Tab drive the category and preset lists; any other
    // key goes back to the host.
    switch (key.virt) {
    case kVirtTab:
        return ProcessKeyEvent(keyTab);
    case kVirtLeft:
        return ProcessKeyEvent(keyLeft);
    case kVirtUp:
        return ProcessKeyEvent(keyUp);
    case kVirtRight:
        return ProcessKeyEvent(keyRight);
    case kVirtDown:
        return ProcessKeyEvent(keyDown);
    default:
        return false;
    }
}

bool QelEditor::onKeyUp(VstKeyCode& /*key*/) { return false; }

bool QelEditor::ProcessKeyEvent(QelKeyEvent event) {
    if (!categoryList || !presetList) return false;
    const bool onCategories = focusedControl == categoryList;
    const bool onPresets = focusedControl == presetList;
    switch (event) {
    case keyLeft:
        if (!onPresets) return false;
        SetFocusedItem(categoryList);
        return true;
    case keyRight:
        if (!onCategories) return false;
        SetFocusedItem(presetList);
        // Entering the preset list with no row chosen selects the first row and switches to that
        // program at once.
        if (presetList->selection == -1) {
            presetList->setItem(0);
            plugin->setProgram(static_cast<std::int32_t>(getCurrentSelectedPreset()));
        }
        return true;
    case keyUp:
    case keyDown: {
        QelListBox* list = onCategories ? categoryList : (onPresets ? presetList : nullptr);
        if (!list) return false;
        // The action runs only if the selection actually moved, so holding a key at either end of
        // a list does nothing.
        const bool moved = event == keyUp ? list->selectPrevItem() : list->selectNextItem();
        if (moved) {
            if (onCategories)
                updatePresetList();
            else
                plugin->setProgram(static_cast<std::int32_t>(getCurrentSelectedPreset()));
        }
        return true;
    }
    case keyTab:
        // From the preset list or from neither list, Tab goes to the category list; from the
        // category list it goes to the preset list.
        SetFocusedItem(onCategories ? static_cast<CControl*>(presetList) : categoryList);
        return true;
    }
    return false;
}

void QelEditor::SetFocusedItem(CControl* control) {
    if (control == focusedControl) return;
    if (isWindowOpen() && categoryList && presetList) {
        // The focused list's selection uses the stronger colour, and the other list goes back to
        // the plain one.
        categoryList->setSelectionBackColor(control == categoryList ? kFocusedSelectionColor : kSelectionColor);
        presetList->setSelectionBackColor(control == presetList ? kFocusedSelectionColor : kSelectionColor);
    }
    focusedControl = control;
}

void QelEditor::MouseHit(CControl* control) { SetFocusedItem(control); }

void QelEditor::idle() {
    // Refreshed on each idle, so onUiThread tracks the thread the host uses for the window.
    uiThread.store(std::this_thread::get_id());
    if (isWindowOpen()) {
        applyPendingChanges();
        const bool learning = plugin->IsLearning();
        if (midiIndicator) {
            const float v = midiIndicator->getValue();
            // The indicator is set only when it disagrees with the effect, so it is not changed on
            // every idle call.
            if (!(v < 0.5f) && !learning)
                midiIndicator->setValue(0.0f);
            else if (v < 0.5f && learning)
                midiIndicator->setValue(1.0f);
        }
        const long learner = plugin->GetLearner();
        for (long i = 0; i < kSliders; ++i) {
            // Clears the learn handle from any slider that is no longer the learner, for example
            // after the effect stopped learning.
            if (sliders[i] && i != learner && sliders[i]->getHandle() == bmpHandleLearn) {
                sliders[i]->setHandle(bmpHandle);
                sliders[i]->setDirty(true);
            }
        }
    }
    AEffGUIEditor::idle();
}
