// The two 2-D calls of the physics API: ray intersections written into a managed hit array, and
// a 2-D collider's rigid body; and the Collision2D a script's 2-D collision message receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Managed/OrvexEngine/Physics2D.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics2D/CircleCollider2D.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Physics2D/Rigidbody2D.h"
#include "Tests/Runtime/Physics/Collision2DScript.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using HitArray = ScriptRef<ScriptArrayOf<OrvexEngine::RaycastHit2D>>;
using OrvexTest::PhysicsScene;

int RayIntersections(const Vector3f& origin, const Vector3f& direction, const HitArray& results, int32_t mask = -1) {
    OrvexEngine::Ray ray;
    ray.m_Origin = OrvexEngine::Vector3{origin.x, origin.y, origin.z};
    ray.m_Direction = OrvexEngine::Vector3{direction.x, direction.y, direction.z};
    return OrvexEngine::Physics2D::GetRayIntersectionNonAlloc(ray, results, INFINITY, mask);
}

const Vector3f kSlantOrigin(-5, 0, -5);
const Vector3f kSlant(1, 0, 1);

ScriptObject* ManagedCollider(GameObject& gameObject) {
    return ObjectToScriptingObject(gameObject.QueryComponentDerived(kClassCollider2D));
}

// A static disc of radius 1 at the origin and a disc of radius 1 on a 2-D body at x = 3, in the
// plane z = 3: a slanted ray from (-5, 0, -5) along (1, 0, 1) passes through both centres.
class TwoDiscs : public testing::Test {
protected:
    void SetUp() override {
        m_Disc = &m_Scene.Make("disc", Vector3f(0, 0, 0), "CircleCollider2D", nullptr);
        m_Scene.Get<CircleCollider2D>(*m_Disc, kClassCircleCollider2D).SetRadius(1.0f);
        m_Ball = &m_Scene.Make("ball", Vector3f(3, 0, 3), "Rigidbody2D", "CircleCollider2D", nullptr);
        m_Scene.Get<CircleCollider2D>(*m_Ball, kClassCircleCollider2D).SetRadius(1.0f);
    }
    PhysicsScene m_Scene;
    GameObject* m_Disc = nullptr;
    GameObject* m_Ball = nullptr;
};

// A disc has its shape only while it is enabled on an active object.
TEST_F(TwoDiscs, ADisabledOrInactiveDiscIsPassedByAndIsHitAgainOnceItIsBack) {
    HitArray results = ScriptArrayOf<OrvexEngine::RaycastHit2D>::Create(4);
    CircleCollider2D& disc = m_Scene.Get<CircleCollider2D>(*m_Disc, kClassCircleCollider2D);
    disc.SetEnabled(false);
    EXPECT_EQ(RayIntersections(kSlantOrigin, kSlant, results), 1);
    disc.SetEnabled(true);
    EXPECT_EQ(RayIntersections(kSlantOrigin, kSlant, results), 2);
    m_Disc->SetActive(false);
    EXPECT_EQ(RayIntersections(kSlantOrigin, kSlant, results), 1);
    m_Disc->SetActive(true);
    EXPECT_EQ(RayIntersections(kSlantOrigin, kSlant, results), 2);
    EXPECT_EQ((*results.Get())[0].m_Collider.Object(), ManagedCollider(*m_Disc));
}

// Hits come in the order the ray reaches the colliders' planes, at the point where it crosses
// each plane, with the normal of the plane cast and, for an endless ray, the distance along it.
TEST_F(TwoDiscs, ARayThroughTheirPlanesFillsTheArrayNearestFirstUpToItsLength) {
    HitArray results = ScriptArrayOf<OrvexEngine::RaycastHit2D>::Create(4);
    ASSERT_EQ(RayIntersections(kSlantOrigin, kSlant, results), 2);
    const OrvexEngine::RaycastHit2D& first = (*results.Get())[0];
    EXPECT_NEAR(first.m_Point.x, 0.0f, 1e-4f);
    EXPECT_NEAR(first.m_Normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(first.m_Distance, 5.0f * std::sqrt(2.0f), 1e-3f);
    EXPECT_EQ(first.m_Collider.Object(), ManagedCollider(*m_Disc));
    EXPECT_EQ((*results.Get())[1].m_Collider.Object(), ManagedCollider(*m_Ball));
    EXPECT_NEAR((*results.Get())[1].m_Point.x, 3.0f, 1e-4f);
    // A ray in a plane of constant z crosses none.
    EXPECT_EQ(RayIntersections(Vector3f(-5, 0, 0), Vector3f(1, 0, 0), results), 0);

    HitArray one = ScriptArrayOf<OrvexEngine::RaycastHit2D>::Create(1);
    EXPECT_EQ(RayIntersections(kSlantOrigin, kSlant, one), 1);
    EXPECT_EQ((*one.Get())[0].m_Collider.Object(), ManagedCollider(*m_Disc));
    EXPECT_EQ(RayIntersections(kSlantOrigin, kSlant, nullptr), 0);
    EXPECT_EQ(RayIntersections(kSlantOrigin, kSlant, ScriptArrayOf<OrvexEngine::RaycastHit2D>::Create(0)), 0);
    EXPECT_EQ(RayIntersections(kSlantOrigin, kSlant, results, ~1), 0);  // layer 0 masked
    EXPECT_EQ(RayIntersections(Vector3f(-5, 5, -5), kSlant, results), 0);
}

TEST_F(TwoDiscs, ARayAcrossThePlaneMeetsWhatLiesUnderIt) {
    HitArray results = ScriptArrayOf<OrvexEngine::RaycastHit2D>::Create(4);
    ASSERT_EQ(RayIntersections(Vector3f(3.5f, 0, -10), Vector3f(0, 0, 1), results), 1);
    EXPECT_EQ((*results.Get())[0].m_Collider.Object(), ManagedCollider(*m_Ball));
    EXPECT_EQ(RayIntersections(Vector3f(1.5f, 0, -10), Vector3f(0, 0, 1), results), 0);
}

TEST_F(TwoDiscs, AColliderNamesTheRigidBodyItsShapeBelongsTo) {
    auto attached = [](GameObject& gameObject) {
        return ScriptRef<OrvexEngine::Collider2D>::FromObject(ManagedCollider(gameObject))->get_attachedRigidbody();
    };
    EXPECT_FALSE(attached(*m_Disc));
    EXPECT_EQ(attached(*m_Ball).Object(), ObjectToScriptingObject(m_Ball->QueryComponentDerived(kClassRigidbody2D)));

    // Without its body the collider has no shape, hence no rigid body; once destroyed it raises.
    DestroyObjectHighLevel(m_Ball->QueryComponentDerived(kClassRigidbody2D));
    EXPECT_FALSE(attached(*m_Ball));
    ScriptRef<OrvexEngine::Collider2D> disc = ScriptRef<OrvexEngine::Collider2D>::FromObject(ManagedCollider(*m_Disc));
    DestroyObjectHighLevel(m_Disc->QueryComponentDerived(kClassCollider2D));
    try {
        disc->get_attachedRigidbody();
        ADD_FAILURE() << "no exception";
    } catch (const ScriptException& e) {
        EXPECT_EQ(ExtractExceptionInfo(e.GetException().Object()).message.rfind("NullReferenceException", 0), 0u);
    }
}

// Each side sees the other as the collision's collider and body (the static disc has none), the
// normal pointing toward itself, itself as each contact's other collider, and its own velocity
// relative to the other's.
TEST_F(TwoDiscs, AScriptsCollision2DHoldsTheOtherSideAndItsContacts) {
    ScriptClass* script = Orvex::Script::ScriptClassOf<PhysicsTestScripts::Collision2DScript>::Get();
    m_Scene.AddScript(*m_Disc, script);
    m_Scene.AddScript(*m_Ball, script);
    m_Ball->GetTransformPtr()->SetPosition(Vector3f(0, 2.05f, 0));
    Rigidbody2D& body = m_Scene.Get<Rigidbody2D>(*m_Ball, kClassRigidbody2D);
    body.SetGravityScale(0.0f);
    body.AddForce(Vector2f(0, -20), 1);
    std::vector<std::string>& events = OrvexTest::Collision2DEvents();
    events.clear();
    for (int i = 0; i < 20 && events.empty(); ++i) GetPhysics2DManagerPtr()->FixedStep();
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"ball:disc:nobody:1:1:disc/ball:-", "disc:ball:body:1:-1:ball/disc:+"}));
    events.clear();
}

}}  // namespace ::ORVEX_FILE_ID
