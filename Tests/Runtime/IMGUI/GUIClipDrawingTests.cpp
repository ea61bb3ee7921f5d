// A repaint places the device so that a clip group's local coordinates land on its pixels, also
// through a scaling GUI matrix; and the GUI clip texture's transparent border.
#include <gtest/gtest.h>

#include "Classes/InputEvent.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/ScreenManager.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/DrawGUITexture.h"
#include "Runtime/IMGUI/GUIClipState.h"
#include "Runtime/IMGUI/GUIResources.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/IMGUI/GUIElementTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

constexpr int kSize = 64;

// Probes in GUI coordinates: y grows downwards from the top row.
bool IsWhiteAt(int x, int y) { return PixelNear(ReadPixel(x, kSize - 1 - y), 255, 255, 255, 255, 4); }
bool IsBlackAt(int x, int y) { return PixelNear(ReadPixel(x, kSize - 1 - y), 0, 0, 0, 255, 4); }

class GUIClipDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        if (TryGetScreenManager() == nullptr) InitScreenManager(nullptr);
        GetScreenManager().SetScreenSize(float(kSize), float(kSize));
        scene.MakeCamera();
        scene.RenderFrame();
        repaint.type = kInputEventRepaint;
    }
    // Draws a white quad at the local rect inside the group, as a repaint does.
    void DrawInGroup(const Matrix4x4f& matrix, const Rectf& group, const Rectf& local) {
        Texture2D& white = scene.MakePixels(4, 4, [](int, int) { return ColorRGBAf(1, 1, 1, 1); });
        GfxDevice& device = GetGfxDevice();
        device.BeginFrame();
        clip.BeginOnScreen(repaint);
        clip.SetMatrix(repaint, matrix);
        clip.Push(repaint, group, Vector2f(), Vector2f(), false);
        DrawGUITexture(local, &white, ColorRGBA32(128, 128, 128, 128), nullptr);
        clip.Pop(repaint);
        clip.EndOnScreen(repaint);
        device.EndFrame();
    }

    GUIElementScene scene;
    GUIClipState clip;
    InputEvent repaint;
};

TEST_F(GUIClipDrawingTest, AGroupsLocalOriginLandsOnItsScreenPosition) {
    DrawInGroup(Matrix4x4f(), Rectf(10, 10, 20, 20), Rectf(0, 0, 20, 20));
    EXPECT_TRUE(IsWhiteAt(10, 10));
    EXPECT_TRUE(IsWhiteAt(29, 29));
    EXPECT_TRUE(IsBlackAt(9, 15));
    EXPECT_TRUE(IsBlackAt(15, 30));
}

TEST_F(GUIClipDrawingTest, TheGUIMatrixScalesTheGroupAndItsContents) {
    Matrix4x4f scale;
    scale.Get(0, 0) = scale.Get(1, 1) = 2.0f;
    DrawInGroup(scale, Rectf(5, 5, 10, 10), Rectf(0, 0, 10, 10));
    EXPECT_TRUE(IsWhiteAt(10, 10));
    EXPECT_TRUE(IsWhiteAt(29, 29));
    EXPECT_TRUE(IsBlackAt(8, 20));
    EXPECT_TRUE(IsBlackAt(20, 31));
}

TEST_F(GUIClipDrawingTest, TheClipTextureIsOpaqueInsideATransparentBorder) {
    Texture2D* texture = GetGUIClipTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture, GetGUIClipTexture());
    EXPECT_EQ(texture->GetDataWidth(), 16);
    for (int i : {0, 15}) {
        EXPECT_EQ(texture->GetPixel(0, i, 7).a, 0.0f);
        EXPECT_EQ(texture->GetPixel(0, 7, i).a, 0.0f);
    }
    EXPECT_EQ(texture->GetPixel(0, 1, 1).a, 1.0f);
    EXPECT_EQ(texture->GetPixel(0, 14, 8).a, 1.0f);
    // Made on first use and kept: the next use makes a new one.
    Object::DestroySingleObject(texture);
}

}}  // namespace ::ORVEX_FILE_ID
