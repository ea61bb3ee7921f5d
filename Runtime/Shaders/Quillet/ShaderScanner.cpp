/*
 * Turns shader-definition text into tokens, one for each call of ScanNextToken. BeginScanning
 * copies the text into one static Scanner, which also holds the position, line counter, lexical
 * state and last token value; EndScanning releases the text. At a position the rules each measure
 * a match, and the longest one is taken. A table word carries its token, a code and the state to
 * enter next, so one keyword can change how the following words are read. Blanks, comments, line
 * breaks and accepted directives are consumed without giving a token. Scanning errors go through
 * ReportParseError and end the token stream with kTokEnd.
 */
#include "Runtime/Shaders/Quillet/ShaderScanner.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

// The state selects which word tables are active. Fog, color material and stencil see just their
// own words, the texture stage adds the shared words, and the texgen, bind, comparison and color
// mask states keep the initial words active too.
enum LexState : int8_t {
    kInitial,
    kTextureStage,
    kFogState,
    kColorMaterialState,
    kStencilState,
    kTexgenState,
    kBindState,
    kComparisonState,
    kColorMaskState,
    // A marker for Word::next meaning that the word leaves the state alone. It must not be stored
    // as the current state, since MatchStateWords finds no words for it.
    kKeepState = -1,
};

// The text must be written in upper case, because MatchText raises the input to upper case but
// compares the table text as it stands. The code tells apart words that share a token, as with the
// blend factors.
struct Word {
    const char* text;
    int token;
    int code;
    LexState next;
};

// Words of the initial state, also active in the inclusive states.
const Word kInitialWords[] = {
    {"SHADER", kTokShader, 0, kKeepState},
    {"PROPERTIES", kTokProperties, 0, kKeepState},
    {"CATEGORY", kTokCategory, 0, kKeepState},
    {"SUBSHADER", kTokSubShader, 0, kKeepState},
    {"PASS", kTokPass, 0, kInitial},
    {"GRABPASS", kTokGrabPass, 0, kInitial},
    {"USEPASS", kTokUsePass, 0, kInitial},
    {"FALLBACK", kTokFallback, 0, kKeepState},
    {"DEPENDENCY", kTokDependency, 0, kKeepState},
    {"CUSTOMEDITOR", kTokCustomEditor, 0, kKeepState},
    {"TAGS", kTokTags, 0, kKeepState},
    {"NAME", kTokName, 0, kKeepState},
    {"LOD", kTokLod, 0, kKeepState},
    {"RANGE", kTokRange, 0, kKeepState},
    {"BIND", kTokBind, 0, kBindState},
    {"BINDCHANNELS", kTokBindChannels, 0, kKeepState},
    {"PROGRAM", kTokProgram, 0, kInitial},
    {"SUBPROGRAM", kTokSubProgram, 0, kInitial},
    {"GPUPROGRAMID", kTokGpuProgramID, 0, kKeepState},
    {"ZWRITE", kTokZWrite, 0, kKeepState},
    {"ZTEST", kTokZTest, 0, kComparisonState},
    {"ALPHATEST", kTokAlphaTest, 0, kComparisonState},
    {"ALPHATOMASK", kTokAlphaToMask, 0, kKeepState},
    {"CULL", kTokCull, 0, kKeepState},
    {"OFFSET", kTokOffset, 0, kKeepState},
    {"BLEND", kTokBlend, 0, kInitial},
    {"BLENDOP", kTokBlendOpWord, 0, kInitial},
    {"COLORMASK", kTokColorMaskWord, 0, kColorMaskState},
    {"STENCIL", kTokStencil, 0, kStencilState},
    {"FOG", kTokFog, 0, kFogState},
    {"LIGHTING", kTokLighting, 0, kKeepState},
    {"SEPARATESPECULAR", kTokSeparateSpecular, 0, kKeepState},
    {"MATERIAL", kTokMaterial, 0, kKeepState},
    {"AMBIENT", kTokAmbient, 0, kKeepState},
    {"DIFFUSE", kTokDiffuse, 0, kKeepState},
    {"SPECULAR", kTokSpecular, 0, kKeepState},
    {"EMISSION", kTokEmission, 0, kKeepState},
    {"SHININESS", kTokShininess, 0, kKeepState},
    {"COLORMATERIAL", kTokColorMaterial, 0, kColorMaterialState},
    {"COLOR", kTokColor, 0, kKeepState},
    {"ON", kTokOn, 0, kKeepState},
    {"TRUE", kTokOn, 0, kKeepState},
    {"OFF", kTokOff, 0, kKeepState},
    {"FALSE", kTokOff, 0, kKeepState},
    {"FRONT", kTokCullFace, 1, kKeepState},
    {"BACK", kTokCullFace, 2, kKeepState},
    {"ZERO", kTokBlendFactor, 0, kKeepState},
    {"ONE", kTokBlendFactor, 1, kKeepState},
    {"DSTCOLOR", kTokBlendFactor, 2, kKeepState},
    {"SRCCOLOR", kTokBlendFactor, 3, kKeepState},
    {"ONEMINUSDSTCOLOR", kTokBlendFactor, 4, kKeepState},
    {"SRCALPHA", kTokBlendFactor, 5, kKeepState},
    {"ONEMINUSSRCCOLOR", kTokBlendFactor, 6, kKeepState},
    {"DSTALPHA", kTokBlendFactor, 7, kKeepState},
    {"ONEMINUSDSTALPHA", kTokBlendFactor, 8, kKeepState},
    {"SRCALPHASATURATE", kTokBlendFactor, 9, kKeepState},
    {"ONEMINUSSRCALPHA", kTokBlendFactor, 10, kKeepState},
    {"CONSTANTCOLOR", kTokBlendFactor, 1, kKeepState},
    {"CONSTANTALPHA", kTokBlendFactor, 1, kKeepState},
    {"ONEMINUSCONSTANTCOLOR", kTokBlendFactor, 0, kKeepState},
    {"ONEMINUSCONSTANTALPHA", kTokBlendFactor, 0, kKeepState},
    {"ADD", kTokBlendOp, 0, kKeepState},
    {"SUB", kTokBlendOp, 1, kKeepState},
    {"REVSUB", kTokBlendOp, 2, kKeepState},
    {"MIN", kTokBlendOp, 3, kKeepState},
    {"MAX", kTokBlendOp, 4, kKeepState},
    {"LOGICALCLEAR", kTokBlendOp, 5, kKeepState},
    {"LOGICALSET", kTokBlendOp, 6, kKeepState},
    {"LOGICALCOPY", kTokBlendOp, 7, kKeepState},
    {"LOGICALCOPYINVERTED", kTokBlendOp, 8, kKeepState},
    {"LOGICALNOOP", kTokBlendOp, 9, kKeepState},
    {"LOGICALINVERT", kTokBlendOp, 10, kKeepState},
    {"LOGICALAND", kTokBlendOp, 11, kKeepState},
    {"LOGICALNAND", kTokBlendOp, 12, kKeepState},
    {"LOGICALOR", kTokBlendOp, 13, kKeepState},
    {"LOGICALNOR", kTokBlendOp, 14, kKeepState},
    {"LOGICALXOR", kTokBlendOp, 15, kKeepState},
    {"LOGICALEQUIV", kTokBlendOp, 16, kKeepState},
    {"LOGICALANDREVERSE", kTokBlendOp, 17, kKeepState},
    {"LOGICALANDINVERTED", kTokBlendOp, 18, kKeepState},
    {"LOGICALORREVERSE", kTokBlendOp, 19, kKeepState},
    {"LOGICALORINVERTED", kTokBlendOp, 20, kKeepState},
};

// Words of the initial and the texture-stage state (identifiers in the inclusive states).
const Word kSharedWords[] = {
    {"SETTEXTURE", kTokSetTexture, 0, kTextureStage},
    {"2D", kTokTextureDimension, 2, kTextureStage},
    {"RECT", kTokTextureDimension, 2, kTextureStage},
    {"3D", kTokTextureDimension, 3, kTextureStage},
    {"CUBE", kTokTextureDimension, 4, kTextureStage},
    {"ANY", kTokTextureDimension, 5, kTextureStage},
    {"FLOAT", kTokFloat, 0, kKeepState},
    {"INT", kTokFloat, 0, kKeepState},
    {"VECTOR", kTokVector, 0, kKeepState},
    {"MATRIX", kTokMatrix, 0, kKeepState},
    {"KEYWORDS", kTokKeywords, 0, kKeepState},
    {"CONSTBUFFER", kTokConstBuffer, 0, kKeepState},
    {"BINDCB", kTokBindCB, 0, kKeepState},
    {"SETBUFFER", kTokSetBuffer, 0, kKeepState},
    {"VECTORINT", kTokVectorInt, 0, kKeepState},
    {"SCALARINT", kTokScalarInt, 0, kKeepState},
    {"VECTORBOOL", kTokVectorBool, 0, kKeepState},
    {"SCALARBOOL", kTokScalarBool, 0, kKeepState},
};

// An ALPHA source has the code of its plain source plus 4: TEXTURE is 1 and TEXTURE ALPHA is 5.
// The longer word wins only with exactly one space between the parts; with two spaces TEXTURE
// matches alone and ALPHA follows as an identifier. The closing brace is listed so that it leaves
// the state; it beats the single-character rule on the tie and gives the same token value.
const Word kTextureStageWords[] = {
    {"BIND", kTokBind, 0, kKeepState},
    {"CONSTANTCOLOR", kTokConstantColor, 0, kKeepState},
    {"COMBINE", kTokCombine, 0, kKeepState},
    {"ONE", kTokOne, 0, kKeepState},
    {"QUAD", kTokQuad, 0, kKeepState},
    {"DOUBLE", kTokDouble, 0, kKeepState},
    {"LERP", kTokLerp, 0, kKeepState},
    {"DOT3", kTokDot3, 0, kKeepState},
    {"DOT3RGBA", kTokDot3RGBA, 0, kKeepState},
    {"LIGHTMAPMODE", kTokLightmapMode, 0, kKeepState},
    {"TEXGEN", kTokTexGen, 0, kTexgenState},
    {"PREVIOUS", kTokCombinerSource, 0, kKeepState},
    {"TEXTURE", kTokCombinerSource, 1, kKeepState},
    {"CONSTANT", kTokCombinerSource, 2, kKeepState},
    {"PRIMARY", kTokCombinerSource, 3, kKeepState},
    {"PREVIOUS ALPHA", kTokCombinerSource, 4, kKeepState},
    {"TEXTURE ALPHA", kTokCombinerSource, 5, kKeepState},
    {"CONSTANT ALPHA", kTokCombinerSource, 6, kKeepState},
    {"PRIMARY ALPHA", kTokCombinerSource, 7, kKeepState},
    {"}", '}', 0, kInitial},
};

// A mode returns to the texture stage, not to the initial state, so the rest of the SetTexture
// block keeps its own words.
const Word kTexgenWords[] = {
    {"SPHEREMAP", kTokTexgenMode, 1, kTextureStage},
    {"OBJECTLINEAR", kTokTexgenMode, 2, kTextureStage},
    {"EYELINEAR", kTokTexgenMode, 3, kTextureStage},
    {"CUBEREFLECT", kTokTexgenMode, 4, kTextureStage},
    {"CUBENORMAL", kTokTexgenMode, 5, kTextureStage},
};

// Words keep the fog state until the closing brace, so OFF is a fog mode here and not kTokOff.
// Initial words missing from this table scan as identifiers inside the block.
const Word kFogWords[] = {
    {"COLOR", kTokColor, 0, kKeepState},
    {"RANGE", kTokRange, 0, kKeepState},
    {"MODE", kTokMode, 0, kKeepState},
    {"DENSITY", kTokDensity, 0, kKeepState},
    {"OFF", kTokFogMode, 0, kKeepState},
    {"LINEAR", kTokFogMode, 1, kKeepState},
    {"EXP", kTokFogMode, 2, kKeepState},
    {"EXP2", kTokFogMode, 3, kKeepState},
    {"GLOBAL", kTokFogMode, -1, kKeepState},
    {"}", '}', 0, kInitial},
};

// Both entries must name a real next state: ScanColorMaterial assigns it without testing for
// kKeepState.
const Word kColorMaterialWords[] = {
    {"EMISSION", kTokColorMaterialMode, 1, kInitial},
    {"AMBIENTANDDIFFUSE", kTokColorMaterialMode, 2, kInitial},
};

// This state excludes the initial words, which lets PASS and ZERO mean a stencil setting and a
// stencil operation here while they mean a pass and a blend factor outside. COMP, PASS, FAIL and
// ZFAIL are prefixes of their FRONT and BACK forms, and the longest match separates them.
const Word kStencilWords[] = {
    {"REF", kTokRef, 0, kKeepState},
    {"READMASK", kTokReadMask, 0, kKeepState},
    {"WRITEMASK", kTokWriteMask, 0, kKeepState},
    {"COMP", kTokComp, 0, kKeepState},
    {"PASS", kTokStencilPass, 0, kKeepState},
    {"FAIL", kTokFail, 0, kKeepState},
    {"ZFAIL", kTokZFail, 0, kKeepState},
    {"COMPFRONT", kTokCompFront, 0, kKeepState},
    {"PASSFRONT", kTokPassFront, 0, kKeepState},
    {"FAILFRONT", kTokFailFront, 0, kKeepState},
    {"ZFAILFRONT", kTokZFailFront, 0, kKeepState},
    {"COMPBACK", kTokCompBack, 0, kKeepState},
    {"PASSBACK", kTokPassBack, 0, kKeepState},
    {"FAILBACK", kTokFailBack, 0, kKeepState},
    {"ZFAILBACK", kTokZFailBack, 0, kKeepState},
    {"NEVER", kTokComparison, 1, kKeepState},
    {"LESS", kTokComparison, 2, kKeepState},
    {"EQUAL", kTokComparison, 3, kKeepState},
    {"LEQUAL", kTokComparison, 4, kKeepState},
    {"GREATER", kTokComparison, 5, kKeepState},
    {"NOTEQUAL", kTokComparison, 6, kKeepState},
    {"GEQUAL", kTokComparison, 7, kKeepState},
    {"ALWAYS", kTokComparison, 8, kKeepState},
    {"KEEP", kTokStencilOp, 0, kKeepState},
    {"ZERO", kTokStencilOp, 1, kKeepState},
    {"REPLACE", kTokStencilOp, 2, kKeepState},
    {"INCRSAT", kTokStencilOp, 3, kKeepState},
    {"DECRSAT", kTokStencilOp, 4, kKeepState},
    {"INVERT", kTokStencilOp, 5, kKeepState},
    {"INCRWRAP", kTokStencilOp, 6, kKeepState},
    {"DECRWRAP", kTokStencilOp, 7, kKeepState},
    {"}", '}', 0, kInitial},
};

// The same words and codes as the comparisons in kStencilWords, but each one returns to the
// initial state because a single comparison completes the setting. Keep the codes of both tables
// in step.
const Word kComparisonWords[] = {
    {"NEVER", kTokComparison, 1, kInitial},
    {"LESS", kTokComparison, 2, kInitial},
    {"EQUAL", kTokComparison, 3, kInitial},
    {"LEQUAL", kTokComparison, 4, kInitial},
    {"GREATER", kTokComparison, 5, kInitial},
    {"NOTEQUAL", kTokComparison, 6, kInitial},
    {"GEQUAL", kTokComparison, 7, kInitial},
    {"ALWAYS", kTokComparison, 8, kInitial},
};

// The numbered targets run on in sequence: TEXCOORDn has code 5 + n and ATTRn has 13 + n, so
// ATTR10 is 23. TEXCOORD without a digit has its own code 4, whereas COLOR and COLOR0 share code
// 2.
const Word kBindWords[] = {
    {"VERTEX", kTokBindTarget, 1, kInitial},
    {"COLOR", kTokBindTarget, 2, kInitial},
    {"COLOR0", kTokBindTarget, 2, kInitial},
    {"NORMAL", kTokBindTarget, 3, kInitial},
    {"TEXCOORD", kTokBindTarget, 4, kInitial},
    {"TEXCOORD0", kTokBindTarget, 5, kInitial},
    {"TEXCOORD1", kTokBindTarget, 6, kInitial},
    {"TEXCOORD2", kTokBindTarget, 7, kInitial},
    {"TEXCOORD3", kTokBindTarget, 8, kInitial},
    {"TEXCOORD4", kTokBindTarget, 9, kInitial},
    {"TEXCOORD5", kTokBindTarget, 10, kInitial},
    {"TEXCOORD6", kTokBindTarget, 11, kInitial},
    {"TEXCOORD7", kTokBindTarget, 12, kInitial},
    {"ATTR0", kTokBindTarget, 13, kInitial},
    {"ATTR1", kTokBindTarget, 14, kInitial},
    {"ATTR2", kTokBindTarget, 15, kInitial},
    {"ATTR3", kTokBindTarget, 16, kInitial},
    {"ATTR4", kTokBindTarget, 17, kInitial},
    {"ATTR5", kTokBindTarget, 18, kInitial},
    {"ATTR6", kTokBindTarget, 19, kInitial},
    {"ATTR7", kTokBindTarget, 20, kInitial},
    {"ATTR8", kTokBindTarget, 21, kInitial},
    {"ATTR9", kTokBindTarget, 22, kInitial},
    {"ATTR10", kTokBindTarget, 23, kInitial},
    {"ATTR11", kTokBindTarget, 24, kInitial},
    {"ATTR12", kTokBindTarget, 25, kInitial},
    {"ATTR13", kTokBindTarget, 26, kInitial},
    {"ATTR14", kTokBindTarget, 27, kInitial},
    {"ATTR15", kTokBindTarget, 28, kInitial},
};

// A view of a static word array; it owns nothing.
struct WordTable {
    const Word* words;
    size_t count;
};

// The array size is deduced from the argument, so adding a word to a table needs no count to be
// updated.
template <size_t N>
constexpr WordTable Table(const Word (&words)[N]) {
    return {words, N};
}

// The value is overwritten piecemeal: a token sets only the code, the number or the text that
// belongs to it, and the other fields keep what earlier tokens left. The error list is not owned;
// while it is null, messages are dropped.
struct Scanner {
    std::string buffer;  // the text followed by two NUL bytes
    size_t length = 0;   // length of the text without the NULs
    size_t pos = 0;
    LexState state = kInitial;
    int line = 1;
    ShaderTokenValue value;
    ShaderErrors* errors = nullptr;
};

// One instance serves all callers, so only one scan can be active at a time. A nested
// BeginScanning would replace the text and position of the outer scan.
Scanner& GetScanner() {
    static Scanner s_Scanner;
    return s_Scanner;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Because '#' counts as an identifier start, a directive name also matches as an identifier, and
// the rule order decides between the two.
bool IsIdentifierStart(char c) { return IsLetter(c) || c == '_' || c == '#'; }
bool IsIdentifierChar(char c) { return IsIdentifierStart(c) || IsDigit(c); }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads are bounded by the text length; past it every character reads as NUL.
char At(const Scanner& s, size_t i) { return i < s.length ? s.buffer[i] : '\0'; }

// Line numbers saturate rather than wrap.
void AdvanceLine(Scanner& s) {
    if (s.line < INT32_MAX) ++s.line;
}

// Returns the length of the text on a full match and 0 otherwise. It does not check what follows:
// PASS also matches the start of PASSAGE, and it is the longer identifier match that prevents a
// wrong keyword there.
size_t MatchText(const Scanner& s, size_t at, const char* text) {
    size_t n = 0;
    for (; text[n] != '\0'; ++n)
        if (Upper(At(s, at + n)) != text[n] || at + n >= s.length) return 0;
    return n;
}

// The longest word of the tables at the position; the first listed wins a tie.
const Word* MatchWords(const Scanner& s, std::initializer_list<WordTable> tables, size_t& length) {
    // Stays null, with a length of 0, when no word matches.
    const Word* best = nullptr;
    length = 0;
    for (const WordTable& table : tables)
        for (size_t i = 0; i < table.count; ++i) {
            const size_t n = MatchText(s, s.pos, table.words[i].text);
            if (n > length) {
                length = n;
                best = &table.words[i];
            }
        }
    return best;
}

const Word* MatchStateWords(const Scanner& s, size_t& length) {
    // The order of the tables matters where they share a word. In the bind state COLOR is in both
    // tables with equal length, and kBindWords comes first, so it becomes bind target 2 and not
    // kTokColor.
    switch (s.state) {
        case kInitial: return MatchWords(s, {Table(kInitialWords), Table(kSharedWords)}, length);
        case kTextureStage: return MatchWords(s, {Table(kTextureStageWords), Table(kSharedWords)}, length);
        case kFogState: return MatchWords(s, {Table(kFogWords)}, length);
        case kColorMaterialState: return MatchWords(s, {Table(kColorMaterialWords)}, length);
        case kStencilState: return MatchWords(s, {Table(kStencilWords)}, length);
        case kTexgenState: return MatchWords(s, {Table(kTexgenWords), Table(kInitialWords)}, length);
        case kBindState: return MatchWords(s, {Table(kBindWords), Table(kInitialWords)}, length);
        case kComparisonState: return MatchWords(s, {Table(kComparisonWords), Table(kInitialWords)}, length);
        case kColorMaskState: return MatchWords(s, {Table(kInitialWords)}, length);
        case kKeepState: break;
    }
    length = 0;
    return nullptr;
}

bool IsColorMaskChar(char c) {
    const char u = Upper(c);
    return u == 'R' || u == 'G' || u == 'B' || u == 'A' || u == '0';
}

// Builds the mask from R = 8, G = 4, B = 2 and A = 1, in any order and with repeats allowed: RGB
// gives 14 and A gives 1. A '0' adds length but no bit, so "0" is a match with code 0; the length,
// not the code, tells whether there was a match.
size_t MatchColorMask(const Scanner& s, int& code) {
    size_t n = 0;
    code = 0;
    for (char c; IsColorMaskChar(c = At(s, s.pos + n)); ++n) {
        switch (Upper(c)) {
            case 'R': code |= 8; break;
            case 'G': code |= 4; break;
            case 'B': code |= 2; break;
            case 'A': code |= 1; break;
            default: break;
        }
    }
    return n;
}

bool IsPropertyRefChar(char c) {
    return IsIdentifierChar(c) || c == ' ' || c == '(' || c == ')' || c == ',' || c == '.';
}

// The shortest match is "[x]" with length 3. A digit right after the bracket, a character outside
// the allowed set or a missing ']' gives 0, and the '[' then comes out as a single character.
size_t MatchPropertyRef(const Scanner& s) {
    if (At(s, s.pos) != '[' || !IsIdentifierStart(At(s, s.pos + 1))) return 0;
    size_t n = 2;
    while (IsPropertyRefChar(At(s, s.pos + n))) ++n;
    return At(s, s.pos + n) == ']' ? n + 1 : 0;
}

// Accepts an optional minus, digits and a fraction, but no plus sign and no exponent: "1e5" scans
// as the number 1 followed by the identifier e5.
size_t MatchNumber(const Scanner& s, double& number) {
    size_t n = At(s, s.pos) == '-' ? 1 : 0;
    const size_t start = n;
    double integer = 0.0, fraction = 0.0, weight = 1.0;
    while (IsDigit(At(s, s.pos + n))) integer = integer * 10.0 + (At(s, s.pos + n++) - '0');
    const bool hasInteger = n > start;
    // The point is taken only with a digit on at least one side. "5." has length 2 and ".5" gives
    // 0.5, while a lone "." stays unmatched.
    if (At(s, s.pos + n) == '.') {
        size_t digits = 0;
        while (IsDigit(At(s, s.pos + n + 1 + digits))) {
            weight *= 0.1;
            fraction += (At(s, s.pos + n + 1 + digits) - '0') * weight;
            ++digits;
        }
        if (hasInteger || digits > 0) n += 1 + digits;
    }
    // A minus without a number behind it is not a match and is left for the single-character rule.
    if (!hasInteger && n == start) return 0;
    number = integer + fraction;
    if (start == 1) number = -number;
    return n;
}

size_t MatchIdentifier(const Scanner& s) {
    if (!IsIdentifierStart(At(s, s.pos))) return 0;
    size_t n = 1;
    while (IsIdentifierChar(At(s, s.pos + n))) ++n;
    return n;
}

// The length includes both quotes. There are no escapes, so the next quote ends the string, and it
// may span lines. Without a closing quote the result is 0 and the opening quote becomes a token of
// its own.
size_t MatchString(const Scanner& s) {
    if (At(s, s.pos) != '"') return 0;
    for (size_t i = s.pos + 1; i < s.length; ++i)
        if (s.buffer[i] == '"') return i + 1 - s.pos;
    return 0;
}

size_t MatchBlanks(const Scanner& s) {
    size_t n = 0;
    while (IsBlank(At(s, s.pos + n))) ++n;
    return n;
}

// Stops before the line break, which the next round of the scan loop then matches and counts.
size_t MatchLineComment(const Scanner& s) {
    if (At(s, s.pos) != '/' || At(s, s.pos + 1) != '/') return 0;
    size_t n = 2;
    while (s.pos + n < s.length && At(s, s.pos + n) != '\r' && At(s, s.pos + n) != '\n') ++n;
    return n;
}

// A carriage return and a line feed side by side, in either order, form one break, so the pair
// advances the line counter once.
size_t MatchLineBreak(const Scanner& s) {
    const char c = At(s, s.pos);
    if (c != '\r' && c != '\n') return 0;
    const char next = At(s, s.pos + 1);
    return ((c == '\r' && next == '\n') || (c == '\n' && next == '\r')) ? 2 : 1;
}

// Skips a (nested) block comment whose "/*" is already consumed. False when the input ends in it.
bool SkipBlockComment(Scanner& s) {
    int depth = 1;
    while (s.pos < s.length) {
        const char c = s.buffer[s.pos];
        const char next = At(s, s.pos + 1);
        if (c == '/' && next == '*') {
            ++depth;
            s.pos += 2;
        } else if (c == '*' && next == '/') {
            s.pos += 2;
            if (--depth == 0) return true;
        } else {
            if (c == '\n' || c == '\r') AdvanceLine(s);
            // Steps over the line feed of a CRLF pair so that it is not counted as a second line.
            if (c == '\r' && next == '\n') ++s.pos;
            ++s.pos;
        }
    }
    ReportParseError("Block comment not closed (EOF in comment)");
    return false;
}

// "#LINE": sets the line counter to the number that follows. False after a refused number.
bool ReadLineDirective(Scanner& s) {
    int64_t number = 0;
    bool tooLarge = false;
    while (s.pos < s.length) {
        const char c = s.buffer[s.pos++];
        if (IsBlank(c)) continue;
        if (!IsDigit(c)) break;
        number = number * 10 + (c - '0');
        // Restarting from 0 keeps the accumulator far from overflow however many digits follow;
        // the flag remembers the refusal.
        if (number > INT32_MAX) {
            tooLarge = true;
            number = 0;
        }
    }
    if (tooLarge) {
        ReportParseError("#LINE number is too large");
        return false;
    }
    s.line = (int)number;
    return true;
}

// "#warning" / "#error": adds the rest of the line to the error list. False when not terminated.
bool ReadMessageDirective(Scanner& s, bool warning) {
    while (IsBlank(At(s, s.pos))) ++s.pos;
    const size_t start = s.pos;
    while (s.pos < s.length && s.buffer[s.pos] != '\r' && s.buffer[s.pos] != '\n' && s.buffer[s.pos] != '\0') ++s.pos;
    // An empty message fails as well as one cut off by the end of the text or a NUL, so a
    // directive on the last line needs a line break after it.
    if (s.pos == start || s.pos >= s.length || s.buffer[s.pos] == '\0') {
        ReportParseError(warning ? "#warning not terminated" : "#error not terminated");
        return false;
    }
    ++s.pos;  // the line break ends the directive and is not counted
    // The position is already one past the break, hence the minus 1: with start 10 and the break
    // at 15, the message has 5 characters. Scanning goes on afterwards, even for #error.
    if (s.errors) AddShaderError(*s.errors, s.buffer.substr(start, s.pos - 1 - start), s.line, warning, false);
    return true;
}

enum DirectiveKind { kNoDirective, kLineDirective, kWarningDirective, kErrorDirective };

// Matching ignores case. A directive name wins the tie against the identifier rule, but "#LINE5"
// is a longer identifier, so the number has to be set apart by a blank.
size_t MatchDirective(const Scanner& s, DirectiveKind& kind) {
    if (size_t n = MatchText(s, s.pos, "#LINE")) return kind = kLineDirective, n;
    if (size_t n = MatchText(s, s.pos, "#WARNING")) return kind = kWarningDirective, n;
    if (size_t n = MatchText(s, s.pos, "#ERROR")) return kind = kErrorDirective, n;
    kind = kNoDirective;
    return 0;
}

// Rules in priority order; of two matches of the same length the earlier rule wins.
enum Rule { kRuleWord, kRuleColorMask, kRulePropertyRef, kRuleNumber, kRuleDirective, kRuleIdentifier, kRuleString,
            // kRuleSingleChar must stay last: it gives the size of the length array and is the
            // fallback that the other rules are compared with.
            kRuleBlanks, kRuleLineComment, kRuleLineBreak, kRuleBlockComment, kRuleSingleChar };

// Replaces the normal rules while the color material state lasts. Strings, comments and numbers
// get no special treatment; the position moves one character at a time until a mode word matches,
// and that word restores the initial state. Without one, the rest of the text is used up.
int ScanColorMaterial(Scanner& s) {
    while (s.pos < s.length) {
        size_t length = 0;
        if (const Word* word = MatchStateWords(s, length)) {
            s.pos += length;
            s.value.code = word->code;
            s.state = word->next;
            return word->token;
        }
        ++s.pos;  // everything else is skipped, line breaks uncounted
    }
    return kTokEnd;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Quillet {

// The text is copied, so the caller's buffer is not needed after the call. The error list is left
// as it was and has to be set separately with SetParseErrorList.
void BeginScanning(const char* text, size_t length) {
    using namespace ORVEX_FILE_ID;
    Scanner& s = GetScanner();
    s.buffer.assign(text, length);
    s.buffer.append(2, '\0');
    s.length = length;
    s.pos = 0;
    s.state = kInitial;
    s.line = 1;
    s.value = ShaderTokenValue();
}

void EndScanning() {
    using namespace ORVEX_FILE_ID;
    Scanner& s = GetScanner();
    // Swapping with an empty string releases the storage, which clear() need not do. The line
    // counter and the last token value remain readable.
    std::string().swap(s.buffer);
    s.length = 0;
    s.pos = 0;
}

// kTokEnd stands for the end of the text and also for a refused number, a failed directive or an
// open block comment. Callers need the error list to tell these apart.
int ScanNextToken() {
    using namespace ORVEX_FILE_ID;
    Scanner& s = GetScanner();
    for (;;) {
        if (s.pos >= s.length) return kTokEnd;
        if (s.state == kColorMaterialState) return ScanColorMaterial(s);

        size_t lengths[kRuleSingleChar + 1] = {};
        const Word* word = MatchStateWords(s, lengths[kRuleWord]);
        int maskCode = 0;
        // The mask letters are tried only after COLORMASK; elsewhere RGB is an ordinary
        // identifier. In this state a mask of the same length beats the identifier and the number
        // rule, so "0" is a mask.
        if (s.state == kColorMaskState) lengths[kRuleColorMask] = MatchColorMask(s, maskCode);
        lengths[kRulePropertyRef] = MatchPropertyRef(s);
        double number = 0.0;
        lengths[kRuleNumber] = MatchNumber(s, number);
        DirectiveKind directive = kNoDirective;
        lengths[kRuleDirective] = MatchDirective(s, directive);
        lengths[kRuleIdentifier] = MatchIdentifier(s);
        lengths[kRuleString] = MatchString(s);
        lengths[kRuleBlanks] = MatchBlanks(s);
        lengths[kRuleLineComment] = MatchLineComment(s);
        lengths[kRuleLineBreak] = MatchLineBreak(s);
        lengths[kRuleBlockComment] = (At(s, s.pos) == '/' && At(s, s.pos + 1) == '*') ? 2 : 0;
        // At least one character is consumed in each round, so the loop cannot stall on unexpected
        // input.
        lengths[kRuleSingleChar] = 1;

        int rule = kRuleSingleChar;
        // Starts from the fallback, which any earlier rule with length 1 replaces. From then on a
        // later rule needs a strictly longer match: "PASS" is 4 characters as a word and as an
        // identifier and stays a word, while "Passes" is a 6-character identifier.
        for (int r = 0; r <= kRuleSingleChar; ++r)
            if (lengths[r] > lengths[rule] || (lengths[r] == lengths[rule] && r < rule && lengths[r] > 0)) rule = r;

        const size_t start = s.pos;
        s.pos += lengths[rule];
        switch (rule) {
            case kRuleWord:
                s.value.code = word->code;
                if (word->next != kKeepState) s.state = word->next;
                return word->token;
            case kRuleColorMask:
                s.value.code = maskCode;
                s.state = kInitial;
                return kTokColorMask;
            case kRulePropertyRef:
                s.value.text.assign(s.buffer, start + 1, lengths[rule] - 2);
                return kTokPropertyRef;
            case kRuleNumber:
                // A long run of digits can reach infinity in double, and this form of the test
                // refuses that too. It has to come before the narrowing to float.
                if (!(std::fabs(number) <= FLT_MAX)) {
                    // At most 64 characters of the number are quoted, which bounds the message
                    // length.
                    ReportParseError(FormatString("Number %.*s is out of range", (int)std::min<size_t>(lengths[rule], 64),
                                                  s.buffer.c_str() + start).c_str());
                    return kTokEnd;
                }
                s.value.number = (float)number;
                return kTokNumber;
            case kRuleDirective:
                if (directive == kLineDirective) {
                    if (!ReadLineDirective(s)) return kTokEnd;
                } else if (!ReadMessageDirective(s, directive == kWarningDirective)) {
                    return kTokEnd;
                }
                continue;
            case kRuleIdentifier:
                s.value.text.assign(s.buffer, start, lengths[rule]);
                return kTokIdentifier;
            case kRuleString:
                s.value.text.assign(s.buffer, start + 1, lengths[rule] - 2);
                // Strings bypass the line-break rule, so their lines are counted here. Counting
                // only the line feed makes a CRLF pair one line.
                for (char c : s.value.text)
                    if (c == '\n') AdvanceLine(s);
                return kTokString;
            case kRuleLineBreak: AdvanceLine(s); continue;
            case kRuleBlockComment:
                if (!SkipBlockComment(s)) return kTokEnd;
                continue;
            case kRuleBlanks:
            case kRuleLineComment: continue;
            // The unsigned cast keeps bytes above 127 positive, so that they come out as 128 to
            // 255.
            default: return (unsigned char)s.buffer[start];
        }
    }
}

// The reference is to the live scanner value, which the next scan may overwrite; copy the text if
// it is needed longer.
const ShaderTokenValue& GetScannedTokenValue() { return ORVEX_FILE_ID::GetScanner().value; }

int GetScannerLine() { return ORVEX_FILE_ID::GetScanner().line; }

// Only the pointer is kept. The list must stay alive while errors can be reported, or be replaced
// with null first.
void SetParseErrorList(ShaderErrors* errors) { ORVEX_FILE_ID::GetScanner().errors = errors; }

// The message carries the scanner's current line, which may lie beyond the start of the construct
// at fault. The return value is 0 whether or not a list is set.
int ReportParseError(const char* message) {
    ORVEX_FILE_ID::Scanner& s = ORVEX_FILE_ID::GetScanner();
    if (s.errors) AddShaderError(*s.errors, FormatString("Parse error: %s", message), s.line, false, false);
    return 0;
}

// Drops the fraction toward zero. On failure the error is reported and the result is left
// untouched.
bool ScannedNumberToInteger(float number, int32_t minimum, int32_t maximum, const char* what, int32_t& result) {
    // The limits are widened by one and exclusive, to allow for the truncation: with 0 to 255,
    // 255.9 gives 255 and -0.5 gives 0, while 256 is refused. Working in double keeps the widening
    // from overflowing at the int32 limits, and the negated form also refuses NaN.
    if (!(number > (double)minimum - 1.0 && number < (double)maximum + 1.0)) {
        ReportParseError(FormatString("%s %g is out of range (%d to %d)", what, (double)number, (int)minimum, (int)maximum).c_str());
        return false;
    }
    result = (int32_t)number;
    return true;
}

}  // namespace Quillet
