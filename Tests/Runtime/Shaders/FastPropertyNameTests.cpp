/*
 * Checks how shader property names become integer ids and how ids resolve back to names. Ordinary
 * names draw consecutive ids from a counter, while builtin names map to tagged ids that take no
 * counter step. The name table and counter are shared by the whole process, so the tests compare
 * ids with one another and use names of their own.
 */
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"

namespace { namespace ORVEX_FILE_ID {

using Quillet::FastPropertyName;

TEST(FastPropertyName, OrdinaryNamesCountUpAndRepeatTheirId) {
    FastPropertyName first("_MainTex_OrdinaryA");
    FastPropertyName second("_Color_OrdinaryB");
    EXPECT_GE(first.index, 0);
    // The step of one holds only if both names are new to the process, as a known name returns its
    // old id.
    EXPECT_EQ(second.index, first.index + 1);
    EXPECT_EQ(FastPropertyName("_MainTex_OrdinaryA").index, first.index);
    EXPECT_EQ(FastPropertyName("_Next_OrdinaryC").index, second.index + 1);
    EXPECT_STREQ(second.GetName(), "_Color_OrdinaryB");
    EXPECT_FALSE(first.IsBuiltin());
}

TEST(FastPropertyName, BuiltinNamesGetTaggedIds) {
    const FastPropertyName before("_Probe_BeforeBuiltins");
    // The top bits pick the builtin table and the low bits the slot in it. The casts keep the
    // comparison unsigned, since ids from 0x80000000 up are negative as int32_t.
    EXPECT_EQ((uint32_t)FastPropertyName("_Time").index, 0x40000000u + 63);
    EXPECT_EQ((uint32_t)FastPropertyName("glstate_matrix_projection").index, 0x80000000u + 1);
    EXPECT_EQ((uint32_t)FastPropertyName("white").index, 0xC0000000u);
    EXPECT_EQ(FastPropertyName("_Probe_AfterBuiltins").index, before.index + 1);  // no counter step
    const FastPropertyName alias("glstate_light0_diffuse");
    // Two spellings share one id, so GetName gives the table's own name and an alias does not
    // round-trip.
    EXPECT_EQ(alias.index, FastPropertyName("orvex_LightColor0").index);
    EXPECT_STREQ(alias.GetName(), "orvex_LightColor0");
    EXPECT_TRUE(alias.IsBuiltin());
}

TEST(FastPropertyName, UnknownIdsHaveNoName) {
    FastPropertyName none;
    EXPECT_STREQ(none.GetName(), "<noninit>");
    FastPropertyName never;
    never.index = 0x3FFFFFF0;
    EXPECT_STREQ(never.GetName(), "<noninit>");
    never.index = (int32_t)(0x40000000u + 500);  // beyond the vector table
    EXPECT_STREQ(never.GetName(), "<noninit>");
}

TEST(FastPropertyName, HashIsTheLow28BitsOfCrc32) {
    EXPECT_EQ(Quillet::ComputePropertyNameHash(""), 0u);
    // 0xCBF43926 loses its top four bits to the mask, which leaves 0x0BF43926.
    EXPECT_EQ(Quillet::ComputePropertyNameHash("123456789"), 0xCBF43926u & 0x0FFFFFFFu);
    FastPropertyName byName("_Hashed_Name");
    FastPropertyName byHash;
    // A hash finds only a name that is already registered, so byName has to be built first.
    byHash.InitFromNameHash(Quillet::ComputePropertyNameHash("_Hashed_Name"));
    EXPECT_EQ(byHash.index, byName.index);
    FastPropertyName missing;
    missing.InitFromNameHash(Quillet::ComputePropertyNameHash("_Never_Registered_Name"));
    EXPECT_EQ(missing.index, -1);
}

TEST(FastPropertyName, CleanupForgetsNamesButKeepsCounting) {
    const FastPropertyName before("_Before_Cleanup");
    Quillet::CleanupFastPropertyNames();
    EXPECT_FALSE(AreBuiltinParamNamesInitialized());
    EXPECT_STREQ(before.GetName(), "<noninit>");
    // The counter is not reset, so an id held from before the cleanup cannot come to mean a
    // different new name.
    const FastPropertyName after("_After_Cleanup");
    EXPECT_EQ(after.index, before.index + 1);
    EXPECT_EQ((uint32_t)FastPropertyName("_Time").index, 0x40000000u + 63);
    EXPECT_TRUE(AreBuiltinParamNamesInitialized());
}

}}  // namespace ::ORVEX_FILE_ID
