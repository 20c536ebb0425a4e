// The plug-in as a host first meets it: entry points, the AEffect block, the fixed answers, and the checks on
// what the host passes in.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "editor/QelEditor.h"
#include "tests/harness/PluginHost.h"
#include "tests/plugin/InProcess.h"

using qeltest::HostConfig;
using qeltest::PluginHost;

namespace {

// The AEffect fields and the fixed dispatcher answers a host reads before anything else. Opcodes
// the plug-in does not know answer 0.
TEST(Entry, DescribesItselfToTheHost) {
    PluginHost host;
    AEffect* e = host.effect();
    EXPECT_EQ(e->magic, kEffectMagic);
    EXPECT_EQ(e->numPrograms, 273);
    EXPECT_EQ(e->numParams, 6);
    EXPECT_EQ(e->numInputs, 2);
    EXPECT_EQ(e->numOutputs, 2);
    EXPECT_EQ(e->uniqueID, fourCharCode('Q', 'e', 'l', 'v'));
    EXPECT_EQ(e->version, 0x10006);
    EXPECT_TRUE(e->flags & effFlagsProgramChunks);
    EXPECT_TRUE(e->flags & effFlagsCanReplacing);
    EXPECT_TRUE(e->flags & effFlagsHasEditor);
    EXPECT_FALSE(e->flags & effFlagsIsSynth);
    EXPECT_NE(e->processReplacing, nullptr);
    EXPECT_EQ(host.dispatch(effGetVstVersion), 2400);
    EXPECT_EQ(host.dispatch(effGetVendorVersion), 0x10006);
    EXPECT_EQ(host.dispatch(effGetPlugCategory), kPlugCategEffect);
    EXPECT_EQ(host.stringOf(effGetEffectName), "Qelvane");
    EXPECT_EQ(host.stringOf(effGetProductString), "Qelvane");
    EXPECT_EQ(host.stringOf(effGetVendorString), "Brindlewick, Inc.");
    EXPECT_EQ(host.dispatch(effGetProgram), 0);
    for (std::int32_t i = 0; i < 6; ++i) EXPECT_EQ(host.dispatch(effCanBeAutomated, i), 1) << i;
    EXPECT_EQ(host.dispatch(12345), 0);  // an opcode it does not know
}

// Only the two C entry points resolve by name. The factory function is reachable neither under its
// plain name nor under its C++ symbol name.
TEST(Entry, ExportsOnlyTheEntryPoints) {
    void* library = dlopen(PluginHost::defaultPluginPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr);
    auto entry = reinterpret_cast<AEffect* (*)(audioMasterCallback)>(dlsym(library, "VSTPluginMain"));
    auto legacy = reinterpret_cast<AEffect* (*)(audioMasterCallback)>(dlsym(library, "main"));
    EXPECT_NE(entry, nullptr);
    ASSERT_NE(legacy, nullptr);
    EXPECT_EQ(dlsym(library, "createEffectInstance"), nullptr);
    EXPECT_EQ(dlsym(library, "_Z20createEffectInstancePFlP7AEffectiilPvfE"), nullptr);
    // Without a host callback the entry point builds no effect and returns null.
    EXPECT_EQ(entry(nullptr), nullptr);  // no host callback: no effect
    // The legacy entry builds an effect like the main one.
    auto callback = [](AEffect*, std::int32_t opcode, std::int32_t, std::intptr_t, void*, float) -> std::intptr_t {
        return opcode == audioMasterVersion ? 2400 : 0;
    };
    AEffect* effect = legacy(callback);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->uniqueID, fourCharCode('Q', 'e', 'l', 'v'));
    // effClose tears the instance down before the library is unloaded.
    effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f);
    dlclose(library);
}

// Indices 0 and 1 fill the pin properties and return 1. Other indices and a null buffer return 0,
// and the 0x5A fill shows nothing was written.
TEST(Entry, PinsAreNamedForIndicesZeroAndOne) {
    PluginHost host;
    struct Case {
        std::int32_t opcode;
        std::int32_t index;
        const char* label;
        const char* shortLabel;
    };
    const Case cases[] = {{effGetInputProperties, 0, "Qelvane input 1", "in 1"},
                          {effGetInputProperties, 1, "Qelvane input 2", "in 2"},
                          {effGetOutputProperties, 0, "Qelvane output 1", "out 1"},
                          {effGetOutputProperties, 1, "Qelvane output 2", "out 2"}};
    for (const Case& c : cases) {
        VstPinProperties pin;
        std::memset(&pin, 0x5A, sizeof pin);
        EXPECT_EQ(host.dispatch(c.opcode, c.index, 0, &pin), 1);
        EXPECT_STREQ(pin.label, c.label);
        EXPECT_STREQ(pin.shortLabel, c.shortLabel);
        EXPECT_EQ(pin.flags, kVstPinIsActive | kVstPinIsStereo);
    }
    for (std::int32_t opcode : {effGetInputProperties, effGetOutputProperties})
        for (std::int32_t index : {2, -1, std::numeric_limits<std::int32_t>::min()}) {
            VstPinProperties pin;
            std::memset(&pin, 0x5A, sizeof pin);
            EXPECT_EQ(host.dispatch(opcode, index, 0, &pin), 0) << index;
            EXPECT_EQ(static_cast<unsigned char>(pin.label[0]), 0x5A);  // nothing written
            EXPECT_EQ(host.dispatch(opcode, 0, 0, nullptr), 0);
        }
}

// Matching is exact: a case change or a trailing space is refused with −1. A null string answers
// 0, not −1.
TEST(Entry, CanDoAnswersExactlyItsOwnList) {
    PluginHost host;
    for (const char* yes : {"receiveVstEvents", "receiveVstMidiEvent", "plugAsChannelInsert", "plugAsSend", "mixDryWet",
                            "1in2out", "2in2out"})
        EXPECT_EQ(host.canDo(yes), 1) << yes;
    for (const char* no : {"receiveVstTimeInfo", "1In2Out", "2in2out ", "", "sendVstEvents", "bypass"})
        EXPECT_EQ(host.canDo(no), -1) << no;
    EXPECT_EQ(host.dispatch(effCanDo, 0, 0, nullptr), 0);
}

// The '#' fill shows both that a terminating NUL falls within each opcode's limit and that the
// byte past limit + 1 was never touched.
TEST(Entry, TextsGoIntoTheHostsBufferWithinTheInterfaceLimits) {
    PluginHost host;
    struct Case {
        std::int32_t opcode;
        std::size_t limit;
    };
    for (const Case c : {Case{effGetEffectName, 32}, Case{effGetVendorString, 64}, Case{effGetProductString, 64},
                         Case{effGetProgramName, 24}, Case{effGetParamName, 31}, Case{effGetParamLabel, 24},
                         Case{effGetParamDisplay, 24}}) {
        char text[200];
        std::memset(text, '#', sizeof text);
        host.dispatch(c.opcode, 0, 0, text);
        const void* nul = std::memchr(text, 0, sizeof text);
        ASSERT_NE(nul, nullptr) << c.opcode;
        EXPECT_LE(static_cast<const char*>(nul) - text, static_cast<std::ptrdiff_t>(c.limit)) << c.opcode;
        EXPECT_EQ(text[c.limit + 1], '#') << c.opcode;
        host.dispatch(c.opcode, 0, 0, nullptr);  // no buffer: nothing happens
    }
}

// Out-of-range indices read back 0, cannot be automated and give empty texts. INT32_MIN checks
// that no negative index is let through.
TEST(Entry, ParameterIndicesOutsideTheSixAreRefused) {
    PluginHost host;
    for (std::int32_t index : {6, -1, 1000, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(index);
        host.setParameter(index, 0.5f);
        EXPECT_EQ(host.getParameter(index), 0.0f);
        EXPECT_EQ(host.dispatch(effCanBeAutomated, index), 0);
        EXPECT_EQ(host.parameterName(index), "");
        EXPECT_EQ(host.parameterLabel(index), "");
        EXPECT_EQ(host.parameterDisplay(index), "");
    }
}

TEST(Entry, EditorOpcodesReachTheEditorSafely) {
    PluginHost host;
    // The out-pointer is seeded with a non-null value so that only the call itself decides what it
    // holds afterwards.
    ERect* rect = reinterpret_cast<ERect*>(0x1);
    host.dispatch(effEditGetRect, 0, 0, &rect);
    EXPECT_EQ(host.dispatch(effEditGetRect, 0, 0, nullptr), 0);
    host.dispatch(effEditIdle);
    host.dispatch(effEditKeyDown, 'a', 0, nullptr, 0.0f);
    host.dispatch(effEditKeyUp, 'a', 0, nullptr, 0.0f);
    host.dispatch(effEditClose);
}

// The editor reads the host's product name when it is built: one name gives text style 0x2000,
// while an empty name or no answer gives 0.
TEST(Entry, EditorTextStyleFollowsTheHostsProductName) {
    struct Case {
        std::optional<std::string> product;
        long style;
    };
    for (const Case& c : {Case{"Ardour", 0x2000}, Case{"", 0}, Case{std::nullopt, 0}}) {
        HostConfig config;
        config.product = c.product;
        InProcessHost host(config);
        ASSERT_NE(static_cast<QelEditor*>(host.qel().getEditor()), nullptr);
        EXPECT_EQ(static_cast<QelEditor*>(host.qel().getEditor())->textEditStyle, c.style)
            << c.product.value_or("(no answer)");
        EXPECT_EQ(static_cast<AEffEditor*>(static_cast<QelEditor*>(host.qel().getEditor())), host.qel().getEditor());
    }
}

// Suspend, resume, rate and block size arrive in a shuffled and repeated order. A 1000-frame call
// after announcing 64 must still come back full length, and null buffers or non-positive frame
// counts must return without harm.
TEST(Entry, LifecycleCallsInAnyOrderKeepItWorking) {
    PluginHost host;
    host.suspend();
    host.setSampleRate(96000.0f);
    host.setBlockSize(32);
    host.resume();
    host.resume();
    host.setBlockSize(4096);
    host.suspend();
    host.resume();
    // A block longer than announced is rendered as several shorter ones.
    host.setBlockSize(64);
    host.resume();
    const qeltest::Stereo in = qeltest::Stereo::ramp(1000);
    EXPECT_EQ(host.process(in).frames(), in.frames());
    float* none[2] = {nullptr, nullptr};
    host.processRaw(none, none, 0);
    host.processRaw(nullptr, nullptr, 64);
    host.processRaw(none, none, -5);
}

}  // namespace
