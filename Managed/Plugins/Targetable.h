// Makes an object a possible target: trackers only take objects that carry one. It knows the
// areas holding it, tells game code when it is detected, lost or hit, and gives the sort keys.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Plugins/Target.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class Collider; }

namespace Plugins {

class TargetArea;
namespace TargetKit { class HitEffectList; }

class Targetable final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Targetable);
public:
    using TrackerHandler = System::Action<ScriptRef<TargetTracker>>;
    using HitHandler = System::Action<ScriptRef<TargetKit::HitEffectList>, TargetKit::Target>;
    using HitColliderHandler = System::Action<ScriptRef<TargetKit::HitEffectList>, TargetKit::Target, ScriptRef<OrvexEngine::Collider>>;

    ScriptRef<System::List<ScriptRef<TargetArea>>> areas;
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    ORVEX_EVENT(onDetected, TrackerHandler);
    ORVEX_EVENT(onNotDetected, TrackerHandler);
    ORVEX_EVENT(onHit, HitHandler);
    ORVEX_EVENT(onHitCollider, HitColliderHandler);
    ScriptRef<System::List<OrvexEngine::Vector3>> waypoints;

    void ctor();
    void Awake();
    void OnDisable();
    void OnDestroy();

    float get_sortWeight() { return sortWeight; }
    void set_sortWeight(float value) { sortWeight = value; }

    void OnDetected(const ScriptRef<TargetTracker>& tracker);
    void OnNotDetected(const ScriptRef<TargetTracker>& tracker);
    // The handlers get copies of the effects stamped with the time of delivery.
    void OnHit(const ScriptRef<TargetKit::HitEffectList>& effects, TargetKit::Target target);
    void OnHit(const ScriptRef<TargetKit::HitEffectList>& effects, TargetKit::Target target,
               const ScriptRef<OrvexEngine::Collider>& collider);
    float SquaredDistanceTo(OrvexEngine::Vector3 position);
    // The squared distance to the first waypoint plus the squared lengths of the segments after
    // it, the last one left out.
    float RemainingPathKey();

private:
    // Despawned or destroyed targets get no trigger exit: they leave their areas themselves.
    void LeaveAreas();

    float sortWeight;
};

}  // namespace Plugins
