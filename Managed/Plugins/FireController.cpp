/*
 * Runs a coroutine that takes the tracker's targets each pass, offers them to handlers for a veto,
 * and shoots when the countdown has run out and the emitter is aligned. Fire stamps the targets
 * and delivers the shot directly or through Launch, then publishes the stamped list in
 * fireTargets. Handlers may switch the controller off or restart it, so the loop checks its run
 * number after raising events that it must not continue past.
 */
#include "Managed/Plugins/FireController.h"

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/DetonatingTracker.h"
#include "Managed/Plugins/HitEffectList.h"
#include "Managed/Plugins/LoopRun.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TargetList.h"
#include "Managed/Plugins/TargetTracker.h"
#include "Managed/Plugins/Targetable.h"
#include "Managed/Plugins/TargetingInstances.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// Starting and stopping go by this one name, which must match the registered coroutine method.
ScriptString* FiringLoopMethod() { return "FiringLoop"_s; }
constexpr float kAlignmentRayLength = 3.0f;

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Color;
using OrvexEngine::Debug;
using OrvexEngine::Object;
using OrvexEngine::Vector3;
using TargetKit::HitEffectList;
using TargetKit::Target;
using TargetKit::TargetList;

void FireController::ctor() {
    hitEffectSettings = New<HitEffectSetting::Settings>();
    fireTargets = New<TargetList>();
    startReady = true;
    notifyTargets = NotifyTargets::Direct;
    lockOnAngleTolerance = 5.0f;
    countdown = 99999.0f;
}

void FireController::Awake() {
    // Without an emitter of its own, the controller shoots from its own transform.
    if (!Object::op_Implicit(emitter)) emitter = get_transform();
    tracker = GetComponent<TargetTracker>();
}

void FireController::OnEnable() { StartCoroutine(ORVEX_FILE_ID::FiringLoopMethod()); }

// Disabling a behaviour keeps its coroutines: the loop is stopped here so that enabling starts one.
void FireController::OnDisable() {
    // The loop stops before the event is raised, and the targets are cleared after it, so onStop
    // handlers can still read them.
    StopCoroutine(ORVEX_FILE_ID::FiringLoopMethod());
    Inform("stops");
    RaiseEvent(onStop);
    fireTargets->Clear();
}

ScriptRef<HitEffectList> FireController::get_hitEffects() { return HitEffectSetting::EffectsOf(hitEffectSettings); }

void FireController::set_hitEffects(const ScriptRef<HitEffectList>& effects) { hitEffectSettings = HitEffectSetting::SettingsOf(effects); }

// Handlers get fireTargets itself here, not a copy, so a change they make to the list changes the
// shot. Without the reset, the loop's own next shot stays due when it was.
void FireController::FireImmediately(bool resetIntervalCounter) {
    if (resetIntervalCounter) countdown = interval;
    RaiseEvent(onPreFire, fireTargets);
    Fire();
}

Enumerator FireController::FiringLoop() {
    // Kept in the coroutine while loopRuns belongs to the object. If this is run 1 and a handler's
    // off-and-on starts run 2, the two numbers differ and the old pass can tell it has been
    // replaced.
    const int32_t run = ++loopRuns;
    // Zero lets the first pass that has targets shoot; otherwise a full interval passes first.
    countdown = startReady ? 0.0f : interval;
    fireTargets->Clear();
    Inform("starts");
    RaiseEvent(onStart);
    if (LoopRunEnded(*this, run, loopRuns)) co_return;
    ScriptRef<ScriptObject> nextFrame;
    for (;;) {
        // Read anew each pass, because Fire leaves its own stamped list in the field.
        fireTargets = tracker->get_targets();
        if (fireTargets->get_Count() == 0) {
            RaiseEvent(onIdle);
        } else {
            // Handlers veto the shot by emptying their copy; the shot uses fireTargets.
            ScriptRef<TargetList> vetoable = New<TargetList>(fireTargets);
            RaiseEvent(onPreFire, vetoable);
            // A handler that switched the controller off (and maybe on again) stopped this loop:
            // after the stop, the rest of the pass would shoot and raise its events.
            if (LoopRunEnded(*this, run, loopRuns)) co_return;
            // Written so that an interval of no number waits no more than one of zero.
            if (vetoable->get_Count() > 0 && !(countdown > 0) && IsAligned()) {
                Fire();
                if (LoopRunEnded(*this, run, loopRuns)) co_return;
                // Overshoot is dropped. With an interval of 0.05 and frames of 0.02, the passes
                // after a shot find 0.03, 0.01 and -0.01, so the third one shoots, 0.06 after the
                // last.
                countdown = interval;
            } else if (debugLevel > 0) {
                // A pass that holds its fire draws grey lines to its targets; Fire draws red ones.
                for (const Target& target : *fireTargets)
                    Debug::DrawLine(emitter->get_position(), target.transform->get_position(), Color::get_grey());
            }
            RaiseEvent(onTargetUpdate, fireTargets);
        }
        if (LoopRunEnded(*this, run, loopRuns)) co_return;
        // Runs down without targets too, and while a shot is vetoed or misaligned. It may go well
        // below zero, and the next permitted pass then shoots at once.
        countdown -= OrvexEngine::Time::get_deltaTime();
        RaiseEvent(onUpdate);
        co_yield nextFrame;
    }
}

// Only the first target decides for the whole list, so the list must not be empty when alignment
// is required.
bool FireController::IsAligned() {
    if (!waitForAlignment) return true;
    Vector3 direction = fireTargets->get_Item(0).transform->get_position() - emitter->get_position();
    Vector3 forward = emitter->get_forward();
    // Ignores height. With forward (0, 0, 1) and a target at offset (0, 10, 10) the angle is 45
    // degrees; flattened to (0, 0, 10) it is 0.
    if (flatAngleCompare) direction.y = forward.y = 0.0f;
    if (debugLevel > 0) {
        Debug::DrawRay(emitter->get_position(), Vector3::Normalize(direction) * ORVEX_FILE_ID::kAlignmentRayLength, Color::get_cyan());
        Debug::DrawRay(emitter->get_position(), forward * ORVEX_FILE_ID::kAlignmentRayLength, Color::get_cyan());
    }
    // The comparison is strict: a tolerance of zero lets no shot through.
    return Vector3::Angle(forward, direction) < lockOnAngleTolerance;
}

void FireController::Fire() {
    if (debugLevel > 0) Debug::Log(ScriptString::FromUtf8(get_name()->ToUtf8() + " fires at " + fireTargets->ToString()->ToUtf8()));
    ScriptRef<TargetList> fired = New<TargetList>();
    // The loop walks a copy, so hit handlers that change the target list do not disturb the walk.
    ScriptRef<TargetList> aimed = New<TargetList>(fireTargets);
    // Taken by value: the stamp goes into this copy, and the tracker's record keeps its own.
    for (Target target : *aimed) {
        target.fireController = this;
        fired->Add(target);
        // EventsOnly leaves delivery to the onFire handlers. Direct hits the target here, and its
        // ammunition is launched without target or effects. The two ammunition modes leave the hit
        // to the launched object.
        switch (notifyTargets) {
        case NotifyTargets::EventsOnly: break;
        case NotifyTargets::Direct:
            if (Object::op_Implicit(target.targetable)) target.targetable->OnHit(get_hitEffects(), target);
            Launch(target, false, false);
            break;
        case NotifyTargets::AmmoWithEffects: Launch(target, true, true); break;
        case NotifyTargets::AmmoTargetOnly: Launch(target, true, false); break;
        }
        if (notifyTargets != NotifyTargets::EventsOnly && debugLevel > 0)
            Debug::DrawLine(emitter->get_position(), target.transform->get_position(), Color::get_red());
    }
    // Replaced before onFire, so its handlers, and the onTargetUpdate that follows in the loop,
    // see the records carrying this controller.
    fireTargets = fired;
    RaiseEvent(onFire, fireTargets);
}

// Does nothing without a prefab, which lets Direct work with no ammunition at all.
void FireController::Launch(const Target& target, bool passTarget, bool passEffects) {
    if (!Object::op_Implicit(ammoPrefab)) return;
    ScriptRef<OrvexEngine::Transform> ammo = TargetingInstances::Create(ammoPrefab, emitter->get_position(), emitter->get_rotation());
    if (!passTarget) return;
    ScriptRef<DetonatingTracker> detonator = ammo->GetComponent<DetonatingTracker>();
    // The ammunition already exists at this point and stays, but receives no target. The message
    // is logged whatever the debug level.
    if (!Object::op_Implicit(detonator)) {
        Debug::Log(ScriptString::FromUtf8(get_name()->ToUtf8() + ": the ammunition " + ammo->get_name()->ToUtf8() +
                                          " has no DetonatingTracker; it hits nothing"));
        return;
    }
    detonator->fireController = this;
    detonator->set_target(target);
    // Otherwise the detonator's own effects are left untouched.
    if (passEffects) detonator->set_hitEffects(get_hitEffects());
}

void FireController::Inform(const std::string& text) {
    if (debugLevel > 0) Debug::Log(ScriptString::FromUtf8(get_name()->ToUtf8() + " " + text));
}

}  // namespace Plugins

// The numbers repeat those of the enum in the header, and the two must stay equal.
ORVEX_REGISTER(Plugins::FireController::NotifyTargets, Plugins::kPluginsImage, "", "NotifyTargets") {
    c.nestedIn<Plugins::FireController>().constant("EventsOnly", 0).constant("Direct", 1).constant("AmmoWithEffects", 2)
     .constant("AmmoTargetOnly", 3);
}
ORVEX_REGISTER(Plugins::FireController, Plugins::kPluginsImage, "", "FireController") {
    c.field(ORVEX_FIELD(Public, ammoPrefab)).field(ORVEX_FIELD(Public, hitEffectSettings)).field(ORVEX_FIELD(Public, emitter))
     .field(ORVEX_FIELD(Public, tracker)).field(ORVEX_FIELD(Public, fireTargets))
     .event(ORVEX_EVENT_OF(Public, onStart)).event(ORVEX_EVENT_OF(Public, onUpdate)).event(ORVEX_EVENT_OF(Public, onTargetUpdate))
     .event(ORVEX_EVENT_OF(Public, onIdle)).event(ORVEX_EVENT_OF(Public, onStop)).event(ORVEX_EVENT_OF(Public, onPreFire))
     .event(ORVEX_EVENT_OF(Public, onFire))
     .field(ORVEX_FIELD(Public, interval)).field(ORVEX_FIELD(Public, startReady)).field(ORVEX_FIELD(Public, notifyTargets))
     .field(ORVEX_FIELD(Public, waitForAlignment)).field(ORVEX_FIELD(Public, flatAngleCompare))
     .field(ORVEX_FIELD(Public, lockOnAngleTolerance)).field(ORVEX_FIELD(Public, debugLevel)).field(ORVEX_FIELD(Public, countdown))
     .field(ORVEX_FIELD(Private, loopRuns))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .property("hitEffects", ORVEX_METHOD(Public, get_hitEffects), ORVEX_METHOD(Public, set_hitEffects))
     .method(ORVEX_METHOD(Public, FireImmediately), {"resetIntervalCounter"}).method(ORVEX_METHOD(Public, Fire))
     .method(ORVEX_METHOD(Private, FiringLoop));
}
