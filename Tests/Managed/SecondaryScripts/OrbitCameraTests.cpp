// The orbit camera: nothing moves without a target or once it is destroyed, the pitch held between
// its limits (a start pitch of 350 limited, not wrapped), and the object kept at the distance,
// looking at the target.
#include <gtest/gtest.h>

#include <optional>

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/OrbitCamera.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using SecondaryGame::OrbitCamera;

class Orbit : public OrvexTest::InputManagerFixture {
protected:
    void SetUp() override {
        InputManagerFixture::SetUp();
        scene.emplace();
        scene->RunFrame();
    }
    void TearDown() override {
        scene.reset();
        InputManagerFixture::TearDown();
    }
    // The two axes the camera reads, held at these values.
    void Hold(float x, float y) {
        for (InputAxis& axis : m_Input->m_Axes) {
            if (axis.m_Name == "Mouse X") axis.value = 0;
            if (axis.m_Name == "Mouse Y") axis.value = 0;
        }
        InputAxis& horizontal = m_Input->m_Axes.emplace_back();
        horizontal.m_Name = "Mouse X";
        horizontal.value = x;
        InputAxis& vertical = m_Input->m_Axes.emplace_back();
        vertical.m_Name = "Mouse Y";
        vertical.value = y;
    }
    ScriptRef<OrbitCamera> MakeCamera(Vector3 euler, bool withTarget) {
        GameObject& object = scene->Make("orbiting", false);
        auto orbit = ScriptRef<OrbitCamera>::FromObject(scene->Add(object, OrbitCamera::StaticClass()).GetInstance());
        orbit->get_transform()->set_position(Vector3{3, 4, 5});
        orbit->get_transform()->set_eulerAngles(euler);
        if (withTarget) {
            GameObject& target = scene->Make("target");
            target.GetTransformPtr()->SetPosition(Vector3f(1, 2, 3));
            orbit->orbitTarget = ScriptRef<OrvexEngine::Transform>::FromObject(ObjectToScriptingObject(target.GetTransformPtr()));
        }
        object.Activate();
        return orbit;
    }
    std::optional<OrvexTest::BehaviourScene> scene;
};

TEST_F(Orbit, WithoutATargetNothingMoves) {
    Hold(1, 1);
    ScriptRef<OrbitCamera> orbit = MakeCamera(Vector3{10, 30, 0}, false);
    for (int i = 0; i < 5; ++i) scene->RunFrame();
    EXPECT_NEAR(orbit->pitch, 10, 1e-3);
    EXPECT_NEAR(orbit->yaw, 30, 1e-3);
    EXPECT_EQ(orbit->get_transform()->get_position(), (Vector3{3, 4, 5}));
}

// A target destroyed while orbited counts as missing: the object stays where it was.
TEST_F(Orbit, ATargetDestroyedWhileOrbitedStopsTheOrbit) {
    ScriptRef<OrbitCamera> orbit = MakeCamera(Vector3{0, 0, 0}, true);
    Hold(1, 1);
    scene->RunFrame();
    const Vector3 placed = orbit->get_transform()->get_position();
    const float yaw = orbit->yaw;
    OrvexTest::LogCapture log;
    DestroyObjectHighLevel(ScriptingObjectToObject<Transform>(orbit->orbitTarget.Object())->GetGameObjectPtr(), true);
    for (int i = 0; i < 3; ++i) scene->RunFrame();
    EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
    EXPECT_EQ(orbit->get_transform()->get_position(), placed);
    EXPECT_EQ(orbit->yaw, yaw);
}

TEST_F(Orbit, ThePitchStaysWithinItsLimits) {
    // The start pose's 350 lies within one turn, so it is limited to 80 rather than wrapped.
    ScriptRef<OrbitCamera> orbit = MakeCamera(Vector3{350, 90, 0}, true);
    Hold(0, 0);
    scene->RunFrame();
    EXPECT_FLOAT_EQ(orbit->pitch, 80.0f);
    EXPECT_NEAR(orbit->yaw, 90, 1e-3);
    Hold(0.5f, 1);   // each frame: yaw + 2.5, pitch - 2.4
    scene->RunFrame();
    EXPECT_NEAR(orbit->pitch, 77.6f, 1e-4);
    EXPECT_NEAR(orbit->yaw, 92.5f, 1e-3);
    for (int i = 0; i < 60; ++i) scene->RunFrame();
    EXPECT_FLOAT_EQ(orbit->pitch, -20.0f);
    Hold(0, -1);
    for (int i = 0; i < 60; ++i) scene->RunFrame();
    EXPECT_FLOAT_EQ(orbit->pitch, 80.0f);
    EXPECT_EQ(OrbitCamera::clampAngle(-370, -20, 80), -10.0f);
    EXPECT_EQ(OrbitCamera::clampAngle(400, -20, 80), 40.0f);
}

TEST_F(Orbit, AtZeroAnglesTheObjectSitsBehindTheTargetLookingAtIt) {
    ScriptRef<OrbitCamera> orbit = MakeCamera(Vector3{0, 0, 0}, true);
    Hold(0, 0);
    scene->RunFrame();
    ScriptRef<OrvexEngine::Transform> own = orbit->get_transform();
    const Vector3 position = own->get_position();
    EXPECT_NEAR(position.x, 1, 1e-4);
    EXPECT_NEAR(position.y, 2, 1e-4);
    EXPECT_NEAR(position.z, -7, 1e-4);
    const Vector3 forward = own->get_forward();
    EXPECT_NEAR(forward.z, 1, 1e-5);
    // A quarter turn of yaw puts it on the negative x side, looking along positive x.
    orbit->yaw = 90;
    scene->RunFrame();
    EXPECT_NEAR(own->get_position().x, -9, 1e-4);
    EXPECT_NEAR(own->get_position().z, 3, 1e-4);
    EXPECT_NEAR(own->get_forward().x, 1, 1e-5);
}

}}  // namespace ::ORVEX_FILE_ID
