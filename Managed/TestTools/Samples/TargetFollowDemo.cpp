/*
 * Sets a pair of constraints in motion on one object: PlaceTarget moves the look-at constraint to
 * random points, and Follow keeps the position constraint a short step ahead in that direction.
 * Start configures both before it launches the two coroutines, which share the constraints and the
 * object's transform. Follow starts slightly later, so that its first reading finds a target
 * already placed.
 */
#include "Managed/TestTools/Samples/TargetFollowDemo.h"

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/SmoothLookAtConstraint.h"
#include "Managed/Plugins/SmoothTransformConstraint.h"
#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// New targets lie at most this far from the object's position at that moment.
constexpr float kPlacementRadius = 100.0f;
// Multiplied by speed it gives the lead in units: 0.1 at the default speed of 1.
constexpr float kStepShare = 0.1f;
constexpr float kRayLength = 2.0f;
// The follow routine starts just after the target is placed.
constexpr float kFollowLag = 0.001f;

}}  // namespace ::ORVEX_FILE_ID

namespace TestTools::Samples {

using Plugins::TargetConstraintBase;
using OrvexEngine::Vector3;

void TargetFollowDemo::ctor() {
    speed = 1.0f;
    targetSpeed = 1.0f;
    startDelay = 3.0f;
}

void TargetFollowDemo::Start() {
    ownTransform = get_transform();
    follower = GetComponent<Plugins::SmoothTransformConstraint>();
    // Both constraints follow their internal target, which the coroutines move through
    // set_position.
    follower->set_noTargetMode(TargetConstraintBase::NoTargetMode::UseInternalTarget);
    // Only the position is driven by this constraint; turning is left to the look-at constraint.
    follower->constrainRotation = false;
    followTarget = GetComponent<Plugins::SmoothLookAtConstraint>();
    followTarget->set_noTargetMode(TargetConstraintBase::NoTargetMode::UseInternalTarget);
    followTarget->upAxis = Vector3{0, 1, 0};
    followTarget->pointAxis = Vector3{0, 0, 1};
    // Copied once, so later changes of targetSpeed have no effect, whereas Follow reads speed
    // every frame.
    followTarget->speed = targetSpeed;
    StartCoroutine("PlaceTarget"_s);
    StartCoroutine("Follow"_s);
}

// A new place after every start delay, for as long as the demo runs.
Enumerator TargetFollowDemo::PlaceTarget() {
    for (;;) {
        auto wait = New<OrvexEngine::WaitForSeconds>(startDelay);
        co_yield wait;
        followTarget->set_position(ownTransform->get_position() + OrvexEngine::Random::get_insideUnitSphere() * ORVEX_FILE_ID::kPlacementRadius);
    }
}

Enumerator TargetFollowDemo::Follow() {
    using namespace ORVEX_FILE_ID;
    // By default 3.001 seconds against 3 for PlaceTarget, and the extra frame after it keeps the
    // order even when both waits end in the same frame.
    auto wait = New<OrvexEngine::WaitForSeconds>(startDelay + kFollowLag);
    co_yield wait;
    co_yield nullptr;
    for (;;) {
        const Vector3 own = ownTransform->get_position();
        const Vector3 offset = followTarget->get_position() - own;
        // Normalized, so the lead is the same for near and far targets; it is measured from the
        // current position and therefore moves along with the object.
        follower->set_position(own + offset.get_normalized() * speed * kStepShare);
        // The grey ray shows the object's up direction, the green one the way to the target.
        OrvexEngine::Debug::DrawRay(own, ownTransform->get_up() * kRayLength, OrvexEngine::Color::get_grey());
        OrvexEngine::Debug::DrawRay(own, offset.get_normalized() * kRayLength, OrvexEngine::Color::get_green());
        co_yield nullptr;
    }
}

}  // namespace TestTools::Samples

// Start launches PlaceTarget and Follow by name, so renaming either means changing its string
// there as well as its entry here.
ORVEX_REGISTER(TestTools::Samples::TargetFollowDemo, TestTools::kTestToolsImage, "", "TargetFollowDemo") {
    c.field(ORVEX_FIELD(Public, follower)).field(ORVEX_FIELD(Public, followTarget)).field(ORVEX_FIELD(Private, ownTransform))
     .field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, targetSpeed)).field(ORVEX_FIELD(Public, startDelay))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, PlaceTarget))
     .method(ORVEX_METHOD(Public, Follow));
}
