/*
 * Feeds short shader texts to the scanner and compares the tokens, codes, line numbers and error
 * messages that come out. Scan runs one whole session: it attaches an error list, copies token
 * after token until kTokEnd, ends the session and detaches the list. The scanner keeps its state
 * outside the tests, and its line counter is still read after a session has ended. Kinds and
 * Messages flatten the results so that one EXPECT_EQ can compare them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/Shaders/Quillet/ShaderScanner.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

struct Token {
    int kind;
    std::string text;
    float number;
    int code;
};

// Scans the whole text; the error list is returned through errors.
std::vector<Token> Scan(const std::string& text, ShaderErrors& errors) {
    SetParseErrorList(&errors);
    BeginScanning(text.data(), text.size());
    std::vector<Token> tokens;
    for (int kind; (kind = ScanNextToken()) != kTokEnd;) {
        const ShaderTokenValue& value = GetScannedTokenValue();
        tokens.push_back({kind, value.text, value.number, value.code});
    }
    EndScanning();
    // The one-argument Scan passes a local list, so a pointer left attached would dangle once it
    // returns.
    SetParseErrorList(nullptr);
    return tokens;
}

// Drops the messages; a scan error shows here only as a shorter token list.
std::vector<Token> Scan(const std::string& text) {
    ShaderErrors errors;
    return Scan(text, errors);
}

std::vector<int> Kinds(const std::vector<Token>& tokens) {
    std::vector<int> kinds;
    for (const Token& token : tokens) kinds.push_back(token.kind);
    return kinds;
}

std::vector<std::string> Messages(const ShaderErrors& errors) {
    std::vector<std::string> messages;
    for (const ShaderError& error : errors.GetErrors())
        messages.push_back(error.message + "@" + std::to_string(error.line) + (error.warning ? "w" : "e"));
    return messages;
}

TEST(ShaderScanner, KeywordsIgnoreCaseAndOnlyMatchWholeWords) {
    const auto tokens = Scan("Pass pass PASS Passes SubShader _x #y2");
    EXPECT_EQ(Kinds(tokens), (std::vector<int>{kTokPass, kTokPass, kTokPass, kTokIdentifier, kTokSubShader,
                                               kTokIdentifier, kTokIdentifier}));
    EXPECT_EQ(tokens[3].text, "Passes");
    EXPECT_EQ(tokens[6].text, "#y2");
}

struct CodeCase {
    const char* text;
    std::vector<int> kinds;
    // Compared with the last token only, so each text ends in the word under test and the words
    // before it set the state.
    int lastCode;
};

TEST(ShaderScanner, StateWordsGiveTheirCodes) {
    // Mask codes combine as bits: RGB is 14 and A is 1, so rgba is 15. A plain texcoord is 4 while
    // TEXCOORD0 is 5, so a missing digit does not mean 0. After ColorMaterial the scanner drops
    // Pass, ;, [ and } without a token until the mode word. Inside Stencil the word Pass gives
    // kTokStencilPass.
    const CodeCase cases[] = {
        {"ZTest LEqual", {kTokZTest, kTokComparison}, 4},
        {"ColorMask RGB", {kTokColorMaskWord, kTokColorMask}, 14},
        {"ColorMask A", {kTokColorMaskWord, kTokColorMask}, 1},
        {"ColorMask 0", {kTokColorMaskWord, kTokColorMask}, 0},
        {"ColorMask rgba", {kTokColorMaskWord, kTokColorMask}, 15},
        {"Blend SrcAlpha OneMinusSrcAlpha", {kTokBlend, kTokBlendFactor, kTokBlendFactor}, 10},
        {"Blend ConstantColor", {kTokBlend, kTokBlendFactor}, 1},
        {"BlendOp LogicalOrInverted", {kTokBlendOpWord, kTokBlendOp}, 20},
        {"Cull Back", {kTokCull, kTokCullFace}, 2},
        {"Bind \"x\", texcoord", {kTokBind, kTokString, ',', kTokBindTarget}, 4},
        {"Bind \"x\", TEXCOORD0", {kTokBind, kTokString, ',', kTokBindTarget}, 5},
        {"Bind \"x\", ATTR15", {kTokBind, kTokString, ',', kTokBindTarget}, 28},
        {"Bind \"x\", Color", {kTokBind, kTokString, ',', kTokBindTarget}, 2},
        {"Fog { Mode Global", {kTokFog, '{', kTokMode, kTokFogMode}, -1},
        {"Fog { Mode Exp2", {kTokFog, '{', kTokMode, kTokFogMode}, 3},
        {"SetTexture [_T] { combine texture * previous alpha",
         {kTokSetTexture, kTokPropertyRef, '{', kTokCombine, kTokCombinerSource, '*', kTokCombinerSource}, 4},
        {"SetTexture [_T] { TexGen CubeNormal", {kTokSetTexture, kTokPropertyRef, '{', kTokTexGen, kTokTexgenMode}, 5},
        {"ColorMaterial Pass ; [ } AmbientAndDiffuse", {kTokColorMaterial, kTokColorMaterialMode}, 2},
        {"Stencil { Comp Always Pass Replace", {kTokStencil, '{', kTokComp, kTokComparison, kTokStencilPass, kTokStencilOp}, 2},
        {"2D RECT Cube", {kTokTextureDimension, kTokTextureDimension, kTokTextureDimension}, 4},
    };
    for (const CodeCase& c : cases) {
        const auto tokens = Scan(c.text);
        EXPECT_EQ(Kinds(tokens), c.kinds) << c.text;
        ASSERT_FALSE(tokens.empty()) << c.text;
        EXPECT_EQ(tokens.back().code, c.lastCode) << c.text;
    }
}

TEST(ShaderScanner, StatesLastUntilTheirWordsEndThem) {
    // A comparison state left open by a property reference still reads comparison words,
    // and texture-stage words are identifiers there, until a structure word ends it.
    EXPECT_EQ(Kinds(Scan("ZTest [_Z] SetTexture Float Less Float")),
              (std::vector<int>{kTokZTest, kTokPropertyRef, kTokIdentifier, kTokIdentifier, kTokComparison, kTokFloat}));
    // Pass comes back as itself and also ends the comparison state, so Less is an ordinary
    // identifier after it.
    EXPECT_EQ(Kinds(Scan("ZTest [_Z] Pass Less")), (std::vector<int>{kTokZTest, kTokPropertyRef, kTokPass, kTokIdentifier}));
    // Two spaces split a two-word combiner source.
    EXPECT_EQ(Kinds(Scan("SetTexture x { previous  alpha }  ZERO")),
              (std::vector<int>{kTokSetTexture, kTokIdentifier, '{', kTokCombinerSource, kTokIdentifier, '}',
                                kTokBlendFactor}));
    // "TEXCOORD" directly followed by a digit it has no target for is an identifier.
    EXPECT_EQ(Kinds(Scan("Bind TEXCOORD8")), (std::vector<int>{kTokBind, kTokIdentifier}));
    // A texture without options keeps the texture-stage state: Float reads, Color does not.
    EXPECT_EQ(Kinds(Scan("2D Float Color Range }  Color")),
              (std::vector<int>{kTokTextureDimension, kTokFloat, kTokIdentifier, kTokIdentifier, '}', kTokColor}));
    // Fog only knows its own words: ON is an identifier there.
    EXPECT_EQ(Kinds(Scan("Fog { On Off }")), (std::vector<int>{kTokFog, '{', kTokIdentifier, kTokFogMode, '}'}));
    // In the stencil state ZERO is a stencil operation.
    EXPECT_EQ(Scan("Stencil { Fail Zero").back().code, 1);
}

TEST(ShaderScanner, NumbersAreDigitByDigitWithoutExponentOrPlus) {
    // A minus touching a digit belongs to the number, while a lone minus and a plus are tokens of
    // their own. 1e5 splits into the number 1 and the identifier e5.
    const auto tokens = Scan("-0.5 .25 3. +1 1e5 - 7");
    ASSERT_EQ(Kinds(tokens), (std::vector<int>{kTokNumber, kTokNumber, kTokNumber, '+', kTokNumber, kTokNumber,
                                               kTokIdentifier, '-', kTokNumber}));
    EXPECT_FLOAT_EQ(tokens[0].number, -0.5f);
    EXPECT_FLOAT_EQ(tokens[1].number, 0.25f);
    EXPECT_FLOAT_EQ(tokens[2].number, 3.0f);
    EXPECT_FLOAT_EQ(tokens[4].number, 1.0f);
    EXPECT_EQ(tokens[6].text, "e5");
}

TEST(ShaderScanner, PropertyReferencesAndStrings) {
    // A space or a digit right after the bracket breaks the reference into single tokens, as in [
    // _X] and [1a]; further on, spaces, digits, commas, dots and parentheses are allowed.
    const auto tokens = Scan("[_MainTex] [ _X] [1a] [a b(1,2).c] \"two\nline\nstring\" x");
    ASSERT_EQ(Kinds(tokens), (std::vector<int>{kTokPropertyRef, '[', kTokIdentifier, ']', '[', kTokNumber,
                                               kTokIdentifier, ']', kTokPropertyRef, kTokString, kTokIdentifier}));
    EXPECT_EQ(tokens[0].text, "_MainTex");
    EXPECT_EQ(tokens[8].text, "a b(1,2).c");
    EXPECT_EQ(tokens[9].text, "two\nline\nstring");
    EXPECT_EQ(GetScannerLine(), 3);
}

TEST(ShaderScanner, CommentsAndLineBreaksCountLines) {
    const char* kText = "a // c\r\nb\n\rc\rd\n/* x /* nested */ \r\n */ Pass /***/ e";
    const auto tokens = Scan(kText);
    EXPECT_EQ(Kinds(tokens), (std::vector<int>{kTokIdentifier, kTokIdentifier, kTokIdentifier, kTokIdentifier,
                                               kTokPass, kTokIdentifier}));
    EXPECT_EQ(GetScannerLine(), 6);
}

TEST(ShaderScanner, LineDirectiveSetsTheNextLineNumber) {
    ShaderErrors errors;
    // Digits are joined across spaces, so 1 2 0 reads as 120, the number of the line after the
    // directive. The error then ends the scan before the last break is counted.
    Scan("a\n#LINE 1 2 0\n#error boom\n", errors);
    EXPECT_EQ(Messages(errors), (std::vector<std::string>{"boom@120e"}));
    EXPECT_EQ(GetScannerLine(), 120);
}

struct ErrorCase {
    const char* text;
    std::vector<std::string> messages;
    size_t tokenCount;  // an error ends the token stream
};

TEST(ShaderScanner, DirectivesAndUnclosedCommentsReportErrors) {
    const std::string longLine = "#line " + std::string(300, '9') + "\nPass";
    const std::string zeros = "#line " + std::string(300, '0') + "7\n#warning w\n";
    // 400 nines exceed the largest float, about 3.4e38; the message quotes just the first 64
    // digits.
    const std::string huge = std::string(400, '9').append(" Pass");
    // A warning lets the scan go on, so Pass still follows it; its text loses the leading spaces
    // but keeps the trailing one. An unclosed comment is reported on the line where the input
    // ends, 3, not where it opened.
    const ErrorCase cases[] = {
        {"#warning   careful here \nPass", {"careful here @1w"}, 1},
        {"Pass\n#warning", {"Parse error: #warning not terminated@2e"}, 1},
        {"#error\nPass", {"Parse error: #error not terminated@1e"}, 0},
        {"#error no line break", {"Parse error: #error not terminated@1e"}, 0},
        {"Pass /* open\n\n", {"Parse error: Block comment not closed (EOF in comment)@3e"}, 1},
        {longLine.c_str(), {"Parse error: #LINE number is too large@1e"}, 0},
        {zeros.c_str(), {"w@7w"}, 0},
        {huge.c_str(), {"Parse error: Number " + std::string(64, '9') + " is out of range@1e"}, 0},
    };
    for (const ErrorCase& c : cases) {
        ShaderErrors errors;
        const auto tokens = Scan(c.text, errors);
        EXPECT_EQ(Messages(errors), c.messages) << c.text;
        EXPECT_EQ(tokens.size(), c.tokenCount) << c.text;
    }
}

TEST(ShaderScanner, NulByteEndsTheInputAndOtherCharactersComeBackAlone) {
    // The length is given because a plain C string would stop at the NUL: 7 characters, the NUL, a
    // space and Pass make 13.
    const std::string text("Pass ; \0 Pass", 13);
    EXPECT_EQ(Kinds(Scan(text)), (std::vector<int>{kTokPass, ';'}));
    // The last byte comes back as 128, not as the negative value a signed char would hold.
    EXPECT_EQ(Kinds(Scan("{ } = ( ) * \x80")), (std::vector<int>{'{', '}', '=', '(', ')', '*', 0x80}));
}

TEST(ShaderScanner, NumbersConvertToBoundedIntegers) {
    ShaderErrors errors;
    SetParseErrorList(&errors);
    BeginScanning("", 0);
    int32_t value = 0;
    EXPECT_TRUE(ScannedNumberToInteger(7.9f, 0, 10, "Index", value));
    EXPECT_EQ(value, 7);
    // Cut towards zero, -0.5 becomes 0 and so fits a minimum of 0.
    EXPECT_TRUE(ScannedNumberToInteger(-0.5f, 0, 10, "Index", value));
    EXPECT_EQ(value, 0);
    // Converting a float beyond the int range is undefined in C++, so the range has to be checked
    // first.
    EXPECT_FALSE(ScannedNumberToInteger(3e9f, INT32_MIN, INT32_MAX, "LOD", value));
    EXPECT_FALSE(ScannedNumberToInteger(-1.0f, 0, 10, "Size", value));
    // NaN compares false with both bounds, so a test for too small or too large alone would let it
    // through.
    EXPECT_FALSE(ScannedNumberToInteger(__builtin_nanf(""), 0, 10, "Size", value));
    EXPECT_EQ(value, 0);
    EndScanning();
    SetParseErrorList(nullptr);
    EXPECT_EQ(Messages(errors), (std::vector<std::string>{"Parse error: LOD 3e+09 is out of range (-2147483648 to 2147483647)@1e",
                                                          "Parse error: Size -1 is out of range (0 to 10)@1e",
                                                          "Parse error: Size nan is out of range (0 to 10)@1e"}));
}

}}  // namespace ::ORVEX_FILE_ID
