// The camera's rectangles, rounding, field checks and screen/viewport/world conversions.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/ClipSampling.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraViewSources.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Particles/ParticleQuads.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

class CameraMathTest : public testing::Test {
protected:
    void SetUp() override {
        OrvexTest::StartShaderAssets();
        GetRenderManager().SetWindowRect(Rectf(0, 0, 100, 50));
        m_Object = CreateGameObject("Camera", "Transform", "Camera", nullptr);
        m_Camera = static_cast<Camera*>(m_Object->QueryComponentExactClassID(kClassCamera));
    }
    void TearDown() override {
        DestroyObjectHighLevel(m_Object);
        GetRenderManager().SetWindowRect(Rectf(0, 0, 64, 64));
    }
    GameObject* m_Object = nullptr;
    Camera* m_Camera = nullptr;
};

TEST(RoundRectToInt, RoundsHalfUpAndKeepsNegativeEdgesSigned) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Rectf rect;
        int x, y, width, height;
    } cases[] = {
        {{0.5f, 1.4f, 10.0f, 10.0f}, 1, 1, 10, 10},
        {{-2.25f, -3.0f, 1.0f, 1.0f}, -2, -3, 1, 1},
        {{-10.0f, -10.0f, 4.0f, 4.0f}, -10, -10, 4, 4},
        {{-0.4f, 0.0f, 0.2f, 0.0f}, 0, 0, 0, 0},
        // No number rounds as 0 and a rectangle past the int range as its nearest end, where the
        // conversion had no defined result (and gave the far right a negative edge).
        {{nan, nan, 10.0f, nan}, 0, 0, 0, 0},
        {{6.4e31f, 1.0f, 0.0f, 3e9f}, 2147483520, 1, 0, 2147483519},
        {{-3e9f, -1e30f, 3e9f, 1e30f}, -2147483520, -2147483520, 2147483520, 2147483520},
    };
    for (const Case& c : cases) {
        const RectInt r = RoundRectToInt(c.rect);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
        EXPECT_EQ(r.width, c.width) << c.rect.x;
        EXPECT_EQ(r.height, c.height) << c.rect.y;
    }
}

TEST_F(CameraMathTest, TheNormalizedRectIsCutToTheTarget) {
    m_Camera->SetNormalizedViewportRect(Rectf(0.5f, 0.0f, 0.75f, 1.0f));
    const Rectf r = m_Camera->GetScreenViewportRect(true);
    EXPECT_EQ(r, Rectf(50, 0, 50, 50));
    EXPECT_FLOAT_EQ(m_Camera->GetAspect(), 1.0f);
}

TEST_F(CameraMathTest, CheckConsistencyClampsPlanesAndRenderingPath) {
    m_Camera->SetNear(0.0f);
    m_Camera->SetRenderingPath(7);
    m_Camera->CheckConsistency();
    EXPECT_FLOAT_EQ(m_Camera->GetNear(), 0.01f);
    EXPECT_EQ(m_Camera->GetRenderingPathSetting(), 2);
    m_Camera->SetNear(0.3f);
    m_Camera->SetFar(0.005f);
    m_Camera->SetRenderingPath(-3);
    m_Camera->CheckConsistency();
    EXPECT_FLOAT_EQ(m_Camera->GetFar(), 0.31f);
    EXPECT_EQ(m_Camera->GetRenderingPathSetting(), -1);
}

TEST_F(CameraMathTest, PlanesThatAreNoNumberTakeTheirBoundsInCheckConsistency) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    m_Camera->SetNear(nan);
    m_Camera->SetFar(nan);
    m_Camera->CheckConsistency();
    EXPECT_FLOAT_EQ(m_Camera->GetNear(), 0.01f);
    EXPECT_FLOAT_EQ(m_Camera->GetFar(), 0.02f);
    m_Camera->SetNear(0.3f);
    m_Camera->SetFar(nan);
    m_Camera->CheckConsistency();
    EXPECT_FLOAT_EQ(m_Camera->GetFar(), 0.31f);
}

// A field that is no number makes no view: such a camera is neither culled nor rendered, as one
// of zero size or field of view is not.
TEST_F(CameraMathTest, AFieldThatIsNoNumberMakesTheCameraInvalidToRender) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(m_Camera->IsValidToRender());
    struct Case {
        const char* name;
        Rectf rect;
        float nearPlane, farPlane, fov, size;
        bool orthographic;
    } cases[] = {
        {"rect x", {nan, 0, 1, 1}, 0.3f, 1000, 60, 5, false},
        {"rect y", {0, nan, 1, 1}, 0.3f, 1000, 60, 5, false},
        {"rect width", {0, 0, nan, 1}, 0.3f, 1000, 60, 5, false},
        {"rect height", {0, 0, 1, nan}, 0.3f, 1000, 60, 5, false},
        {"near", {0, 0, 1, 1}, nan, 1000, 60, 5, false},
        {"far", {0, 0, 1, 1}, 0.3f, nan, 60, 5, false},
        {"orthographic far", {0, 0, 1, 1}, 0.3f, nan, 60, 5, true},
        {"field of view", {0, 0, 1, 1}, 0.3f, 1000, nan, 5, false},
        {"orthographic size", {0, 0, 1, 1}, 0.3f, 1000, 60, nan, true},
    };
    for (const Case& c : cases) {
        m_Camera->SetNormalizedViewportRect(c.rect);
        m_Camera->SetNear(c.nearPlane);
        m_Camera->SetFar(c.farPlane);
        m_Camera->SetFov(c.fov);
        m_Camera->SetOrthographicSize(c.size);
        m_Camera->SetOrthographic(c.orthographic);
        EXPECT_FALSE(m_Camera->IsValidToRender()) << c.name;
    }
}

TEST_F(CameraMathTest, ScreenViewportAndWorldPointsConvertBothWays) {
    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(1, 2, -10));
    const Vector3f world(1.5f, 2.25f, 0.0f);
    const Vector3f screen = m_Camera->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.z, 10.0f, 1e-4f);
    const Vector3f back = m_Camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);
    // The camera's own position is the centre of the view.
    const Vector3f centre = m_Camera->WorldToViewportPoint(Vector3f(1, 2, 0));
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    EXPECT_NEAR(m_Camera->ViewportToWorldPoint(Vector3f(0.5f, 0.5f, 4.0f)).z, -6.0f, 1e-3f);
    EXPECT_NEAR(m_Camera->ScreenPointToRay(Vector3f(50, 25, 0)).direction.z, 1.0f, 1e-4f);
    // Orthographic size 5 on a 2:1 view: half a unit right of the centre is 2.5 of 100 pixels.
    m_Camera->SetOrthographic(true);
    const Vector3f flat = m_Camera->WorldToScreenPoint(world);
    EXPECT_NEAR(flat.x, 52.5f, 1e-3f);
    EXPECT_NEAR(flat.y, 26.25f, 1e-3f);
    // Back from the screen, the offset from the centre holds at every depth.
    for (float depth : {0.5f, 10.0f, 40.0f}) {
        const Vector3f back = m_Camera->ScreenToWorldPoint(Vector3f(flat.x, flat.y, depth));
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
        EXPECT_NEAR(back.z, depth - 10.0f, 1e-3f);
    }
    const Ray ray = m_Camera->ScreenPointToRay(Vector3f(flat.x, flat.y, 0));
    EXPECT_NEAR(ray.origin.x, world.x, 1e-3f);
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-4f);
}

// A camera placed by a parent and its own local values, each with or without scale.
struct CameraPlacement {
    const char* name;
    Vector3f parentScale, parentEuler, scale, euler;
};

void ExpectNearPoint(const Vector3f& actual, const Vector3f& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The fixture's camera, at the root with unit scale, is given the scaled camera's world position and
// rotation: the scaled one must see the world as it does, and its conversions must lead back to
// what it sees at every screen point.
TEST_F(CameraMathTest, AScaledOrNestedCameraSeesAsItsUnscaledTwinAndItsScreenPointsLeadBackToTheWorld) {
    const Vector3f unit(1, 1, 1);
    const CameraPlacement placements[] = {
        {"plain", unit, Vector3f(), unit, Vector3f()},
        {"own uniform scale", unit, Vector3f(), Vector3f(0.25f, 0.25f, 0.25f), Vector3f()},
        {"own non-uniform scale, rotated", unit, Vector3f(), Vector3f(3, 0.5f, 2), Vector3f(10, 30, 0)},
        {"under a UI root", unit / 360.0f, Vector3f(), unit, Vector3f()},
        {"under a rotated, non-uniformly scaled parent", Vector3f(2, 0.5f, 3), Vector3f(0, 40, 0), unit, Vector3f(15, 0, 0)},
        {"scaled and rotated under a scaled, rotated parent", unit * 0.5f, Vector3f(0, 0, 20), unit * 4.0f, Vector3f(-20, 10, 0)},
    };
    // Offsets across the view (x, y) at a depth (z), in the camera's own axes and world units.
    const Vector3f offsets[] = {Vector3f(0, 0, 5), Vector3f(1.5f, -0.75f, 10), Vector3f(-3, 2, 30)};
    for (const CameraPlacement& placement : placements)
        for (bool orthographic : {false, true}) {
            SCOPED_TRACE(testing::Message() << placement.name << (orthographic ? ", orthographic" : ", perspective"));
            GameObject* parent = CreateGameObject("Parent", "Transform", nullptr);
            Transform& parentTransform = *parent->GetTransformPtr();
            parentTransform.SetLocalPosition(Vector3f(3, -20, 5));
            parentTransform.SetLocalEulerAngles(placement.parentEuler);
            parentTransform.SetLocalScale(placement.parentScale);
            GameObject* object = CreateGameObject("Scaled", "Transform", "Camera", nullptr);
            Transform& transform = *object->GetTransformPtr();
            transform.SetParent(&parentTransform);
            transform.SetLocalPosition(Vector3f(1, 2, -10));
            transform.SetLocalEulerAngles(placement.euler);
            transform.SetLocalScale(placement.scale);
            Camera& camera = *static_cast<Camera*>(object->QueryComponentExactClassID(kClassCamera));
            camera.SetOrthographic(orthographic);
            const Vector3f position = transform.GetPosition();
            const Quaternionf rotation = transform.GetRotation();
            m_Object->GetTransformPtr()->SetPositionAndRotation(position, rotation);
            m_Camera->SetOrthographic(orthographic);

            for (const Vector3f& offset : offsets) {
                SCOPED_TRACE(testing::Message() << "offset " << offset.x << ", " << offset.y << ", " << offset.z);
                const Vector3f world = position + RotateVectorByQuat(rotation, offset);
                const Vector3f drawn = m_Camera->WorldToScreenPoint(world);
                const Vector3f screen = camera.WorldToScreenPoint(world);
                ExpectNearPoint(screen, drawn, 1e-2f);
                EXPECT_NEAR(screen.z, offset.z, 1e-3f);
                ExpectNearPoint(camera.ScreenToWorldPoint(screen), world, 2e-3f);
                // The ray starts on the near plane and passes through the point.
                const Ray ray = camera.ScreenPointToRay(screen);
                const Vector3f toPoint = world - ray.origin;
                EXPECT_NEAR(Magnitude(Cross(toPoint, ray.direction)), 0.0f, 2e-3f);
                EXPECT_GT(Dot(toPoint, ray.direction), 0.0f);
                EXPECT_NEAR(Dot(ray.origin - position, RotateVectorByQuat(rotation, Vector3f(0, 0, 1))), camera.GetNear(), 1e-3f);
            }
            DestroyObjectHighLevel(parent);
        }
}

TEST_F(CameraMathTest, APointOnTheCameraPlaneHasNoScreenPoint) {
    const Vector3f screen = m_Camera->WorldToScreenPoint(Vector3f(3, 0, 0));
    EXPECT_EQ(screen, Vector3f());
}

// A camera whose projection divides by zero (an orthographic size or field of view of 0 or of no
// number, planes that meet) has no world point behind a screen point, and but for planes that meet,
// which leave the screen's x and y whole, no screen point for a world point: the conversions fail
// as on the camera plane instead of giving points and rays of no number.
TEST_F(CameraMathTest, AProjectionThatDividesByZeroHasNoScreenOrWorldPoints) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(1, 2, -10));
    struct Case {
        const char* name;
        bool orthographic;
        float size, fov, nearPlane, farPlane;
        bool screenPoint;
    } cases[] = {
        {"orthographic size 0", true, 0, 60, 0.3f, 1000, false},
        {"orthographic size of no number", true, nan, 60, 0.3f, 1000, false},
        {"field of view 0", false, 5, 0, 0.3f, 1000, false},
        {"field of view of no number", false, 5, nan, 0.3f, 1000, false},
        {"planes that meet", false, 5, 60, 10, 10, true},
        {"orthographic planes that meet", true, 5, 60, 10, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Camera->SetOrthographic(c.orthographic);
        m_Camera->SetOrthographicSize(c.size);
        m_Camera->SetFov(c.fov);
        m_Camera->SetNear(c.nearPlane);
        m_Camera->SetFar(c.farPlane);
        bool ok = !c.screenPoint;
        const Vector3f screen = m_Camera->WorldToScreenPoint(Vector3f(1.5f, 2, 0), &ok);
        EXPECT_EQ(ok, c.screenPoint);
        if (c.screenPoint) {
            EXPECT_GT(screen.x, 50.0f);
            EXPECT_FLOAT_EQ(screen.y, 25.0f);
            EXPECT_FLOAT_EQ(screen.z, 10.0f);
        } else {
            EXPECT_EQ(screen, Vector3f());
            EXPECT_EQ(m_Camera->WorldToViewportPoint(Vector3f(1.5f, 2, 0)), Vector3f());
        }
        ok = true;
        EXPECT_EQ(m_Camera->ScreenToWorldPoint(Vector3f(60, 30, 10), &ok), Vector3f());
        EXPECT_FALSE(ok);
        const Ray ray = m_Camera->ScreenPointToRay(Vector3f(60, 30, 0));
        EXPECT_EQ(ray.origin, Vector3f(1, 2, -10));
        EXPECT_EQ(ray.direction, Vector3f(0, 0, 1));
        EXPECT_EQ(m_Camera->GetFarPlaneViewWidth(), 0.0f);
    }
}

// A view of no pixels, by its rectangle, a window of no height or a sliver that rounds to nothing,
// has no world point behind a screen point: the conversions fail as on the camera plane instead of
// giving points and rays of no number.
TEST_F(CameraMathTest, AViewOfNoPixelsHasNoWorldPointBehindTheScreen) {
    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(1, 2, -10));
    struct Case {
        const char* name;
        Rectf window, rect;
        bool orthographic;
    } cases[] = {
        {"no rectangle", {0, 0, 100, 50}, {0, 0, 0, 0}, false},
        {"a sliver", {0, 0, 100, 50}, {0, 0.5f, 1, 0.001f}, false},
        {"a thin orthographic view", {0, 0, 100, 50}, {0.5f, 0, 0.001f, 1}, true},
        {"a window of no height", {0, 0, 100, 0}, {0, 0, 1, 1}, false},
        {"a rectangle off the window", {0, 0, 100, 50}, {-2, 0, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetRenderManager().SetWindowRect(c.window);
        m_Camera->SetNormalizedViewportRect(c.rect);
        m_Camera->SetOrthographic(c.orthographic);
        bool ok = true;
        EXPECT_EQ(m_Camera->ScreenToWorldPoint(Vector3f(50, 25, 10), &ok), Vector3f());
        EXPECT_FALSE(ok);
        EXPECT_EQ(m_Camera->ViewportToWorldPoint(Vector3f(0.5f, 0.5f, 10)), Vector3f());
        const Ray ray = m_Camera->ScreenPointToRay(Vector3f(50, 25, 0));
        EXPECT_EQ(ray.origin, Vector3f(1, 2, -10));
        EXPECT_EQ(ray.direction, Vector3f(0, 0, 1));
        EXPECT_EQ(m_Camera->GetFarPlaneViewWidth(), 0.0f);
    }
}

// A near plane so far out that one more unit is lost in its digits, or an orthographic depth range
// so deep that the two points fall together, leaves no direction between the ray's two points: the
// ray is the failed one instead of one of no number.
TEST_F(CameraMathTest, ARayWhosePointsFallTogetherIsTheFailedRay) {
    m_Object->GetTransformPtr()->SetLocalPosition(Vector3f(1, 2, -10));
    struct Case {
        const char* name;
        bool orthographic;
        float nearPlane, farPlane;
    } cases[] = {
        {"a near plane of 1e30", false, 1e30f, 10},
        {"an orthographic near plane of 1e30", true, 1e30f, 1000},
        {"an orthographic far plane of 1e30", true, 0.3f, 1e30f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Camera->SetOrthographic(c.orthographic);
        m_Camera->SetNear(c.nearPlane);
        m_Camera->SetFar(c.farPlane);
        const Ray ray = m_Camera->ScreenPointToRay(Vector3f(60, 30, 0));
        EXPECT_EQ(ray.origin, Vector3f(1, 2, -10));
        EXPECT_EQ(ray.direction, Vector3f(0, 0, 1));
    }
}

// The line and particle renderers see the camera that is rendering, and nothing when none is.
TEST_F(CameraMathTest, TheViewSourcesAnswerForTheCurrentCamera) {
    Matrix4x4f worldToCamera, cameraToWorld;
    ParticleCameraView view;
    GetRenderManager().SetCurrentCamera(nullptr);
    EXPECT_FALSE(CurrentCameraViewMatrices(worldToCamera, cameraToWorld));
    EXPECT_FALSE(CurrentParticleCameraView(view));

    m_Camera->SetFar(250.0f);
    m_Object->GetTransformPtr()->SetPosition(Vector3f(1.0f, 2.0f, 3.0f));
    GetRenderManager().SetCurrentCamera(m_Camera);
    ASSERT_TRUE(CurrentCameraViewMatrices(worldToCamera, cameraToWorld));
    const Vector3f origin = cameraToWorld.MultiplyPoint3(Vector3f(0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(origin.x, 1.0f, 1e-5f);
    EXPECT_NEAR(origin.z, 3.0f, 1e-5f);
    const Vector3f back = worldToCamera.MultiplyPoint3(origin);
    EXPECT_NEAR(back.y, 0.0f, 1e-5f);
    ASSERT_TRUE(CurrentParticleCameraView(view));
    EXPECT_FALSE(view.orthographic);
    EXPECT_FLOAT_EQ(view.farClip, 250.0f);
    EXPECT_NEAR(view.farWidth, m_Camera->GetFarPlaneViewWidth(), 1e-3f);
    GetRenderManager().SetCurrentCamera(nullptr);
}



// A clip animating an HDR camera on the forward path with antialiasing on writes a field at every
// frame: the camera warns as HDR turns on, not again at each write.
TEST_F(CameraMathTest, AClipAnimatingAnHDRCameraWarnsAsHDRTurnsOnOnly) {
    auto* quality = static_cast<QualitySettings*>(Object::Produce(kClassQualitySettings, 0, kMemManager, kCreateDefault));
    quality->Reset();
    for (QualitySetting& level : quality->GetLevels()) level.antiAliasing = 2;
    SetManagerPtrInContext(kQualitySettingsIndex, quality);
    m_Camera->SetRenderingPath(kRenderPathForwardLit);
    m_Camera->SetHDR(true);
    const auto clipOf = [](const char* attribute, float v0, float v1) {
        auto* clip = static_cast<AnimationClip*>(Object::Produce(kClassAnimationClip, 0, kMemAnimation, kCreateDefault));
        clip->FinishLoad(kAwakeFromCode);
        AnimationCurve curve(kMemAnimation);
        curve.AddKey(Keyframe(0.0f, v0));
        curve.AddKey(Keyframe(1.0f, v1));
        clip->SetCurve("", kClassCamera, PPtr<MonoScript>(), attribute, &curve);
        return clip;
    };
    OrvexTest::LogCapture log;
    const auto warnings = [&log] {
        return std::count_if(log.Get().begin(), log.Get().end(), [](const OrvexTest::LoggedMessage& m) {
            return m.message.find("HDR and MultisampleAntiAliasing") != std::string::npos;
        });
    };
    AnimationClip* fov = clipOf("field of view", 40.0f, 80.0f);
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f}) SampleAnimationClip(*m_Object, *fov, t);
    EXPECT_GT(m_Camera->GetFov(), 60.0f);
    EXPECT_EQ(warnings(), 1);
    AnimationClip* hdr = clipOf("m_HDR", 0.0f, 1.0f);
    for (float t : {0.0f, 1.0f, 1.0f}) SampleAnimationClip(*m_Object, *hdr, t);
    EXPECT_TRUE(m_Camera->GetHDR());
    EXPECT_EQ(warnings(), 2);
    // A load is not a clip's write: it warns as it always did.
    m_Camera->FinishLoad(kAwakeFromRead);
    EXPECT_EQ(warnings(), 3);
    for (AnimationClip* clip : {fov, hdr}) Object::DestroySingleObject(clip);
    SetManagerPtrInContext(kQualitySettingsIndex, nullptr);
    Object::DestroySingleObject(quality);
}

}}  // namespace ::ORVEX_FILE_ID
