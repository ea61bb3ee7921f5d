// The overlay camera's set-up for the screen size, its layer mask taken from the main camera, and
// the scene camera's move check.
#include <gtest/gtest.h>

#include <cstdint>

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/TransformLink.h"
#include "Tests/Managed/VectorLines/VectorLinesTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace VectorLinesTests;

class OverlayCameraTest : public VectorLinesTest {
protected:
    void SetUp() override {
        VectorLinesTest::SetUp();
        Polyline::screenWidthOverride = 1024;
        Polyline::screenHeightOverride = 768;
    }
};

TEST_F(OverlayCameraTest, APerspectiveOverlayMapsOneUnitToAPixelOnItsDrawingPlane) {
    MakeMainCamera(Vector3(0, 0, -10))->set_depth(2);
    Polyline::PrepareOverlayCamera();
    const ScriptRef<OrvexEngine::Camera> overlay = Polyline::overlayCamera;
    ASSERT_TRUE(overlay);
    EXPECT_FLOAT_EQ(overlay->get_nearClipPlane(), 383.9999f);
    EXPECT_FLOAT_EQ(overlay->get_farClipPlane(), 384.0101f);
    EXPECT_FLOAT_EQ(overlay->get_fieldOfView(), 90);
    EXPECT_FALSE(overlay->get_orthographic());
    EXPECT_EQ(overlay->get_depth(), 3);
    EXPECT_EQ(overlay->get_clearFlags(), OrvexEngine::CameraClearFlags::Depth);
    const Vector3 position = overlay->get_transform()->get_position();
    EXPECT_EQ(position.x, 511.5f);
    EXPECT_EQ(position.y, 383.5f);
    EXPECT_EQ(position.z, 0);
    EXPECT_EQ(overlay->get_cullingMask(), int32_t(1u << 31));
    EXPECT_EQ(mainCamera->get_cullingMask() & int32_t(1u << 31), 0);
    EXPECT_EQ(mainCamera->get_cullingMask() | int32_t(1u << 31), -1);
    EXPECT_EQ(Polyline::sceneCamera.Object(), mainCamera.Object());

    // An odd width halves in integers.
    Polyline::screenWidthOverride = 1023;
    Polyline::PrepareOverlayCamera();
    EXPECT_EQ(Polyline::overlayCamera.Object(), overlay.Object());
    EXPECT_EQ(overlay->get_transform()->get_position().x, 510.5f);
}

TEST_F(OverlayCameraTest, AnOrthographicOverlayHasHalfTheHeightAsSizeAndDepthsOneToAHundredAndOne) {
    MakeMainCamera(Vector3(0, 0, -10));
    ASSERT_TRUE(Polyline::PrepareOverlayCamera(int32_t(OrvexEngine::CameraClearFlags::Nothing), true));
    const ScriptRef<OrvexEngine::Camera> overlay = Polyline::overlayCamera;
    EXPECT_TRUE(overlay->get_orthographic());
    EXPECT_TRUE(Polyline::overlayIsOrthographic);
    EXPECT_FLOAT_EQ(overlay->get_orthographicSize(), 384);
    EXPECT_FLOAT_EQ(overlay->get_nearClipPlane(), 0.9f);
    EXPECT_FLOAT_EQ(overlay->get_farClipPlane(), 101.1f);
    EXPECT_EQ(overlay->get_clearFlags(), OrvexEngine::CameraClearFlags::Nothing);
}

// The layer's bit is shifted as scripts shift: by the count's low five bits, whatever its sign.
TEST_F(OverlayCameraTest, TheOverlayBitOfANegativeOrLargeLayerTakesTheShiftOfItsLowBits) {
    MakeMainCamera(Vector3(0, 0, -10));
    const struct { int32_t layer; int32_t bit; } cases[] = {{-1, INT32_MIN}, {-33, INT32_MIN}, {-30, 4}, {40, 1 << 8}};
    for (const auto& c : cases) {
        Polyline::overlayLayer = c.layer;
        mainCamera->set_cullingMask(-1);
        ASSERT_TRUE(Polyline::PrepareOverlayCamera(int32_t(OrvexEngine::CameraClearFlags::Depth), false)) << c.layer;
        EXPECT_EQ(Polyline::overlayCamera->get_cullingMask(), c.bit) << c.layer;
        EXPECT_EQ(mainCamera->get_cullingMask(), ~c.bit) << c.layer;
    }
}

TEST_F(OverlayCameraTest, WithoutAMainCameraTheSetUpReportsAndSetsNothing) {
    OrvexTest::LogCapture log;
    EXPECT_FALSE(Polyline::PrepareOverlayCamera(3, false));
    EXPECT_FALSE(Polyline::overlayCamera);
    Polyline::failed = false;
    Polyline::UseSceneCamera();
    EXPECT_FALSE(Polyline::HasSceneCamera());
    EXPECT_TRUE(Polyline::failed);
    EXPECT_EQ(log.Get().size(), 2u);
}

TEST_F(OverlayCameraTest, TheSceneCameraCountsAsMovedRightAfterItIsTakenAndAfterAMove) {
    MakeMainCamera(Vector3(1, 2, 3));
    Polyline::UseSceneCamera();
    ASSERT_TRUE(Polyline::HasSceneCamera());
    EXPECT_TRUE(Polyline::SceneCameraMoved());
    Polyline::RememberSceneCamera();
    EXPECT_FALSE(Polyline::SceneCameraMoved());
    mainCamera->get_transform()->set_eulerAngles(Vector3(0, 10, 0));
    EXPECT_TRUE(Polyline::SceneCameraMoved());
    Polyline::RememberSceneCamera();
    mainCamera->get_transform()->set_position(Vector3(1, 2, 4));
    EXPECT_TRUE(Polyline::SceneCameraMoved());
    EXPECT_EQ(Polyline::SceneCameraPosition().z, 4);
    // A destroyed scene camera counts as missing.
    OrvexEngine::Object::DestroyImmediate(mainCamera->get_gameObject());
    EXPECT_FALSE(Polyline::HasSceneCamera());
}

// A level load destroys the scene camera with its scene. The next level's main camera takes its
// place, and the overlay is set up over it again as it was: the updater stopped for good, so a
// linked line no longer followed its object, and the new camera drew the overlay layer as well.
// A script that removes the camera alone from its object hands over to the next main camera too.
TEST_F(OverlayCameraTest, TheNextLevelsMainCameraTakesThePlaceOfASceneCameraDestroyedWithItsLevel) {
    using OrvexEngine::CameraClearFlags;
    const struct { CameraClearFlags flags; bool orthographic; bool cameraAlone; } cases[] = {
        {CameraClearFlags::Depth, false, false}, {CameraClearFlags::Nothing, true, false}, {CameraClearFlags::Depth, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orthographic ? "orthographic" : "perspective");
        SCOPED_TRACE(c.cameraAlone ? "camera alone" : "its object");
        const ScriptRef<OrvexEngine::Camera> first = MakeMainCamera(Vector3(0, 0, -10));
        ASSERT_TRUE(Polyline::PrepareOverlayCamera(int32_t(c.flags), c.orthographic));
        const ScriptRef<OrvexEngine::GameObject> earlier = MakeObject("earlier");
        earlier->AddComponent<VectorLines::TransformLink>()->Bind(FlatLine({Vector2(0, 0), Vector2(10, 0)}, LineKind::Strip, {2}));
        RunFrame();
        if (c.cameraAlone)
            OrvexEngine::Object::DestroyImmediate(first);
        else
            OrvexEngine::Object::DestroyImmediate(first->get_gameObject());
        OrvexEngine::Object::DestroyImmediate(earlier);
        RunFrame();

        const ScriptRef<OrvexEngine::Camera> next = MakeMainCamera(Vector3(0, 0, -10));
        next->set_depth(5);
        OrvexTest::LogCapture log;
        const ScriptRef<Polyline> line = FlatLine({Vector2(0, 0), Vector2(10, 0)}, LineKind::Strip, {2});
        const ScriptRef<OrvexEngine::GameObject> holder = MakeObject("holder");
        holder->AddComponent<VectorLines::TransformLink>()->Bind(line);
        holder->get_transform()->set_position(Vector3(7, 0, 0));
        RunFrame();
        EXPECT_NEAR(Vertex(line, 0).x, 7, 1e-3);
        EXPECT_EQ(Polyline::sceneCamera.Object(), next.Object());
        EXPECT_EQ(next->get_cullingMask() & int32_t(1u << 31), 0);
        EXPECT_EQ(Polyline::overlayCamera->get_depth(), 6);
        EXPECT_EQ(Polyline::overlayCamera->get_orthographic(), c.orthographic);
        EXPECT_EQ(Polyline::overlayCamera->get_clearFlags(), c.flags);
        EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
        EXPECT_FALSE(Polyline::failed);
        OrvexEngine::Object::DestroyImmediate(holder);
        OrvexEngine::Object::DestroyImmediate(next->get_gameObject());
        RunFrame();
    }
    // A level without a main camera keeps the overlay drawing its lines, and reports nothing.
    OrvexTest::LogCapture log;
    const ScriptRef<Polyline> line = FlatLine({Vector2(3, 0), Vector2(10, 0)}, LineKind::Strip, {2});
    line->RenderFlat();
    EXPECT_NEAR(Vertex(line, 0).x, 3, 1e-3);
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
    EXPECT_FALSE(Polyline::failed);
}

}}  // namespace ::ORVEX_FILE_ID
