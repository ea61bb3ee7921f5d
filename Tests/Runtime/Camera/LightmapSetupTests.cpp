// An object's lightmap set-up from the scene's lightmap list: keywords, built-in textures, the
// scale-offset vector and the optional lightmap matrix.
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Camera/BuiltinShaderValues.h"
#include "Runtime/Camera/Lighting/RenderSettings.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/GfxDevice/BuiltinShaderParamNames.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/LightmapSettings.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Quillet/GlobalProperties.h"
#include "Runtime/Shaders/Quillet/GlobalShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/ShaderKeywords.h"
#include "Runtime/GfxDevice/Quillet/TexEnv.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// Runs SetupLightmaps and reads back the global state it leaves: shader keywords, built-in texture
// slots, and the device's vector and matrix values. The fixture supplies a list of three entries
// that differ in which textures they hold. That state outlives each call, so several tests first
// put it in a known or opposite state, and a stale value cannot pass for a fresh one. The texture
// lookup gives -1 for an unknown name or an empty slot.
int32_t BuiltinTextureID(const char* name) {
    int index = -1;
    if (!FindBuiltinTexEnvParam(name, index)) return -1;
    const Quillet::TexEnv* env = Quillet::GetBuiltinTexEnv(index);
    return env != nullptr ? env->GetTextureId() : -1;
}

// Reads the global keyword set, so it shows what the last set-up left behind.
bool KeywordOn(const char* name) { return g_ShaderKeywords.IsEnabled(ShaderKeywords::Create(name)); }

class LightmapSetupTest : public testing::Test {
protected:
    void SetUp() override {
        StartShaderAssets();
        // The built-in textures must exist before a set-up, as the tests expect the black one in
        // slots an entry leaves empty.
        InitializeBuiltinTextures();
        m_Settings = static_cast<LightmapSettings*>(Object::Produce(kClassLightmapSettings, 0, kMemDefault, kCreateDefault));
        m_Near = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemDefault, kCreateDefault));
        m_Far = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemDefault, kCreateDefault));
        std::vector<LightmapData> lightmaps(3);
        lightmaps[0].m_Lightmap = m_Near;
        lightmaps[0].m_IndirectLightmap = m_Far;
        // Entry 1 uses as its main lightmap the texture entry 0 has as its indirect one, so a
        // binding left from entry 0 can be told apart.
        lightmaps[1].m_Lightmap = m_Far;
        // Entry 2 has no lightmap texture.
        m_Settings->SetLightmaps(lightmaps);
    }
    void TearDown() override {
        Object::DestroySingleObject(m_Settings);
        Object::DestroySingleObject(m_Near);
        Object::DestroySingleObject(m_Far);
    }

    // SetUp makes these three objects and TearDown destroys them; the settings' entries refer to
    // the two textures.
    LightmapSettings* m_Settings = nullptr;
    Texture2D* m_Near = nullptr;
    Texture2D* m_Far = nullptr;
};

TEST_F(LightmapSetupTest, ObjectsWithoutAUsableEntryDrawUnlightmapped) {
    struct Case {
        bool withSettings;
        int index;
    };
    // In order: no settings at all, the first index past the three entries, one far past them, a
    // negative one, and an entry that exists but has no texture.
    const Case cases[] = {{false, 0}, {true, 3}, {true, 254}, {true, -1}, {true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // A good set-up of entry 0 comes before each case, so the OFF keywords must come from the
        // failing call and not from the case before.
        ASSERT_TRUE(SetupLightmaps(m_Settings, 0, Vector4f(1, 1, 0, 0), false));
        EXPECT_FALSE(SetupLightmaps(c.withSettings ? m_Settings : nullptr, c.index, Vector4f(1, 1, 0, 0), false));
        EXPECT_TRUE(KeywordOn("LIGHTMAP_OFF"));
        EXPECT_TRUE(KeywordOn("DIRLIGHTMAP_OFF"));
        EXPECT_FALSE(KeywordOn("LIGHTMAP_ON"));
        EXPECT_FALSE(KeywordOn("DIRLIGHTMAP_ON"));
    }
}

TEST_F(LightmapSetupTest, AnEntryBindsItsTexturesWithBlackForTheMissingOnes) {
    const Vector4f scaleOffset(0.5f, 0.25f, 0.125f, 0.75f);
    m_Settings->SetLightmapsMode(kSingleLightmapsMode);
    ASSERT_TRUE(SetupLightmaps(m_Settings, 0, scaleOffset, false));
    EXPECT_TRUE(KeywordOn("LIGHTMAP_ON"));
    EXPECT_FALSE(KeywordOn("LIGHTMAP_OFF"));
    EXPECT_TRUE(KeywordOn("DIRLIGHTMAP_OFF"));
    EXPECT_FALSE(KeywordOn("DIRLIGHTMAP_ON"));
    EXPECT_EQ(BuiltinTextureID("orvex_Lightmap"), m_Near->GetTextureID());
    EXPECT_EQ(BuiltinTextureID("orvex_LightmapInd"), m_Far->GetTextureID());
    EXPECT_EQ(BuiltinTextureID("orvex_LightmapThird"), GetBlackTextureID());
    const Vector4f st = GetGfxDevice().GetBuiltinParamValues().GetVectorParam(BuiltinVectorIndex("orvex_LightmapST"));
    EXPECT_EQ(st, scaleOffset);

    // The indirect slot still holds entry 0's texture here. Entry 1 has none, so the slot must be
    // set to black, not just skipped.
    ASSERT_TRUE(SetupLightmaps(m_Settings, 1, scaleOffset, false));
    EXPECT_EQ(BuiltinTextureID("orvex_Lightmap"), m_Far->GetTextureID());
    EXPECT_EQ(BuiltinTextureID("orvex_LightmapInd"), GetBlackTextureID());
}

TEST_F(LightmapSetupTest, DirectionalModeSwitchesTheDirectionalKeyword) {
    m_Settings->SetLightmapsMode(kDirectionalLightmapsMode);
    ASSERT_TRUE(SetupLightmaps(m_Settings, 0, Vector4f(1, 1, 0, 0), false));
    EXPECT_TRUE(KeywordOn("DIRLIGHTMAP_ON"));
    EXPECT_FALSE(KeywordOn("DIRLIGHTMAP_OFF"));
    // Dual mode follows directional mode, so this also shows that the directional keyword is
    // turned off again.
    m_Settings->SetLightmapsMode(kDualLightmapsMode);
    ASSERT_TRUE(SetupLightmaps(m_Settings, 0, Vector4f(1, 1, 0, 0), false));
    EXPECT_FALSE(KeywordOn("DIRLIGHTMAP_ON"));
    EXPECT_TRUE(KeywordOn("DIRLIGHTMAP_OFF"));
}

TEST_F(LightmapSetupTest, TheMatrixMapsUVsOnlyWhenAsked) {
    const int index = BuiltinMatrixIndex("orvex_LightmapMatrix");
    ASSERT_GE(index, 0);
    // Starting from a default matrix, a set-up that does not ask for the matrix must leave element
    // (0, 0) at 1; the scale would have made it 2.
    SetBuiltinMatrix(index, Matrix4x4f());
    ASSERT_TRUE(SetupLightmaps(m_Settings, 0, Vector4f(2, 3, 0.5f, 0.25f), false));
    EXPECT_EQ(GetGfxDevice().GetBuiltinParamValues().GetMatrixParam(index).Get(0, 0), 1.0f);

    ASSERT_TRUE(SetupLightmaps(m_Settings, 0, Vector4f(2, 3, 0.5f, 0.25f), true));
    const Matrix4x4f& m = GetGfxDevice().GetBuiltinParamValues().GetMatrixParam(index);
    // (u, v) = (1, 1) becomes (1 * 2 + 0.5, 1 * 3 + 0.25).
    EXPECT_FLOAT_EQ(m.Get(0, 0) + m.Get(0, 3), 2.5f);
    EXPECT_FLOAT_EQ(m.Get(1, 1) + m.Get(1, 3), 3.25f);
    // The scale sits on the diagonal and the offset in column 3, so u takes nothing from v and z
    // keeps its scale of 1.
    EXPECT_EQ(m.Get(0, 1), 0.0f);
    EXPECT_EQ(m.Get(2, 2), 1.0f);
}

}}  // namespace ::ORVEX_FILE_ID
