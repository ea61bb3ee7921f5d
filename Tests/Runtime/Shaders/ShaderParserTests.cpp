/*
 * Parses shader texts and compares the resulting tree, field by field, and the error list with
 * expected values. Parse bundles both results, OnePass wraps a pass body into a complete shader,
 * FirstPass picks the pass to inspect, and L and P build expected literal and property values.
 * Many tests run a table of rows and name the current one with SCOPED_TRACE. A failed parse gives
 * a null root, so tests assert the root before they read through it. The last test checks platform
 * lists without parsing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Shaders/Quillet/ParserShader.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/Shaders/Quillet/ShaderParseDriver.h"
#include "Runtime/GfxDevice/Quillet/ShaderTags.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

// Renderer number used unless a test passes another. It decides which sub-programs are kept: a
// platform list naming "gles" admits it, one naming only "gles3" does not.
constexpr int kGles = 8;

// Sends the root through DestroyParsedShader, so the smart pointer never deletes the tree
// directly.
struct RootDeleter {
    void operator()(ParserShader* root) const { DestroyParsedShader(root); }
};
using Root = std::unique_ptr<ParserShader, RootDeleter>;

struct Parsed {
    Root root;
    ShaderErrors errors;
};

// The result lives on the heap, so the error list that the parser fills stays at one address when
// the pointer is returned. The root is null after a failed parse, while the errors can be read in
// either case.
std::unique_ptr<Parsed> Parse(const std::string& text, int renderer = kGles) {
    std::unique_ptr<Parsed> parsed(new Parsed());
    parsed->root.reset(ParseShader(text.data(), text.size(), renderer, parsed->errors));
    return parsed;
}

// Keeps the order in which GetErrors yields the entries, so the expected vectors below check that
// order too.
std::vector<std::string> Messages(const ShaderErrors& errors) {
    std::vector<std::string> messages;
    for (const ShaderError& error : errors.GetErrors())
        messages.push_back(error.message + "@" + std::to_string(error.line) + (error.warning ? "w" : "e"));
    return messages;
}

// Looks the name up in the same table of property names that the parser's references are compared
// against. Tests therefore never depend on the actual index numbers.
int Id(const char* name) { return FastPropertyName(name).index; }
FloatOrProperty L(float value) { return FloatOrProperty::Literal(value); }
FloatOrProperty P(const char* name) { return FloatOrProperty::Property(Id(name)); }

// The text of a shader with one sub-shader holding one pass with the given body.
std::string OnePass(const std::string& passBody) { return "Shader \"T\" { SubShader { Pass { " + passBody + " } } }"; }

// The at() calls throw on a missing sub-shader or pass, but the cast is unchecked. Use it only
// where the entry is known to be a normal pass, not a use or grab pass.
const ParserPass& FirstPass(const ParserShader& root, size_t subShader = 0, size_t pass = 0) {
    return static_cast<const ParserPass&>(*root.subShaders.at(subShader)->passes.at(pass));
}

// Checks the four components and the whole-vector property together. A prop of -1 means that no
// single property supplies the vector, though a component may still be a property of its own, as
// in "Color (1, 0, [_G])".
void ExpectVector(const VectorOrProperty& v, FloatOrProperty x, FloatOrProperty y, FloatOrProperty z, FloatOrProperty w,
                  int32_t prop = -1) {
    EXPECT_EQ(v.val[0], x);
    EXPECT_EQ(v.val[1], y);
    EXPECT_EQ(v.val[2], z);
    EXPECT_EQ(v.val[3], w);
    EXPECT_EQ(v.prop, prop);
}

bool SameVector(const VectorOrProperty& a, const VectorOrProperty& b) {
    return a.prop == b.prop && a.val[0] == b.val[0] && a.val[1] == b.val[1] && a.val[2] == b.val[2] &&
           a.val[3] == b.val[3];
}

// Compares field by field and gives one yes or no, without telling which field differs. A field
// added to ParserState must be added here as well, or the default-state test will not notice a
// change in it.
bool SameState(const ParserState& a, const ParserState& b) {
    bool same = a.zTest == b.zTest && a.zWrite == b.zWrite && a.alphaTestFunction == b.alphaTestFunction &&
                a.alphaTestReference == b.alphaTestReference && a.shininess == b.shininess && a.cullMode == b.cullMode &&
                a.offsetFactor == b.offsetFactor && a.offsetUnits == b.offsetUnits && a.lighting == b.lighting &&
                a.alphaToMask == b.alphaToMask && a.blendSource == b.blendSource &&
                a.blendDestination == b.blendDestination && a.blendSourceAlpha == b.blendSourceAlpha &&
                a.blendDestinationAlpha == b.blendDestinationAlpha && a.blendOperation == b.blendOperation &&
                a.blendOperationAlpha == b.blendOperationAlpha && a.colorMask == b.colorMask &&
                SameVector(a.color, b.color) && SameVector(a.diffuse, b.diffuse) && SameVector(a.ambient, b.ambient) &&
                SameVector(a.specular, b.specular) && SameVector(a.emission, b.emission) &&
                a.separateSpecular == b.separateSpecular && a.stencilReadMask == b.stencilReadMask &&
                a.stencilWriteMask == b.stencilWriteMask && a.stencilReference == b.stencilReference &&
                a.fogStart == b.fogStart && a.fogEnd == b.fogEnd && a.fogDensity == b.fogDensity &&
                SameVector(a.fogColor, b.fogColor) && a.fogMode == b.fogMode && a.gpuProgramID == b.gpuProgramID &&
                a.colorMaterial == b.colorMaterial && a.lod == b.lod && a.name == b.name;
    // The stencil groups for both faces, front and back are separate entries, so each is compared
    // on its own.
    for (int i = 0; i < kStencilGroupCount; ++i)
        same = same && a.stencil[i].pass == b.stencil[i].pass && a.stencil[i].fail == b.stencil[i].fail &&
               a.stencil[i].zFail == b.stencil[i].zFail && a.stencil[i].comparison == b.stencil[i].comparison;
    return same;
}

TEST(ShaderParser, NameAndEmptyBodyGiveARootWithoutSubShaders) {
    const auto parsed = Parse("Shader \"My/Shader\" { }");
    ASSERT_TRUE(parsed->root);
    EXPECT_EQ(parsed->root->name, "My/Shader");
    // The global name is still set after the parse has returned.
    EXPECT_EQ(CurrentShaderName, "My/Shader");
    EXPECT_TRUE(parsed->root->subShaders.empty());
    EXPECT_TRUE(parsed->root->properties.empty());
    EXPECT_TRUE(parsed->errors.GetErrors().empty());
}

TEST(ShaderParser, SyntaxErrorsStopTheParseAtTheirLine) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"Shader \"A\" {\n SubShader {\n }\n}", 3},          // a sub-shader needs a pass
        {"Shader \"A\" { }\n\nPass", 3},                    // nothing may follow the shader
        {"Shader \"A\" {\n SubShader { Pass { } ZWrite Off } }", 2},  // state commands after the last pass
        {"Shader \"A\" {\n SubShader { Pass {\n SetTexture [_A] ZWrite Off } } }", 3},  // stages come last
        {"Shader \"A\" { Properties { _C (\"c\", Vector) = 1 } }", 1},
        {"Shader \"A\" { Properties { _C (\"c\", Color) = 1 } }", 1},
        {"Shader \"A\" { SubShader { Pass { Blend One } } }", 1},
        {"Shader \"A\" { SubShader { Pass { ZWrite } } }", 1},
        {"Shader \"A\" { SubShader { Pass { Color (1, 2) } } }", 1},
        {"Shader \"A\" { Fallback \"B\" Properties { } }", 1},  // properties only first
        {"Shader \"A\" {\n\n SubShader { Pass { } }", 3},    // unclosed: the end of input
        {"Shader \"A\" { SubShader { Pass { ; } } }", 1},
        {"Shader \"A\" { /* open", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = Parse(c.text);
        EXPECT_FALSE(parsed->root);
        ASSERT_FALSE(parsed->errors.GetErrors().empty());
        // Searches the list instead of comparing it whole, because other messages may stand beside
        // the syntax error, such as the one for a comment that is never closed.
        bool found = false;
        for (const ShaderError& error : parsed->errors.GetErrors())
            if (error.message == "Parse error: syntax error") {
                found = true;
                EXPECT_EQ(error.line, c.line);
                EXPECT_FALSE(error.warning);
            }
        EXPECT_TRUE(found);
    }
}

TEST(ShaderParser, EmptyPassKeepsTheDefaultStateAndNoParseStateRemains) {
    const auto parsed = Parse("Shader \"A\" { SubShader { Pass { } } }");
    ASSERT_TRUE(parsed->root);
    ASSERT_EQ(parsed->root->subShaders.size(), 1u);
    ASSERT_EQ(parsed->root->subShaders[0]->passes.size(), 1u);
    const ParserPass& pass = FirstPass(*parsed->root);
    EXPECT_EQ(pass.type, kParserPassNormal);
    // The expected state comes from the function that sets the defaults, so this test needs no
    // edit when a default value changes.
    ParserState defaults;
    SetDefaultPassState(defaults);
    EXPECT_TRUE(SameState(pass.state, defaults));
    EXPECT_EQ(pass.channels.targetMask, 0u);
    EXPECT_TRUE(pass.tags.empty());
    for (const auto& slot : pass.programs) EXPECT_FALSE(slot);
    // The parser works through global pointers and a state stack. All of them must be empty again
    // after a parse, or the next one would start with leftovers.
    EXPECT_EQ(GetCurrentParsedShader(), nullptr);
    EXPECT_EQ(GetCurrentShaderErrors(), nullptr);
    EXPECT_TRUE(GetParserStateStack().empty());
}

// Commands change a current state that each pass copies when it is reached. "ZWrite Off" in the
// category therefore reaches both passes, while "Cull Off" between them changes only the second:
// cull mode is 2 in the first pass and 0 in the second.
TEST(ShaderParser, BlocksInheritTheStateOfTheirCategoriesAndEarlierCommands) {
    const auto parsed = Parse(
        "Shader \"A\" { Category { ZWrite Off SubShader { Tags { \"Queue\" = \"Transparent\" } LOD 200\n"
        "  Pass { } Cull Off Pass { Name \"second\" } } } SubShader { Pass { } } }");
    ASSERT_TRUE(parsed->root);
    ASSERT_EQ(parsed->root->subShaders.size(), 2u);
    const ParserSubShader& sub = *parsed->root->subShaders[0];
    // Tag names and tag values are both turned into numbers by the same function, so the map holds
    // pairs of ids and not strings.
    const int queue = GetShaderTagID("Queue"), transparent = GetShaderTagID("Transparent");
    EXPECT_EQ(sub.tags, (ParserTagMap{{queue, transparent}}));
    EXPECT_EQ(sub.lod, 200);
    ASSERT_EQ(sub.passes.size(), 2u);
    const ParserPass& first = FirstPass(*parsed->root, 0, 0);
    const ParserPass& second = FirstPass(*parsed->root, 0, 1);
    EXPECT_EQ(first.state.zWrite, L(0.0f));
    EXPECT_EQ(first.state.cullMode, L(2.0f));
    EXPECT_EQ(second.state.cullMode, L(0.0f));
    EXPECT_EQ(first.tags, sub.tags);
    EXPECT_EQ(second.tags, sub.tags);
    // The level of detail set on the sub-shader also shows up in the state of its passes.
    EXPECT_EQ(first.state.lod, 200);
    EXPECT_EQ(second.state.name, "SECOND");
    // Outside the category nothing is inherited.
    EXPECT_EQ(FirstPass(*parsed->root, 1, 0).state.zWrite, L(1.0f));
    EXPECT_EQ(parsed->root->subShaders[1]->lod, 0);
}

// A repeated Fallback replaces the earlier one, so "Diffuse" wins over "Old", and the number after
// the comma is accepted without becoming part of the name. Dependencies instead add up, in the
// order of the text.
TEST(ShaderParser, ShaderItemsFillTheRoot) {
    const auto parsed = Parse(
        "Shader \"A\" { Fallback \"Old\" Fallback \"Diffuse\", 100 Dependency \"Base\" = \"B/C\"\n"
        "Dependency \"X\" = \"Y\" CustomEditor \"Ed\" }");
    ASSERT_TRUE(parsed->root);
    EXPECT_EQ(parsed->root->fallback, "Diffuse");
    EXPECT_FALSE(parsed->root->fallbackOff);
    EXPECT_EQ(parsed->root->customEditor, "Ed");
    EXPECT_EQ(parsed->root->dependencies,
              (std::vector<std::pair<std::string, std::string>>{{"Base", "B/C"}, {"X", "Y"}}));
    const auto off = Parse("Shader \"A\" { Fallback Off }");
    ASSERT_TRUE(off->root);
    // Switching the fallback off is recorded in a flag of its own, because an empty name alone
    // would look the same as a shader that names no fallback.
    EXPECT_TRUE(off->root->fallbackOff);
    EXPECT_EQ(off->root->fallback, "");
}

// The form of the default can override the declared type: "_FDir" is declared Float but becomes a
// vector because its default is in parentheses. A missing fourth component is filled with 1, so
// (1, 0, 0) is stored as 1, 0, 0, 1.
TEST(ShaderParser, PropertiesTakeTheirTypeFromDeclarationAndDefault) {
    const auto parsed = Parse(
        "Shader \"A\" { Properties {\n"
        "  _Color (\"Main Color\", Color) = (1, 0.5, 0.25, 0)\n"
        "  _Tint (\"Tint\", Color) = (1, 0, 0)\n"
        "  _Dir (\"Direction\", Vector) = (1, 2, 3, 4)\n"
        "  _FDir (\"Float vector\", Float) = (1, 0, 0)\n"
        "  _Count (\"Count\", Int) = 3\n"
        "  _Shininess (\"Shininess\", Range (0.01, 1)) = 0.078125\n"
        "  [HideInInspector] [PerRendererData] [Header] [hideininspector] _Hidden (\"H\", Float) = 1\n"
        "  _MainTex (\"Base\", 2D) = \"white\" { TexGen CubeReflect Matrix [_M] LightmapMode 3D }\n"
        "  _Cube (\"Cube\", Cube) = \"\" { }\n"
        "} }");
    ASSERT_TRUE(parsed->root) << Messages(parsed->errors)[0];
    const ParserProperties& props = parsed->root->properties;
    ASSERT_EQ(props.size(), 9u);
    struct Expected {
        const char* name;
        int type;
        float values[4];
    };
    // Rows follow the order of the declarations and are matched by position. A range stores its
    // default first and then its limits, so "Range (0.01, 1)" with default 0.078125 gives
    // 0.078125, 0.01, 1, 0. An Int is stored with the float type.
    const Expected expected[] = {
        {"_Color", kParserPropertyColor, {1, 0.5f, 0.25f, 0}},   {"_Tint", kParserPropertyColor, {1, 0, 0, 1}},
        {"_Dir", kParserPropertyVector, {1, 2, 3, 4}},          {"_FDir", kParserPropertyVector, {1, 0, 0, 1}},
        {"_Count", kParserPropertyFloat, {3, 0, 0, 0}},         {"_Shininess", kParserPropertyRange, {0.078125f, 0.01f, 1, 0}},
        {"_Hidden", kParserPropertyFloat, {1, 0, 0, 0}},        {"_MainTex", kParserPropertyTexture, {0, 0, 0, 0}},
        {"_Cube", kParserPropertyTexture, {0, 0, 0, 0}},
    };
    // The size check above keeps the index inside the nine expected rows.
    for (size_t i = 0; i < props.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(props[i].name, expected[i].name);
        EXPECT_EQ(props[i].type, expected[i].type);
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(props[i].values[k], expected[i].values[k]);
    }
    EXPECT_EQ(props[0].description, "Main Color");
    // Known attributes become bits whatever their case, so "[hideininspector]" sets the same bit
    // as "[HideInInspector]" and leaves no text behind. "Header" is not one of the two flags and
    // stays in the attribute list.
    EXPECT_EQ(props[6].flags, (uint32_t)(kParserPropertyHideInInspector | kParserPropertyPerRendererData));
    EXPECT_EQ(props[6].attributes, (std::vector<std::string>{"Header"}));
    // A property that is not a texture carries a texture default as well, with dimension 5.
    EXPECT_EQ(props[0].textureDefault.dimension, 5);
    const ParserTextureDefault& tex = props[7].textureDefault;
    EXPECT_EQ(tex.defaultTextureName, "white");
    EXPECT_EQ(tex.dimension, 2);  // the option's "3D" is overwritten by the declared dimension
    EXPECT_EQ(tex.texGenMode, 4);
    EXPECT_EQ(tex.matrixName, "_M");
    EXPECT_EQ(props[8].textureDefault.dimension, 4);
    EXPECT_EQ(props[8].textureDefault.matrixName, "");
}

TEST(ShaderParser, TexturePropertyWithoutOptionsKeepsTheTextureStageWords) {
    // Without "{ }" the scanner stays in its texture-stage state: Float still reads, Color does not.
    EXPECT_TRUE(Parse("Shader \"A\" { Properties { _T (\"t\", 2D) = \"\" _F (\"f\", Float) = 1 } }")->root);
    // A Color property placed before the first texture parses well in the test above, so it is the
    // order that makes this text fail and not the property itself.
    EXPECT_FALSE(Parse("Shader \"A\" { Properties { _T (\"t\", 2D) = \"\" _C (\"c\", Color) = (1,1,1,1) } }")->root);
}

// Each row runs its commands in a pass of its own and checks only the fields it is about. Where a
// row repeats a command, it shows what the later one overwrites. Names become numbers: "ColorMask
// RGB" gives 14, which leaves the lowest bit clear.
TEST(ShaderParser, RenderStateCommandsWriteTheirFields) {
    struct Case {
        const char* commands;
        std::function<void(const ParserState&)> check;
    };
    const Case cases[] = {
        {"Blend SrcAlpha OneMinusSrcAlpha",
         [](const ParserState& s) {
             // One pair of factors serves colour and alpha alike; only a comma, as in the next
             // row, gives alpha a pair of its own.
             EXPECT_EQ(s.blendSource, L(5)); EXPECT_EQ(s.blendDestination, L(10));
             EXPECT_EQ(s.blendSourceAlpha, L(5)); EXPECT_EQ(s.blendDestinationAlpha, L(10));
         }},
        {"Blend One One, Zero One",
         [](const ParserState& s) {
             EXPECT_EQ(s.blendSource, L(1)); EXPECT_EQ(s.blendDestination, L(1));
             EXPECT_EQ(s.blendSourceAlpha, L(0)); EXPECT_EQ(s.blendDestinationAlpha, L(1));
         }},
        {"Blend SrcAlpha One Blend Off",
         [](const ParserState& s) {
             // Off is stored as the factors 1 and 0, the same as source One and destination Zero,
             // and it resets the alpha pair along with the colour pair.
             EXPECT_EQ(s.blendSource, L(1)); EXPECT_EQ(s.blendDestination, L(0));
             EXPECT_EQ(s.blendSourceAlpha, L(1)); EXPECT_EQ(s.blendDestinationAlpha, L(0));
         }},
        {"Blend [_Src] ConstantColor", [](const ParserState& s) {
             EXPECT_EQ(s.blendSource, P("_Src")); EXPECT_EQ(s.blendDestination, L(1)); }},
        {"BlendOp Max", [](const ParserState& s) { EXPECT_EQ(s.blendOperation, L(4)); EXPECT_EQ(s.blendOperationAlpha, L(4)); }},
        {"BlendOp Sub, [_Op]", [](const ParserState& s) {
             // The operation after the comma belongs to alpha alone. Without a comma, as in
             // "BlendOp Max", one operation fills both fields.
             EXPECT_EQ(s.blendOperation, L(1)); EXPECT_EQ(s.blendOperationAlpha, P("_Op")); }},
        {"Cull [_Cull]", [](const ParserState& s) { EXPECT_EQ(s.cullMode, P("_Cull")); }},
        {"Cull Front", [](const ParserState& s) { EXPECT_EQ(s.cullMode, L(1)); }},
        {"AlphaTest Greater [_Cutoff]", [](const ParserState& s) {
             EXPECT_EQ(s.alphaTestFunction, L(5)); EXPECT_EQ(s.alphaTestReference, P("_Cutoff")); }},
        {"AlphaTest On 0.5", [](const ParserState& s) {
             EXPECT_EQ(s.alphaTestFunction, L(4)); EXPECT_EQ(s.alphaTestReference, L(0.5f)); }},
        {"AlphaTest Less 0.25 AlphaTest Off", [](const ParserState& s) {
             // Off changes only the function. The 0.25 from the earlier command stays behind as
             // the reference value.
             EXPECT_EQ(s.alphaTestFunction, L(0)); EXPECT_EQ(s.alphaTestReference, L(0.25f)); }},
        {"ZTest Greater", [](const ParserState& s) { EXPECT_EQ(s.zTest, L(5)); }},
        {"ZTest Off", [](const ParserState& s) { EXPECT_EQ(s.zTest, L(0)); }},
        {"ZTest Always ZTest On", [](const ParserState& s) { EXPECT_EQ(s.zTest, L(4)); }},
        {"ZWrite [_ZW]", [](const ParserState& s) { EXPECT_EQ(s.zWrite, P("_ZW")); }},
        {"AlphaToMask True", [](const ParserState& s) { EXPECT_EQ(s.alphaToMask, L(1)); }},
        {"ColorMask RGB", [](const ParserState& s) { EXPECT_EQ(s.colorMask, L(14)); }},
        {"ColorMask Off", [](const ParserState& s) { EXPECT_EQ(s.colorMask, L(0)); }},
        {"ColorMask 0", [](const ParserState& s) { EXPECT_EQ(s.colorMask, L(0)); }},
        {"Offset -1, [_Units]", [](const ParserState& s) {
             EXPECT_EQ(s.offsetFactor, L(-1)); EXPECT_EQ(s.offsetUnits, P("_Units")); }},
        {"Lighting On SeparateSpecular On", [](const ParserState& s) { EXPECT_TRUE(s.lighting); EXPECT_TRUE(s.separateSpecular); }},
        {"ColorMaterial AmbientAndDiffuse", [](const ParserState& s) { EXPECT_EQ(s.colorMaterial, 2); }},
        {"Color (1, 0, [_G])", [](const ParserState& s) { ExpectVector(s.color, L(1), L(0), P("_G"), L(1)); }},
        {"Color [_Tint]", [](const ParserState& s) { ExpectVector(s.color, L(0), L(0), L(0), L(0), Id("_Tint")); }},
        {"Material { Diffuse (1, 0, 0) }", [](const ParserState& s) {
             // The diffuse colour has three numbers and gets 1 as its fourth. Items that the block
             // leaves out read as black with alpha 1, and the shininess as 0.
             ExpectVector(s.diffuse, L(1), L(0), L(0), L(1));
             ExpectVector(s.ambient, L(0), L(0), L(0), L(1));
             EXPECT_EQ(s.shininess, L(0));
         }},
        {"Material { Ambient [_A] Specular (1,1,1,0.5) Emission (0,0,1) Shininess [_S] }", [](const ParserState& s) {
             // When one property supplies the whole vector, the four components are left at zero
             // and only the property index counts.
             ExpectVector(s.ambient, L(0), L(0), L(0), L(0), Id("_A"));
             ExpectVector(s.specular, L(1), L(1), L(1), L(0.5f));
             ExpectVector(s.emission, L(0), L(0), L(1), L(1));
             EXPECT_EQ(s.shininess, P("_S"));
         }},
        {"Fog { Mode Off }", [](const ParserState& s) { EXPECT_EQ(s.fogMode, 0); EXPECT_EQ(s.fogStart, P("orvex_FogStart")); }},
        {"Fog { Mode Exp2 Density 0.5 Range 10, 20 Color (1, 1, 1, 1) }", [](const ParserState& s) {
             // The items of a fog block may come in any order here, and Range fills start and end
             // with one command.
             EXPECT_EQ(s.fogMode, 3); EXPECT_EQ(s.fogDensity, L(0.5f));
             EXPECT_EQ(s.fogStart, L(10)); EXPECT_EQ(s.fogEnd, L(20));
             ExpectVector(s.fogColor, L(1), L(1), L(1), L(1));
         }},
        {"Fog { Mode Global }", [](const ParserState& s) { EXPECT_EQ(s.fogMode, -1); }},
        {"Stencil { Ref 2 Comp Always Pass Replace }", [](const ParserState& s) {
             // Items without a face suffix go to the group for both faces. The read mask is not
             // mentioned in the block and reads as 255, all eight bits set.
             EXPECT_EQ(s.stencilReference, L(2));
             EXPECT_EQ(s.stencil[kStencilBothFaces].comparison, L(8));
             EXPECT_EQ(s.stencil[kStencilBothFaces].pass, L(2));
             EXPECT_EQ(s.stencilReadMask, L(255));
         }},
        {"Stencil { ReadMask 3 WriteMask [_W] CompFront Less FailFront Invert ZFailBack [_Z] PassBack IncrWrap Fail Zero ZFail DecrSat }",
         [](const ParserState& s) {
             EXPECT_EQ(s.stencilReadMask, L(3)); EXPECT_EQ(s.stencilWriteMask, P("_W"));
             EXPECT_EQ(s.stencil[kStencilFront].comparison, L(2)); EXPECT_EQ(s.stencil[kStencilFront].fail, L(5));
             // The plain "ZFail DecrSat" comes later in the text than "ZFailBack [_Z]", yet the
             // back entry keeps its property. The plain form writes only the group for both faces
             // and is not copied into front or back.
             EXPECT_EQ(s.stencil[kStencilBack].zFail, P("_Z")); EXPECT_EQ(s.stencil[kStencilBack].pass, L(6));
             EXPECT_EQ(s.stencil[kStencilBothFaces].fail, L(1)); EXPECT_EQ(s.stencil[kStencilBothFaces].zFail, L(4));
             // No item sets the back comparison, so it keeps 8, the number that "Comp Always"
             // gives in the row above.
             EXPECT_EQ(s.stencil[kStencilBack].comparison, L(8));
         }},
        {"LOD 300 GpuProgramID 7 Name \"MyPass\"", [](const ParserState& s) {
             // Pass names are stored in upper case, so "MyPass" is found as "MYPASS".
             EXPECT_EQ(s.lod, 300); EXPECT_EQ(s.gpuProgramID, 7); EXPECT_EQ(s.name, "MYPASS"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands);
        const auto parsed = Parse(OnePass(c.commands));
        // The text after the assertion is evaluated only when it fails. The error list could be
        // empty even then, so the first message is taken only if there is one.
        ASSERT_TRUE(parsed->root) << (parsed->errors.GetErrors().empty() ? "" : Messages(parsed->errors)[0]);
        c.check(FirstPass(*parsed->root).state);
    }
}

// Colour and alpha each get one packed number, equal unless a comma gives alpha its own
// expression. The top byte is the scale: "texture * primary" packs to 0x01010103, and adding
// "double" changes only that byte, giving 0x02010103, while "quad" makes it 4. A stage without a
// combine line, with or without braces, gets the default pair in the first two rows.
TEST(ShaderParser, TextureStagesPackTheirCombiners) {
    struct Case {
        const char* stage;
        uint32_t color;
        uint32_t alpha;
    };
    const Case cases[] = {
        {"", 0x01010000u, 0x01050004u},
        {"{ }", 0x01010000u, 0x01050004u},
        {"{ combine texture * primary double }", 0x02010103u, 0x02010103u},
        {"{ combine previous lerp (texture) constant }", 0x01008102u, 0x01008102u},
        {"{ combine texture * primary, texture }", 0x01010103u, 0x01050004u},
        {"{ combine one - texture }", 0x01090000u, 0x01090000u},
        {"{ combine texture + previous quad }", 0x04010200u, 0x04010200u},
        {"{ combine texture + - previous }", 0x01010300u, 0x01010300u},
        {"{ combine texture - primary }", 0x01010403u, 0x01010403u},
        {"{ combine texture dot3 primary }", 0x01010603u, 0x01010603u},
        {"{ combine texture dot3rgba primary }", 0x01010703u, 0x01010703u},
        {"{ combine texture * constant + previous }", 0x0101A200u, 0x0101A200u},
        {"{ combine texture * constant + - previous }", 0x0101C200u, 0x0101C200u},
        {"{ combine texture * constant - one - previous }", 0x0101E208u, 0x0101E208u},
        {"{ combine previous alpha * texture }", 0x01040101u, 0x01040101u},
        {"{ combine previous  alpha }", 0, 0},  // two blanks: "PREVIOUS" then an identifier
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const auto parsed = Parse(OnePass(std::string("SetTexture [_MainTex] ") + c.stage));
        // A colour of 0 marks the row whose stage must not parse. No accepted row packs to 0,
        // because the scale byte is at least 1. Such a row has no root, so the loop moves on
        // before anything reads from it.
        if (c.color == 0) {
            EXPECT_FALSE(parsed->root);
            continue;
        }
        ASSERT_TRUE(parsed->root);
        const ParserPass& pass = FirstPass(*parsed->root);
        ASSERT_EQ(pass.textureStages.size(), 1u);
        EXPECT_EQ(pass.textureStages[0].textureProperty, Id("_MainTex"));
        EXPECT_EQ(pass.textureStages[0].colorCombiner, c.color);
        EXPECT_EQ(pass.textureStages[0].alphaCombiner, c.alpha);
    }
}

// The keywords are read in either case, as "constantColor" and "ConstantColor" show, and render
// state commands may stand before the first stage. The stages keep the order of the text.
TEST(ShaderParser, TextureStageItemsAndSeveralStagesInOrder) {
    const auto parsed = Parse(OnePass(
        "Lighting On SetTexture [_A] { constantColor (1, 0, 0, 1) matrix [_AMatrix] } SetTexture [_B] SetTexture [_C] "
        "{ ConstantColor [_Tint] }"));
    ASSERT_TRUE(parsed->root);
    const ParserPass& pass = FirstPass(*parsed->root);
    ASSERT_EQ(pass.textureStages.size(), 3u);
    EXPECT_TRUE(pass.textureStages[0].hasConstantColor);
    ExpectVector(pass.textureStages[0].constantColor, L(1), L(0), L(0), L(1));
    EXPECT_EQ(pass.textureStages[0].matrixProperty, Id("_AMatrix"));
    EXPECT_EQ(pass.textureStages[1].textureProperty, Id("_B"));
    EXPECT_FALSE(pass.textureStages[1].hasConstantColor);
    // -1 means that the stage names no matrix, which matches the mark for a vector without a
    // property.
    EXPECT_EQ(pass.textureStages[1].matrixProperty, -1);
    EXPECT_EQ(pass.textureStages[2].constantColor.prop, Id("_Tint"));
    EXPECT_TRUE(pass.state.lighting);
}

TEST(ShaderParser, UsePassAndGrabPassRecords) {
    const auto parsed = Parse(
        "Shader \"A\" { SubShader { UsePass \"Other/Shader/BASE\" GrabPass { } GrabPass { Name \"grab\" "
        "Tags { \"LightMode\" = \"Always\" } \"_Behind\" Tags { LightMode = Vertex } } Pass { } } }");
    ASSERT_TRUE(parsed->root);
    const ParserSubShader& sub = *parsed->root->subShaders[0];
    ASSERT_EQ(sub.passes.size(), 4u);
    // Use, grab and normal passes share one list, so the type is asserted before the unchecked
    // cast to the matching class.
    ASSERT_EQ(sub.passes[0]->type, kParserPassUse);
    EXPECT_EQ(static_cast<const ParserUsePass&>(*sub.passes[0]).passName, "Other/Shader/BASE");
    ASSERT_EQ(sub.passes[1]->type, kParserPassGrab);
    const ParserGrabPass& plain = static_cast<const ParserGrabPass&>(*sub.passes[1]);
    EXPECT_EQ(plain.name, "");
    EXPECT_EQ(plain.textureName, "");
    const ParserGrabPass& named = static_cast<const ParserGrabPass&>(*sub.passes[2]);
    EXPECT_EQ(named.name, "GRAB");
    EXPECT_EQ(named.textureName, "_Behind");
    // A second Tags block replaces the value of a tag that the first one set, here "Always" by
    // "Vertex". Tag names and values are also accepted without quotes.
    EXPECT_EQ(named.tags, (ParserTagMap{{GetShaderTagID("LightMode"), GetShaderTagID("Vertex")}}));
    EXPECT_EQ(sub.passes[3]->type, kParserPassNormal);
}

// Entries are indexed by the target and hold the number of the source channel, with -1 for an
// unbound target. "Bind "Vertex", vertex" therefore puts source 0 into entry 1. A refused binding
// adds an error but does not stop the parse.
TEST(ShaderParser, ChannelBindingsAreCheckedAndMerged) {
    const auto parsed = Parse(
        "Shader \"A\" { SubShader { BindChannels { Bind \"Vertex\", vertex Bind \"texcoord\", texcoord0 }\n"
        "Pass { BindChannels { Bind \"normal\", texcoord1 Bind \"tangent\", ATTR15 Bind \"texcoord1\", texcoord0\n"
        "Bind \"bogus\", attr2 } } } }");
    ASSERT_TRUE(parsed->root);
    const ParserChannelBindings& b = FirstPass(*parsed->root).channels;
    EXPECT_EQ(b.entries[1], 0);
    EXPECT_EQ(b.entries[5], 4);  // the pass's binding replaced the sub-shader's
    // Numbered attributes start at entry 13, so ATTR15 lands in 28 and the refused attr2 would
    // have been 15.
    EXPECT_EQ(b.entries[28], 5);
    EXPECT_EQ(b.entries[6], -1);  // refused: normal to a texture coordinate
    EXPECT_EQ(b.entries[15], -1);  // refused: no such channel
    EXPECT_EQ(b.targetMask, (1u << 1) | (1u << 5) | (1u << 28));
    // Bit 3 comes from the sub-shader's texcoord binding. It stays set although the pass gave that
    // target to source 4, so the source mask can name channels that no entry uses any more.
    EXPECT_EQ(b.sourceMask, (1u << 0) | (1u << 3) | (1u << 4) | (1u << 5));
    EXPECT_EQ(Messages(parsed->errors), (std::vector<std::string>{"Invalid channel binding (1 to 6)@0e",
                                                                  "Unknown channel 'bogus' in channel binding@3e"}));
}

// The first program covers every kind of parameter a sub-program can declare here, and the second
// one only a foreign platform. Slot 1 holds "vp" and slot 2 holds "fp". The trailing blank in
// "gles " does no harm, and a sub-program without a platform list applies everywhere.
TEST(ShaderParser, ProgramsFillThePassSlotsWithTheirSubPrograms) {
    const auto parsed = Parse(OnePass(
        "Program \"vp\" { SubProgram \"gles \" { Keywords { \"A_ON\" \"B_ON\" \"A_ON\" }\n"
        "  Bind \"vertex\" Vertex Bind \"color\" COLOR\n"
        "  Float 0 [_F] Vector 1 [_V] Vector 2 [_V3] 3 ScalarInt 3 [_I] VectorInt 4 [_I2] 2\n"
        "  ScalarBool 5 [_B] VectorBool 6 [_B3] 3 Matrix 7 [_M] Matrix 8 [_M3] 3\n"
        "  SetBuffer 2 [_Buf] ConstBuffer \"CB\" 20 Vector 9 [_InCB] Matrix 10 [_MInCB] BindCB \"CB\" 1\n"
        "  SetTexture 0 [_T0] 2D 3 SetTexture 4 [_T1] Cube SetTexture [_T2] 3D \"!!GLES\" }\n"
        "  SubProgram { \"second\" \"third\" } }\n"
        "Program \"fp\" { SubProgram \"d3d9\" { Matrix 99 [_X] Keywords { \"Q\" } } }"));
    ASSERT_TRUE(parsed->root) << Messages(parsed->errors)[0];
    const ParserPass& pass = FirstPass(*parsed->root);
    ASSERT_TRUE(pass.programs[1]);
    ASSERT_TRUE(pass.programs[2]);  // the only sub-program does not apply to gles: an empty program
    EXPECT_TRUE(pass.programs[2]->subPrograms.empty());
    ASSERT_EQ(pass.programs[1]->subPrograms.size(), 2u);
    const ParserSubProgram& sub = *pass.programs[1]->subPrograms[0];
    EXPECT_EQ(sub.source, "!!GLES");
    // When a sub-program contains several source strings, the last one is kept.
    EXPECT_EQ(pass.programs[1]->subPrograms[1]->source, "third");
    // The expected set is built through the registry, so the test does not depend on which indices
    // earlier tests have used up. The repeated "A_ON" in the text changes nothing.
    ShaderKeywordSet keywords;
    keywords.Enable(ShaderKeywords::Create("A_ON"));
    keywords.Enable(ShaderKeywords::Create("B_ON"));
    EXPECT_EQ(sub.keywordMask, keywords);
    EXPECT_EQ(sub.bindings.entries[1], 0);
    EXPECT_EQ(sub.bindings.entries[2], 2);
    struct Value {
        const char* name;
        int type, index, dimension;
    };
    // Types are 0 for float, 1 for integer and 2 for boolean. A vector without a trailing count
    // has dimension 4, so "_V" gets 4 and "_V3" gets 3.
    const Value values[] = {{"_F", 0, 0, 1}, {"_V", 0, 1, 4}, {"_V3", 0, 2, 3}, {"_I", 1, 3, 1},
                            {"_I2", 1, 4, 2}, {"_B", 2, 5, 1}, {"_B3", 2, 6, 3}};
    // "_InCB" is missing from these seven on purpose: once a constant buffer is declared, the
    // values and matrices after it belong to that buffer. The order of items in the text therefore
    // decides where a parameter ends up.
    ASSERT_EQ(sub.values.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(sub.values[i].name, values[i].name);
        EXPECT_EQ(sub.values[i].type, values[i].type);
        EXPECT_EQ(sub.values[i].index, values[i].index);
        EXPECT_EQ(sub.values[i].dimension, values[i].dimension);
    }
    ASSERT_EQ(sub.matrices.size(), 2u);
    EXPECT_EQ(sub.matrices[1].name, "_M3");
    EXPECT_EQ(sub.matrices[0].rowCount, 4);
    // A trailing 3 lowers the row count from the usual 4, in the same way as for vectors.
    EXPECT_EQ(sub.matrices[1].rowCount, 3);
    ASSERT_EQ(sub.constantBuffers.size(), 1u);
    EXPECT_EQ(sub.constantBuffers[0].name, "CB");
    EXPECT_EQ(sub.constantBuffers[0].size, 20);
    ASSERT_EQ(sub.constantBuffers[0].values.size(), 1u);
    EXPECT_EQ(sub.constantBuffers[0].values[0].name, "_InCB");
    ASSERT_EQ(sub.constantBuffers[0].matrices.size(), 1u);
    // Declaring a buffer and binding it are separate records, joined by the buffer name.
    ASSERT_EQ(sub.constantBufferBindings.size(), 1u);
    EXPECT_EQ(sub.constantBufferBindings[0].index, 1);
    ASSERT_EQ(sub.buffers.size(), 1u);
    EXPECT_EQ(sub.buffers[0].name, "_Buf");
    ASSERT_EQ(sub.textures.size(), 3u);
    // The number after the dimension is the sampler. Without it, the sampler takes the texture's
    // own index, as the next texture shows with 4 and 4.
    EXPECT_EQ(sub.textures[0].samplerIndex, 3);
    EXPECT_EQ(sub.textures[0].dimension, 2);
    EXPECT_EQ(sub.textures[1].index, 4);
    EXPECT_EQ(sub.textures[1].samplerIndex, 4);
    EXPECT_EQ(sub.textures[2].index, 2);  // the count of texture parameters before it
    EXPECT_EQ(sub.textures[2].samplerIndex, 2);
    EXPECT_EQ(sub.textures[2].dimension, 3);
    // Skipping the "fp" sub-program for another platform is not an error.
    EXPECT_TRUE(parsed->errors.GetErrors().empty());
}

// A second program of the same kind is reported on its own line but still replaces the first. An
// unknown kind is reported too and fills no slot, so the pass stays usable for the parser in both
// cases.
TEST(ShaderParser, ProgramKindErrorsKeepTheParseButFillTheList) {
    const auto twice = Parse(OnePass("Program \"vp\" { SubProgram { \"first\" } }\nProgram \"vp\" { SubProgram { \"second\" } }"));
    ASSERT_TRUE(twice->root);
    EXPECT_EQ(Messages(twice->errors), (std::vector<std::string>{"Shader program of type 'vp' already exists@2e"}));
    EXPECT_EQ(FirstPass(*twice->root).programs[1]->subPrograms[0]->source, "second");

    const auto unknown = Parse(OnePass("Program \"xp\" { SubProgram { \"x\" } }"));
    ASSERT_TRUE(unknown->root);
    EXPECT_EQ(Messages(unknown->errors), (std::vector<std::string>{"Shader program had errors@1e"}));
    for (const auto& slot : FirstPass(*unknown->root).programs) EXPECT_FALSE(slot);

    // A Program block before a pass never reaches it.
    const auto early = Parse("Shader \"A\" { SubShader { Program \"vp\" { } Pass { } } }");
    ASSERT_TRUE(early->root);
    EXPECT_FALSE(FirstPass(*early->root).programs[1]);
}

TEST(ShaderParser, SubProgramItemsFollowTheScannerState) {
    // After a texture item the scanner reads bind targets as identifiers until the next "}".
    EXPECT_FALSE(Parse(OnePass("Program \"vp\" { SubProgram { SetTexture 0 [_T] 2D Bind \"vertex\" vertex } }"))->root);
    // The same two items parse once the bind comes first, because the texture item has not yet
    // changed how the scanner reads words.
    EXPECT_TRUE(Parse(OnePass("Program \"vp\" { SubProgram { Bind \"vertex\" vertex SetTexture 0 [_T] 2D } }"))->root);
    // A rejected platform keeps no record, whatever its items mean, but they must still parse.
    const auto skipped = Parse(OnePass("Program \"vp\" { SubProgram \"d3d11\" { Bind \"nonsense\" vertex Float 1 [_X] } }"));
    ASSERT_TRUE(skipped->root);
    EXPECT_TRUE(FirstPass(*skipped->root).programs[1]->subPrograms.empty());
    EXPECT_TRUE(skipped->errors.GetErrors().empty());
    // The missing index breaks the grammar, and a rejected platform does not excuse that. In the
    // text above, "nonsense" is well formed, so it passes without a message.
    EXPECT_FALSE(Parse(OnePass("Program \"vp\" { SubProgram \"d3d11\" { Float [_X] } }"))->root);
    // Unknown channel names have no source and are refused in sub-programs too.
    const auto unknown = Parse(OnePass("Program \"vp\" { SubProgram { Bind \"nothing\" ATTR3 } }"));
    ASSERT_TRUE(unknown->root);
    EXPECT_EQ(FirstPass(*unknown->root).programs[1]->subPrograms[0]->bindings.targetMask, 0u);
    EXPECT_EQ(Messages(unknown->errors), (std::vector<std::string>{"Unknown channel 'nothing' in channel binding@1e"}));
}

// Every text fits the grammar except for the size or sign of one number. Without the check, some
// would turn into plausible wrong values: 4294967296 is 2 to the power of 32 and becomes 0 when
// cut to 32 bits.
TEST(ShaderParser, OutOfRangeIntegersAreRefused) {
    const char* const texts[] = {
        "LOD 3000000000",
        "GpuProgramID -2",
        "Program \"vp\" { SubProgram { Float 99999999 [_X] } }",
        "Program \"vp\" { SubProgram { Vector -1 [_X] } }",
        "Program \"vp\" { SubProgram { ConstBuffer \"CB\" 4294967296 } }",
        "Program \"vp\" { SubProgram { SetTexture 0 [_T] 2D 70000 } }",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto parsed = Parse(OnePass(text));
        EXPECT_FALSE(parsed->root);
        // Exactly one error means that the refusal ends the parse without a syntax error following
        // it.
        ASSERT_EQ(parsed->errors.GetErrors().size(), 1u);
        EXPECT_NE(parsed->errors.GetErrors().begin()->message.find("is out of range"), std::string::npos);
    }
}

// The blocks are left open because the parser gives up before it reaches the end of the text;
// otherwise the message would be a syntax error. The stack check matters here, since the
// categories already entered must be dropped even though none was closed.
TEST(ShaderParser, DeepNestingExhaustsTheParseStack) {
    std::string deep = "Shader \"A\" { ";
    for (int i = 0; i < 2500; ++i) deep += "Category { ";
    const auto parsed = Parse(deep);
    EXPECT_FALSE(parsed->root);
    EXPECT_EQ(Messages(parsed->errors), (std::vector<std::string>{"Parse error: memory exhausted@1e"}));
    EXPECT_TRUE(GetParserStateStack().empty());

    // A hundred levels still fit, which shows that the limit above comes from depth and not from
    // nesting as such.
    std::string nested = "Shader \"A\" { ";
    for (int i = 0; i < 100; ++i) nested += "Category { ";
    nested += "SubShader { Pass { } }";
    for (int i = 0; i < 100; ++i) nested += " }";
    EXPECT_TRUE(Parse(nested + " }")->root);
}

TEST(ShaderParser, ByteOrderMarkIsSkippedOnlyInLongerTexts) {
    // The last escape ends at the "S" because that is not a hexadecimal digit. A text starting
    // with a letter from A to F would be swallowed by it and would need a split literal.
    EXPECT_TRUE(Parse("\xEF\xBB\xBFShader \"A\" { }")->root);
    const auto markOnly = Parse("\xEF\xBB\xBF");
    EXPECT_FALSE(markOnly->root);
    EXPECT_EQ(Messages(markOnly->errors), (std::vector<std::string>{"Parse error: syntax error@1e"}));
}

// Entries with the same text, line and severity collapse into one. The parse goes on after the
// refused binding, so the root is still there.
TEST(ShaderParser, RepeatedErrorsOnOneLineAreKeptOnce) {
    const auto parsed = Parse(OnePass("BindChannels { Bind \"vertex\", normal Bind \"vertex\", normal }"));
    ASSERT_TRUE(parsed->root);
    EXPECT_EQ(Messages(parsed->errors), (std::vector<std::string>{"Invalid channel binding (0 to 3)@0e"}));
}

TEST(ShaderParser, ScannerDirectivesReachTheErrorList) {
    const auto parsed = Parse("Shader \"A\" {\n#warning careful\n#LINE 40\n}\n/* open");
    ASSERT_TRUE(parsed->root);  // the text was complete when the comment ran into the end
    // The warning was raised first but is listed second, so the list does not follow the order in
    // which messages arrive.
    EXPECT_EQ(Messages(parsed->errors), (std::vector<std::string>{"Parse error: Block comment not closed (EOF in comment)@41e",
                                                                  "careful@2w"}));
}

TEST(ShaderParseDriver, PlatformListsNameTheRunningRenderer) {
    struct Case {
        int renderer;
        const char* list;
        bool excludes;
    };
    // Names must match as whole words: renderer 8 accepts "gles" inside a longer list but is
    // excluded by "gles3" and "glesdesktop", which merely begin the same way. A null or empty list
    // excludes nobody. One name can admit several renderers, as "d3d9" does for 11 and 4.
    const Case cases[] = {
        {8, "d3d9 gles ", false}, {8, "gles3 ", true},     {8, "glesdesktop ", true}, {8, nullptr, false},
        {0, "opengl", false},     {0, "d3d11", true},      {11, "d3d9", false},       {4, "d3d9", false},
        {15, "", false},          {10, "glesdesktop ", false}, {14, "xbox360", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.renderer);
        EXPECT_EQ(PlatformListExcludes(c.renderer, c.list), c.excludes);
    }
}

}}  // namespace ::ORVEX_FILE_ID
