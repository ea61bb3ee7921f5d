// A camera's light culling: the screen rectangles of point and spot light volumes, off-screen
// lights and their fade, lights beyond the far plane, and which renderers a local light reaches.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CullResults.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"
#include "Tests/Support/GfxDeviceSetup.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kTolerance = 1e-3f;

// The camera sits at z = -5 and looks along +z with a 60 degree field of view on a square window.
class LightCullingTest : public testing::Test {
protected:
    void SetUp() override {
        OrvexTest::StartShaderAssets();
        GetRenderManager().SetWindowRect(Rectf(0, 0, OrvexTest::kBackBufferSize, OrvexTest::kBackBufferSize));
        GameObject& object = *CreateGameObject("Camera", "Transform", "Camera", nullptr);
        m_Objects.push_back(&object);
        object.GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -5));
        m_Camera = static_cast<Camera*>(object.QueryComponentExactClassID(kClassCamera));
    }
    void TearDown() override {
        for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it) DestroyObjectHighLevel(*it);
    }

    Light& MakeLight(int type, const Vector3f& position, float range, const Quaternionf& rotation = Quaternionf()) {
        GameObject& object = *CreateGameObject("Light", "Transform", "Light", nullptr);
        m_Objects.push_back(&object);
        object.GetTransformPtr()->SetLocalPosition(position);
        object.GetTransformPtr()->SetLocalRotation(rotation);
        Light& light = *static_cast<Light*>(object.QueryComponentExactClassID(kClassLight));
        light.SetType(type);
        light.SetRange(range);
        light.SetSpotAngle(30.0f);
        light.TransformChanged();
        return light;
    }

    const ActiveLights& Cull() {
        m_Results = std::make_unique<CullResults>();
        m_Camera->Cull(*m_Results);
        return m_Results->activeLights;
    }

    Camera* m_Camera = nullptr;
    std::vector<GameObject*> m_Objects;
    std::unique_ptr<CullResults> m_Results;
};

void ExpectRect(const Rectf& rect, float x, float y, float width, float height) {
    EXPECT_NEAR(rect.x, x, kTolerance);
    EXPECT_NEAR(rect.y, y, kTolerance);
    EXPECT_NEAR(rect.width, width, kTolerance);
    EXPECT_NEAR(rect.height, height, kTolerance);
}

// A loaded light's spot angle and shadow terms are kept in their ranges, and one that is no number
// takes its range's lower bound, as a value below it does, so that no cone or bias of no number is drawn.
TEST_F(LightCullingTest, CheckConsistencyKeepsTheSpotAngleAndShadowTermsInRangeWhenTheyAreNoNumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Light& light = MakeLight(kLightSpot, Vector3f(0, 0, 0), 5.0f);
    struct Case {
        float angle, bias, softness, fade;
        float wantAngle, wantBias, wantSoftness, wantFade;
    } cases[] = {
        {200.0f, 20.0f, 9.0f, 6.0f, 179.0f, 10.0f, 8.0f, 5.0f},
        {0.0f, -1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.1f},
        {nan, nan, nan, nan, 1.0f, 0.0f, 1.0f, 0.1f},
    };
    for (const Case& c : cases) {
        light.SetSpotAngle(c.angle);
        ShadowSettings shadows = light.GetShadows();
        shadows.m_Bias = c.bias;
        shadows.m_Softness = c.softness;
        shadows.m_SoftnessFade = c.fade;
        light.SetShadows(shadows);
        light.CheckConsistency();
        EXPECT_FLOAT_EQ(light.GetSpotAngle(), c.wantAngle) << c.angle;
        EXPECT_FLOAT_EQ(light.GetShadows().m_Bias, c.wantBias) << c.bias;
        EXPECT_FLOAT_EQ(light.GetShadows().m_Softness, c.wantSoftness) << c.softness;
        EXPECT_FLOAT_EQ(light.GetShadows().m_SoftnessFade, c.wantFade) << c.fade;
    }
}

TEST_F(LightCullingTest, AVisiblePointLightCoversItsProjectedCubeAndASpotLightOnlyItsPyramid) {
    // The cube's near face is 9 units in front of the eye: half-size 1 projects to 1 / (9 tan 30).
    MakeLight(kLightPoint, Vector3f(0, 0, 5), 1.0f);
    const float half = 1.0f / (9.0f * std::tan(3.14159265f / 6.0f));
    const ActiveLights& points = Cull();
    ASSERT_EQ(points.visiblePointCount, 1);
    const ActiveLight& point = points.lights[0];
    ExpectRect(point.screenRect, (1.0f - half) * 0.5f, (1.0f - half) * 0.5f, half, half);
    EXPECT_TRUE(point.visible);
    EXPECT_FALSE(point.crossesNearPlane);
    EXPECT_FALSE(point.crossesFarPlane);
    DestroyObjectHighLevel(m_Objects.back());
    m_Objects.pop_back();

    // A spot light at z = 0 shining away: its far corners, 9 units away, are range tan 15 off the
    // axis; its bounding sphere would cover far more.
    MakeLight(kLightSpot, Vector3f(0, 0, 0), 4.0f);
    const float side = 4.0f * std::tan(3.14159265f / 12.0f) / (9.0f * std::tan(3.14159265f / 6.0f));
    const ActiveLights& spots = Cull();
    ASSERT_EQ(spots.visibleSpotCount, 1);
    ExpectRect(spots.lights[0].screenRect, (1.0f - side) * 0.5f, (1.0f - side) * 0.5f, side, side);
    EXPECT_NEAR(spots.lights[0].bounds.m_Center.z, 2.0f, kTolerance);
    EXPECT_NEAR(spots.lights[0].bounds.m_Extent.x, 4.0f * std::tan(3.14159265f / 12.0f), kTolerance);
}

TEST_F(LightCullingTest, ALightBehindTheCameraFadesByItsNearestPlaneAndIsDroppedPastTwoRadii) {
    // Behind the eye on the axis, the side planes are the nearest: b sin 30 = b / 2 away.
    const struct {
        float behind;
        bool kept;
        float fade;
    } cases[] = {{3.0f, true, 0.5f}, {2.2f, true, 0.9f}, {4.2f, false, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behind);
        MakeLight(kLightPoint, Vector3f(0, 0, -5 - c.behind), 1.0f);
        const ActiveLights& lights = Cull();
        EXPECT_EQ(lights.visiblePointCount, 0);
        ASSERT_EQ(lights.offScreenPointCount, c.kept ? 1 : 0);
        if (c.kept) {
            const ActiveLight& light = lights.lights[0];
            EXPECT_NEAR(light.fade, c.fade, kTolerance);
            EXPECT_TRUE(light.offScreen);
            EXPECT_FALSE(light.visible);
            ExpectRect(light.screenRect, 0, 0, 0, 0);
        }
        DestroyObjectHighLevel(m_Objects.back());
        m_Objects.pop_back();
    }
}

TEST_F(LightCullingTest, ASpotLightWhollyBeyondTheFarPlaneIsListedButNotVisible) {
    m_Camera->SetFar(20.0f);
    // Its sphere reaches back over the far plane (z = 15), its pyramid starts at z = 24.
    MakeLight(kLightSpot, Vector3f(0, 0, 24), 10.0f);
    const ActiveLights& lights = Cull();
    ASSERT_EQ(lights.visibleSpotCount, 1);
    EXPECT_FALSE(lights.lights[0].visible);
    ExpectRect(lights.lights[0].screenRect, 0, 0, 0, 0);
    EXPECT_TRUE(lights.lights[0].crossesFarPlane);
}

TEST_F(LightCullingTest, ALocalLightReachesOnlyRenderersInsideItsSphereOrCone) {
    Light& point = MakeLight(kLightPoint, Vector3f(0, 0, 0), 1.0f);
    Light& spot = MakeLight(kLightSpot, Vector3f(0, 0, 0), 4.0f);
    const struct {
        Light* light;
        Vector3f center;
        bool reached;
    } cases[] = {
        {&point, Vector3f(0.5f, 0, 0), true},
        // Inside the sphere's box, outside the sphere.
        {&point, Vector3f(0.8f, 0.8f, 0.8f), false},
        {&spot, Vector3f(0, 0, 2), true},
        // Inside the pyramid's box near its apex, outside the cone.
        {&spot, Vector3f(0.9f, 0.9f, 0.3f), false},
        {&spot, Vector3f(0, 0, -1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.center.x << " " << c.center.y << " " << c.center.z);
        ActiveLights lights;
        ActiveLight record;
        record.light = c.light;
        record.type = c.light->GetType();
        record.cullingMask = 0xFFFFFFFFu;
        const float r = c.light->GetRange();
        record.bounds = c.light->GetType() == kLightPoint ? AABB(Vector3f(), Vector3f(r, r, r))
                                                          : AABB(Vector3f(0, 0, 2), Vector3f(2, 2, 2));
        lights.lights.push_back(record);
        VisibleNode node;
        node.worldMatrix.SetTranslate(c.center);
        node.localAABB = AABB(Vector3f(), Vector3f(0.05f, 0.05f, 0.05f));
        node.worldAABB = AABB(c.center, Vector3f(0.05f, 0.05f, 0.05f));
        std::vector<int> reached;
        CullPerObjectLights(lights, node, 0, false, false, reached);
        EXPECT_EQ(reached.size(), c.reached ? 1u : 0u);
    }
}

}}  // namespace ::ORVEX_FILE_ID
