/*
 * Builds a rigid body with the push script, calls the script's Start by hand and steps the physics
 * five times. The checks look at the direction of the resulting motion, or at exact zero, not at
 * particular speeds.
 */
#include <gtest/gtest.h>

#include "Managed/TestTools/Samples/InitialPush.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using TestTools::Samples::InitialPush;

TEST(InitialPush, PushesAndSpinsItsBodyAndSwitchesItsGravityOn) {
    OrvexTest::PhysicsScene scene;
    GameObject& body = scene.Make("Body", Vector3f(0, 5, 0), "BoxCollider", "Rigidbody", nullptr);
    Rigidbody& rigidbody = scene.Get<Rigidbody>(body, kClassRigidbody);
    // Gravity starts off so that finding it on later proves the script switched it on.
    rigidbody.SetUseGravity(false);
    ScriptRef<InitialPush> push = ScriptRef<InitialPush>::FromObject(scene.AddScript(body, InitialPush::StaticClass()).GetInstance());
    push->force = OrvexEngine::Vector3{0, 0, 10};
    push->torque = OrvexEngine::Vector3{0, 5, 0};
    // Force and torque must be set before this call, which applies them.
    push->Start();
    scene.Step(5);
    EXPECT_TRUE(rigidbody.GetUseGravity());
    EXPECT_GT(rigidbody.GetVelocity().z, 0.0f);
    EXPECT_LT(rigidbody.GetVelocity().y, 0.0f) << "it falls";
    EXPECT_GT(rigidbody.GetAngularVelocity().y, 0.0f);
}

TEST(InitialPush, AZeroPushMovesNothingButGravity) {
    OrvexTest::PhysicsScene scene;
    GameObject& body = scene.Make("Body", Vector3f(0, 5, 0), "BoxCollider", "Rigidbody", nullptr);
    Rigidbody& rigidbody = scene.Get<Rigidbody>(body, kClassRigidbody);
    ScriptRef<InitialPush> push = ScriptRef<InitialPush>::FromObject(scene.AddScript(body, InitialPush::StaticClass()).GetInstance());
    // Force and torque keep their initial values. The y velocity is left unchecked because gravity
    // may change it.
    push->Start();
    scene.Step(5);
    EXPECT_EQ(rigidbody.GetVelocity().x, 0.0f);
    EXPECT_EQ(rigidbody.GetVelocity().z, 0.0f);
    EXPECT_EQ(rigidbody.GetAngularVelocity().y, 0.0f);
}

}}  // namespace ::ORVEX_FILE_ID
