// Steers a launched projectile of the targeting library: the projectile's aimer turns it toward
// its target while a steady thrust pushes it along its facing, and its drag falls from a heavy
// launch value to a floor.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/Plugins/TargetList.h"

namespace OrvexEngine { class Rigidbody; }
namespace Plugins { class DetonatingTracker; class LookAtConstraint; }

namespace Game {

class HomingThrustSteering final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(HomingThrustSteering);
public:
    float thrust;
    float dragDecayRate;
    float minimumDrag;
    float launchDrag;

    void ctor();
    void ApplyLaunchDrag();
    void SteerTowardsTarget();
    void IgnoreProjectileEvent(const ScriptRef<Plugins::TargetKit::TargetList>& hits);

private:
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    ScriptRef<OrvexEngine::Rigidbody> body;
    ScriptRef<Plugins::LookAtConstraint> aimer;
    ScriptRef<Plugins::DetonatingTracker> projectile;

    void Awake();
};

}  // namespace Game
