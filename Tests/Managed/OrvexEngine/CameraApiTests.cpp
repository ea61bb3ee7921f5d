// Scripts setting up cameras through the managed Camera: second names of the properties, a custom
// projection that stays, conversions between world, viewport and screen space, the camera list
// and the main camera, and the frustum planes of a camera.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GeometryUtility.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::Matrix4x4;
using OrvexEngine::Vector3;
using ManagedCamera = OrvexEngine::Camera;
using CameraArray = ScriptArrayOf<ScriptRef<ManagedCamera>>;

// Compares each component by itself, so a failure names the axis that is off. The default
// tolerance leaves room for the rounding of matrix products; callers pass a smaller one where the
// values should nearly coincide.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Cameras on game objects of their own over a 64x64 window, looking along +z from z = -5.
class ManagedCameraApi : public testing::Test {
protected:
    // The pixel values in the tests come from this size: half of 64 gives the 32 seen for widths
    // and for the centre of the screen.
    void SetUp() override { GetRenderManager().SetWindowRect(Rectf(0, 0, 64, 64)); }
    void TearDown() override {
        // Destroys the objects in reverse order of creation. Tests that count cameras or expect no
        // main camera depend on nothing being left over from an earlier test.
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
    }

    ScriptRef<ManagedCamera> MakeCamera(const char* name, int tag = 0) {
        GameObject& object = *CreateGameObject(name, "Transform", "Camera", nullptr);
        // Recorded right after creation so that TearDown destroys it. The newest object is at the
        // back, which the test of a destroyed camera relies on.
        m_Objects.push_back(&object);
        object.SetTag(tag);
        object.GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -5));
        // Hands out the managed object that belongs to the native camera component, so the tests
        // go through the same members a script would call.
        return ScriptRef<ManagedCamera>::FromObject(ObjectToScriptingObject(object.QueryComponentExactClassID(kClassCamera)));
    }

    // Must hold live objects only: a test that destroys one itself has to take it out, or TearDown
    // would destroy it again.
    std::vector<GameObject*> m_Objects;
};

TEST_F(ManagedCameraApi, SecondNamesReadAndWriteTheFirst) {
    ScriptRef<ManagedCamera> camera = MakeCamera("Eye");
    // Writing through one name and reading through the other, in both directions, shows that the
    // two names share one value and don't keep copies.
    camera->set_viewAngle(40.0f);
    EXPECT_EQ(camera->get_fieldOfView(), 40.0f);
    camera->set_fieldOfView(55.0f);
    EXPECT_EQ(camera->get_viewAngle(), 55.0f);
    camera->set_nearClipPlane(0.5f);
    camera->set_farClipPlane(200.0f);
    EXPECT_EQ(camera->get_nearDistance(), 0.5f);
    EXPECT_EQ(camera->get_farDistance(), 200.0f);
    camera->set_orthographic(true);
    EXPECT_TRUE(camera->get_orthographicMode());
    // Pixel sizes are floats over the whole window; the aspect is their ratio.
    camera->set_rect(OrvexEngine::Rect(0.0f, 0.0f, 0.5f, 1.0f));
    // The rect covers half of the 64 pixel width and the full height: 0.5 * 64 = 32 and 1 * 64 =
    // 64, hence the aspect of 32 / 64 = 0.5 below.
    EXPECT_EQ(camera->get_pixelWidth(), 32.0f);
    EXPECT_EQ(camera->get_pixelHeight(), 64.0f);
    EXPECT_FLOAT_EQ(camera->get_aspect(), 0.5f);
    EXPECT_EQ(camera->get_pixelRect().width, 32.0f);
    camera->set_clearFlags(OrvexEngine::CameraClearFlags::Depth);
    EXPECT_EQ(camera->get_clearFlags(), OrvexEngine::CameraClearFlags::Depth);
    camera->set_backgroundColor(OrvexEngine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(camera->get_backgroundColor().g, 0.5f);
    camera->set_depthTextureMode(OrvexEngine::DepthTextureMode::DepthNormals);
    EXPECT_EQ(camera->get_depthTextureMode(), OrvexEngine::DepthTextureMode::DepthNormals);
    camera->set_cullingMask(0x5);
    // With all bits set the mask is -1 as a signed number and must come back as such.
    camera->set_eventMask(-1);
    EXPECT_EQ(camera->get_cullingMask(), 0x5);
    EXPECT_EQ(camera->get_eventMask(), -1);
}

TEST_F(ManagedCameraApi, ACustomProjectionStaysUntilItIsReset) {
    ScriptRef<ManagedCamera> camera = MakeCamera("Eye");
    // Taken before any setter runs, so it holds the projection of a new camera and can be compared
    // with the one after the reset.
    const Matrix4x4 built = camera->get_projectionMatrix();
    Matrix4x4 custom = Matrix4x4::get_identity();
    custom.m00 = 3.0f;
    camera->set_projectionMatrix(custom);
    // Both setters change values a projection is normally built from. While the custom matrix is
    // in force they must not replace it, so m00 is still 3.
    camera->set_fieldOfView(20.0f);
    camera->set_orthographic(true);
    EXPECT_EQ(camera->get_projectionMatrix().m00, 3.0f);
    camera->ResetProjectionMatrix();
    // The orthographic flag and the field of view set above were stored even though the custom
    // matrix hid them. They have to be put back, with 60 as the starting angle, before the rebuilt
    // matrix can match the first one.
    camera->set_orthographic(false);
    camera->set_fieldOfView(60.0f);
    EXPECT_FLOAT_EQ(camera->get_projectionMatrix().m00, built.m00);
}

TEST_F(ManagedCameraApi, SpaceConversionsRoundTrip) {
    ScriptRef<ManagedCamera> camera = MakeCamera("Eye");
    // The centre of the view, 5 units ahead, is the middle pixel at depth 5.
    ExpectNear(camera->WorldToScreenPoint(Vector3{0, 0, 0}), {32, 32, 5});
    ExpectNear(camera->WorldToViewportPoint(Vector3{0, 0, 0}), {0.5f, 0.5f, 5});
    // Both points lie in front of the camera at z = -5, at depths 8 and 15. Converting back needs
    // that depth, which the forward conversion leaves in z.
    for (const Vector3 point : {Vector3{1, -2, 3}, Vector3{-0.5f, 0.25f, 10}}) {
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), point);
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(point)), point);
    }
    // Dividing by the window size gives 16 / 64 = 0.25 and 48 / 64 = 0.75, while the depth of 7
    // passes through unchanged.
    ExpectNear(camera->ScreenToViewportPoint(Vector3{16, 48, 7}), {0.25f, 0.75f, 7});
    const OrvexEngine::Ray ray = camera->ScreenPointToRay(Vector3{32, 32, 0});
    ExpectNear(ray.get_direction(), {0, 0, 1});
    // The ray starts on the near plane and not at the camera's own position, so the near distance
    // is added to -5.
    EXPECT_NEAR(ray.get_origin().z, -5.0f + camera->get_nearClipPlane(), 1e-3f);
}

TEST_F(ManagedCameraApi, AllCamerasFillAnArrayLongEnoughAndAShortOneRaises) {
    ScriptRef<ManagedCamera> first = MakeCamera("First");
    ScriptRef<ManagedCamera> second = MakeCamera("Second");
    const int32_t count = ManagedCamera::get_allCamerasCount();
    // Stops here on any other count, because the array sizes and indices below are built on two
    // cameras.
    ASSERT_EQ(count, 2);
    auto exact = CameraArray::Create(count);
    EXPECT_EQ(ManagedCamera::GetAllCameras(exact), 2);
    EXPECT_EQ(exact->Get(0).Object(), first.Object());
    EXPECT_EQ(exact->Get(1).Object(), second.Object());
    auto roomy = CameraArray::Create(5);
    EXPECT_EQ(ManagedCamera::GetAllCameras(roomy), 2);
    // Slots past the last camera stay null, and the return value, not the array length, tells how
    // many were filled.
    EXPECT_EQ(roomy->Get(2).Object(), nullptr);
    auto shortArray = CameraArray::Create(count - 1);
    // The whole message is compared, so its wording is part of what scripts see and must match
    // letter for letter.
    EXPECT_EQ(RaisedMessage([&] { ManagedCamera::GetAllCameras(shortArray); }),
              "ArgumentException: Passed in array to fill with cameras is to small to hold the number of cameras. Use "
              "Camera.allCamerasCount to get the needed size.");
    EXPECT_EQ(RaisedMessage([&] { ManagedCamera::GetAllCameras(ScriptRef<CameraArray>()); }), "NullReferenceException: (null)");
}

TEST_F(ManagedCameraApi, TheMainCameraIsAnEnabledOneTaggedSo) {
    EXPECT_EQ(ManagedCamera::get_main(), nullptr);
    ScriptRef<ManagedCamera> tagged = MakeCamera("Tagged", kMainCameraTag);
    ScriptRef<ManagedCamera> other = MakeCamera("Other", kMainCameraTag);
    MakeCamera("Untagged");
    // A disabled tagged camera is passed over for the next tagged one.
    ScriptRef<ManagedCamera> main = ManagedCamera::get_main();
    // Either tagged camera may be the main one. The test fixes no order between them and works out
    // the expected successor from the one it got.
    ASSERT_TRUE(main.Object() == tagged.Object() || main.Object() == other.Object());
    EXPECT_EQ(ManagedCamera::get_mainCamera().Object(), main.Object());
    main->set_enabled(false);
    ScriptRef<ManagedCamera> next = ManagedCamera::get_main();
    EXPECT_EQ(next.Object(), main.Object() == tagged.Object() ? other.Object() : tagged.Object());
    next->set_enabled(false);
    // The untagged camera is still enabled at this point, so null shows that being enabled is not
    // enough without the tag.
    EXPECT_EQ(ManagedCamera::get_main(), nullptr);
}

TEST_F(ManagedCameraApi, FrustumPlanesOfACameraAreThoseOfItsMatrices) {
    ScriptRef<ManagedCamera> camera = MakeCamera("Eye");
    auto fromCamera = OrvexEngine::GeometryUtility::CalculateFrustumPlanes(camera);
    // The product maps world space to clip space, so the planes taken from it are in world space,
    // like those taken from the camera.
    auto fromMatrix = OrvexEngine::GeometryUtility::CalculateFrustumPlanes(camera->get_projectionMatrix() *
                                                                          camera->get_worldToCameraMatrix());
    ASSERT_EQ(fromCamera->GetLength(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        ExpectNear((*fromCamera)[i].get_normal(), (*fromMatrix)[i].get_normal(), 1e-6f);
        // Distances are compared exactly, which requires both overloads to work from the same
        // matrix values.
        EXPECT_EQ((*fromCamera)[i].get_distance(), (*fromMatrix)[i].get_distance());
    }
    // The near plane faces along the view, 0.3 units ahead of the camera.
    ExpectNear((*fromCamera)[4].get_normal(), {0, 0, 1});
    EXPECT_THROW(OrvexEngine::GeometryUtility::CalculateFrustumPlanes(ScriptRef<ManagedCamera>()), ScriptException);
}

TEST_F(ManagedCameraApi, MembersOfADestroyedCameraRaise) {
    ScriptRef<ManagedCamera> camera = MakeCamera("Gone");
    DestroyObjectHighLevel(m_Objects.back());
    // Takes the destroyed object off the list so that TearDown does not touch it. The managed
    // reference outlives the native camera, and using it must raise an exception rather than read
    // freed memory.
    m_Objects.pop_back();
    EXPECT_THROW(camera->get_fieldOfView(), ScriptException);
    EXPECT_THROW(camera->WorldToScreenPoint(Vector3{0, 0, 0}), ScriptException);
    EXPECT_THROW(camera->ResetProjectionMatrix(), ScriptException);
}

}}  // namespace ::ORVEX_FILE_ID
