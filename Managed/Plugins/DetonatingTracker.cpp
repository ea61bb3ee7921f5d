/*
 * Runs a piece of ammunition from enabling to its single detonation. A coroutine watches for rest
 * and for the end of the lifetime on each fixed step, while trigger contacts arrive separately;
 * all of them end in Detonate, where the detonated flag lets only the first through. Detonate
 * gathers the hits, tells the targets, spawns the effect, raises the event and destroys the
 * object, in that order. Handlers may disable the object midway, so the loop checks its run number
 * after each event it raises.
 */
#include "Managed/Plugins/DetonatingTracker.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/ExpandingAreaTracker.h"
#include "Managed/Plugins/FireController.h"
#include "Managed/Plugins/HitEffectList.h"
#include "Managed/Plugins/LoopRun.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TargetArea.h"
#include "Managed/Plugins/TargetList.h"
#include "Managed/Plugins/Targetable.h"
#include "Managed/Plugins/TargetingInstances.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// Starting and stopping share this one string, which has to match the coroutine method's name.
ScriptString* ListenLoopMethod() { return "ListenLoop"_s; }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Debug;
using OrvexEngine::Object;
using TargetKit::HitEffectList;
using TargetKit::Target;
using TargetKit::TargetList;

void DetonatingTracker::ctor() {
    // The base goes first, so that the values below win over any it sets.
    TargetTracker::ctor();
    hitEffectSettings = New<HitEffectSetting::Settings>();
    areaHit = true;
    detonateWhenAtRest = true;
    triggerMode = kAnyOnTargetLayers;
    notifyTargets = kDirect;
}

void DetonatingTracker::Awake() {
    TargetTracker::Awake();
    // This can be empty on an object without a rigidbody, which is why the loop tests it before
    // asking whether it sleeps.
    body = get_rigidbody();
}

void DetonatingTracker::OnEnable() {
    TargetTracker::OnEnable();
    StartCoroutine(ORVEX_FILE_ID::ListenLoopMethod());
}

// Disabling a behaviour keeps its coroutines: the loop is stopped here so that enabling starts the only one.
void DetonatingTracker::OnDisable() {
    TargetTracker::OnDisable();
    StopCoroutine(ORVEX_FILE_ID::ListenLoopMethod());
}

ScriptRef<HitEffectList> DetonatingTracker::get_hitEffects() { return HitEffectSetting::EffectsOf(hitEffectSettings); }

void DetonatingTracker::set_hitEffects(const ScriptRef<HitEffectList>& effects) { hitEffectSettings = HitEffectSetting::SettingsOf(effects); }

Enumerator DetonatingTracker::ListenLoop() {
    // The number is kept locally: once a restart has raised loopRuns past it, this loop can tell
    // that it has been replaced.
    const int32_t run = ++loopRuns;
    if (debugLevel > 0) Debug::Log(ScriptString::FromUtf8(get_name()->ToUtf8() + " listens"));
    // Each start restores the full lifetime, so enabling again does not continue the old count.
    lifetimeLeft = lifetime;
    // One wait object serves all the yields. The first wait comes before onListenStart, so a
    // handler added right after enabling still receives it.
    ScriptRef<ScriptObject> fixedStep = New<OrvexEngine::WaitForFixedUpdate>();
    co_yield fixedStep;
    RaiseEvent(onListenStart);
    if (LoopRunEnded(*this, run, loopRuns)) co_return;
    while (!detonated) {
        RaiseEvent(onListenUpdate);
        // A handler that switched the ammunition off (and maybe on again) stopped this loop: after
        // the stop, the rest of the step would detonate it or count down the new loop's lifetime.
        if (LoopRunEnded(*this, run, loopRuns)) co_return;
        // The lifetime test below may call Detonate again in the same step; the detonated flag
        // turns that second call into nothing.
        if (detonateWhenAtRest && Object::op_Implicit(body) && body->IsSleeping()) Detonate();
        if (lifetime > 0) {
            // The test comes before the subtraction: a lifetime of 0.05 with steps of 0.02 goes to
            // 0.03, 0.01 and -0.01, and the fourth pass detonates.
            if (lifetimeLeft > 0) {
                lifetimeLeft -= OrvexEngine::Time::get_deltaTime();
            } else {
                Detonate();
                co_return;
            }
        }
        co_yield fixedStep;
    }
}

void DetonatingTracker::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) {
    if (detonated) return;
    ScriptRef<OrvexEngine::GameObject> otherObject = other->get_gameObject();
    if (triggerMode == kTargetOnly) {
        if (target.get_isValid() && Object::op_Equality(otherObject, target.gameObject)) Detonate();
    } else if (triggerMode == kAnyOnTargetLayers) {
        // Layer 9 gives the bit 1 << 9 = 512, which must be set in the mask; the & 31 keeps the
        // shift within 32 bits.
        if (((1u << (otherObject->get_layer() & 31)) & uint32_t(targetLayers.m_Mask)) == 0) return;
        // Without an area hit, the object touched becomes the target, so that Detonate has
        // something to hit. A contact without a Targetable still detonates, with the target left
        // as it was.
        if (!areaHit && Object::op_Implicit(other->GetComponent<Targetable>())) target = Target(other->get_transform(), this);
        Detonate();
    }
}

void DetonatingTracker::Detonate() {
    // The flag is set before any target or handler is called, so a nested call from one of them
    // returns here. An inactive object does not detonate and keeps its flag clear.
    if (detonated || !get_gameObject()->get_activeInHierarchy()) return;
    detonated = true;
    ScriptRef<TargetList> hits;
    if (areaHit) {
        // Switched on first, so that the area is enabled by the time get_targets is read.
        area->set_enabled(true);
        hits = New<TargetList>(get_targets());
    } else {
        hits = New<TargetList>();
        if (!Target::Same(target, Target::get_Null())) hits->Add(target);
    }
    if (debugLevel > 0) Debug::Log(ScriptString::FromUtf8(get_name()->ToUtf8() + " detonates on " + hits->ToString()->ToUtf8()));
    ScriptRef<TargetList> detonatedOn = New<TargetList>();
    // hit is a copy: the detonator is set on it, and that copy goes to OnHit and into detonatedOn,
    // while the entries of hits stay unchanged.
    for (Target hit : *hits) {
        if (Target::Same(hit, Target::get_Null())) continue;
        hit.detonator = this;
        detonatedOn->Add(hit);
        if (notifyTargets == kDirect && Object::op_Implicit(hit.targetable)) hit.targetable->OnHit(get_hitEffects(), hit, get_collider());
        if (debugLevel > 0)
            Debug::DrawLine(get_transform()->get_position(), hit.transform->get_position(), OrvexEngine::Color::get_red());
    }
    if (notifyTargets == kDirect) {
        SpawnDetonation();
    } else if (notifyTargets == kPassToEffect) {
        // In this mode OnHit is not called above; an effect with an ExpandingAreaTracker receives
        // the hit effects and the area's shape and size instead. With kEventsOnly no effect is
        // spawned at all.
        ScriptRef<OrvexEngine::Transform> effect = SpawnDetonation();
        ScriptRef<ExpandingAreaTracker> expanding = effect ? effect->GetComponent<ExpandingAreaTracker>() : nullptr;
        if (Object::op_Implicit(expanding)) {
            expanding->set_hitEffects(get_hitEffects());
            expanding->set_areaShape(areaShape);
            expanding->set_areaSize(areaSize);
        }
    }
    // Handlers run while target is still set and the object has not yet been destroyed, so both
    // can be read from them; the clean-up follows.
    RaiseEvent(onDetonate, detonatedOn);
    target = Target::get_Null();
    TargetingInstances::Destroy(get_transform());
}

ScriptRef<OrvexEngine::Transform> DetonatingTracker::SpawnDetonation() {
    if (!Object::op_Implicit(detonationPrefab)) return nullptr;
    // The effect takes its place and rotation from this object, so it has to be spawned before
    // Detonate destroys it.
    return TargetingInstances::Create(detonationPrefab, get_transform()->get_position(), get_transform()->get_rotation());
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::DetonatingTracker, Plugins::kPluginsImage, "", "DetonatingTracker") {
    c.field(ORVEX_FIELD(Public, hitEffectSettings)).field(ORVEX_FIELD(Public, detonationPrefab))
     .field(ORVEX_FIELD(Public, fireController)).field(ORVEX_FIELD(Public, body))
     .event(ORVEX_EVENT_OF(Public, onListenStart)).event(ORVEX_EVENT_OF(Public, onListenUpdate))
     .event(ORVEX_EVENT_OF(Public, onDetonate))
     .field(ORVEX_FIELD(Private, target))
     .field(ORVEX_FIELD(Public, areaHit)).field(ORVEX_FIELD(Public, detonateWhenAtRest)).field(ORVEX_FIELD(Public, triggerMode))
     .field(ORVEX_FIELD(Public, lifetime)).field(ORVEX_FIELD(Public, notifyTargets)).field(ORVEX_FIELD(Public, lifetimeLeft))
     .field(ORVEX_FIELD(Private, detonated)).field(ORVEX_FIELD(Private, loopRuns))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Protected, Awake)).method(ORVEX_METHOD(Protected, OnEnable))
     .method(ORVEX_METHOD(Protected, OnDisable)).method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"})
     .property("target", ORVEX_METHOD(Public, get_target), ORVEX_METHOD(Public, set_target))
     .property("hitEffects", ORVEX_METHOD(Public, get_hitEffects), ORVEX_METHOD(Public, set_hitEffects))
     .method(ORVEX_METHOD(Public, Detonate)).method(ORVEX_METHOD(Private, ListenLoop));
}
