// An orbit camera on a rigid body freezes the body's rotation, so physics never turns it away
// from its target.
#include <gtest/gtest.h>

#include "Managed/SecondaryScripts/OrbitCamera.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using SecondaryGame::OrbitCamera;

TEST(OrbitCameraBody, StartingFreezesTheBodysRotation) {
    OrvexTest::PhysicsScene scene;
    GameObject& object = scene.Make("orbiting", Vector3f(0, 5, 0), "Rigidbody", nullptr);
    Rigidbody& body = scene.Get<Rigidbody>(object, kClassRigidbody);
    EXPECT_FALSE(body.GetFreezeRotation());
    auto orbit = ScriptRef<OrbitCamera>::FromObject(scene.AddScript(object, OrbitCamera::StaticClass()).GetInstance());
    orbit->Start();
    EXPECT_TRUE(body.GetFreezeRotation());
}

}}  // namespace ::ORVEX_FILE_ID
