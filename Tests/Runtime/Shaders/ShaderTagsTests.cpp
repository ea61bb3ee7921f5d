/*
 * Checks that tag names get consecutive ids in the order they are first asked for, and that an id
 * turns back into the first spelling. The tag table outlives a single test, so the tests clear it
 * before they count on ids from 0.
 */
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/Quillet/ShaderTags.h"

namespace { namespace ORVEX_FILE_ID {

TEST(ShaderTags, IdsAreDenseAndIgnoreCase) {
    Quillet::ClearShaderTags();
    EXPECT_EQ(Quillet::GetShaderTagID("Queue"), 0);
    EXPECT_EQ(Quillet::GetShaderTagID("QUEUE"), 0);
    EXPECT_EQ(Quillet::GetShaderTagName(0), "Queue");
    EXPECT_EQ(Quillet::GetShaderTagID("Transparent"), 1);
    EXPECT_EQ(Quillet::GetShaderTagID("LightMode"), 2);
    EXPECT_EQ(Quillet::GetShaderTagID("lightmode"), 2);
    EXPECT_EQ(Quillet::GetShaderTagName(2), "LightMode");
    EXPECT_EQ(Quillet::GetShaderTagName(3), "<unknown tag>");
    EXPECT_EQ(Quillet::GetShaderTagName(-1), "<unknown tag>");
}

TEST(ShaderTags, ClearStartsAgainAtZero) {
    // Leaves an entry behind, so the clear has something to remove even when this test runs alone.
    Quillet::GetShaderTagID("Something");
    Quillet::ClearShaderTags();
    EXPECT_EQ(Quillet::GetShaderTagName(0), "<unknown tag>");
    EXPECT_EQ(Quillet::GetShaderTagID("Opaque"), 0);
}

TEST(ShaderTags, OnlyAsciiLettersFoldAndTheFirstSpellingStays) {
    Quillet::ClearShaderTags();
    EXPECT_EQ(Quillet::GetShaderTagID("RenderType"), 0);
    EXPECT_EQ(Quillet::GetShaderTagID("RENDERTYPE"), 0);
    EXPECT_EQ(Quillet::GetShaderTagID("Render_Type"), 1);
    // UTF-8 for a capital and then a small A with diaeresis.
    EXPECT_EQ(Quillet::GetShaderTagID("\xC3\x84"), 2);
    EXPECT_EQ(Quillet::GetShaderTagID("\xC3\xA4"), 3);  // no folding beyond ASCII
    EXPECT_EQ(Quillet::GetShaderTagName(0), "RenderType");
}

}}  // namespace ::ORVEX_FILE_ID
