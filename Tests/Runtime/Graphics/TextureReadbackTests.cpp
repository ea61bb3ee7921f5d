// Texture2D::ReadPixels from an active render texture, over the drawing tests' device.
#include <gtest/gtest.h>

#include <string>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

class TextureReadbackTest : public OrvexTest::DrawingTest {};

TEST_F(TextureReadbackTest, ReadPixelsFromARenderTextureIgnoresTheRenderWindowAndTheFrame) {
    RenderTexture& source = MakeTarget();
    RenderTexture::SetActive(&source);
    ASSERT_EQ(RenderTexture::GetActive(), &source);
    // Black (the device's clear binds the target), with a red 2x2 corner at the origin.
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    GetGfxDevice().Clear(kGfxClearAll, black, 1.0f, 0);
    gGL.Enable(GL_SCISSOR_TEST);
    gGL.Scissor(0, 0, 2, 2);
    gGL.ClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    gGL.Clear(GL_COLOR_BUFFER_BIT);
    gGL.Disable(GL_SCISSOR_TEST);

    auto* target = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    target->Reset();
    KeepForCleanup(*target);
    ASSERT_TRUE(target->InitTexture(2, 2, kTexFormatRGB24, 0));
    const RenderWindowRect window = GetRenderManager().GetWindowRect();
    GetRenderManager().SetWindowRect(RenderWindowRect{5.0f, 5.0f, 32.0f, 32.0f});
    OrvexTest::LogCapture log;
    EXPECT_TRUE(target->ReadPixels(0, 0, 0, 2, 2, 0, 0, false, false));
    GetRenderManager().SetWindowRect(window);
    RenderTexture::SetActive(nullptr);
    for (const auto& message : log.Get()) EXPECT_EQ(message.message.find("not inside drawing frame"), std::string::npos);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(target->GetPixel(0, x, y), ColorRGBAf(1.0f, 0.0f, 0.0f, 1.0f)) << x << "," << y;
}

}}  // namespace ::ORVEX_FILE_ID
