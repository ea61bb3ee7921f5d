/*
 * Checks the text-level handling of combined GLSL sources, with no GL calls of its own.
 * ExtractShaderSection cuts one #ifdef block out of a text, giving the block's body in one output
 * and the remaining text in the other, so a second call on that remainder takes out the next stage
 * and leaves the shared lines. AddFragmentPrecision is checked apart from it, as a function from
 * text to text.
 */
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GLES/GlslShaderText.h"

namespace { namespace ORVEX_FILE_ID {

TEST(GlslShaderText, SectionsSplitAroundSharedLines) {
    const std::string text =
        "uniform vec4 _Color;\n"
        "#ifdef VERTEX\nvoid main() {\n#ifdef FOO\nfoo();\n#endif\n}\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() { gl_FragColor = _Color; }\n#endif\n";
    std::string vertex, withoutVertex, fragment, common;
    ExtractShaderSection(text, "VERTEX", vertex, withoutVertex);
    // Cuts from the first call's remainder, not from text, so that common ends up without either
    // stage block.
    ExtractShaderSection(withoutVertex, "FRAGMENT", fragment, common);
    // The body starts right after the directive's name, so it keeps that line's newline; the
    // newline after the closing #endif goes away with the block.
    EXPECT_EQ(vertex, "\nvoid main() {\n#ifdef FOO\nfoo();\n#endif\n}\n");  // nested pair stays inside
    EXPECT_EQ(fragment, "\nvoid main() { gl_FragColor = _Color; }\n");
    EXPECT_EQ(common, "uniform vec4 _Color;\n");
}

TEST(GlslShaderText, MissingDirectiveOrEndifLeavesTheTextAlone) {
    struct Case {
        const char* text;
    };
    // In the last case the one #endif closes the inner #if, which leaves the VERTEX block open.
    const Case cases[] = {{"void main() {}\n"}, {"a\n#ifdef VERTEX\nvoid main() {}\n"},
                          {"#ifdef VERTEX\n#if X\n#endif\n"}};
    for (const Case& c : cases) {
        // The old content shows that a failed cut clears section instead of leaving it untouched.
        std::string section = "stale", rest;
        ExtractShaderSection(c.text, "VERTEX", section, rest);
        EXPECT_TRUE(section.empty()) << c.text;
        EXPECT_EQ(rest, c.text);
    }
}

TEST(GlslShaderText, FinalEndifAtTheVeryEndIsNotReadPast) {
    std::string section, rest;
    ExtractShaderSection("x\n#ifdef VERTEX\nbody\n#endif", "VERTEX", section, rest);
    EXPECT_EQ(section, "\nbody\n");
    EXPECT_EQ(rest, "x\n");
}

// A program text nested thousands of directives deep splits as a shallow one does, matched or not
// (its speed at depth is the section-split benchmark's).
TEST(GlslShaderText, DeeplyNestedSectionsSplitWhole) {
    constexpr int kDepth = 20000;
    std::string nested;
    for (int i = 0; i < kDepth; ++i) nested += "#if A\n";
    for (int i = 0; i < kDepth; ++i) nested += "#endif\n";
    struct Case {
        std::string text;
        std::string section;
        std::string rest;
    };
    const Case cases[] = {
        {"a\n#ifdef VERTEX\n" + nested + "#endif\nb\n", "\n" + nested, "a\nb\n"},
        // Unmatched: one "#if" more than there are "#endif"s.
        {"#ifdef VERTEX\n#if B\n" + nested + "#endif\n", "", "#ifdef VERTEX\n#if B\n" + nested + "#endif\n"},
    };
    for (const Case& c : cases) {
        std::string section = "stale", rest;
        ExtractShaderSection(c.text, "VERTEX", section, rest);
        // Compares with == and prints the size, because nested alone has 260,000 characters
        // (20,000 times 6 plus 7), too many for a failure message.
        EXPECT_TRUE(section == c.section) << section.size();
        EXPECT_TRUE(rest == c.rest) << rest.size();
    }
}

TEST(GlslShaderText, PrecisionGoesAfterLeadingDirectives) {
    EXPECT_EQ(AddFragmentPrecision("\n#version 100\n  #define A 1\nvoid main() {}\n", false),
              "\n#version 100\n  #define A 1\nprecision mediump float;\nvoid main() {}\n");
    EXPECT_EQ(AddFragmentPrecision("void main() {}", true), "precision highp float;\nvoid main() {}");
    // A directive that ends the text without a newline gets one first, or the precision statement
    // would become part of the macro.
    EXPECT_EQ(AddFragmentPrecision("#define A", true), "#define A\nprecision highp float;\n");
}

}}  // namespace ::ORVEX_FILE_ID
