// The built-in textures made on the device that draws the scene: nothing to report on either
// device, whichever formats it takes natively.
#include <gtest/gtest.h>

#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/ScriptingDestroy.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

TEST(BuiltinTexturesOnDevice, CreatingThemLogsNothing) {
    OrvexTest::StartShaderAssets();
    CleanupBuiltinTextures();
    OrvexTest::LogCapture log;
    InitializeBuiltinTextures();
    for (const OrvexTest::LoggedMessage& message : log.Get()) ADD_FAILURE() << message.message;
    EXPECT_NE(GetAttenuationTexture(), nullptr);
}

// Finding every texture hands scripts the hidden defaults too. A destroyed white texture was never
// made again: every material whose texture falls back on it drew black from then on.
TEST(BuiltinTexturesOnDevice, AScriptCannotDestroyTheDefaultTextures) {
    OrvexTest::StartShaderAssets();
    InitializeBuiltinTextures();
    Shader* shader = OrvexTest::MakeShader(
        "Shader \"Test/DefaultWhite\" { Properties { _MainTex (\"Base\", 2D) = \"white\" {} } "
        "SubShader { Pass { SetTexture [_MainTex] { combine texture } } } }");
    Material* material = Material::CreateMaterial(*shader, 0);
    EXPECT_EQ(OrvexTest::DrawMaterialQuad(*material), (std::array<int, 4>{255, 255, 255, 255}));
    Texture2D* white = GetWhiteTexture();
    Texture2D* black = GetBlackTexture();
    SetIsWorldPlaying(true);
    OrvexTest::LogCapture log;
    ScriptingDestroyImmediate(white);
    ScriptingDestroy(black, 0.0f);
    SetIsWorldPlaying(false);
    EXPECT_EQ(GetWhiteTexture(), white);
    EXPECT_EQ(GetBlackTexture(), black);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message, "Destroying the built-in resource Texture2D '' is not permitted");
    EXPECT_EQ(OrvexTest::DrawMaterialQuad(*material), (std::array<int, 4>{255, 255, 255, 255}));
    OrvexTest::DestroyTestObject(material);
    OrvexTest::DestroyTestObject(shader);
}

}}  // namespace ::ORVEX_FILE_ID
