// Material property blocks: entries in order, component writes, and values that override a
// material's for one draw.
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/MaterialPropertyBlock.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderTestTexts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

int32_t Id(const char* name) { return Quillet::FastPropertyName(name).index; }

TEST(MaterialPropertyBlockTest, ComponentWritesCreateOrUpdateEntriesOfTheirShape) {
    MaterialPropertyBlock block;
    // The arguments after the value are the width, 4, and the component, 2. No entry exists yet,
    // so a vector is created with its other components at zero.
    block.SetComponent(Id("_Tint"), 0.7f, 4, 2);
    const float* tint = block.GetVector(Id("_Tint"));
    ASSERT_NE(tint, nullptr);
    EXPECT_FLOAT_EQ(tint[0], 0.0f);
    EXPECT_FLOAT_EQ(tint[2], 0.7f);
    block.SetComponent(Id("_Tint"), 0.25f, 4, 0);
    EXPECT_FLOAT_EQ(block.GetVector(Id("_Tint"))[0], 0.25f);
    // The second write changed the stored vector in place and added no entry.
    EXPECT_EQ(block.GetProperties().size(), 1u);

    block.AddFloat(Id("_Level"), 1.0f);
    LogCapture log;
    // _Level is stored as a single float, so a write shaped as a vector of 4 is refused with one
    // log message and the value stays 1.0.
    block.SetComponent(Id("_Level"), 5.0f, 4, 1);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message, "The material property is different from already stored property.");
    EXPECT_FLOAT_EQ(*block.GetFloat(Id("_Level")), 1.0f);
    EXPECT_EQ(block.GetVector(Id("_Level")), nullptr);

    // AddFloat appends without looking for an existing entry. The block now holds _Tint and two
    // _Level entries, and reads find the first, still 1.0.
    block.AddFloat(Id("_Level"), 2.0f);
    EXPECT_EQ(block.GetProperties().size(), 3u);
    EXPECT_FLOAT_EQ(*block.GetFloat(Id("_Level")), 1.0f);
    // SetFloatValue, unlike AddFloat, changes the entry that GetFloat finds.
    block.SetFloatValue(Id("_Level"), 3.0f);
    EXPECT_FLOAT_EQ(*block.GetFloat(Id("_Level")), 3.0f);
}

TEST(MaterialPropertyBlockTest, MatricesTexturesAndClearing) {
    MaterialPropertyBlock block;
    float matrix[16];
    for (int i = 0; i < 16; ++i) matrix[i] = (float)i;
    block.AddMatrix(Id("_Matrix"), matrix);
    block.AddTexture(Id("_Tex"), 2, 42);
    // The lookup takes the shape as well as the id, here 4 by 4.
    const float* stored = block.FindProperty(Id("_Matrix"), 4, 4);
    ASSERT_NE(stored, nullptr);
    EXPECT_FLOAT_EQ(stored[15], 15.0f);
    ASSERT_EQ(block.GetProperties().size(), 2u);
    EXPECT_EQ(block.GetProperties()[1].textureDimension, 2);
    // Offsets count floats in the one value array shared by the entries. The matrix fills 0 to 15,
    // so the next entry starts at 16.
    EXPECT_EQ(block.GetProperties()[1].offset, 16u);
    ColorRGBAf color;
    // An entry of another shape is not reinterpreted: GetColor returns false for the matrix.
    EXPECT_FALSE(block.GetColor(Id("_Matrix"), color));

    // Clear drops the entries but keeps the buffer, so a block can be refilled without a new
    // allocation. The colour's 4 floats fit where 16 were.
    const size_t capacity = block.GetValues().capacity();
    block.Clear();
    EXPECT_TRUE(block.GetProperties().empty());
    EXPECT_EQ(block.GetFloat(Id("_Tex")), nullptr);
    block.AddColor(Id("_Color"), ColorRGBAf(0.5f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(block.GetValues().capacity(), capacity);
    ASSERT_TRUE(block.GetColor(Id("_Color"), color));
    EXPECT_FLOAT_EQ(color.r, 0.5f);  // gamma rendering: stored as given
}

// What a render loop hands the device for one draw: the block's entries as per-object values.
void SetBlockForNextDraw(const MaterialPropertyBlock& block) {
    dynamic_array<PerObjectProperty> properties(kMemShader);
    for (const MaterialPropertyBlock::Property& entry : block.GetProperties())
        properties.push_back({entry.name, entry.rows, 0, entry.textureDimension, 0, 0, (int32_t)entry.offset});
    // The floats are passed on as raw 32-bit words with their bits unchanged. A float and a word
    // have the same size, so the block's offsets stay valid as they are, and both sizes are
    // element counts, not bytes.
    const dynamic_array<float>& values = block.GetValues();
    GetGfxDevice().SetPerObjectProperties(properties.data(), properties.size(),
                                        reinterpret_cast<const uint32_t*>(values.data()), values.size());
}

TEST(MaterialPropertyBlockTest, ABlockOverridesTheMaterialForOneDraw) {
    StartShaderAssets();
    Shader* shader = MakeShader(ColorShader("Test/Block", "SubShader { " + ColorPass() + " }"));
    Material* material = Material::CreateMaterial(*shader, 0);
    MaterialPropertyBlock block;
    // Green differs from the red that the material draws by itself, so the pixel tells which value
    // was used.
    block.AddColor(Id("_Color"), ColorRGBAf(0.0f, 1.0f, 0.0f, 1.0f));

    const float clear[4] = {0, 0, 0, 1};
    BeginProgramFrame(clear);
    // The material's own values are applied first. The block is then handed over just before the
    // draw it is meant for.
    material->SetPass(0, 0);
    SetBlockForNextDraw(block);
    DrawFrontFacingQuad();
    EXPECT_TRUE(PixelNear(ReadPixel(kBackBufferSize / 2, kBackBufferSize / 2), 0, 255, 0, 255));
    EndProgramFrame();
    // The next draw without the block shows the material again.
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(*material), 255, 0, 0, 255));
    // The material goes first because it was created from the shader.
    DestroyTestObject(material);
    DestroyTestObject(shader);
}

}}  // namespace ::ORVEX_FILE_ID
