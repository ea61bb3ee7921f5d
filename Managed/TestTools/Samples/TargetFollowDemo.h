// For the targeting library's demonstration scene: keeps a smooth position constraint of its object
// a short step from it toward a smooth look-at constraint, which it places at a new random point
// nearby each time the start delay has passed.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

namespace OrvexEngine { class Transform; }
namespace Plugins { class SmoothLookAtConstraint; class SmoothTransformConstraint; }

namespace TestTools::Samples {

class TargetFollowDemo final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TargetFollowDemo);
public:
    ScriptRef<Plugins::SmoothTransformConstraint> follower;
    ScriptRef<Plugins::SmoothLookAtConstraint> followTarget;
    ScriptRef<OrvexEngine::Transform> ownTransform;
    float speed;
    float targetSpeed;
    float startDelay;

    void ctor();
    void Start();
    Enumerator PlaceTarget();
    Enumerator Follow();
};

}  // namespace TestTools::Samples
