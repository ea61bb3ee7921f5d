// Screen GUI textures drawn by a camera's GUI layer into the 64x64 back buffer, and the layer's
// hit tests: placement by inset and scale, nine-slice corners, depth order, layers and masks.
#include <gtest/gtest.h>

#include <limits>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/DeviceMatrixScope.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Quillet/FastPropertyName.h"
#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/DrawGUITexture.h"
#include "Runtime/IMGUI/GUILayer.h"
#include "Runtime/IMGUI/GUITexture.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/IMGUI/GUIElementTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

const ColorRGBAf kWhite(1, 1, 1, 1);
const ColorRGBAf kRed(1, 0, 0, 1);
const ColorRGBAf kGreen(0, 1, 0, 1);

bool IsWhite(int x, int y) { return PixelNear(ReadPixel(x, y), 255, 255, 255, 255, 4); }
bool IsBlack(int x, int y) { return PixelNear(ReadPixel(x, y), 0, 0, 0, 255, 4); }
bool IsRed(int x, int y) { return PixelNear(ReadPixel(x, y), 255, 0, 0, 255, 4); }
bool IsGreen(int x, int y) { return PixelNear(ReadPixel(x, y), 0, 255, 0, 255, 4); }

class GUIElementDrawingTest : public testing::Test {
protected:
    Texture2D& White() { return scene.MakePixels(4, 4, [](int, int) { return kWhite; }); }
    GUIElement* HitAt(Camera& camera, float x, float y) { return scene.LayerOf(camera).HitTest(Vector2f(x, y)); }

    GUIElementScene scene;
};

TEST_F(GUIElementDrawingTest, AnInsetAtZeroScaleCoversExactlyItsPixelsAndHitsInsideThem) {
    Camera& camera = scene.MakeCamera();
    GUITexture& element = scene.MakeTexture(Vector3f(0, 0, 0), Vector3f(0, 0, 1), Rectf(10, 20, 64, 32), &White());
    scene.RenderFrame();
    // (10, 20)-(74, 52), cut at the 64-pixel edge; the grey tint of 0.5 shows the texture as it is.
    EXPECT_TRUE(IsWhite(10, 20));
    EXPECT_TRUE(IsWhite(63, 51));
    EXPECT_TRUE(IsBlack(9, 20));
    EXPECT_TRUE(IsBlack(10, 19));
    EXPECT_TRUE(IsBlack(30, 52));
    const Rectf rect = element.GetScreenRect(camera.GetPixelRect());
    EXPECT_EQ(rect.x, 10.0f);
    EXPECT_EQ(rect.y, 20.0f);
    EXPECT_EQ(rect.width, 64.0f);
    EXPECT_EQ(rect.height, 32.0f);
    EXPECT_EQ(HitAt(camera, 10, 20), &element);
    EXPECT_EQ(HitAt(camera, 9.9f, 20), nullptr);
}

TEST_F(GUIElementDrawingTest, ANineSlicedTextureKeepsItsCornersAndAWholeScaleCoversTheCamera) {
    scene.MakeCamera();
    // The lower left quarter of the texture red, the rest green.
    Texture2D& quarters = scene.MakePixels(8, 8, [](int x, int y) { return x < 4 && y < 4 ? kRed : kGreen; });
    GUITexture& element = scene.MakeTexture(Vector3f(0.5f, 0.5f, 0), Vector3f(1, 1, 1), Rectf(), &quarters);
    element.SetBorders(4, 4, 4, 4);
    scene.RenderFrame();
    // A 4 x 4 red corner at the lower left; the stretched edges and centre show the next texels.
    EXPECT_TRUE(IsRed(0, 0));
    EXPECT_TRUE(IsRed(3, 3));
    EXPECT_TRUE(IsGreen(4, 2));
    EXPECT_TRUE(IsGreen(2, 4));
    EXPECT_TRUE(IsGreen(32, 32));
    EXPECT_TRUE(IsGreen(63, 63));
    // Without borders one quad: the red quarter covers a quarter of the camera.
    element.SetBorders(0, 0, 0, 0);
    scene.RenderFrame();
    EXPECT_TRUE(IsRed(31, 31));
    EXPECT_TRUE(IsGreen(32, 31));
    EXPECT_TRUE(IsGreen(31, 32));
}

TEST_F(GUIElementDrawingTest, TheDeeperElementIsDrawnLastAndWinsTheHitTest) {
    Camera& camera = scene.MakeCamera();
    Texture2D& red = scene.MakePixels(1, 1, [](int, int) { return kRed; });
    Texture2D& green = scene.MakePixels(1, 1, [](int, int) { return kGreen; });
    // Created deeper first, so the set's order is not the depth order.
    GUITexture& deep = scene.MakeTexture(Vector3f(0.5f, 0.5f, 2), Vector3f(0.5f, 0.5f, 1), Rectf(), &green);
    GUITexture& shallow = scene.MakeTexture(Vector3f(0.5f, 0.5f, 1), Vector3f(1, 1, 1), Rectf(), &red);
    scene.RenderFrame();
    EXPECT_TRUE(IsGreen(32, 32));
    EXPECT_TRUE(IsRed(4, 4));
    EXPECT_EQ(HitAt(camera, 32, 32), &deep);
    EXPECT_EQ(HitAt(camera, 4, 4), &shallow);
    // Equal depths: the lower instance ID (the more negative for objects made at run time).
    deep.GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(0.5f, 0.5f, 1));
    GUITexture& lower = deep.GetInstanceID() < shallow.GetInstanceID() ? deep : shallow;
    EXPECT_EQ(HitAt(camera, 32, 32), &lower);
}

// Depth only orders candidates: an element alone under the point is hit whatever its depth, and a
// depth of no number loses to any other.
TEST_F(GUIElementDrawingTest, AnElementAloneUnderThePointIsHitAtAnyDepth) {
    Camera& camera = scene.MakeCamera();
    GUITexture& element = scene.MakeTexture(Vector3f(0.5f, 0.5f, 0), Vector3f(1, 1, 1), Rectf(), &White());
    scene.RenderFrame();
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    for (float depth : {-inf, -1e30f, 0.0f, inf, nan}) {
        element.GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(0.5f, 0.5f, depth));
        EXPECT_EQ(HitAt(camera, 32, 32), &element) << depth;
    }
    GUITexture& other = scene.MakeTexture(Vector3f(0.5f, 0.5f, -inf), Vector3f(1, 1, 1), Rectf(), &White());
    scene.RenderFrame();
    EXPECT_EQ(HitAt(camera, 32, 32), &other);
}

// An element whose depth is no number is drawn below the others, as the hit test ranks it, and
// leaves their order alone: the ones on either side of it in the set kept the set's order.
TEST_F(GUIElementDrawingTest, AnElementOfNoDepthIsDrawnFirstAndTheOthersStillByDepth) {
    Camera& camera = scene.MakeCamera();
    Texture2D& red = scene.MakePixels(1, 1, [](int, int) { return kRed; });
    Texture2D& green = scene.MakePixels(1, 1, [](int, int) { return kGreen; });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The set lists objects made later first (lower IDs): the deep one, the one of no depth, the shallow one.
    GUITexture& shallow = scene.MakeTexture(Vector3f(0.5f, 0.5f, 1), Vector3f(1, 1, 1), Rectf(), &red);
    GUITexture& none = scene.MakeTexture(Vector3f(0.5f, 0.5f, nan), Vector3f(1, 1, 1), Rectf(), &White());
    GUITexture& deep = scene.MakeTexture(Vector3f(0.5f, 0.5f, 2), Vector3f(0.5f, 0.5f, 1), Rectf(), &green);
    scene.RenderFrame();
    EXPECT_TRUE(IsGreen(32, 32));
    EXPECT_TRUE(IsRed(4, 4));
    EXPECT_EQ(HitAt(camera, 32, 32), &deep);
    EXPECT_EQ(HitAt(camera, 4, 4), &shallow);
    // The one element with a depth lies over the two without one.
    shallow.GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(0.5f, 0.5f, nan));
    deep.GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(0.5f, 0.5f, nan));
    none.GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(0.5f, 0.5f, 0));
    scene.RenderFrame();
    EXPECT_TRUE(IsWhite(32, 32));
    EXPECT_TRUE(IsWhite(4, 4));
    EXPECT_EQ(HitAt(camera, 32, 32), &none);
}

TEST_F(GUIElementDrawingTest, HitTestsTakeTheLeftAndBottomEdgesAndStayInsideTheViewport) {
    Camera& camera = scene.MakeCamera();
    GUITexture& element = scene.MakeTexture(Vector3f(0, 0, 0), Vector3f(0, 0, 1), Rectf(10, 20, 30, 20), &White());
    scene.RenderFrame();
    struct Case {
        float x, y;
        bool hit;
    };
    const Case cases[] = {{10, 20, true}, {39.9f, 39.9f, true}, {40, 30, false}, {20, 40, false}, {9.9f, 30, false}};
    for (const Case& c : cases) EXPECT_EQ(HitAt(camera, c.x, c.y) == &element, c.hit) << c.x << "," << c.y;
    // Viewport x of exactly 1 is outside, even for an element that reaches past it.
    element.SetPixelInset(Rectf(0, 0, 100, 100));
    EXPECT_EQ(HitAt(camera, 63.9f, 10), &element);
    EXPECT_EQ(HitAt(camera, 64, 10), nullptr);
}

TEST_F(GUIElementDrawingTest, LayerTwoIsDrawnButNeverHitAndAMaskedLayerIsNeither) {
    Camera& camera = scene.MakeCamera();
    scene.MakeTexture(Vector3f(0.25f, 0.5f, 0), Vector3f(0.25f, 0.25f, 1), Rectf(), &White(), 2);
    scene.MakeTexture(Vector3f(0.75f, 0.5f, 0), Vector3f(0.25f, 0.25f, 1), Rectf(), &White(), 8);
    camera.SetCullingMask(~(1u << 8));
    scene.RenderFrame();
    EXPECT_TRUE(IsWhite(16, 32));
    EXPECT_EQ(HitAt(camera, 16, 32), nullptr);
    EXPECT_TRUE(IsBlack(48, 32));
    EXPECT_EQ(HitAt(camera, 48, 32), nullptr);
}

TEST_F(GUIElementDrawingTest, MembershipChangesReachTheLayerAtItsNextRender) {
    Camera& camera = scene.MakeCamera();
    scene.RenderFrame();
    GUITexture& element = scene.MakeTexture(Vector3f(0.5f, 0.5f, 0), Vector3f(1, 1, 1), Rectf(), &White());
    // Enabled this frame: not found until a layer has rendered.
    EXPECT_EQ(HitAt(camera, 32, 32), nullptr);
    element.SetEnabled(false);
    element.SetEnabled(true);
    scene.RenderFrame();
    EXPECT_EQ(HitAt(camera, 32, 32), &element);
    element.SetEnabled(false);
    EXPECT_EQ(HitAt(camera, 32, 32), &element);
    scene.RenderFrame();
    EXPECT_EQ(HitAt(camera, 32, 32), nullptr);
    EXPECT_TRUE(IsBlack(32, 32));
    // A disabled layer draws nothing.
    element.SetEnabled(true);
    scene.LayerOf(camera).SetEnabled(false);
    scene.RenderFrame();
    EXPECT_TRUE(IsBlack(32, 32));
}

TEST_F(GUIElementDrawingTest, AChangedMipLimitRebuildsTheSheetOfATextureWithMipMapsOnly) {
    scene.MakeCamera();
    Texture2D& mipped = scene.MakePixels(8, 8, [](int, int) { return kWhite; }, true);
    GUITexture& withMips = scene.MakeTexture(Vector3f(0.25f, 0.5f, 0), Vector3f(0.25f, 0.25f, 1), Rectf(), &mipped);
    GUITexture& without = scene.MakeTexture(Vector3f(0.75f, 0.5f, 0), Vector3f(0.25f, 0.25f, 1), Rectf(), &White());
    scene.RenderFrame();
    const void* mippedSheet = withMips.GetPropertySheet();
    const void* plainSheet = without.GetPropertySheet();
    ASSERT_NE(mippedSheet, nullptr);
    const int limit = Texture::GetMasterTextureLimit();
    Texture::SetMasterTextureLimit(limit + 1, false);
    scene.RenderFrame();
    Texture::SetMasterTextureLimit(limit, false);
    EXPECT_NE(withMips.GetPropertySheet(), mippedSheet);
    EXPECT_EQ(without.GetPropertySheet(), plainSheet);
}

TEST_F(GUIElementDrawingTest, DrawGUITextureSlicesWithTheSourceTopAtTheRectanglesTopEdge) {
    Texture2D& quarters = scene.MakePixels(8, 8, [](int x, int y) { return x < 4 && y < 4 ? kRed : kGreen; });
    const float clear[4] = {0, 0, 0, 1};
    BeginProgramFrame(clear);
    {
        DeviceMatrixScope matrices;
        // GUI coordinates grow downwards: y 0 is the top row.
        Matrix4x4f projection;
        projection.SetOrtho(0, kBackBufferSize, kBackBufferSize, 0, -1, 100);
        GetGfxDevice().SetProjectionMatrix(projection);
        DrawGUITexture(Rectf(0, 0, 64, 64), &quarters, 4, 4, 4, 4, ColorRGBA32(128, 128, 128, 128), nullptr);
    }
    // Texel row 0 lies along the bottom edge: a 4 x 4 red corner at the lower left of the frame.
    const bool corner = IsRed(0, 0) && IsRed(3, 3);
    const bool edges = IsGreen(4, 2) && IsGreen(2, 4) && IsGreen(32, 32) && IsGreen(60, 60);
    EndProgramFrame();
    EXPECT_TRUE(corner);
    EXPECT_TRUE(edges);
}

TEST_F(GUIElementDrawingTest, DrawGUITextureSnapsEdgesAndRefusesANullTexture) {
    Texture2D& white = White();
    const float clear[4] = {0, 0, 0, 1};
    BeginProgramFrame(clear);
    {
        DeviceMatrixScope matrices;
        LoadPixelOrtho(Rectf(0, 0, kBackBufferSize, kBackBufferSize), true);
        // x 10.4 .. 15.6 becomes 10 .. 16, y 20.6 .. 23.6 becomes 21 .. 24.
        DrawGUITexture(Rectf(10.4f, 20.6f, 5.2f, 3.0f), &white, ColorRGBA32(128, 128, 128, 128), nullptr);
        LogCapture log;
        DrawGUITexture(Rectf(40, 40, 10, 10), nullptr, ColorRGBA32(128, 128, 128, 128), nullptr);
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message, "DrawGUITexture: texture is null");
        EXPECT_EQ(log.Get()[0].mode & kLogModeError, kLogModeError);
    }
    EXPECT_TRUE(IsWhite(10, 21));
    EXPECT_TRUE(IsWhite(15, 23));
    EXPECT_TRUE(IsBlack(16, 22));
    EXPECT_TRUE(IsBlack(9, 22));
    EXPECT_TRUE(IsBlack(12, 20));
    EXPECT_TRUE(IsBlack(12, 24));
    EXPECT_TRUE(IsBlack(45, 45));
    EndProgramFrame();
    // The shared material keeps what it drew.
    EXPECT_EQ(GetGUITextureMaterial()->GetTexture(Quillet::FastPropertyName("_MainTex").index), &white);
}

}}  // namespace ::ORVEX_FILE_ID
