// Texture2D::ReadPixels from an active render texture, over the drawing tests' device.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>

#include "Platform/GL/GLFunctions.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Graphics/DrawingTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

class TextureReadbackTest : public OrvexTest::DrawingTest {
protected:
    // Reading pixels from a target of one of the formats is refused, and the texture keeps its pixels.
    void ExpectReadPixelsRefusedFrom(std::initializer_list<int> formats) {
        GfxDevice& device = GetGfxDevice();
        for (int format : formats) {
            if (!gGraphicsCaps.renderableFormats[format]) continue;
            SCOPED_TRACE(testing::Message() << "format " << format);
            auto* source = static_cast<RenderTexture*>(Object::Produce(kClassRenderTexture, 0, kMemTexture, kCreateDefault));
            source->Reset();
            KeepForCleanup(*source);
            source->SetWidth(8);
            source->SetHeight(8);
            source->SetColorFormat(format);
            source->FinishLoad(kAwakeFromInstantiate);
            RenderTexture::SetActive(source);
            ASSERT_EQ(RenderTexture::GetActive(), source);
            const float colour[4] = {1.0f, 0.5f, 0.25f, 1.0f};
            device.Clear(kGfxClearAll, colour, 1.0f, 0);

            auto* target = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
            target->Reset();
            KeepForCleanup(*target);
            ASSERT_TRUE(target->InitTexture(4, 4, kTexFormatRGB24, 0));
            const ColorRGBAf before = target->GetPixel(0, 1, 1);
            OrvexTest::LogCapture log;
            target->ReadPixels(0, 0, 0, 4, 4, 0, 0, false, false);
            RenderTexture::SetActive(nullptr);
            ASSERT_EQ(log.Get().size(), 1u) << (log.Get().empty() ? std::string() : log.Get().back().message);
            EXPECT_EQ(log.Get()[0].message, "Active FBO is not compatible with screenshots");
            EXPECT_EQ(target->GetPixel(0, 1, 1), before);
        }
    }
};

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

// Only the source's own pixels are read: a rectangle reaching past the surface leaves the rest of
// the texture as it was, and one near the largest int (from a script's Rect) crashed the driver.
TEST_F(TextureReadbackTest, ReadPixelsReadsOnlyWhatTheSourceHas) {
    auto* target = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    target->Reset();
    KeepForCleanup(*target);
    ASSERT_TRUE(target->InitTexture(4, 4, kTexFormatARGB32, 0));
    struct Case {
        int x, y, width, height, destX, destY;
        int readWidth, readHeight;  // red at the destination, blue around it
    } cases[] = {
        {62, 62, 4, 4, 0, 0, 2, 2},       {63, 0, 4, 4, 1, 1, 1, 3},
        {64, 0, 4, 4, 0, 0, 0, 0},        {57, INT_MAX, 25, 11, 1, 3, 0, 0},
        {INT_MAX, 0, 4, 4, 0, 0, 0, 0},   {INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX, 0, 0, 0, 0},
    };
    const ColorRGBAf blue(0.0f, 0.0f, 1.0f, 1.0f);
    RenderTexture& texture = MakeTarget();
    GfxDevice& device = GetGfxDevice();
    device.BeginFrame();
    // From a render texture and from the back buffer, both 64x64.
    for (RenderTexture* source : {&texture, static_cast<RenderTexture*>(nullptr)})
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (source ? "texture " : "back buffer ") << c.x << "," << c.y << " " << c.width
                                        << "x" << c.height);
        RenderTexture::SetActive(source);
        const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
        device.Clear(kGfxClearAll, red, 1.0f, 0);
        const ColorRGBAf fill[16] = {blue, blue, blue, blue, blue, blue, blue, blue,
                                     blue, blue, blue, blue, blue, blue, blue, blue};
        ASSERT_TRUE(target->SetPixels(0, 0, 4, 4, 16, fill, 0, 0));
        EXPECT_TRUE(target->ReadPixels(0, c.x, c.y, c.width, c.height, c.destX, c.destY, false, false));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool read = x >= c.destX && x < c.destX + c.readWidth && y >= c.destY && y < c.destY + c.readHeight;
                EXPECT_EQ(target->GetPixel(0, x, y), read ? ColorRGBAf(1.0f, 0.0f, 0.0f, 1.0f) : blue) << x << "," << y;
            }
    }
    RenderTexture::SetActive(nullptr);
    device.EndFrame();
}

// The back buffer's window offset is added to a script's rectangle: one starting near the largest
// int wrapped round to the left edge and read a column of the screen there.
TEST_F(TextureReadbackTest, ReadPixelsFromAnOffsetWindowNearTheLargestIntReadsNothing) {
    auto* target = static_cast<Texture2D*>(Object::Produce(kClassTexture2D, 0, kMemTexture, kCreateDefault));
    target->Reset();
    KeepForCleanup(*target);
    ASSERT_TRUE(target->InitTexture(4, 4, kTexFormatARGB32, 0));
    const ColorRGBAf blue(0.0f, 0.0f, 1.0f, 1.0f);
    GfxDevice& device = GetGfxDevice();
    const RenderWindowRect window = GetRenderManager().GetWindowRect();
    GetRenderManager().SetWindowRect(RenderWindowRect{5.0f, 5.0f, 32.0f, 32.0f});
    device.BeginFrame();
    RenderTexture::SetActive(nullptr);
    const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    device.Clear(kGfxClearAll, red, 1.0f, 0);
    struct Case {
        int x, y;
    } cases[] = {{INT_MAX - 1, 0}, {0, INT_MAX - 1}, {INT_MAX, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const ColorRGBAf fill[16] = {blue, blue, blue, blue, blue, blue, blue, blue,
                                     blue, blue, blue, blue, blue, blue, blue, blue};
        ASSERT_TRUE(target->SetPixels(0, 0, 4, 4, 16, fill, 0, 0));
        EXPECT_TRUE(target->ReadPixels(0, c.x, c.y, INT_MAX, INT_MAX, 0, 0, false, false));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) EXPECT_EQ(target->GetPixel(0, x, y), blue) << x << "," << y;
    }
    device.EndFrame();
    GetRenderManager().SetWindowRect(window);
}

// Float and half-float colour: the ES 2.0 device asked GL for bytes it does not give from such a
// target, raised GL errors and wrote zeros over the texture.
TEST_F(TextureReadbackTest, ReadPixelsFromAFloatTargetIsRefusedAndLeavesTheTexture) {
    ExpectReadPixelsRefusedFrom({int(kRTFormatARGBHalf), int(kRTFormatARGBFloat), int(kRTFormatRGFloat),
                                 int(kRTFormatRGHalf), int(kRTFormatRFloat), int(kRTFormatRHalf)});
}

// A depth texture has no colour to read: on the ES 2.0 device GL refused the read, and the texture
// was written over with zeros.
TEST_F(TextureReadbackTest, ReadPixelsFromADepthTargetIsRefusedAndLeavesTheTexture) {
    ExpectReadPixelsRefusedFrom({int(kRTFormatDepth), int(kRTFormatShadowMap)});
}

}}  // namespace ::ORVEX_FILE_ID
