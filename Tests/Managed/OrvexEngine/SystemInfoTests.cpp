/*
 * Checks what scripts are told about the device: render texture support is answered from the
 * global graphics capabilities, while other answers are fixed for the player. The first test
 * changes those capabilities to drive the answers, so it has to put the render texture switch back
 * at the end.
 */
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/SystemInfo.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::SystemInfo;

TEST(SystemInfo, RenderTextureFormatsUpToTwentyAreAnsweredAndOthersRefused) {
    const bool renderToTexture = gGraphicsCaps.renderToTexture;
    gGraphicsCaps.renderToTexture = true;
    gGraphicsCaps.renderableFormats[20] = true;
    gGraphicsCaps.renderableFormats[kRTFormatDepth] = false;
    // 20 is the highest format number accepted; the answer comes from the table entry set above.
    EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(20));
    EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(kRTFormatDepth));
    // Just past both ends of the range: a bad number raises an exception instead of answering
    // false.
    for (int32_t format : {21, -1})
        EXPECT_EQ(OrvexTest::RaisedMessage([&] { SystemInfo::SupportsRenderTextureFormat(format); }),
                  "ArgumentException: Failed SupportsRenderTextureFormat; format is not a valid RenderTextureFormat")
            << format;
    // Without render textures no format and no shadows are supported.
    gGraphicsCaps.renderToTexture = false;
    // The entry for 20 is still true here, so the false answer comes from the general switch
    // alone.
    EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(20));
    EXPECT_FALSE(SystemInfo::get_supportsRenderTextures());
    EXPECT_FALSE(SystemInfo::get_supportsShadows());
    EXPECT_EQ(SystemInfo::get_supportedRenderTargetCount(), 0);
    gGraphicsCaps.renderableFormats[20] = false;
    gGraphicsCaps.renderToTexture = renderToTexture;
}

TEST(SystemInfo, FixedAnswersOfTheHandheldPlayer) {
    EXPECT_EQ(SystemInfo::get_graphicsPixelFillrate(), -1);
    EXPECT_EQ(SystemInfo::get_deviceType(), 1);
    EXPECT_TRUE(SystemInfo::get_supportsAccelerometer());
    EXPECT_TRUE(SystemInfo::get_supportsLocationService());
    // These depend on the machine running the test, so the checks ask just for a plausible answer.
    EXPECT_GT(SystemInfo::get_processorCount(), 0);
    EXPECT_FALSE(ToUtf8(SystemInfo::get_processorType()).empty());
}

}}  // namespace ::ORVEX_FILE_ID
