// Operations that only the editor reaches (range edits, randomise and undo, MIDI learn, the legacy import),
// on the effect object built from the static library and driven through the same recording host.
#include <unistd.h>
#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/AQel.h"
#include "core/LegacyImport.h"
#include "platform/os/FileChooser.h"
#include "tests/core/ChunkBuilder.h"
#include "tests/core/TestRecords.h"
#include "tests/harness/PluginHost.h"

AudioEffect* createEffectInstance(audioMasterCallback audioMaster);

namespace {

using qeltest::PluginHost;

AEffect* staticEntry(audioMasterCallback host) { return createEffectInstance(host)->getAeffect(); }

class EffectObject : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(host.setChunk(chunks::program(sliderRecord()), true), 1);
        host.log.clear();
    }
    void TearDown() override { SetFileChooser(nullptr); }
    AQel& effect() { return *host.object<AQel>(); }
    ourSettingsRecord current() { return chunks::record(host.getChunk(true)); }
    PluginHost host{staticEntry};
};

TEST_F(EffectObject, FullTextsForTheHost) {
    char text[64];
    effect().getParameterName(0, text);
    EXPECT_STREQ(text, "Delay Time");
    effect().getParameterLabel(5, text);
    EXPECT_STREQ(text, "Volume");
    for (int i : {-1, 6}) {
        effect().getParameterName(i, text);
        EXPECT_STREQ(text, "---");
        effect().getParameterLabel(i, text);
        EXPECT_STREQ(text, "");
        effect().getParameterDisplay(i, text);
        EXPECT_STREQ(text, " ");
    }
}

TEST_F(EffectObject, SliderRangeEdits) {
    AQel& e = effect();
    host.setParameter(0, 0.8f);  // 80 on 0..100
    EXPECT_FALSE(e.SetSliderMin(0, 101.0f));
    EXPECT_FALSE(e.SetSliderMax(0, -1.0f));
    EXPECT_FALSE(e.SetSliderMin(6, 1.0f));
    EXPECT_FALSE(e.SetSliderMax(-1, 1.0f));
    // Typed bounds that are not finite change nothing.
    EXPECT_FALSE(e.SetSliderMin(0, std::nanf("")));
    EXPECT_FALSE(e.SetSliderMax(0, INFINITY));
    EXPECT_FALSE(e.SetSliderMin(0, -INFINITY));
    EXPECT_TRUE(e.SetSliderMin(0, 0.0f));  // unchanged: nothing sent
    EXPECT_TRUE(host.log.automates.empty());
    ourSettingsRecord r = current();
    EXPECT_EQ(r.sliderMin[0], 0.0f);
    EXPECT_EQ(r.sliderMax[0], 100.0f);
    EXPECT_EQ(r.sliderValue[0], 80.0f);

    EXPECT_TRUE(e.SetSliderMax(0, 50.0f));
    ASSERT_EQ(host.log.automates.size(), 1u);
    EXPECT_EQ(host.log.automates[0].index, 0);
    EXPECT_EQ(host.log.automates[0].value, 1.0f);
    EXPECT_EQ(current().sliderValue[0], 50.0f);

    EXPECT_TRUE(e.SetSliderMin(0, 20.0f));  // the value stays inside: position (50 - 20) / 30
    EXPECT_FLOAT_EQ(host.log.automates.back().value, 1.0f);
    EXPECT_FALSE(e.SetSliderMin(0, 60.0f));
    EXPECT_TRUE(e.SetSliderMin(0, 50.0f));  // an empty range is accepted; its position is 0
    EXPECT_EQ(host.log.automates.back().value, 0.0f);
    EXPECT_EQ(host.getParameter(0), 0.0f);
    EXPECT_EQ(current().sliderValue[0], 50.0f);
}

TEST_F(EffectObject, RandomizeAndUndoToggle) {
    AQel& e = effect();
    const float before[] = {host.getParameter(1), host.getParameter(2)};
    e.RandomizeSliders();
    // Sliders 0 and 5 drive only output levels, 3 is inactive: only 1, 2 and 4 move.
    ASSERT_EQ(host.log.automates.size(), 3u);
    EXPECT_EQ(host.log.automates[0].index, 1);
    EXPECT_EQ(host.log.automates[1].index, 2);
    EXPECT_EQ(host.log.automates[2].index, 4);
    for (const auto& a : host.log.automates) EXPECT_TRUE(a.value >= 0.0f && a.value <= 1.0f);
    EXPECT_EQ(host.getParameter(0), 0.5f);
    const float randomised[] = {host.getParameter(1), host.getParameter(2)};

    e.UndoParameterChanges();
    EXPECT_NEAR(host.getParameter(1), before[0], 1e-6);
    EXPECT_NEAR(host.getParameter(2), before[1], 1e-6);
    e.UndoParameterChanges();  // a second undo brings the random values back
    EXPECT_NEAR(host.getParameter(1), randomised[0], 1e-6);
    EXPECT_NEAR(host.getParameter(2), randomised[1], 1e-6);

    // A switch to another program forgets the undo values.
    host.setProgram(3);
    host.setProgram(0);
    const auto state = host.getChunk(false);
    host.log.clear();
    e.UndoParameterChanges();
    EXPECT_TRUE(host.log.automates.empty());
    EXPECT_TRUE(chunks::sameButRandomByte(state, host.getChunk(false)));
}

TEST_F(EffectObject, MidiLearnBindsControllers) {
    AQel& e = effect();
    e.ParamMidiSelect(2);
    EXPECT_TRUE(e.IsLearning());
    EXPECT_EQ(e.GetLearner(), 2);
    host.sendMidi({{0xB3, 7, 64}});
    EXPECT_FALSE(e.IsLearning());
    EXPECT_EQ(e.GetLearner(), -1);
    EXPECT_EQ(e.chunkHeader->midiCC[2], 7);
    EXPECT_EQ(e.chunkHeader->midiChannel[2], 3);
    EXPECT_NEAR(host.getParameter(2), 64.0f / 127.0f, 1e-6);  // the binding message moves the slider
    host.sendMidi({{0xB9, 7, 127}});                          // any channel
    EXPECT_EQ(host.getParameter(2), 1.0f);

    // One controller on two sliders moves both, in slider order.
    e.ParamMidiSelect(1);
    host.sendMidi({{0xB0, 7, 0}});
    EXPECT_EQ(host.getParameter(1), 0.0f);
    EXPECT_EQ(host.getParameter(2), 0.0f);

    // A second select on the learning slider cancels; another slider takes over.
    e.ParamMidiSelect(5);
    e.ParamMidiSelect(5);
    EXPECT_FALSE(e.IsLearning());
    e.ParamMidiSelect(5);
    e.ParamMidiSelect(4);
    EXPECT_EQ(e.GetLearner(), 4);
    host.sendMidi({{0xB0, 123, 10}});  // controller 123 is never bound and ends nothing
    EXPECT_TRUE(e.IsLearning());
    EXPECT_EQ(e.chunkHeader->midiCC[4], 123);

    e.ParamMidiSelect(2);
    e.MidiUnassign();
    EXPECT_FALSE(e.IsLearning());
    EXPECT_EQ(e.chunkHeader->midiCC[2], 123);
    EXPECT_EQ(e.chunkHeader->midiChannel[2], 0);
    e.MidiUnassign();  // outside learn mode: nothing
    EXPECT_EQ(e.chunkHeader->midiCC[1], 7);

    // The table travels in every chunk: bytes 28 to 33 controllers, 34 to 39 channels.
    const auto chunk = host.getChunk(true);
    const std::uint8_t table[] = {123, 7, 123, 123, 123, 123, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(chunk.data() + 28, table, sizeof table), 0);

    // Learn mode without a learner: the next controller ends it and binds nothing.
    e.SetLearning(true);
    EXPECT_EQ(e.GetLearner(), -1);
    host.sendMidi({{0xB0, 7, 127}});
    EXPECT_FALSE(e.IsLearning());
    EXPECT_EQ(host.getParameter(1), 1.0f);
    e.SetLearner(3);  // learn mode is off: no learner
    EXPECT_EQ(e.GetLearner(), -1);
}

TEST_F(EffectObject, MidiControllerOnInactiveSliderAndOtherEvents) {
    AQel& e = effect();
    e.ParamMidiSelect(3);
    host.sendMidi({{0xB0, 20, 100}});
    EXPECT_EQ(e.chunkHeader->midiCC[3], 20);
    EXPECT_EQ(current().sliderValue[3], 7.0f);  // inactive: the value stays

    const auto before = host.getChunk(false);
    host.sendMidi({{0x90, 60, 100}, {0xE0, 0, 64}, {0xA0, 7, 3}});
    VstEvent sysex{};
    sysex.type = 6;  // not a MIDI event
    sysex.byteSize = sizeof sysex;
    sysex.data[0] = static_cast<char>(0xB0);  // would read as a control change if its type were ignored
    sysex.data[1] = 20;
    VstEvents list{};
    list.numEvents = 1;
    list.events[0] = &sysex;
    EXPECT_EQ(host.dispatch(effProcessEvents, 0, 0, &list), 1);
    EXPECT_TRUE(chunks::sameButRandomByte(before, host.getChunk(false)));

    host.sendMidi({{0xC7, 5}});
    EXPECT_EQ(host.getProgram(), 5);
    EXPECT_EQ(e.currentPreset, 5);
}

class LegacyImport : public EffectObject {
protected:
    std::string writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = dir + "/" + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        if (!f) return path;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path;
    }
    void choose(const std::string& path) {
        SetFileChooser([path](const char* title, std::string* chosen) {
            EXPECT_STREQ(title, "Locate legacy (Premiere-format) Qelvane preset file");
            *chosen = path;
            return 0;
        });
    }
    void SetUp() override {
        EffectObject::SetUp();
        char pattern[] = "/tmp/qelvane-import-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        EffectObject::TearDown();
        std::string command = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    std::string dir;
};

TEST_F(LegacyImport, ImportsIntoTheCurrentProgram) {
    host.setProgram(22);
    std::strcpy(effect().currentSettings->categoryName, "Chorus");
    const auto bankBefore = host.getChunk(false);
    const std::string name(63, 'L');  // a name of 63 characters fills programName up to its NUL
    choose(writeFile(name, makeLegacyFile(5800, 4)));
    host.log.clear();
    EXPECT_EQ(effect().LoadOldPresetFile(), 0);

    const ourSettingsRecord r = current();
    EXPECT_EQ(std::string(r.programName), name);
    EXPECT_STREQ(r.categoryName, "Chorus");
    EXPECT_STREQ(r.sliderLabel[1], "ExactlyFifteenC");
    EXPECT_EQ(r.reservedWord, 0xBEEF);
    EXPECT_EQ(r.oscFrequency[1], 440.0f);
    // Normalised as a program that became current: the mono file is now stereo.
    EXPECT_EQ(r.recordFlags, 0x302);
    EXPECT_EQ(r.moduleSource[0], sourceStereoInput);
    EXPECT_EQ(r.outputRoute[0][1], 1);
    EXPECT_EQ(r.outputLevel[0][1], 0.5f);
    EXPECT_EQ(effect().currentPreset, 22);
    // Every other program is as it was.
    const auto bankAfter = host.getChunk(false);
    for (int i : {0, 21, 23, 272})
        EXPECT_EQ(std::memcmp(bankBefore.data() + 44 + i * 2248, bankAfter.data() + 44 + i * 2248, 2248), 0) << i;
}

TEST_F(LegacyImport, RefusedFilesChangeNothing) {
    struct {
        const char* what;
        std::string path;
        int status;
    } cases[] = {
        {"short", writeFile("short", makeLegacyFile(4783, 3)), kLegacyNotAPreset},
        {"version 5", writeFile("v5", makeLegacyFile(4784, 5)), kLegacyNotAPreset},
        {"version 2", writeFile("v2", makeLegacyFile(4784, 2)), kLegacyNotAPreset},
        {"larger than 64 KiB", writeFile("big", makeLegacyFile(64 * 1024 + 1, 3)), kLegacyNotAPreset},
        {"unreadable", dir + "/missing", kLegacyCannotOpen},
    };
    const auto before = host.getChunk(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        choose(c.path);
        EXPECT_EQ(effect().LoadOldPresetFile(), c.status);
        EXPECT_TRUE(chunks::sameButRandomByte(before, host.getChunk(false)));
    }
    SetFileChooser([](const char*, std::string*) { return kChooserCancelled; });
    EXPECT_EQ(effect().LoadOldPresetFile(), -128);
    EXPECT_TRUE(chunks::sameButRandomByte(before, host.getChunk(false)));
}

}  // namespace
