// The plug-in's editor: a window of category and preset lists, six sliders with their value, range and
// label fields, the description, randomise/undo, the MIDI-learn indicator, the legacy import and the about
// box. It keeps no copy of the program: every control shows a value of the effect and every action goes
// back into the effect.
//
// Threads: everything runs on the host's UI thread (the thread that opens the window and calls idle),
// except setParameter, updateNewProgram and updateProgramName, which the effect may call from any thread
// (host parameter and program calls, MIDI). From another thread they only record the change (atomics, no
// lock, no control touched); the next idle applies it.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "core/EditorNotifications.h"
#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CView.h"

class AQel;
class CBitmap;
struct ourSettingsRecord;
class QelListBox;
class QelKickButton;
class QelRandomizeKickButton;
class QelTextEdit;
class QelTextEditWrap;
class QelVerticalSliderLearnable;
class QelOnOffButtonSemiHidden;
class QelSplashScreen;

// The one navigation step of a key.
enum QelKeyEvent : long { keyLeft = 0, keyRight = 1, keyUp = 2, keyDown = 3, keyTab = 4 };

// Control tags other than the slider index 0..5 of a slider and its four fields.
enum QelTag : long {
    kTagCategoryList = 3333,
    kTagPresetList = 3334,
    kTagMidiIndicator = 33334,
    kTagDescription = 33333,
    kTagScrollUp = 33335,
    kTagScrollDown = 33336,
    kTagScrollbar = 33337,
    kTagRandomize = 33338,
    kTagImport = 33339,
    kTagAbout = 33342,
};

// Codes of the text fields for updateDisplayText / processDisplayText.
enum QelFieldCode : long { kFieldValue = 0, kFieldMin = 1, kFieldMax = 2, kFieldLabel = 3, kFieldDescription = 4 };

// The maker's web page, opened by the about box's link.
inline constexpr const char* kQelMakerWebPage = "https://www.brindlewick.com/";

// Any thread: value in the slider number format (three decimals below 10, two below 100, else one).
// Writes at most 255 characters and a NUL; nothing for a null text.
void slidervalue2string(float value, char* text);

class QelEditor : public AEffGUIEditor, public CControlListener, public EditorNotifications {
public:
    static constexpr int kSliders = 6;
    static constexpr long kTextSize = 256;

    // Control thread, from the effect's constructor; registers itself as the effect's editor.
    explicit QelEditor(AudioEffect* effect);
    // Closes the window when it is still open (without calling into the effect, which is being destroyed).
    ~QelEditor() override;

    // --- UI thread ---
    bool getRect(ERect** rect) override;
    bool open(void* window) override;
    void close() override;
    void idle() override;
    bool onKeyDown(VstKeyCode& key) override;
    bool onKeyUp(VstKeyCode& key) override;

    void valueChanged(CDrawContext* context, CControl* control) override;
    long controlModifierClicked(CDrawContext*, CControl*, long) override { return 0; }

    void NotEnoughMemoryWarning();
    void InitializeControlsPointers();

    void processDisplayText(long code, long index);
    void updateDisplayText(long code, long index);
    void updatePresetList();
    void UpdatePresetsScrollbar(long offset, long maxOffset, void* source);
    long getCurrentSelectedPreset();
    void controlMidiSelect(long index);
    void midiUnassign();

    bool ProcessKeyEvent(QelKeyEvent event);
    void SetFocusedItem(CControl* control);
    void MouseHit(CControl* control);

    // --- Any thread (applied at once on the UI thread, recorded for idle on any other) ---
    void setParameter(std::int32_t index, float value) override;
    void updateNewProgram() override;
    void updateProgramName(long index, char* name) override;

    bool isWindowOpen() const;

    // Begin and end of a gesture reach the host only for the six parameters; the scrollbar and the
    // buttons carry other tags.
    void beginEdit(long index) override;
    void endEdit(long index) override;

    // Written by the effect's constructor, never by the editor.
    long textEditStyle = 0;
    AQel* plugin = nullptr;

    QelVerticalSliderLearnable** sliders = nullptr;
    QelListBox* categoryList = nullptr;
    QelListBox* presetList = nullptr;
    QelKickButton* scrollUpButton = nullptr;
    QelKickButton* scrollDownButton = nullptr;
    QelVerticalSliderLearnable* presetScrollbar = nullptr;
    QelRandomizeKickButton* randomizeButton = nullptr;
    QelKickButton* importButton = nullptr;
    QelTextEdit** valueFields = nullptr;
    QelTextEdit** minFields = nullptr;
    QelTextEdit** maxFields = nullptr;
    QelTextEditWrap** labelFields = nullptr;
    QelTextEditWrap* descriptionField = nullptr;
    QelOnOffButtonSemiHidden* midiIndicator = nullptr;
    QelSplashScreen* aboutBox = nullptr;

    CBitmap* bmpBackground = nullptr;
    CBitmap* bmpSliderBack = nullptr;
    CBitmap* bmpSliderBackOff = nullptr;
    CBitmap* bmpHandle = nullptr;
    CBitmap* bmpHandleLearn = nullptr;
    CBitmap* bmpValueBack = nullptr;
    CBitmap* bmpValueOff = nullptr;
    CBitmap* bmpMinBack = nullptr;
    CBitmap* bmpMinOff = nullptr;
    CBitmap* bmpMaxBack = nullptr;
    CBitmap* bmpMaxOff = nullptr;
    CBitmap* bmpLabelBack = nullptr;
    CBitmap* bmpLabelOff = nullptr;
    CBitmap* bmpRandomize = nullptr;
    CBitmap* bmpMidiIndicator = nullptr;
    CBitmap* bmpImport = nullptr;
    CBitmap* bmpScrollUp = nullptr;
    CBitmap* bmpScrollDown = nullptr;
    CBitmap* bmpScrollHandle = nullptr;
    CBitmap* bmpAbout = nullptr;

    // Compared, never dereferenced.
    CControl* focusedControl = nullptr;

private:
    void closeWindow(bool tellEffect);
    void loadImages();
    void releaseImages();
    void buildControls();
    void showParameter(long index, float value);
    void showNewProgram(long program);
    void fillPresetList(long program);
    void refreshPresetNames();
    ourSettingsRecord* currentRecord() const;
    long categoryOf(long program) const;
    bool onUiThread() const;
    void applyPendingChanges();

    // Changes recorded by other threads: one bit per changed slider, and the program switched to.
    std::atomic<std::uint32_t> pendingParameters{0};
    static constexpr long kNoProgram = -1;
    std::atomic<long> pendingProgram{kNoProgram};
    std::atomic<bool> pendingNames{false};
    std::atomic<std::thread::id> uiThread{};
};

// The editor behind a control's listener; null for any other listener.
inline QelEditor* QelEditorOf(CControlListener* listener) { return dynamic_cast<QelEditor*>(listener); }
