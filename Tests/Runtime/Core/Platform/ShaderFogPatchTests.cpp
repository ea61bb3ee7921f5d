/*
 * Small shader texts are run through PatchShaderFog, which edits the vertex and fragment strings
 * in place and returns whether it could. The results are searched for the inserted declarations
 * and statements, so spacing and line breaks in the expected text matter. The third argument picks
 * the fog formula. With the last argument true the vertex stage prepares a factor and a
 * premultiplied colour, and with false the fragment stage mixes in the fog colour itself. The
 * remaining tests cover the helpers that read the version, count varyings and classify uniform
 * names.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Runtime/Core/Platform/ShaderFogPatch.h"

namespace { namespace ORVEX_FILE_ID {

const char* const kVertex = "#version 300 es\n#define A 1\nin vec4 v;\nvoid main() {\n  gl_Position = v;\n  x = 1;\n}\n";
const char* const kFragment = "#version 300 es\nout lowp vec4 _glesFragColor;\nvoid main() {\n  _glesFragColor = vec4(1.0);\n}\n";

TEST(ShaderFogPatch, DeclarationsFollowTheDirectivesInTheTextsVersionForm) {
    // The patch rewrites its arguments, so the tests work on copies of the shared constants.
    std::string vertex = kVertex, fragment = kFragment;
    ASSERT_TRUE(PatchShaderFog(vertex, fragment, 1, true));
    // Calling rfind with position 0 can match only at the start, so a result of 0 means the text
    // begins with exactly this prefix. The declarations have to come after the directives because
    // a #version line must precede other code.
    EXPECT_EQ(vertex.rfind("#version 300 es\n#define A 1\nuniform highp vec4 _orvex_FogParams;\nuniform lowp vec4 _orvex_FogColor;\n"
                           "out lowp vec4 _orvex_FogColorPreMul;\nout lowp vec4 _orvex_FogVar;\nin vec4 v;\n", 0), 0u);
    // The fog statement follows the gl_Position assignment and its line break.
    EXPECT_NE(vertex.find("  gl_Position = v;\n  _orvex_FogVar = vec4(clamp (_orvex_FogParams.z * gl_Position.z"), std::string::npos);
    EXPECT_EQ(fragment.rfind("#version 300 es\nin lowp vec4 _orvex_FogColorPreMul;\nin lowp vec4 _orvex_FogVar;\nout lowp vec4 _glesFragColor;\n", 0), 0u);
    // The shader's writes go to a local variable declared right after main's brace. The blank line
    // is the source's own line break, which now follows the inserted declaration.
    EXPECT_NE(fragment.find("void main() {\nlowp vec4 _patchFragColor;\n\n  _patchFragColor = vec4(1.0);\n"), std::string::npos);
    // The real output is written once, just before the closing brace, when the local holds the
    // final colour that the fog is applied to.
    EXPECT_NE(fragment.find("\n  _glesFragColor = _patchFragColor * _orvex_FogVar + _orvex_FogColorPreMul;\n\n}"), std::string::npos);
}

TEST(ShaderFogPatch, PerPixelFogMixesInTheFragmentAndOldVersionsUseVaryings) {
    // There is no version line here, so the declarations land at the very start and use varying.
    // More code follows gl_Position on the same line, which puts the fog statement straight after
    // the semicolon.
    std::string vertex = "attribute vec4 v;\nvoid main() { gl_Position = v; x(); }\n";
    std::string fragment = "void main() { gl_FragColor = vec4(1.0); }";
    ASSERT_TRUE(PatchShaderFog(vertex, fragment, 3, false));
    EXPECT_EQ(vertex.rfind("uniform highp vec4 _orvex_FogParams;\nvarying lowp float _orvex_FogVar;\n", 0), 0u);
    // Formula 3 squares the product of the parameter and the depth: a product of 0.5 becomes 0.25
    // in the second statement.
    EXPECT_NE(vertex.find("gl_Position = v;  float _patchFog = _orvex_FogParams.x * gl_Position.z;\n  _patchFog = _patchFog * _patchFog;\n"),
              std::string::npos);
    EXPECT_EQ(fragment.rfind("uniform lowp vec4 _orvex_FogColor;\nvarying lowp float _orvex_FogVar;\n", 0), 0u);
    EXPECT_NE(fragment.find("_patchFragColor = vec4(1.0);\n  _patchFragColor.rgb = mix (_orvex_FogColor.rgb, _patchFragColor.rgb, _orvex_FogVar); "
                            "gl_FragColor = _patchFragColor;\n }"),
              std::string::npos);
}

// Every write of the output after main's brace is renamed, back to back or thousands of them,
// and the declaration before it is kept (the speed over many writes is the shader-text benchmark's).
TEST(ShaderFogPatch, EveryOutputWriteInMainIsRenamed) {
    constexpr int kWrites = 20000;
    std::string body;
    for (int i = 0; i < kWrites; ++i) body += "  _glesFragColor = c;\n";
    std::string vertex = kVertex;
    // The pair without a gap shows that the search goes on directly behind a match. The new name
    // is one character longer than the old one, so each rename shifts the text that follows it.
    std::string fragment = "out lowp vec4 _glesFragColor;\nvoid main() {\n_glesFragColor_glesFragColor\n" + body + "}\n";
    ASSERT_TRUE(PatchShaderFog(vertex, fragment, 1, false));
    std::string expectedBody;
    for (int i = 0; i < kWrites; ++i) expectedBody += "  _patchFragColor = c;\n";
    const std::string expected = "void main() {\nlowp vec4 _patchFragColor;\n\n_patchFragColor_patchFragColor\n" + expectedBody;
    EXPECT_NE(fragment.find(expected), std::string::npos);
    // The declaration stands before main and must keep the name, since the closing assignment
    // still writes to it.
    EXPECT_NE(fragment.find("out lowp vec4 _glesFragColor;\n"), std::string::npos);
    EXPECT_NE(fragment.find("_orvex_FogVar); _glesFragColor = _patchFragColor;\n"), std::string::npos);
}

TEST(ShaderFogPatch, TextsWithoutWhatThePatchNeedsAreRefused) {
    struct Case {
        const char* vertex;
        const char* fragment;
    };
    // In each pair one text alone is unfit and the other could be patched, so a refusal can be
    // traced to the requirement named beside it.
    const Case cases[] = {
        {"void main() { }", "void main() { gl_FragColor = vec4(1.0); }"},           // no gl_Position
        {"void main() { gl_Position = v;", "void main() { gl_FragColor = c; }"},    // nothing after it
        {"void main() { gl_Position = v; }", "void main() { discard; }"},           // no colour output
        {"void main() { gl_Position = v; }", "gl_FragColor"},                       // no main
        {"void main() { gl_Position = v; }", "void main() gl_FragColor = c; }"},   // no brace after main
        {"void main() { gl_Position = v; }", "void main() { gl_FragColor = c; "},  // no closing brace
    };
    for (const Case& c : cases) {
        std::string vertex = c.vertex, fragment = c.fragment;
        // Only the return value is checked; what the two strings hold after a refusal is left
        // open.
        EXPECT_FALSE(PatchShaderFog(vertex, fragment, 2, false)) << c.vertex << " / " << c.fragment;
    }
}

TEST(ShaderFogPatch, VersionsAndVaryingRoom) {
    // Blanks before the directive and around its words are skipped, but the version must be the
    // first directive. Otherwise the answer is 0, as for an empty text.
    EXPECT_EQ(GetGLSLVersion("  \n# version  300 es\n"), 300);
    EXPECT_EQ(GetGLSLVersion("#define X\n#version 300 es"), 0);
    EXPECT_EQ(GetGLSLVersion(""), 0);
    // The results fit a need for two free places: two varyings plus two fill a limit of 4, three
    // plus two exceed it, and a limit of 1 is too small even for a text with none.
    EXPECT_TRUE(FogVaryingsFit("varying a; varying b;", 4));
    EXPECT_FALSE(FogVaryingsFit("varying a; varying b; varying c;", 4));
    EXPECT_FALSE(FogVaryingsFit("", 1));
}

TEST(ShaderUniforms, ArrayNamesEndInTheFirstElement) {
    struct Case {
        const char* name;
        int arraySize;
        bool isArrayName, isArray;
    };
    // A name ending in "[0]" is an array even at size 1, provided something stands before the
    // bracket. Without that ending a size above 1 still makes it an array, but not an array name.
    const Case cases[] = {
        {"_Colors[0]", 1, true, true},  {"_Colors[0]", 4, true, true}, {"_Colors", 4, false, true},
        {"_Color", 1, false, false},    {"[0]", 1, false, false},      {"a[0]", 1, true, true},
        {"_Colors[1]", 1, false, false},
    };
    for (const Case& c : cases) {
        // Starting from the opposite of the expected value shows that the function writes its
        // output in every case, also when it returns false.
        bool isArrayName = !c.isArrayName;
        EXPECT_EQ(IsArrayUniformName(c.name, int(std::strlen(c.name)), c.arraySize, isArrayName), c.isArray) << c.name;
        EXPECT_EQ(isArrayName, c.isArrayName) << c.name;
    }
}

}}  // namespace ::ORVEX_FILE_ID
