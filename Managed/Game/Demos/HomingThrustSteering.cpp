/*
 * Flies a rigid body projectile from the events of the tracker on the same object. Awake caches
 * the components and binds the handlers; from then on the tracker sets the pace, with listen start
 * setting the launch drag and each listen update aiming, easing the drag and pushing the body
 * forward.
 */
#include "Managed/Game/Demos/HomingThrustSteering.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/DetonatingTracker.h"
#include "Managed/Plugins/LookAtConstraint.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using Plugins::DetonatingTracker;

void HomingThrustSteering::ctor() {
    thrust = 500.0f;
    dragDecayRate = 75.0f;
    minimumDrag = 10.0f;
    launchDrag = 40.0f;
}

void HomingThrustSteering::Awake() {
    cachedTransform = get_transform();
    body = get_rigidbody();
    aimer = GetComponent<Plugins::LookAtConstraint>();
    projectile = GetComponent<DetonatingTracker>();
    // The handlers are named by strings, so renaming a method means changing its string here too.
    projectile->add_onListenStart(BindDelegate<System::Action<>>(this, "ApplyLaunchDrag"));
    projectile->add_onListenUpdate(BindDelegate<System::Action<>>(this, "SteerTowardsTarget"));
    projectile->add_onDetonate(BindDelegate<DetonatingTracker::TargetsHandler>(this, "IgnoreProjectileEvent"));
}

void HomingThrustSteering::ApplyLaunchDrag() { body->set_drag(launchDrag); }

void HomingThrustSteering::SteerTowardsTarget() {
    const Plugins::TargetKit::Target target = projectile->get_target();
    // Without a target the projectile hits whatever its area holds when it goes off.
    const bool hasTarget = target.get_isValid();
    // Passing null makes the aimer let go of a target that is no longer valid.
    aimer->set_target(hasTarget ? target.transform : nullptr);
    projectile->areaHit = !hasTarget;
    // With the constructor's values a call takes off 75 * 0.01 = 0.75, so going from 40 to 10
    // needs about 40 calls. The step is per call, not scaled by elapsed time, and the last one can
    // end slightly below minimumDrag.
    if (body->get_drag() > minimumDrag) body->set_drag(body->get_drag() - dragDecayRate * 0.01f);
    // The push follows the way the object faces, not the target's position, so its direction
    // changes only as the object turns.
    body->AddForce(cachedTransform->get_forward() * thrust);
}

void HomingThrustSteering::IgnoreProjectileEvent(const ScriptRef<Plugins::TargetKit::TargetList>&) {}

}  // namespace Game

ORVEX_REGISTER(Game::HomingThrustSteering, Game::kGameImage, "", "HomingThrustSteering") {
    c.field(ORVEX_FIELD(Private, cachedTransform)).field(ORVEX_FIELD(Private, body)).field(ORVEX_FIELD(Private, aimer))
     .field(ORVEX_FIELD(Private, projectile)).field(ORVEX_FIELD(Public, thrust)).field(ORVEX_FIELD(Public, dragDecayRate))
     .field(ORVEX_FIELD(Public, minimumDrag)).field(ORVEX_FIELD(Public, launchDrag))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Public, ApplyLaunchDrag))
     .method(ORVEX_METHOD(Public, SteerTowardsTarget)).method(ORVEX_METHOD(Public, IgnoreProjectileEvent), {"hits"});
}
