// Materials: the property sheet from shader defaults and saved values, drawing through SetPass,
// keywords and queues, the stored form, and copies.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Shaders/BuiltinShaderTexts.h"
#include "Runtime/Shaders/CustomPropertiesOverlay.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderTestTexts.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Copies into a std::vector so that gtest can compare the contents and print them on a mismatch.
std::vector<uint8_t> Bytes(const dynamic_array<uint8_t>& bytes) { return std::vector<uint8_t>(bytes.begin(), bytes.end()); }

int32_t Id(const char* name) { return Quillet::FastPropertyName(name).index; }

// "Diffuse" is lit: with no light and half ambient (doubled by the shader) its base pass shows the
// tinted texture unchanged.
Shader* MakeUnlitDiffuse() {
    const float halfAmbient[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    GetGfxDevice().SetAmbient(halfAmbient);
    return MakeShader(FindBuiltinShaderText(kDiffuseShaderResourceName));
}

// Gives each test a shader with a red _Color, a _Gloss of 0.5 and a white _MainTex, in the
// Transparent queue. Tests put the objects they create into m_Objects, and TearDown destroys them.
class MaterialTest : public testing::Test {
protected:
    void SetUp() override {
        // The shader asset system has to be running before a shader is made from text.
        StartShaderAssets();
        m_Shader = MakeShader(
            "Shader \"Test/Material\" {\nProperties {\n_Color (\"Color\", Color) = (1, 0, 0, 1)\n"
            "_Gloss (\"Gloss\", Range(0, 1)) = 0.5\n_MainTex (\"Texture\", 2D) = \"white\" {}\n}\n"
            "SubShader { Tags { \"Queue\" = \"Transparent\" \"RenderType\" = \"Clear\" } " +
            ColorPass() + " }\n}\n");
        // A fatal failure here keeps the test body from running, so tests can rely on a usable
        // shader.
        ASSERT_TRUE(m_Shader->IsSupported());
    }
    void TearDown() override {
        // Objects are destroyed from front to back, and the fixture's shader goes last, after the
        // materials made from it.
        for (Object* object : m_Objects) DestroyTestObject(object);
        DestroyTestObject(m_Shader);
    }
    // The material is owned by m_Objects, so callers must not destroy the returned reference
    // themselves.
    Material& Make() {
        Material* material = Material::CreateMaterial(*m_Shader, 0);
        m_Objects.push_back(material);
        return *material;
    }

    Shader* m_Shader = nullptr;
    // Holds the objects to destroy in TearDown. Their order here is the order of destruction.
    std::vector<Object*> m_Objects;
};

TEST_F(MaterialTest, TheSheetHoldsTheDefaultsOverlaidWithTheSavedValues) {
    // The material starts without a shader, so saved values can be put in place before SetShader
    // builds the sheet from them.
    Material& material = *Material::NewInstance();
    m_Objects.push_back(&material);
    OrvexPropertySheet& saved = material.GetSavedProperties();
    saved.m_Colors[Id("_Color")] = ColorRGBAf(0, 1, 0, 1);
    saved.m_Floats[Id("_Undeclared")] = 3.0f;
    material.SetShader(m_Shader);

    EXPECT_FLOAT_EQ(material.GetFloat(Id("_Gloss")), 0.5f);
    // The shader does not declare this property, so its saved 3.0 stays out of the sheet and reads
    // as 0. The saved entry itself is not dropped.
    EXPECT_FLOAT_EQ(material.GetFloat(Id("_Undeclared")), 0.0f);
    EXPECT_EQ(saved.m_Floats.count(Id("_Undeclared")), 1u);
    // Building the sheet also writes back defaults that had no saved value, so _Gloss now has a
    // saved 0.5.
    EXPECT_FLOAT_EQ(saved.m_Floats.at(Id("_Gloss")), 0.5f);
    EXPECT_EQ(saved.m_TexEnvs.count(Id("_MainTex")), 1u);
    EXPECT_EQ(saved.m_Colors.count(Id("_MainTex_ST")), 0u);  // companions are not saved
    EXPECT_TRUE(material.HasProperty(Id("_Gloss")));
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(material), 0, 255, 0, 255));

    // A change shows in the next frame and reaches the saved value.
    material.SetColor(Id("_Color"), ColorRGBAf(0, 0, 1, 1));
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(material), 0, 0, 255, 255));
    EXPECT_FLOAT_EQ(saved.m_Colors.at(Id("_Color")).b, 1.0f);
    // Component 1 is green. Only that channel changes, so blue (0, 0, 1) becomes (0, 1, 1).
    material.SetColorComponent(Id("_Color"), 1, 1.0f);
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(material), 0, 255, 255, 255));
}

TEST_F(MaterialTest, ADiffuseMaterialShowsItsTextureTintedByItsColour) {
    Shader* diffuse = MakeUnlitDiffuse();
    m_Objects.push_back(diffuse);
    ASSERT_TRUE(diffuse->IsSupported());
    EXPECT_STREQ(diffuse->GetName(), "Diffuse");
    Material& material = *Material::CreateMaterial(*diffuse, 0);
    m_Objects.push_back(&material);
    // Forward base and additive, vertex-lit with and without lightmap, pre-pass base and final,
    // shadow caster.
    EXPECT_EQ(material.GetPassCount(), 7);
    // All four texels are alike, so the result does not depend on where or how the texture is
    // sampled.
    const uint8_t pixels[16] = {200, 100, 50, 255, 200, 100, 50, 255, 200, 100, 50, 255, 200, 100, 50, 255};
    const TextureID texture = MakeTexture(2, 2, pixels);
    // Sets the texture on the sheet by its device id, without a Texture2D. The texel size of 0.5
    // is 1 divided by the width of 2.
    material.GetProperties()->SetTextureFromId(Id("_MainTex"), texture, 2, 2, 0.5f, 0.5f, 1.0f, 1.0f);
    material.SetColor(Id("_Color"), ColorRGBAf(0.5f, 1.0f, 1.0f, 1.0f));
    // The tint multiplies each channel: 200 times 0.5 gives 100, and the others keep their 100 and
    // 50.
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(material), 100, 100, 50, 255));
    material.SetColor(Id("_Color"), ColorRGBAf(1.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(material), 200, 100, 0, 255));
    // The texture is a bare device id and not an Object, so m_Objects cannot release it.
    DeleteTexture(texture);
}

TEST_F(MaterialTest, ATextureAssetSetOnTheMaterialIsSavedAndDrawn) {
    Shader* diffuse = MakeUnlitDiffuse();
    m_Objects.push_back(diffuse);
    Material& material = *Material::CreateMaterial(*diffuse, 0);
    m_Objects.push_back(&material);
    Texture2D* texture = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    // Goes to the front of the list, so that TearDown destroys the texture before the shader and
    // the material.
    m_Objects.insert(m_Objects.begin(), texture);
    ASSERT_TRUE(texture->InitTexture(2, 2, kTexFormatRGBA32, 0));
    const ColorRGBAf colours[4] = {{0, 0.5f, 1, 1}, {0, 0.5f, 1, 1}, {0, 0.5f, 1, 1}, {0, 0.5f, 1, 1}};
    ASSERT_TRUE(texture->SetPixels(0, 0, 2, 2, 4, colours, 0, 0));
    texture->Apply(false, false);
    material.SetTexture(Id("_MainTex"), texture);
    EXPECT_EQ(material.GetTexture(Id("_MainTex")), texture);
    // The saved side refers to the texture by instance id, while GetTexture gives back the object
    // itself.
    EXPECT_EQ(material.GetSavedProperties().m_TexEnvs.at(Id("_MainTex")).m_Texture.GetInstanceID(),
              texture->GetInstanceID());
    // A channel of 0.5 becomes about 127.5 of 255, hence the expected 128.
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(material), 0, 128, 255, 255));
    material.SetTexture(Id("_MainTex"), nullptr);
    EXPECT_EQ(material.GetTexture(Id("_MainTex")), nullptr);
}

TEST_F(MaterialTest, TheMaterialsKeywordsChooseTheProgramVariant) {
    // The first variant has no keyword and draws red, and KW_GREEN selects the green one, so the
    // pixel shows which program ran.
    const std::string pass = KeywordVariantsPass({{"", "vec4(1.0, 0.0, 0.0, 1.0)"}, {"KW_GREEN", "vec4(0.0, 1.0, 0.0, 1.0)"}});
    Shader* shader = MakeShader("Shader \"Test/Variants\" { SubShader { " + pass + " } }");
    m_Objects.push_back(shader);
    ASSERT_TRUE(shader->IsSupported());
    Material& material = *Material::CreateMaterial(*shader, 0);
    m_Objects.push_back(&material);
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(material), 255, 0, 0, 255));
    material.SetShaderKeywords({"KW_GREEN"});
    EXPECT_TRUE(material.GetShaderKeywordSet().IsEnabled(ShaderKeywords::Create("KW_GREEN")));
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(material), 0, 255, 0, 255));
    // The list replaces the earlier one, so an empty list switches KW_GREEN off and the variant
    // without keywords is drawn again.
    material.SetShaderKeywords({});
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(material), 255, 0, 0, 255));
}

TEST_F(MaterialTest, TheRenderQueueAndTagsComeFromTheShaderUnlessSet) {
    Material& material = Make();
    // The shader's "Transparent" queue tag resolves to 3000, which applies as long as no custom
    // queue is set.
    EXPECT_EQ(material.GetActualRenderQueue(), 3000);
    material.SetCustomRenderQueue(1234);
    EXPECT_EQ(material.GetActualRenderQueue(), 1234);
    EXPECT_EQ(material.GetTag("RenderType", false, "none"), "Clear");
    // A tag that the shader lacks yields the caller's default text.
    EXPECT_EQ(material.GetTag("Missing", true, "none"), "none");
    EXPECT_EQ(material.GetPassCount(), 1);
}

TEST_F(MaterialTest, AMaterialRoundTripsThroughItsStoredForm) {
    Material& material = Make();
    material.SetName("Stored");
    material.SetShaderKeywords({"KW_A", "KW_B"});
    material.SetCustomRenderQueue(3100);
    material.SetColor(Id("_Color"), ColorRGBAf(0.25f, 0.5f, 0.75f, 1.0f));
    material.SetFloat(Id("_Gloss"), 0.125f);
    material.SetTextureScale(Id("_MainTex"), 2.0f, 3.0f);
    material.SetTextureOffset(Id("_MainTex"), 0.5f, 0.25f);
    // The shader does not declare _Kept, so it is added to the saved values directly. It has to
    // survive storage although no sheet holds it.
    material.GetSavedProperties().m_Floats[Id("_Kept")] = 9.0f;
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(material);

    // Deferred creation leaves the object unfinished. The stored data is read into it first, and
    // FinishLoad then completes it, so the getters are used only after that call.
    Material& read = *static_cast<Material*>(Object::Produce(kClassMaterial, 0, kMemBaseObject, kCreateDeferred));
    m_Objects.push_back(&read);
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(read, bytes);
    EXPECT_FALSE(result.corrupt);
    // An end equal to the size shows that the reader consumed exactly what was written.
    EXPECT_EQ(result.end, bytes.size());
    read.FinishLoad(kAwakeFromRead);
    EXPECT_STREQ(read.GetName(), "Stored");
    EXPECT_EQ(read.GetShaderPPtr(), material.GetShaderPPtr());
    EXPECT_EQ(read.GetShaderKeywords(), material.GetShaderKeywords());
    EXPECT_EQ(read.GetShaderKeywordSet(), material.GetShaderKeywordSet());
    EXPECT_EQ(read.GetActualRenderQueue(), 3100);
    // GetFloat reads the sheet, so this also shows that the sheet was built from the loaded
    // values.
    EXPECT_FLOAT_EQ(read.GetFloat(Id("_Gloss")), 0.125f);
    EXPECT_FLOAT_EQ(read.GetColor(Id("_Color")).g, 0.5f);
    EXPECT_FLOAT_EQ(read.GetTextureScale(Id("_MainTex")).y, 3.0f);
    EXPECT_FLOAT_EQ(read.GetTextureOffset(Id("_MainTex")).x, 0.5f);
    EXPECT_FLOAT_EQ(read.GetSavedProperties().m_Floats.at(Id("_Kept")), 9.0f);
    // Writing the loaded material again must give identical bytes, which also covers stored fields
    // that have no check of their own above.
    EXPECT_EQ(Bytes(SerializeTest::WriteToBytes(read)), Bytes(bytes));
}

TEST_F(MaterialTest, AValueForAnUndeclaredPropertyLivesUntilTheSheetIsRebuilt) {
    Material& material = Make();
    // The value goes into the sheet but not into the saved values, because the shader does not
    // declare the property.
    material.SetFloat(Id("_Stray"), 4.0f);
    EXPECT_FLOAT_EQ(material.GetFloat(Id("_Stray")), 4.0f);
    EXPECT_EQ(material.GetSavedProperties().m_Floats.count(Id("_Stray")), 0u);
    // Even setting the same shader again rebuilds the sheet from the defaults and the saved
    // values, and _Stray is in neither.
    material.SetShader(m_Shader);
    EXPECT_FLOAT_EQ(material.GetFloat(Id("_Stray")), 0.0f);

    // Unknown properties read as neutral values: scale 1, offset 0, no texture and a default
    // colour.
    EXPECT_FLOAT_EQ(material.GetTextureScale(Id("_Unknown")).x, 1.0f);
    EXPECT_FLOAT_EQ(material.GetTextureOffset(Id("_Unknown")).y, 0.0f);
    EXPECT_EQ(material.GetTexture(Id("_Unknown")), nullptr);
    EXPECT_EQ(material.GetColor(Id("_Unknown")), ColorRGBAf());

    // No shader keeps the sheet; the error shader stands in.
    material.SetShader(nullptr);
    EXPECT_FLOAT_EQ(material.GetFloat(Id("_Gloss")), 0.5f);
    EXPECT_EQ(material.GetShader(), Shader::GetDefault());
}

// Copying a material's properties from itself keeps its sheet as it was, values the shader does
// not declare included, and leaves no sheet behind.
TEST_F(MaterialTest, CopyingPropertiesFromItselfKeepsTheSheet) {
    Material& material = Make();
    material.SetColor(Id("_Color"), ColorRGBAf(0, 1, 0, 1));
    // A rebuilt sheet would lose this undeclared value, as the previous test shows, so its
    // survival proves that the sheet was kept.
    material.SetFloat(Id("_Stray"), 4.0f);
    material.CopyPropertiesFromMaterial(material);
    EXPECT_FLOAT_EQ(material.GetFloat(Id("_Stray")), 4.0f);
    // A count of 1 means that the self-copy left no extra reference to the sheet behind.
    EXPECT_EQ(material.GetProperties()->GetRefCount(), 1);
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(material), 0, 255, 0, 255));
}

// A renderer's property block laid over a material in a shape its sheet does not hold the property
// in (a vector over a float, a float over a colour) takes back only what it wrote.
TEST_F(MaterialTest, AnOverlayInAnotherShapeLeavesTheMaterialsOwnValue) {
    Material& material = Make();
    material.SetColor(Id("_Color"), ColorRGBAf(0, 1, 0, 1));
    const float vector[4] = {0.25f, 0.25f, 0.25f, 0.25f};
    const float one = 0.75f;
    {
        // The overlay takes its writes back when it is destroyed at the end of this block, so the
        // checks on the restored state have to come after the brace.
        CustomPropertiesOverlay overlay;
        // Three cases follow: a vector over a float, a float over a colour, and a property that
        // the sheet does not hold.
        overlay.Write(material, Id("_Gloss"), 4, vector);
        overlay.Write(material, Id("_Color"), 1, &one);
        overlay.Write(material, Id("_Fresh"), 1, &one);
        EXPECT_FLOAT_EQ(material.GetFloat(Id("_Fresh")), 0.75f);
    }
    EXPECT_FLOAT_EQ(material.GetFloat(Id("_Gloss")), 0.5f);
    // Getting _Gloss back as 0.5 is not enough. The vector entry that the overlay added under the
    // same id must be gone too.
    EXPECT_EQ(material.GetProperties()->FindVector(Id("_Gloss")), nullptr);
    EXPECT_EQ(material.GetColor(Id("_Color")), ColorRGBAf(0, 1, 0, 1));
    EXPECT_EQ(material.GetProperties()->FindFloat(Id("_Color")), nullptr);
    // There was no earlier value to go back to, so the entry is removed and not set to zero.
    EXPECT_FALSE(material.HasProperty(Id("_Fresh")));
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(material), 0, 255, 0, 255));
}

TEST_F(MaterialTest, ARenderersCopyIsMadeOnceAndNamedOnce) {
    Material& material = Make();
    material.SetColor(Id("_Color"), ColorRGBAf(0, 0, 1, 1));
    // 77 is the id of the owner that the copy is made for, and the copy records it.
    Material* copy = Material::GetInstantiatedMaterial(&material, 77);
    m_Objects.push_back(copy);
    ASSERT_NE(copy, &material);
    EXPECT_STREQ(copy->GetName(), "Test/Material (Instance)");
    EXPECT_EQ(copy->GetInstanceOwner(), 77);
    // A copy that already belongs to this owner is returned as it is. No second copy is made, and
    // the name does not gain another "(Instance)".
    EXPECT_EQ(Material::GetInstantiatedMaterial(copy, 77), copy);
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(*copy), 0, 0, 255, 255));
    copy->SetColor(Id("_Color"), ColorRGBAf(0, 1, 0, 1));
    // The copy has its own values, so turning it green leaves the original blue.
    EXPECT_TRUE(PixelNear(DrawMaterialQuad(material), 0, 0, 255, 255));
    // With owner 0 no copy is made and the original comes back.
    EXPECT_EQ(Material::GetInstantiatedMaterial(&material, 0), &material);
}

TEST_F(MaterialTest, ColoursAreLinearInTheSheetWhenRenderingIsLinear) {
    // Held by pointer so that linear rendering can be ended in the middle of the test with reset.
    auto linear = std::make_unique<ScopedLinearRendering>();

    Material& material = Make();
    material.SetColor(Id("_Color"), ColorRGBAf(0.5f, 0.5f, 1.5f, 0.5f));
    const Vector4f* stored = material.GetProperties()->FindVector(Id("_Color"));
    ASSERT_NE(stored, nullptr);
    // The sRGB curve turns 0.5 into ((0.5 + 0.055) / 1.055) ^ 2.4, about 0.214.
    EXPECT_NEAR(stored->x, 0.214f, 0.001f);
    // Above 1 a plain power of 2.4 is expected, so 1.5 is stored as about 2.646 and is not
    // clamped.
    EXPECT_NEAR(stored->z, std::pow(1.5f, 2.4f), 0.001f);
    // Alpha is not a colour channel and is stored unconverted.
    EXPECT_FLOAT_EQ(stored->w, 0.5f);
    const ColorRGBAf back = material.GetColor(Id("_Color"));
    // GetColor undoes the conversion, so callers get back the values they set, up to rounding.
    EXPECT_NEAR(back.r, 0.5f, 0.001f);
    EXPECT_NEAR(back.b, 1.5f, 0.001f);

    linear.reset();
    // The colour is set again so that it is stored under the gamma mode now in force, which keeps
    // 0.5 unchanged.
    material.SetColor(Id("_Color"), ColorRGBAf(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(material.GetProperties()->FindVector(Id("_Color"))->x, 0.5f);
}

}}  // namespace ::ORVEX_FILE_ID
