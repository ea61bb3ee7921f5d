// The built-in textures made on the device that draws the scene: nothing to report on either
// device, whichever formats it takes natively.
#include <gtest/gtest.h>

#include "Runtime/Graphics/BuiltinTextures.h"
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

}}  // namespace ::ORVEX_FILE_ID
