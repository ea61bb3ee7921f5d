/*
 * Checks how the global keyword registry hands out indices and how a keyword set treats them. The
 * registry outlives a test, so this one cleans it up before counting and again at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "Runtime/Shaders/Quillet/ShaderKeywordSet.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"

namespace { namespace ORVEX_FILE_ID {

TEST(ShaderKeywords, BuiltinsComeFirstAndTheRegistryHoldsSixtyFour) {
    ShaderKeywords::Cleanup();
    EXPECT_EQ(ShaderKeywords::Create("MY_FIRST_KEYWORD"), 19);
    EXPECT_EQ(ShaderKeywords::Create("LIGHTMAP_ON"), 13);
    EXPECT_EQ(ShaderKeywords::Create("SPOT"), 0);
    EXPECT_EQ(ShaderKeywords::Create("HDR_LIGHT_PREPASS_ON"), 18);
    EXPECT_EQ(ShaderKeywords::Create("MY_FIRST_KEYWORD"), 19);
    const int lower = ShaderKeywords::Create("lightmap_on");
    EXPECT_EQ(lower, 20);  // case matters
    // Built-ins take 0 to 18 and the two new names 19 and 20, so these 43 names fill the registry
    // up to index 63.
    for (int i = 21; i < 64; ++i) EXPECT_EQ(ShaderKeywords::Create("FILL_" + std::to_string(i)), i);
    EXPECT_EQ(ShaderKeywords::Create("ONE_TOO_MANY"), 64);
    EXPECT_EQ(ShaderKeywords::Create("TWO_TOO_MANY"), 64);
    EXPECT_EQ(ShaderKeywords::Create("FILL_40"), 40);

    // Index 64 lies outside every set.
    ShaderKeywordSet set;
    set.Enable(64);
    EXPECT_EQ(set.Bits(), 0u);
    EXPECT_FALSE(set.IsEnabled(64));
    set.Enable(63);
    set.Enable(0);
    // Index 63 is bit 31 of the second 32-bit word.
    EXPECT_EQ(set.words[1], 0x80000000u);
    EXPECT_EQ(set.words[0], 1u);

    // After clean-up the built-ins are registered first again.
    ShaderKeywords::Cleanup();
    EXPECT_EQ(ShaderKeywords::Create("ONE_TOO_MANY"), 19);
    EXPECT_EQ(ShaderKeywords::Create("LIGHTMAP_ON"), 13);
    ShaderKeywords::Cleanup();
}

}}  // namespace ::ORVEX_FILE_ID
