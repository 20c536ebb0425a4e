// Notifications that reach the editor from a thread other than the UI thread (host parameter and program
// calls, MIDI) only record the change; the next idle shows it. Run under ThreadSanitizer (label tsan).
#include <atomic>
#include <thread>

#include "EditorFixture.h"

namespace qeltest {
namespace {

class EditorThreads : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        openWindow();
        useFixtureProgram();
    }
};

TEST_F(EditorThreads, ChangesFromAnotherThreadWaitForIdle) {
    const std::string shown = textOf(editor->valueFields[0]);
    std::thread([&] {
        host->setParameter(0, 0.5f);
        host->sendMidi({{0xC0, 2, 0}});  // program change to program 2 ("Assorted FX")
    }).join();
    // Nothing on screen moved yet.
    EXPECT_EQ(textOf(editor->valueFields[0]), shown);
    EXPECT_EQ(editor->categoryList->selection, 1);
    EXPECT_EQ(effect->getProgram(), 2);

    editor->idle();
    EXPECT_EQ(editor->categoryList->selection, 0);
    EXPECT_EQ(editor->presetList->selection, 2);
    for (long i = 0; i < 6; ++i) {
        EXPECT_EQ(editor->sliders[i]->isActive(), effect->IsSliderActive(i)) << i;
        if (effect->IsSliderActive(i)) {
            EXPECT_EQ(editor->sliders[i]->getValue(), effect->getParameter(static_cast<std::int32_t>(i))) << i;
        }
    }

    // A parameter change from another thread after the switch is shown by the idle after it.
    useFixtureProgram();
    std::thread([&] { host->setParameter(1, 1.0f); }).join();
    EXPECT_EQ(textOf(editor->valueFields[1]), "-12.50");
    editor->idle();
    EXPECT_EQ(textOf(editor->valueFields[1]), "50.00");
    EXPECT_EQ(editor->sliders[1]->getValue(), 1.0f);
}

TEST_F(EditorThreads, AUiNotificationDoesNotDropANewerValueFromAnotherThread) {
    // The UI thread has stored 0.25 in the effect; before its notification reaches the editor, another
    // thread stores 0.75 and records the change. The effect holds 0.75, and so must the slider after idle.
    std::thread([&] { host->setParameter(0, 0.75f); }).join();
    editor->setParameter(0, 0.25f);
    EXPECT_EQ(editor->sliders[0]->getValue(), 0.25f);
    editor->idle();
    EXPECT_FLOAT_EQ(editor->sliders[0]->getValue(), effect->getParameter(0));
    EXPECT_EQ(textOf(editor->valueFields[0]), "75.00");
}

TEST_F(EditorThreads, ProgramNamesFromAnotherThreadAreReadAgainAtIdle) {
    std::thread([&] { host->setProgramName("Renamed elsewhere"); }).join();
    const long row = kFixtureProgram - effect->presetCategories[1].firstPreset;
    EXPECT_STRNE(editor->presetList->itemText(row), "Renamed elsewhere");
    editor->idle();
    EXPECT_STREQ(editor->presetList->itemText(row), "Renamed elsewhere");
}

TEST_F(EditorThreads, ParameterAndProgramTrafficWhileTheEditorIdlesAndIsDragged) {
    const long other = effect->presetCategories[1].firstPreset;  // "Chorus", the fixture's neighbour
    writeFixtureRecord(effect->presetBank[other]);
    std::atomic<bool> done{false};
    std::thread control([&] {
        for (int k = 0; k < 400; ++k) {
            host->setParameter(k % 4, static_cast<float>(k % 100) / 100.0f);
            if (k % 10 == 0) host->setProgram(k % 20 == 0 ? other : kFixtureProgram);
            if (k % 25 == 0) host->sendMidi({{0xB0, 7, static_cast<std::uint8_t>(k % 128)}});
        }
        done = true;
    });
    const QelSliderGeometry& g = editor->sliders[2]->geometry();
    const CRect& r = editor->sliders[2]->getViewSize();
    const long x = (r.left + r.right) / 2;
    int rounds = 0;
    while (!done || rounds < 20) {
        editor->idle();
        const long y = g.centreLine() + (rounds % 2 == 0 ? 10 : 40);
        play({{{x, y}, kLButton}, {{x, y + 5}, kLButton}, {{x, y + 5}, 0}});
        ++rounds;
    }
    control.join();
    editor->idle();

    // Once everything has settled, the window shows the effect's state.
    const long program = effect->getProgram();
    const long category = program == other || program == kFixtureProgram ? 1 : -1;
    EXPECT_EQ(editor->categoryList->selection, category);
    EXPECT_EQ(editor->presetList->selection, program - effect->presetCategories[1].firstPreset);
    for (long i = 0; i < 4; ++i)
        EXPECT_NEAR(editor->sliders[i]->getValue(), effect->getParameter(static_cast<std::int32_t>(i)), 1e-5) << i;
}

}  // namespace
}  // namespace qeltest
