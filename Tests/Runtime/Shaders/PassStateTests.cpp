/*
 * Checks how a PassState is filled from parsed commands and how its settings turn into device
 * state descriptions. The helpers parse a one-pass shader, copy out its ParserState and hand it to
 * InitFromParse; ResolveDeviceStates then reads literals or sheet values into four descriptors.
 * Two kinds of property are recorded by separate steps: InitFromParse lists the fixed-function
 * values, and CollectStateProperties lists those that choose device states. No device is drawn
 * with here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GpuProgramParameters.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Shaders/Quillet/ParserShader.h"
#include "Runtime/Shaders/Quillet/PassState.h"
#include "Runtime/GfxDevice/Quillet/ShaderErrors.h"
#include "Runtime/Shaders/Quillet/ShaderParseDriver.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

int32_t Id(const char* name) { return FastPropertyName(name).index; }

// The state block of the only pass of a shader with the given pass commands.
ParserState ParsePassState(const std::string& commands) {
    const std::string text = "Shader \"S\" { SubShader { Pass { " + commands + " } } }";
    ShaderErrors errors;
    ParserShader* root = ParseShader(text.data(), text.size(), 8, errors);
    // A function that returns a value cannot use ASSERT, so a failed parse is reported here and
    // the null root is tested before it is read. The caller then receives a default state.
    EXPECT_NE(root, nullptr) << commands;
    ParserState state;
    // The state is copied out before the tree that holds it is destroyed.
    if (root) state = static_cast<const ParserPass&>(*root->subShaders[0]->passes[0]).state;
    DestroyParsedShader(root);
    return state;
}

// A pass state filled from the parse of the given pass commands.
void InitPassState(PassState& state, const std::string& commands) {
    PropertyIdList list(kMemShader);
    PropertyNamesSet set;
    state.InitFromParse(ParsePassState(commands), list, set);
}

// The tests unpack this with structured bindings, which go by position, so the member order must
// stay blend, depth, raster, stencil.
struct DeviceStates {
    BlendStateDesc blend;
    DepthStateDesc depth;
    RasterStateDesc raster;
    StencilStateDesc stencil;
};

// The sheet may be null when the settings involved are literals, as in the cull mode test.
DeviceStates ResolveStates(const PassState& state, const PropertySheet* sheet) {
    DeviceStates out;
    state.ResolveDeviceStates(sheet, out.blend, out.depth, out.raster, out.stencil);
    return out;
}

class PassStateTest : public testing::Test {
protected:
    void SetUp() override { InitQuillet(); }
};

TEST_F(PassStateTest, NewStateHoldsTheNeutralValues) {
    PassState state;
    EXPECT_TRUE(state.deviceStates.empty());
    EXPECT_EQ(state.color.val[3], FloatOrProperty::Literal(1.0f));
    EXPECT_EQ(state.fogEnd, FloatOrProperty::Literal(1.0f));
    EXPECT_EQ(state.fogDensity, FloatOrProperty::Literal(1.0f));
    EXPECT_EQ(state.fogStart, FloatOrProperty::Literal(0.0f));
    EXPECT_EQ(state.stencilReadMask, FloatOrProperty::Literal(255.0f));
    // Comparison 8 is the value the parser tests store for ALWAYS, so an untouched stencil set
    // lets every pixel through.
    for (const PassStencilSet& set : state.stencil) EXPECT_EQ(set.comparison, FloatOrProperty::Literal(8.0f));
    EXPECT_EQ(state.fogMode, 0);
    EXPECT_FALSE(state.rejected);
    EXPECT_FALSE(state.keyPerDraw);
    EXPECT_TRUE(state.IsSupported());
    EXPECT_FALSE(state.HasShadowPrograms());
}

TEST_F(PassStateTest, FillingFromTheParserRecordsTheFixedFunctionProperties) {
    const ParserState parsed = ParsePassState(
        "Color [_PSColor] Material { Diffuse [_PSColor] Ambient (1, [_PSGreen], 0) Shininess [_PSShine] }\n"
        "AlphaTest Greater [_PSCutoff] Stencil { Ref [_PSRef] } Blend [_PSSrc] One Cull [_PSCull]\n"
        "Fog { Color [orvex_FogColor] }");
    PropertyIdList subShaderList(kMemShader);
    // Listing the property in advance shows that the list is extended without duplicates, while
    // the pass's own set still records the name.
    subShaderList.push_back(Id("_PSGreen"));  // already listed by an earlier pass
    PropertyNamesSet passSet;
    PassState state;
    state.InitFromParse(parsed, subShaderList, passSet);

    // The whole-vector colour once (16), the green component, the shininess, the alpha-test
    // reference and the stencil reference (4 each); the built-in fog values and the blend and cull
    // properties are not recorded here.
    const int32_t recorded[] = {Id("_PSColor"), Id("_PSGreen"), Id("_PSShine"), Id("_PSCutoff"), Id("_PSRef")};
    EXPECT_EQ(passSet.names.size(), std::size(recorded));
    // The binary search relies on the names being kept sorted by index, so this also checks their
    // order.
    for (int32_t id : recorded) EXPECT_TRUE(std::binary_search(passSet.names.begin(), passSet.names.end(), id));
    // _PSColor is used by both Color and Diffuse but counts once, giving 16 + 4 * 4 = 32 bytes.
    EXPECT_EQ(passSet.valueSize, 16u + 4u * 4u);
    ASSERT_EQ(subShaderList.size(), std::size(recorded));
    EXPECT_EQ(subShaderList[0], Id("_PSGreen"));
    EXPECT_EQ(subShaderList[1], Id("_PSShine"));  // shininess is read first, then the colours
    EXPECT_EQ(subShaderList[2], Id("_PSColor"));
    for (int32_t id : subShaderList) EXPECT_NE(id, Id("_PSSrc"));

    EXPECT_EQ(state.color.prop, Id("_PSColor"));
    EXPECT_EQ(state.ambient.val[1], FloatOrProperty::Property(Id("_PSGreen")));
    EXPECT_EQ(state.alphaTestFunction, FloatOrProperty::Literal(5.0f));
    EXPECT_EQ(state.blendSource, FloatOrProperty::Property(Id("_PSSrc")));
    // The Fog block sets a colour but no mode, so the parser default -1 survives. A newly built
    // PassState has 0 instead.
    EXPECT_EQ(state.fogMode, -1);
    ASSERT_EQ(state.deviceStates.size(), 1u);  // the entry of the global properties
    EXPECT_EQ(state.deviceStates[0].key, 0u);
    // Key 0 already has its entry, so nothing is added; key 7 below is new and adds a second one.
    state.EnsureDeviceStates(0, nullptr);
    EXPECT_EQ(state.deviceStates.size(), 1u);
    state.EnsureDeviceStates(7, nullptr);
    EXPECT_EQ(state.deviceStates.size(), 2u);
}

TEST_F(PassStateTest, NormalisingAVectorDropsComponentsUnderAWholeVectorReference) {
    VectorOrProperty v = VectorOrProperty::Literal(1, 2, 3, 4);
    // A component with both a literal and a property is ambiguous. Normalising keeps the property
    // and resets the literal 5 to 0, so equal settings compare equal.
    v.val[1] = FloatOrProperty{5.0f, Id("_NormY")};
    const VectorOrProperty components = NormalizeVectorOrProperty(v);
    EXPECT_EQ(components.val[0], FloatOrProperty::Literal(1.0f));
    EXPECT_EQ(components.val[1], FloatOrProperty::Property(Id("_NormY")));
    v.prop = Id("_NormWhole");
    const VectorOrProperty whole = NormalizeVectorOrProperty(v);
    EXPECT_EQ(whole.prop, Id("_NormWhole"));
    // A reference to the whole vector supplies all four components, so the per-component values,
    // including the _NormY reference, are cleared to literal 0.
    for (const FloatOrProperty& component : whole.val) EXPECT_EQ(component, FloatOrProperty::Literal(0.0f));
}

TEST_F(PassStateTest, StateValuesResolveAndClampAgainstTheSheet) {
    PassState state;
    InitPassState(state,
                  "Blend [_RSSrc] [_RSDst], [_RSSrc] Zero BlendOp [_RSOp] ColorMask [_RSMask] ZTest [_RSZ] ZWrite Off\n"
                  "Cull Front Offset 1.5, -2.7 Stencil { ReadMask [_RSRead] Comp Equal Pass Replace CompFront Less }");
    PropertySheet sheet;
    sheet.SetFloat(Id("_RSSrc"), 12.7f);
    sheet.SetFloat(Id("_RSDst"), -3.0f);
    // Neither 1e30 nor NaN can be converted to an integer with a defined result in C++, so such
    // values have to be limited before the conversion.
    sheet.SetFloat(Id("_RSOp"), 1e30f);
    sheet.SetFloat(Id("_RSMask"), std::numeric_limits<float>::quiet_NaN());
    sheet.SetFloat(Id("_RSZ"), 3.9f);
    sheet.SetFloat(Id("_RSRead"), 0x1F3);
    const auto [blend, depth, raster, stencil] = ResolveStates(state, &sheet);
    // Factors are limited to the range 0 to 10: 12.7 becomes 10, and -3 below becomes 0.
    EXPECT_EQ(blend.colorSource, 10);
    EXPECT_EQ(blend.colorDest, 0);
    EXPECT_EQ(blend.alphaSource, 10);
    // The operation has its own upper limit, so 1e30 ends at 20.
    EXPECT_EQ(blend.colorOp, 20);
    // NaN resolves to 0, which here writes no colour channels.
    EXPECT_EQ(blend.writeMask, 0);
    // In-range values lose their fraction: 3.9 becomes 3.
    EXPECT_EQ(depth.compareFunc, 3);
    EXPECT_EQ(depth.writeEnable, 0);
    EXPECT_EQ(raster.cull, 1);
    // The second Offset value is the constant bias and is cut towards zero, so -2.7 gives -2. The
    // first is the slope factor and stays a float.
    EXPECT_EQ(raster.depthBias, -2);
    EXPECT_FLOAT_EQ(raster.slopeDepthBias, 1.5f);
    // Stencil masks keep their low eight bits and are not clamped: 0x1F3 becomes 0xF3, where
    // clamping would have given 0xFF.
    EXPECT_EQ(stencil.readMask, 0xF3);
    EXPECT_EQ(stencil.writeMask, 0xFF);
    // Culling front faces: the both-faces set serves the back face, the front face keeps its own.
    EXPECT_EQ(stencil.enabled, 1);
    EXPECT_EQ(stencil.backFunc, 3);
    EXPECT_EQ(stencil.backPassOp, 2);
    EXPECT_EQ(stencil.frontFunc, 2);
    EXPECT_EQ(stencil.frontPassOp, 0);
}

TEST_F(PassStateTest, StencilFacesFollowTheCullMode) {
    struct Case {
        const char* cull;
        int frontFunc, backFunc;
    };
    // Comp without a face suffix goes to the faces that are not culled. A culled face keeps its
    // own set, whose comparison is 8 by default; with culling off both faces get 3.
    const Case cases[] = {{"Cull Back", 3, 8}, {"Cull Off", 3, 3}, {"Cull Front", 8, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cull);
        PassState state;
        InitPassState(state, std::string(c.cull) + " Stencil { Comp Equal }");
        const StencilStateDesc stencil = ResolveStates(state, nullptr).stencil;
        EXPECT_EQ(stencil.frontFunc, c.frontFunc);
        EXPECT_EQ(stencil.backFunc, c.backFunc);
        EXPECT_EQ(stencil.enabled, 1);
    }
    PassState state;
    // Without commands the pass has no stencil block, and the stencil test resolves to disabled.
    InitPassState(state, "");
    const auto [blend, depth, raster, stencil] = ResolveStates(state, nullptr);
    EXPECT_EQ(stencil.enabled, 0);
    EXPECT_EQ(blend.colorSource, kBlendOne);
    EXPECT_EQ(blend.writeMask, 15);
    EXPECT_EQ(depth.compareFunc, kFuncLEqual);
    EXPECT_EQ(raster.cull, kCullBack);
}

TEST_F(PassStateTest, StatePropertiesAreCollectedOnceAndMissingDefaultsNeedAKeyPerDraw) {
    PassState state;
    InitPassState(state,
                  "Blend [_CPSrc] [_CPSrc] ZTest [_CPZ] Cull [orvex_FogStart] Offset [_CPUnits], 0 Color [_CPColor]\n"
                  "Stencil { PassBack [_CPZ] }");
    PropertySheet defaults;
    defaults.SetFloat(Id("_CPSrc"), 1.0f);
    defaults.SetFloat(Id("_CPZ"), 4.0f);
    defaults.SetFloat(Id("_CPUnits"), 2.0f);
    PropertyIdList shaderList(kMemShader);
    shaderList.push_back(Id("_CPZ"));
    // Three rules meet here: a property used twice is listed once, a built-in value is skipped,
    // and _CPColor is left out because a colour does not choose a device state.
    state.CollectStateProperties(&defaults, shaderList);
    ASSERT_EQ(state.stateProperties.size(), 3u);
    EXPECT_EQ(state.stateProperties[0], Id("_CPSrc"));
    EXPECT_EQ(state.stateProperties[1], Id("_CPZ"));
    EXPECT_EQ(state.stateProperties[2], Id("_CPUnits"));  // the built-in cull value is not listed
    // The sheet has a default for each listed property, so the key need not be computed at every
    // draw.
    EXPECT_FALSE(state.keyPerDraw);
    // _CPZ was already in the shader's list and keeps its place; _CPSrc and _CPUnits are added.
    EXPECT_EQ(shaderList.size(), 3u);
    EXPECT_EQ(shaderList[0], Id("_CPZ"));

    PropertySheet empty;
    // Without defaults the key depends on values known only when drawing. The shader list already
    // holds all three properties and does not grow.
    state.CollectStateProperties(&empty, shaderList);
    EXPECT_TRUE(state.keyPerDraw);
    EXPECT_EQ(shaderList.size(), 3u);
}

}}  // namespace ::ORVEX_FILE_ID
