/*
 * Checks what RegisterStaticModules leaves in process-wide state: the start-up flags, the plugin
 * entries found by name and the module table. The state before the call is checked first, so the
 * test needs a process in which nothing has registered the modules yet.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Libraries/RegisterStaticModules.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"

namespace { namespace ORVEX_FILE_ID {

TEST(RegisterStaticModules, SetsTheStartUpFlagsAndRegistersTheModulesOnce) {
    EXPECT_TRUE(GetStaticModuleFlags().useGyroscope);
    EXPECT_FALSE(IsStaticModuleRegistered("mscorlib"));
    RegisterStaticModules();
    // The second call must change nothing: the count and the search for repeated names below would
    // show modules added twice.
    RegisterStaticModules();
    const StaticModuleFlags& flags = GetStaticModuleFlags();
    EXPECT_FALSE(flags.useGyroscope);
    EXPECT_TRUE(flags.aheadOfTimeOnly);
    // The maker SDK's entries, matched exactly with their leading underscore.
    for (const char* entry : {"_ShowNotice", "_OpenWebView", "_GetLaunchArguments", "_GetPushIdentifier", "_IsNetworkReachable",
                              "_GetDeviceIdentifier"})
        EXPECT_NE(FindPluginEntry(entry), nullptr) << entry;
    EXPECT_EQ(FindPluginEntry("ShowNotice"), nullptr);
    // The cloud store's group, first and last.
    EXPECT_NE(FindPluginEntry("_iCloudSynchronize"), nullptr);
    EXPECT_NE(FindPluginEntry("_iCloudEvictFile"), nullptr);
    EXPECT_FALSE(flags.scriptMethodDirectCalls);
    const StaticModuleTable* table = GetStaticModuleTable();
    ASSERT_EQ(table->count, kStaticModuleCount);
    // Fixed positions are checked, so reordering the table fails here even when its names stay the
    // same.
    EXPECT_STREQ(table->names[10], "OrvexEngine");
    EXPECT_STREQ(table->names[13], "mscorlib");
    for (size_t i = 0; i < table->count; ++i)
        for (size_t j = i + 1; j < table->count; ++j) EXPECT_STRNE(table->names[i], table->names[j]);
    EXPECT_TRUE(IsStaticModuleRegistered("System.Xml"));
    // Module names are matched with their case, and a null name is answered with false.
    EXPECT_FALSE(IsStaticModuleRegistered("system.xml"));
    EXPECT_FALSE(IsStaticModuleRegistered(nullptr));
}

}}  // namespace ::ORVEX_FILE_ID
