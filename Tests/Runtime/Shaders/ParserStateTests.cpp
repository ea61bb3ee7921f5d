/*
 * Drives the parser's render state and texture stage objects through direct calls, without parsing
 * shader text, and compares the stored fields. A setting is a pair of a literal and a property
 * index, and the checks read both halves. The state tests start from SetDefaultPassState and then
 * apply commands one after another to the same object, so later expectations rest on earlier
 * calls. The last test checks how a combine operation, its sources and its scale are packed into
 * one 32-bit word.
 */
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Shaders/Quillet/ParserState.h"
#include "Runtime/GfxDevice/Quillet/ParserTextureStage.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Quillet;

FloatOrProperty L(float value) { return FloatOrProperty::Literal(value); }

// A literal carries property index -1, while a property reference carries the index of its name
// and the value 0. Comparing both fields catches a half left over from an earlier command.
void ExpectValue(const FloatOrProperty& value, float literal, int32_t property) {
    EXPECT_EQ(value.val, literal);
    EXPECT_EQ(value.prop, property);
}

TEST(ParserState, BlendCommandsWriteColourAndAlphaFactors) {
    ParserState state;
    SetDefaultPassState(state);
    state.SetBlend(L(5), L(10));  // SrcAlpha OneMinusSrcAlpha
    ExpectValue(state.blendSource, 5, -1);
    ExpectValue(state.blendDestination, 10, -1);
    ExpectValue(state.blendSourceAlpha, 5, -1);
    ExpectValue(state.blendDestinationAlpha, 10, -1);
    // With four factors the alpha pair is set apart from the colour pair. The two-factor form
    // above wrote 5 and 10 to both.
    state.SetBlend(L(1), L(1), L(0), L(1));
    ExpectValue(state.blendSource, 1, -1);
    ExpectValue(state.blendDestination, 1, -1);
    ExpectValue(state.blendSourceAlpha, 0, -1);
    ExpectValue(state.blendDestinationAlpha, 1, -1);
    // Blending off is stored as source 1 and destination 0, and it has to overwrite the separate
    // alpha factors 0 and 1 as well.
    state.SetBlendOff();
    ExpectValue(state.blendSource, 1, -1);
    ExpectValue(state.blendDestination, 0, -1);
    ExpectValue(state.blendSourceAlpha, 1, -1);
    ExpectValue(state.blendDestinationAlpha, 0, -1);
    state.SetBlendOp(L(2));
    ExpectValue(state.blendOperationAlpha, 2, -1);
    state.SetBlendOp(L(1), L(4));
    ExpectValue(state.blendOperation, 1, -1);
    ExpectValue(state.blendOperationAlpha, 4, -1);
}

TEST(ParserState, SwitchWordsAndTheAlphaTest) {
    ParserState state;
    SetDefaultPassState(state);
    const int32_t cutoff = FastPropertyName("_Cutoff").index;
    state.alphaTestFunction = L(5);  // "ALPHATEST GREATER [_Cutoff]"
    state.alphaTestReference = FloatOrProperty::Property(cutoff);
    ExpectValue(state.alphaTestReference, 0, cutoff);
    // Switching the test on replaces both parts: the function becomes 4 and the literal 0.5 takes
    // the place of the _Cutoff reference.
    state.SetAlphaTestOn(L(0.5f));
    ExpectValue(state.alphaTestFunction, 4, -1);
    ExpectValue(state.alphaTestReference, 0.5f, -1);
    // Switching off changes the function alone, so the reference is still 0.5.
    state.SetAlphaTestOff();
    ExpectValue(state.alphaTestFunction, 0, -1);
    ExpectValue(state.alphaTestReference, 0.5f, -1);
    state.SetZTestOn(true);
    ExpectValue(state.zTest, 4, -1);
    state.SetZTestOn(false);
    ExpectValue(state.zTest, 0, -1);
    state.SetCullOff();
    ExpectValue(state.cullMode, 0, -1);
    state.SetColorMaskOff();
    ExpectValue(state.colorMask, 0, -1);
    // The fraction is cut off, not rounded: 200.9 gives 200.
    state.SetLod(200.9f);
    EXPECT_EQ(state.lod, 200);
    // Names are upper-cased in their ASCII letters; the bytes of ü pass through unchanged.
    state.SetName("Base Pass_ü1");
    EXPECT_EQ(state.name, "BASE PASS_ü1");
}

TEST(ParserState, DefaultsAndBlockItemsLeaveTheRestAsInherited) {
    ParserState state;
    SetDefaultPassState(state);
    ExpectValue(state.zTest, 4, -1);
    ExpectValue(state.cullMode, 2, -1);
    ExpectValue(state.colorMask, 15, -1);
    EXPECT_EQ(state.fogMode, -1);
    EXPECT_EQ(state.gpuProgramID, -1);
    EXPECT_EQ(state.fogColor.prop, FastPropertyName("orvex_FogColor").index);
    ExpectValue(state.fogEnd, 0, FastPropertyName("orvex_FogEnd").index);
    ExpectValue(state.stencil[kStencilBack].comparison, 8, -1);
    ExpectValue(state.stencilReadMask, 255, -1);

    // "MATERIAL { DIFFUSE (1, 0, 0) }"
    state.shininess = L(0.7f);
    // The fourth component is left out and becomes 1, so the stored colour is 1, 0, 0, 1.
    state.diffuse = MakeParserColor(L(1), L(0), L(0));
    for (int i = 0; i < 4; ++i) ExpectValue(state.diffuse.val[i], i == 0 || i == 3 ? 1.0f : 0.0f, -1);
    ExpectValue(state.ambient.val[3], 1, -1);
    ExpectValue(state.shininess, 0.7f, -1);
    // "FOG { MODE OFF RANGE 10, 20 }"
    state.fogMode = 0;
    // The literals replace the references to the built-in fog properties, which the defaults had
    // put in fogEnd.
    state.SetFogRange(L(10), L(20));
    ExpectValue(state.fogStart, 10, -1);
    ExpectValue(state.fogEnd, 20, -1);
    // "STENCIL { REF 2 COMP ALWAYS PASS REPLACE }"
    state.stencilReference = L(2);
    // The both-faces set is stored beside the front and back sets. Writing it does not spread to
    // them, so the front pass operation below is still 0.
    state.stencil[kStencilBothFaces].comparison = L(8);
    state.stencil[kStencilBothFaces].pass = L(2);
    ExpectValue(state.stencil[kStencilBothFaces].pass, 2, -1);
    ExpectValue(state.stencil[kStencilFront].pass, 0, -1);
}

TEST(ParserTextureStage, PackedWordsOfTheCombineForms) {
    // The scale ends up in the top byte: 2 here, and 4 in the Dot3RGBA case.
    EXPECT_EQ(MakeCombiner(kCombineMultiply, kCombinerTexture, kCombinerPrimary, 0, 2), 0x02010103u);
    EXPECT_EQ(MakeCombiner(kCombineLerp, kCombinerPrevious, kCombinerConstant, kCombinerTexture, 1), 0x01008102u);
    EXPECT_EQ(MakeCombiner(kCombineSource, kCombinerTexture | kCombinerOneMinus, 0, 0, 1), 0x01090000u);
    EXPECT_EQ(MakeCombiner(kCombineMultiplySubtract, kCombinerTexture, kCombinerPrimary, kCombinerConstant, 1), 0x0101E302u);
    EXPECT_EQ(MakeCombiner(kCombineDot3RGBA, kCombinerTexture, kCombinerPrevious, 0, 4), 0x04010700u);
    ParserTextureStage stage(5);
    EXPECT_EQ(stage.colorCombiner, 0x01010000u);
    EXPECT_EQ(stage.alphaCombiner, 0x01050004u);
    EXPECT_EQ(stage.matrixProperty, -1);
    EXPECT_FALSE(stage.hasConstantColor);
    // The colour word is stored as packed, while the alpha word for a plain texture source comes
    // out equal to the constructor's default, 0x01050004.
    stage.SetCombine(MakeCombiner(kCombineMultiply, kCombinerTexture, kCombinerPrimary, 0, 1),
                     MakeCombiner(kCombineSource, kCombinerTexture, 0, 0, 1));
    EXPECT_EQ(stage.colorCombiner, 0x01010103u);
    EXPECT_EQ(stage.alphaCombiner, 0x01050004u);
    stage.SetConstantColor(VectorOrProperty::Literal(1, 0, 0, 1));
    EXPECT_TRUE(stage.hasConstantColor);
}

}}  // namespace ::ORVEX_FILE_ID
