// The physics API as game code sees it: the managed Physics queries, the Collision a collision
// message receives, and the rigid body and collider calls on their managed objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Managed/OrvexEngine/Physics.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Physics;
using OrvexEngine::RaycastHit;
using OrvexEngine::Vector3;
using OrvexTest::PhysicsScene;

// Looks the collider up by the base class, so the same helper serves whatever shape the object
// carries. The tests compare the returned wrapper by address, which holds as long as one collider
// keeps one managed object.
ScriptObject* ManagedCollider(GameObject& gameObject) {
    return ObjectToScriptingObject(gameObject.QueryComponentDerived(kClassCollider));
}

TEST(ManagedPhysics, RaycastsReportTheHitWithTheManagedCollider) {
    PhysicsScene scene;
    GameObject& ground = scene.MakeGround();
    RaycastHit hit{};
    // The direction has length 2, yet the distance below must be 5, the way from height 5 down to
    // the ground's top at 0. Distances are therefore in world units and not in multiples of the
    // direction given.
    ASSERT_TRUE(Physics::Raycast(Vector3{1, 5, 0}, Vector3{0, -2, 0}, hit, INFINITY, -1));
    EXPECT_NEAR(hit.m_Point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.m_Normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.m_Distance, 5.0f, 1e-4f);
    EXPECT_EQ(hit.m_Collider.Object(), ManagedCollider(ground));
    // The ground is 5 away, so a limit of 4 falls short, while the limit of 6 in the overload
    // without a hit reaches it.
    EXPECT_FALSE(Physics::Raycast(Vector3{1, 5, 0}, Vector3{0, -1, 0}, hit, 4.0f, -1));
    // The struct still held the ground from the first cast, so a miss has to clear it and not just
    // return false.
    EXPECT_FALSE(hit.m_Collider);
    EXPECT_TRUE(Physics::Raycast(Vector3{1, 5, 0}, Vector3{0, -1, 0}, 6.0f, -1));
    // A direction of no length hits nothing.
    EXPECT_FALSE(Physics::Raycast(Vector3{1, 5, 0}, Vector3{0, 0, 0}, INFINITY, -1));

    const auto all = Physics::RaycastAll(Vector3{1, 5, 0}, Vector3{0, -1, 0}, INFINITY, -1);
    ASSERT_TRUE(all);
    ASSERT_EQ(all->GetLength(), 1);
    EXPECT_EQ((*all.Get())[0].m_Collider.Object(), ManagedCollider(ground));
    // A cast that finds nothing gives an empty array and not null, so scripts can read its length
    // without a check.
    const auto none = Physics::RaycastAll(Vector3{1, 5, 0}, Vector3{0, 0, 0}, INFINITY, -1);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->GetLength(), 0);
}

TEST(ManagedPhysics, OverlapsAndGravityComeFromTheScene) {
    PhysicsScene scene;
    GameObject& ground = scene.MakeGround();
    // The sphere spans heights -0.3 to 0.7 and so cuts the ground's top at 0. At height 3 its
    // lowest point is 2.5, clear of the ground.
    const auto touching = Physics::OverlapSphere(Vector3{0, 0.2f, 0}, 0.5f, -1);
    ASSERT_TRUE(touching);
    ASSERT_EQ(touching->GetLength(), 1);
    EXPECT_EQ(touching->Get(0).Object(), ManagedCollider(ground));
    EXPECT_TRUE(Physics::CheckSphere(Vector3{0, 0.2f, 0}, 0.5f, -1));
    EXPECT_FALSE(Physics::CheckSphere(Vector3{0, 3, 0}, 0.5f, -1));
    const Vector3 gravity = Physics::get_gravity();
    EXPECT_FLOAT_EQ(gravity.y, scene.physics.GetGravity().y);
}

TEST(ManagedPhysics, ACollisionMessageReceivesTheOtherColliderAndTheContacts) {
    PhysicsScene scene;
    GameObject& ground = scene.MakeGround();
    GameObject& box = scene.Make("box", Vector3f(0, 0.6f, 0), "BoxCollider", "Rigidbody", nullptr);
    scene.AddScript(ground, Orvex::Script::ScriptClassOf<PhysicsTestScripts::CollisionScript>::Get());
    scene.AddScript(box, Orvex::Script::ScriptClassOf<PhysicsTestScripts::CollisionScript>::Get());
    // The event list is shared between tests, so it is emptied before the steps that count.
    OrvexTest::PhysicsEvents().clear();
    scene.Step(30);
    std::vector<std::string> events = OrvexTest::PhysicsEvents();
    // The order in which the two sides get their messages is left open; sorting puts the box's
    // event first. A size of two over 30 steps also shows that neither side was told twice.
    std::sort(events.begin(), events.end());
    ASSERT_EQ(events.size(), 2u);
    // Searching backwards from position 0 can match just at the start, which makes this a prefix
    // test.
    EXPECT_EQ(events[0].rfind("box:OnCollisionEnter(ground, ", 0), 0u) << events[0];
    EXPECT_EQ(events[1].rfind("ground:OnCollisionEnter(box, ", 0), 0u) << events[1];
    // Each side sees itself as the contacts' own collider.
    EXPECT_NE(events[0].find(", box)"), std::string::npos) << events[0];
    EXPECT_NE(events[1].find(", ground)"), std::string::npos) << events[1];
    EXPECT_EQ(events[0].find(", 0, "), std::string::npos) << events[0];
    OrvexTest::PhysicsEvents().clear();
}

TEST(ManagedPhysics, ABodyAndAColliderAnswerThroughTheirManagedObjectsUntilDestroyed) {
    PhysicsScene scene;
    GameObject& ground = scene.MakeGround();
    GameObject& box = scene.Make("box", Vector3f(0, 3, 0), "BoxCollider", "Rigidbody", nullptr);
    // This reference outlives the native body destroyed further down, which is what the last part
    // of the test needs.
    ScriptRef<OrvexEngine::Rigidbody> body =
        ScriptRef<OrvexEngine::Rigidbody>::FromObject(ObjectToScriptingObject(box.QueryComponentDerived(kClassRigidbody)));
    ASSERT_TRUE(body);
    body->set_velocity(Vector3{0, 0, 2});
    EXPECT_FLOAT_EQ(body->get_velocity().z, 2.0f);

    // The collider's own ray cast names the very collider that was asked.
    ScriptObject* groundCollider = ManagedCollider(ground);
    OrvexEngine::Ray ray(Vector3{0, 5, 0}, Vector3{0, -1, 0});
    RaycastHit hit{};
    // The call is fetched by its registered name and made through the signature written here, so
    // both must agree with the native side. The managed collider class is not involved.
    auto colliderRaycast = ORVEX_ICALL("OrvexEngine.Collider::INTERNAL_CALL_Internal_Raycast",
                                       bool(ScriptObject*, OrvexEngine::Ray*, RaycastHit*, float));
    ASSERT_TRUE(colliderRaycast(groundCollider, &ray, &hit, 10.0f));
    EXPECT_EQ(hit.m_Collider.Object(), groundCollider);

    // Just the body component goes; the box and the managed object stay, so the next call meets a
    // managed object with nothing native behind it.
    DestroyObjectHighLevel(box.QueryComponentDerived(kClassRigidbody));
    try {
        body->get_velocity();
        // Reached when the getter returns normally; without this line a missing exception would
        // pass unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const ScriptException& e) {
        EXPECT_EQ(ExtractExceptionInfo(e.GetException().Object()).message.rfind("NullReferenceException", 0), 0u);
    }
}

}}  // namespace ::ORVEX_FILE_ID
