/*
 * Drives a pooled enemy through named coroutines that hand over to each other. A spawn clears the
 * last life's state and starts the arrival, while the first trigger of that life starts the weapon
 * loop: curving volley, straight volley, beam sweep, then the curving volley again. Each routine
 * starts the next as its last act, so stopping the running one ends the loop. The routines share
 * the radius, which they change step by step, and the carried beam, which a sweep takes up and
 * DropCarried gives back.
 */
#include "Managed/Game/EnemyBehavior_Gunship.h"

#include <cmath>
#include <string>

#include "Managed/Game/ContactTrigger.h"
#include "Managed/Game/EnemyBeam.h"
#include "Managed/Game/EnemyFSM.h"
#include "Managed/Game/EnemyShield.h"
#include "Managed/Game/EnemyShots.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// Wider than either step below, so a radius moving by 0.3 or 0.6 cannot jump over its target
// without first landing close enough to be snapped to it.
constexpr float kSnapDistance = 0.7f;
constexpr float kDescentSpeed = 0.3f;
constexpr float kClimbSpeed = 0.6f;
constexpr float kArrivalWait = 4.0f;
constexpr float kArrivalArgument = 3.0f;
// The volley shooter's and the alternating shooter's spreads.
constexpr float kCurveSpread = 5.0f;
constexpr float kStraightSpread = 4.0f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

// The handlers are bound by name, so renaming one means changing its string here and in OnDisable
// as well. The shield event belongs to the EnemyShield class rather than to this gunship's own
// shield, and is subscribed to even when the gunship has none.
void EnemyBehavior_Gunship::OnEnable() {
    EnemyBehavior::OnEnable();
    const ScriptRef<EnemyBehavior_Gunship> self(this);
    triggerSource = GetComponent<ContactTrigger>();
    if (IsLive(triggerSource)) triggerSource->add_Triggered(BindDelegate<System::Action<>>(self, "OnTriggered"));
    fsm = GetComponent<EnemyFSM>();
    if (IsLive(fsm)) fsm->SetHandler(BindDelegate<EnemyFSM::StateChangedHandler>(self, "PassThrough"));
    EnemyShield::add_ShieldDestroyed(BindDelegate<System::Action<>>(self, "OnShieldDestroyed"));
}

// Removal is given newly built delegates, so it relies on their matching the added ones by target
// and method. Without it, each return to play would add another subscription.
void EnemyBehavior_Gunship::OnDisable() {
    const ScriptRef<EnemyBehavior_Gunship> self(this);
    if (IsLive(triggerSource)) triggerSource->remove_Triggered(BindDelegate<System::Action<>>(self, "OnTriggered"));
    EnemyShield::remove_ShieldDestroyed(BindDelegate<System::Action<>>(self, "OnShieldDestroyed"));
}

// The pool hands a gunship out again after its death: the new life waits for its own trigger, with
// the pods the last one may have left out put away and the beam it died carrying (disarmed) sent
// back to its pool.
void EnemyBehavior_Gunship::OnSpawned() {
    // Cleared so that OnTriggered can start the weapon loop again in this life.
    triggered = false;
    DropCarried();
    HidePods();
    const float delay = kArrivalArgument;
    StartCoroutine(Name<Names::kGunshipArrivalRoutine>(), Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &delay));
}

void EnemyBehavior_Gunship::HidePods() {
    ShowPod(curvePod, false);
    ShowPod(straightPod, false);
    ShowPod(sweepPod, false);
}

void EnemyBehavior_Gunship::Setup() {
    HidePods();
    const ScriptRef<OrvexEngine::Transform> child = get_transform()->Find(Name<Names::kGunshipShieldChild>());
    // A gunship without the shield child simply has no shield, and the arrival then skips
    // restoring one.
    shield = IsLive(child) ? child->GetComponent<EnemyShield>() : nullptr;
    LogLine("Gunship shield: " + (IsLive(shield) ? ToUtf8(shield->get_name()) : std::string("none")));
    // Its landing clip's signal introduces the kind, as every other enemy's does.
    ListenToModelRelay();
    // Records the starting health as the maximum, so it has to run before any damage is taken.
    maxHealth = health;
}

// Adds no movement of its own: changes of angle and radius come from the routines, one per fixed
// step.
bool EnemyBehavior_Gunship::Tick() {
    Move(0.0f, 0.0f);
    return true;
}

// Stopping the routines also breaks the weapon loop for good, since a routine cut short never
// reaches the line that starts its successor. Were the base call first, the stop would end the
// death routine as well.
void EnemyBehavior_Gunship::Die() {
    // The weapon routines end first: the base death starts the routine that takes the gunship
    // out of play.
    StopAllCoroutines();
    EnemyBehavior::Die();
    if (IsLive(carried) && carried->get_enabled()) carried->Disarm();
}

void EnemyBehavior_Gunship::ShowPod(const ScriptRef<OrvexEngine::GameObject>& pod, bool shown) {
    if (IsLive(pod)) pod->SetActive(shown);
}

void EnemyBehavior_Gunship::OnTriggered() {
    LogLine("Gunship triggered");
    SendFsmEvent(static_cast<int32_t>(EnemyFSM::FSMEvent::AngleReached));
    // Every trigger sends the state event, but only the first of a life goes further: a second
    // weapon loop would run beside the first, firing twice and moving the radius against it.
    if (triggered) return;
    triggered = true;
    StartCoroutine(Name<Names::kGunshipCurveRoutine>());
}

int32_t EnemyBehavior_Gunship::PassThrough(int32_t value) { return value; }

// Does nothing, yet has to exist because OnEnable and OnDisable bind it by name.
void EnemyBehavior_Gunship::OnShieldDestroyed() {}

// Can be called with no beam held, as on a first spawn: it then only resets the state and hides
// the pod. Clearing both the flag and the reference makes the next CarryBeam spawn a new beam.
void EnemyBehavior_Gunship::DropCarried() {
    carrying = false;
    if (IsLive(carried)) ReturnEnemyShot(carried->get_transform());
    carried = nullptr;
    ShowPod(sweepPod, false);
}

// Each routine takes these steps itself, one per fixed step, rather than waiting for a routine of
// its own: a routine resumed after another it waited for never resumes from a timed wait.
bool EnemyBehavior_Gunship::StepRadiusToward(float target, float speed) {
    Move(0.0f, radius < target ? speed : -speed);
    // Falling from 80 to 60 by 0.3, the radius is about 60.8 after 64 steps, still too far, and
    // about 60.5 after 65, where it is set to exactly 60. That assignment is what lets the exact
    // comparison below succeed. A radius already on target is moved off by one step and snapped
    // back, so the call still returns true.
    if (std::fabs(radius - target) < kSnapDistance) {
        radius = target;
        ApplyPlacement();
    }
    return radius == target;
}

// The starting message passes 3.0; the arrival waits its own fixed time.
Enumerator EnemyBehavior_Gunship::ArrivalRoutine(float) {
    LogLine("Gunship arrival");
    if (IsLive(shield)) shield->Restore();
    auto wait = New<OrvexEngine::WaitForSeconds>(kArrivalWait);
    co_yield wait;
    // Sinks only as far as the working radius and starts no weapon; that is left to OnTriggered.
    for (bool there = false; !there;) {
        there = StepRadiusToward(kWorkingRadius, kDescentSpeed);
        auto fixedStep = New<OrvexEngine::WaitForFixedUpdate>();
        co_yield fixedStep;
    }
}

Enumerator EnemyBehavior_Gunship::CurveVolleyRoutine() {
    // After a sweep the radius is already there, so this passes in a single step; it does real
    // work when the trigger comes before the descent is over.
    for (bool there = false; !there;) {
        there = StepRadiusToward(kWorkingRadius, kDescentSpeed);
        auto fixedStep = New<OrvexEngine::WaitForFixedUpdate>();
        co_yield fixedStep;
    }
    ShowPod(curvePod, true);
    auto warmUp = New<OrvexEngine::WaitForSeconds>(0.8f);
    co_yield warmUp;
    // Read after the warm-up, so the shots follow the gunship's roll at the moment of firing. The
    // two spread apart around it: a roll of 90 sends them at 95 and 85.
    const float roll = EnemyRoll(get_transform());
    FireCurvingShot(curvePrefab, curveMuzzleA->get_position(), curveMuzzleA->get_rotation(), false, roll + kCurveSpread);
    FireCurvingShot(curvePrefab, curveMuzzleB->get_position(), curveMuzzleB->get_rotation(), true, roll - kCurveSpread, true);
    auto fired = New<OrvexEngine::WaitForSeconds>(1.0f);
    co_yield fired;
    ShowPod(curvePod, false);
    auto rest = New<OrvexEngine::WaitForSeconds>(2.0f);
    co_yield rest;
    // Started rather than waited for, so this routine ends here and the loop never nests.
    StartCoroutine(Name<Names::kGunshipStraightRoutine>());
}

Enumerator EnemyBehavior_Gunship::StraightVolleyRoutine() {
    for (bool there = false; !there;) {
        there = StepRadiusToward(kWorkingRadius, kDescentSpeed);
        auto fixedStep = New<OrvexEngine::WaitForFixedUpdate>();
        co_yield fixedStep;
    }
    ShowPod(straightPod, true);
    auto warmUp = New<OrvexEngine::WaitForSeconds>(1.0f);
    co_yield warmUp;
    const float roll = EnemyRoll(get_transform());
    // The same spread as the curving volley but narrower: a roll of 90 gives 94 and 86. This pod
    // stays out through the whole rest and is put away just before the sweep.
    FireMirroredShot(straightPrefab, straightMuzzleA->get_position(), straightMuzzleA->get_rotation(), false, roll + kStraightSpread);
    FireMirroredShot(straightPrefab, straightMuzzleB->get_position(), straightMuzzleB->get_rotation(), true, roll - kStraightSpread);
    auto rest = New<OrvexEngine::WaitForSeconds>(2.0f);
    co_yield rest;
    ShowPod(straightPod, false);
    StartCoroutine(Name<Names::kGunshipSweepRoutine>());
}

// Makes sure a beam is launched on the anchor, or on the gunship itself when no anchor is set. If
// the spawn yields nothing, carrying stays false and the next sweep tries again. A beam still
// carried is launched again only if its object has been switched off.
void EnemyBehavior_Gunship::CarryBeam() {
    const ScriptRef<OrvexEngine::Transform> anchor = IsLive(sweepAnchor) ? sweepAnchor : get_transform();
    if (!carrying) {
        carried = SpawnCarriedBeam(sweepPrefab, anchor, get_transform());
        if (!carried) return;
        LaunchCarriedBeam(carried, get_transform(), anchor);
        carrying = true;
    } else if (IsLive(carried) && !carried->get_gameObject()->get_activeSelf()) {
        LaunchCarriedBeam(carried, get_transform(), anchor);
    }
}

Enumerator EnemyBehavior_Gunship::SweepRoutine() {
    ShowPod(sweepPod, true);
    auto warmUp = New<OrvexEngine::WaitForSeconds>(1.0f);
    co_yield warmUp;
    // The climb comes before CarryBeam, so the beam is launched only at the sweep radius.
    for (bool there = false; !there;) {
        there = StepRadiusToward(kSweepRadius, kClimbSpeed);
        auto fixedStep = New<OrvexEngine::WaitForFixedUpdate>();
        co_yield fixedStep;
    }
    CarryBeam();
    auto aim = New<OrvexEngine::WaitForSeconds>(2.0f);
    co_yield aim;
    // Flipped before use, so a flag that starts false makes the first sweep negative and the next
    // positive. Each sweep turns 300 times 0.25, 75 in all, and the following one turns back by as
    // much.
    sweepReversed = !sweepReversed;
    const float direction = sweepReversed ? -1.0f : 1.0f;
    for (int32_t step = 0; step < kSweepSteps; ++step) {
        Move(kSweepStep * direction, 0.0f);
        auto fixedStep = New<OrvexEngine::WaitForFixedUpdate>();
        co_yield fixedStep;
    }
    auto settle = New<OrvexEngine::WaitForSeconds>(0.5f);
    co_yield settle;
    // Gives the beam back and hides the sweep pod before the descent, so the gunship sinks without
    // either.
    DropCarried();
    auto dropped = New<OrvexEngine::WaitForSeconds>(2.5f);
    co_yield dropped;
    for (bool there = false; !there;) {
        there = StepRadiusToward(kWorkingRadius, kDescentSpeed);
        auto fixedStep = New<OrvexEngine::WaitForFixedUpdate>();
        co_yield fixedStep;
    }
    // The loop goes on for the gunship's life: the sweep hands over to the first routine again.
    StartCoroutine(Name<Names::kGunshipCurveRoutine>());
}

}  // namespace Game

// Handlers and routines are reached by name from BindDelegate and StartCoroutine, so they need
// their entries here; HidePods, ShowPod and CarryBeam are called directly and have none.
ORVEX_REGISTER(Game::EnemyBehavior_Gunship, Game::kGameImage, "", "EnemyBehavior_Gunship") {
    c.field(ORVEX_FIELD(Public, triggerSource)).field(ORVEX_FIELD(Public, shield)).field(ORVEX_FIELD(Public, curvePod))
     .field(ORVEX_FIELD(Public, curvePrefab)).field(ORVEX_FIELD(Public, curveMuzzleA)).field(ORVEX_FIELD(Public, curveMuzzleB))
     .field(ORVEX_FIELD(Public, straightPod)).field(ORVEX_FIELD(Public, straightPrefab))
     .field(ORVEX_FIELD(Public, straightMuzzleA)).field(ORVEX_FIELD(Public, straightMuzzleB))
     .field(ORVEX_FIELD(Public, sweepPod)).field(ORVEX_FIELD(Public, sweepPrefab)).field(ORVEX_FIELD(Public, sweepAnchor))
     .field(ORVEX_FIELD(Public, carried)).field(ORVEX_FIELD(Public, carrying)).field(ORVEX_FIELD(Public, sweepReversed))
     .field(ORVEX_FIELD(Public, triggered))
     .method(ORVEX_METHOD(Public, Tick)).method(ORVEX_METHOD(Public, Die)).method(ORVEX_METHOD(Public, Setup))
     .method(ORVEX_METHOD(Public, OnTriggered)).method(ORVEX_METHOD(Public, PassThrough), {"value"})
     .method(ORVEX_METHOD(Public, OnShieldDestroyed)).method(ORVEX_METHOD(Public, DropCarried))
     .method(ORVEX_METHOD(Public, StepRadiusToward), {"target", "speed"})
     .method(ORVEX_METHOD(Public, ArrivalRoutine), {"delay"})
     .method(ORVEX_METHOD(Public, CurveVolleyRoutine)).method(ORVEX_METHOD(Public, StraightVolleyRoutine))
     .method(ORVEX_METHOD(Public, SweepRoutine))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, OnSpawned));
}
