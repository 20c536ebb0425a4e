// The plug-in as a host first meets it: entry point, AEffect block, fixed answers.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/harness/PluginHost.h"

using qeltest::PluginHost;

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
    EXPECT_NE(e->processReplacing, nullptr);
    EXPECT_EQ(host.dispatch(effGetVstVersion), 2400);
    EXPECT_EQ(host.dispatch(effGetVendorVersion), 0x10006);
    EXPECT_EQ(host.dispatch(effGetPlugCategory), kPlugCategEffect);
    EXPECT_EQ(host.stringOf(effGetEffectName), "Qelvane");
    EXPECT_EQ(host.stringOf(effGetProductString), "Qelvane");
    EXPECT_EQ(host.stringOf(effGetVendorString), "Brindlewick, Inc.");
}
