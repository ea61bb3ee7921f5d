// The spin, jitter and impulse kinds on an object with a rigid body: each step leaves the transform's
// pose and hands the move or turn to the body, which carries it out in the physics step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Managed/Tween/TweenKindRuns.h"
#include "Tests/Managed/Tween/TweenTestSupport.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TweenTests;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

// Checks that tweens on an object with a rigid body move it through the body and not by writing to
// the transform. SteppedHalfway launches a tween, begins it and calls one fixed step by hand at
// half progress, which leaves the target pose in stepEnd. Each test then finds the transform
// unchanged, runs a physics step and finds the transform at stepEnd. Calling the steps by hand
// fixes the progress exactly, and keeps the tween's part apart from the physics part.
class TransformKindsOnBodies : public testing::Test {
protected:
    // Runs before the scene member is destroyed, so the tweens stop while their bodies still
    // exist.
    void TearDown() override { TweenKit::StopAll(); }
    // A body that only its moves carry.
    GameObject& Body() {
        // The component names are a variable argument list that ends at the null pointer.
        GameObject& body = m_Scene.Make("body", Vector3f(0, 0, 0), "BoxCollider", "Rigidbody", nullptr);
        Rigidbody& rigidbody = m_Scene.Get<Rigidbody>(body, kClassRigidbody);
        rigidbody.SetUseGravity(false);
        // A kinematic body ignores forces and contacts but still follows the moves requested of
        // it, so any change of pose comes from the tween.
        rigidbody.SetIsKinematic(true);
        return body;
    }
    // Launches through the builder, begins the tween and runs one fixed step halfway through.
    ScriptRef<TweenKit> SteppedHalfway(GameObject& body, const std::function<void(const ScriptRef<OrvexEngine::GameObject>&)>& launch) {
        OrvexEngine::Random::set_seed(7);   // a jitter's offset is drawn, and must not be zero by chance
        launch(Handle(body));
        // The body is new and has been launched on once, so its tween is at index 0.
        const ScriptRef<TweenKit> tween = TweensOn(body)->Get(0);
        // This flag has to be set by the time of the launch. Without it the step would not go
        // through the body and the checks on the pose would mean little.
        EXPECT_TRUE(tween->drivesRigidbody);
        tween->BeginTween();
        // Set after BeginTween and just before the step, so that the step works at exactly one
        // half.
        tween->progress = 0.5f;
        tween->FixedUpdate();
        return tween;
    }
    ScriptRef<Transform> TransformOf(GameObject& object) { return Handle(object)->get_transform(); }
    OrvexTest::PhysicsScene m_Scene;
};

TEST_F(TransformKindsOnBodies, ASpinHandsItsTurnToTheBody) {
    GameObject& body = Body();
    const ScriptRef<TweenKit> tween = SteppedHalfway(body, [](const ScriptRef<OrvexEngine::GameObject>& target) {
        // The linear curve makes half of the 90 degrees exactly 45.
        TweenKit::SpinToward(target, MakeTable({{"orientation", Box(Vector3(0, 90, 0))}, {"curve", Text("linear")}, {"duration", Box<float>(1)}}));
    });
    // The tween has stepped, but until the physics step the transform still has its old rotation.
    ExpectNear(TransformOf(body)->get_eulerAngles(), Vector3(0, 0, 0), 1e-3f);
    ExpectNear(tween->stepEnd, Vector3(0, 45, 0), 1e-3f);
    m_Scene.Step();
    ExpectNear(TransformOf(body)->get_eulerAngles(), Vector3(0, 45, 0), 1e-3f);
}

TEST_F(TransformKindsOnBodies, AnImpulseAndAJitterHandTheirMoveToTheBody) {
    const std::function<void(const ScriptRef<OrvexEngine::GameObject>&)> launches[] = {
        [](const ScriptRef<OrvexEngine::GameObject>& target) { TweenKit::ImpulsePlace(target, Vector3(2, 0, 0), 1); },
        [](const ScriptRef<OrvexEngine::GameObject>& target) { TweenKit::JitterPlace(target, Vector3(0, 2, 0), 1); },
    };
    for (const auto& launch : launches) {
        GameObject& body = Body();
        const ScriptRef<TweenKit> tween = SteppedHalfway(body, launch);
        ExpectNear(TransformOf(body)->get_position(), Vector3(0, 0, 0));
        // Without a real offset the comparison after the physics step would also hold for a body
        // that never moved.
        EXPECT_GT(Vector3::Magnitude(tween->stepEnd), 1e-3f);
        m_Scene.Step();
        ExpectNear(TransformOf(body)->get_position(), tween->stepEnd);
        // Ends this launch before the next round puts another body into the same scene.
        TweenKit::StopAll();
    }
}

TEST_F(TransformKindsOnBodies, AnImpulseTurnAndAJitterTurnHandTheirTurnToTheBody) {
    const std::function<void(const ScriptRef<OrvexEngine::GameObject>&)> launches[] = {
        [](const ScriptRef<OrvexEngine::GameObject>& target) { TweenKit::ImpulseOrientation(target, Vector3(0, 40, 0), 1); },
        [](const ScriptRef<OrvexEngine::GameObject>& target) { TweenKit::JitterOrientation(target, Vector3(0, 40, 0), 1); },
    };
    for (const auto& launch : launches) {
        GameObject& body = Body();
        const ScriptRef<TweenKit> tween = SteppedHalfway(body, launch);
        ExpectNear(TransformOf(body)->get_eulerAngles(), Vector3(0, 0, 0), 1e-3f);
        // Euler angles are read as 0 to 360, so a small turn backwards looks large: 350 becomes
        // -10 here. Without this, a turn of almost nothing, read as 359.999, would pass the check
        // below.
        const float turned = tween->stepEnd.y > 180 ? tween->stepEnd.y - 360 : tween->stepEnd.y;
        EXPECT_GT(std::abs(turned), 1e-2f);
        m_Scene.Step();
        ExpectNear(TransformOf(body)->get_eulerAngles(), tween->stepEnd, 1e-2f);
        TweenKit::StopAll();
    }
}

}}  // namespace ::ORVEX_FILE_ID
