/*
 * Keeps a target's side of the tracking: the list of areas that hold it, the events that tell game
 * code it was detected, lost or hit, and the distances used as sort keys. Awake caches the
 * transform that SquaredDistanceTo reads, so a distance can only be measured once Awake has run.
 * Disabling and destroying both end in LeaveAreas, which asks the areas to let the target go.
 */
#include "Managed/Plugins/Targetable.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/HitEffectList.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TargetArea.h"
#include "Managed/Plugins/TargetTracker.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Plugins {

using OrvexEngine::Vector3;
using TargetKit::HitEffectList;
using TargetKit::Target;

void Targetable::ctor() {
    areas = New<System::List<ScriptRef<TargetArea>>>();
    waypoints = New<System::List<Vector3>>();
}

void Targetable::Awake() { cachedTransform = get_transform(); }

void Targetable::OnDisable() { LeaveAreas(); }

void Targetable::OnDestroy() { LeaveAreas(); }

// Outside play mode this does nothing, so the areas keep their entries there.
void Targetable::LeaveAreas() {
    if (!OrvexEngine::Application::get_isPlaying()) return;
    // The walk goes over a copy, so it stays valid even if a Remove changes the areas list
    // underneath it.
    auto holding = New<System::List<ScriptRef<TargetArea>>>(areas);
    for (const ScriptRef<TargetArea>& area : *holding)
        if (OrvexEngine::Object::op_Implicit(area) && area->get_Count() > 0 && OrvexEngine::Object::op_Implicit(area->tracker))
            area->Remove(ScriptRef<Targetable>(this));
}

void Targetable::OnDetected(const ScriptRef<TargetTracker>& tracker) { RaiseEvent(onDetected, tracker); }

void Targetable::OnNotDetected(const ScriptRef<TargetTracker>& tracker) { RaiseEvent(onNotDetected, tracker); }

void Targetable::OnHit(const ScriptRef<HitEffectList>& effects, Target target) { OnHit(effects, target, nullptr); }

// The effects are copied and stamped once, so both events deliver the same stamped list, onHit
// first. The overload without a collider comes through here too, so onHitCollider handlers must
// expect a null collider.
void Targetable::OnHit(const ScriptRef<HitEffectList>& effects, Target target, const ScriptRef<OrvexEngine::Collider>& collider) {
    ScriptRef<HitEffectList> stamped = effects->CopyStamped();
    RaiseEvent(onHit, stamped, target);
    RaiseEvent(onHitCollider, stamped, target, collider);
}

float Targetable::SquaredDistanceTo(Vector3 position) { return Vector3::SqrMagnitude(cachedTransform->get_position() - position); }

// A key for ranking, not a length, since it adds up squares. With the target 2 units from the
// first of four waypoints and segments of 3, 4 and 5 units, it is 4 + 9 + 16 = 29. One or two
// waypoints give just the squared distance to the first, and none gives 0, the lowest key there
// is.
float Targetable::RemainingPathKey() {
    const int32_t count = waypoints->get_Count();
    if (count == 0) return 0.0f;
    float key = SquaredDistanceTo(waypoints->get_Item(0));
    for (int32_t i = 0; i < count - 2; ++i) key += Vector3::SqrMagnitude(waypoints->get_Item(i) - waypoints->get_Item(i + 1));
    return key;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::Targetable, Plugins::kPluginsImage, "", "Targetable") {
    using Plugins::TargetKit::HitEffectList;
    using Plugins::TargetKit::Target;
    c.field(ORVEX_FIELD(Public, areas)).field(ORVEX_FIELD(Public, cachedTransform))
     .event(ORVEX_EVENT_OF(Public, onDetected)).event(ORVEX_EVENT_OF(Public, onNotDetected))
     .event(ORVEX_EVENT_OF(Public, onHit)).event(ORVEX_EVENT_OF(Public, onHitCollider))
     .field(ORVEX_FIELD(Public, waypoints)).field(ORVEX_FIELD(Private, sortWeight))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, OnDestroy))
     .property("sortWeight", ORVEX_METHOD(Public, get_sortWeight), ORVEX_METHOD(Public, set_sortWeight))
     .method(ORVEX_METHOD(Public, OnDetected), {"tracker"}).method(ORVEX_METHOD(Public, OnNotDetected), {"tracker"})
     .method(ORVEX_OVERLOAD(Public, OnHit, void(const ScriptRef<HitEffectList>&, Target)), {"effects", "target"})
     .method(ORVEX_OVERLOAD(Public, OnHit, void(const ScriptRef<HitEffectList>&, Target, const ScriptRef<OrvexEngine::Collider>&)),
             {"effects", "target", "collider"})
     .method(ORVEX_METHOD(Public, SquaredDistanceTo), {"position"}).method(ORVEX_METHOD(Public, RemainingPathKey));
}
