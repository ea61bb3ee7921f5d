/*
 * Runs the blast as a coroutine tied to enabling. Waking stores the configured area size and
 * shrinks the area to zero; enabling starts the loop, which grows the area step by step, hits the
 * targets newly inside it and finally hands the object over for destruction. Event handlers may
 * disable or re-enable the component in the middle of a step, so the loop checks its run number
 * against the shared counter after each event it raises.
 */
#include "Managed/Plugins/ExpandingAreaTracker.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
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

// The loop is started and stopped by name, so both calls share this text, and it must match the
// name under which the method is registered below.
ScriptString* GrowthLoopMethod() { return "GrowthLoop"_s; }

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Object;
using OrvexEngine::Vector3;
using TargetKit::HitEffectList;
using TargetKit::Target;
using TargetKit::TargetList;

void ExpandingAreaTracker::ctor() {
    TargetTracker::ctor();
    hitEffectSettings = New<HitEffectSetting::Settings>();
    duration = 2.0f;
}

void ExpandingAreaTracker::Awake() {
    TargetTracker::Awake();
    // Saved before the area is zeroed, because the loop scales towards this value; in the opposite
    // order the blast would grow to nothing.
    fullSize = areaSize;
    set_areaSize(Vector3::get_zero());
}

void ExpandingAreaTracker::OnEnable() {
    TargetTracker::OnEnable();
    StartCoroutine(ORVEX_FILE_ID::GrowthLoopMethod());
}

// Disabling a behaviour keeps its coroutines: the loop is stopped here so that enabling starts the only one.
void ExpandingAreaTracker::OnDisable() {
    TargetTracker::OnDisable();
    StopCoroutine(ORVEX_FILE_ID::GrowthLoopMethod());
}

// The settings are the only stored form: reading converts from them and the setter converts back.
ScriptRef<HitEffectList> ExpandingAreaTracker::get_hitEffects() { return HitEffectSetting::EffectsOf(hitEffectSettings); }

void ExpandingAreaTracker::set_hitEffects(const ScriptRef<HitEffectList>& effects) {
    hitEffectSettings = HitEffectSetting::SettingsOf(effects);
}

Enumerator ExpandingAreaTracker::GrowthLoop() {
    // A new number makes earlier ones stale. If a handler restarts the loop during run 1, the
    // counter moves on to 2 and run 1 can tell that it has been replaced.
    const int32_t run = ++loopRuns;
    if (debugLevel > 0) OrvexEngine::Debug::Log(ScriptString::FromUtf8(get_name()->ToUtf8() + " expands"));
    ScriptRef<ScriptObject> fixedStep = New<OrvexEngine::WaitForFixedUpdate>();
    // Waiting one fixed step before the start event gives code that has just enabled the object
    // time to attach its handlers.
    co_yield fixedStep;
    RaiseEvent(onDetonatingStart);
    if (LoopRunEnded(*this, run, loopRuns)) co_return;
    ScriptRef<TargetList> hit = New<TargetList>();
    // A run that was cut short leaves the area part grown, so each run starts again from zero. Its
    // hit list is new as well, so targets of an earlier run can be hit again.
    set_areaSize(Vector3::get_zero());
    float elapsed = 0.0f;
    float progress = 0.0f;
    for (;;) {
        // Raised before the duration test, so that the progress of the last step is reported too
        // before the loop ends.
        RaiseEvent(onDetonatingUpdate, progress);
        // A handler that switched the blast off (and maybe on again) stopped this loop: after the
        // stop, the rest of the step would grow the area and hit what it reaches.
        if (LoopRunEnded(*this, run, loopRuns)) co_return;
        // A duration of no number ends at once, as zero does, rather than grow the area by it for ever.
        if (!(elapsed < duration)) break;
        elapsed += OrvexEngine::Time::get_deltaTime();
        // With a duration of 2 and 0.5 elapsed, progress is 0.25 and the area a quarter of
        // fullSize along each axis. The division is reached only with a duration above zero, since
        // the test above ends the loop otherwise.
        progress = elapsed / duration;
        set_areaSize(fullSize * progress);
        // The walk goes over a list of its own, so it does not depend on the tracker's list
        // staying unchanged while targets react to being hit.
        ScriptRef<TargetList> reached = New<TargetList>(get_targets());
        for (const Target& target : *reached) {
            if (hit->Contains(target)) continue;
            // A target that fails the engine's validity test gets no hit but is still added to the
            // list below, so later steps pass over it.
            if (Object::op_Implicit(target.targetable)) target.targetable->OnHit(get_hitEffects(), target, area->get_collider());
            hit->Add(target);
        }
        co_yield fixedStep;
    }
    // An object that is already inactive in the hierarchy is left alone.
    if (get_gameObject()->get_activeInHierarchy()) TargetingInstances::Destroy(get_transform());
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ExpandingAreaTracker, Plugins::kPluginsImage, "", "ExpandingAreaTracker") {
    c.field(ORVEX_FIELD(Public, hitEffectSettings))
     .event(ORVEX_EVENT_OF(Public, onDetonatingStart)).event(ORVEX_EVENT_OF(Public, onDetonatingUpdate))
     .field(ORVEX_FIELD(Public, duration)).field(ORVEX_FIELD(Public, fullSize)).field(ORVEX_FIELD(Private, loopRuns))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Protected, Awake)).method(ORVEX_METHOD(Protected, OnEnable))
     .method(ORVEX_METHOD(Protected, OnDisable))
     .property("hitEffects", ORVEX_METHOD(Public, get_hitEffects), ORVEX_METHOD(Public, set_hitEffects))
     .method(ORVEX_METHOD(Private, GrowthLoop));
}
