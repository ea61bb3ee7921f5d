/*
 * Carries one pooled enemy from spawn to recycling. Spawn resets the instance and turns the tick
 * handler on, and Tick then steps the enemy until something ends its life. A lethal hit goes
 * through Die, which sets dead and leaves DeathRoutine to call Remove, while a finished path calls
 * Remove directly. Remove sets dying, and the next Tick turns that into Recycle. Being frozen cuts
 * across this: it halts the steps and makes a death wait until Shatter lifts it.
 */
#include "Managed/Game/EnemyBehavior.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/EnemyFSM.h"
#include "Managed/Game/EnemyProjectileEntry.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ModelEventRelay.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/StepDriver.h"
#include "Managed/Game/TweenTable.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;

// The death shudder: 0.4 on each axis for 0.3 s, in world space.
constexpr float kShudderAmount = 0.4f;
constexpr float kShudderTime = 0.3f;
// Outlasts the 0.3 s shudder by 0.05 s, so the shake has run its course before DeathRoutine
// removes the enemy.
constexpr float kDeathWait = 0.35f;
constexpr int32_t kDeathClipLayer = 21;
constexpr int32_t kOverlayLayer = 1;

constexpr int32_t kHitSound = 6;
// Sent together with the number of enemyType, as is the death sound below, so renumbering
// EnemyType changes what these calls ask for.
constexpr int32_t kIndexedHitSound = 11;
constexpr int32_t kIndexedDeathSound = 12;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void EnemyBehavior::ctor() {
    extraList = New<System::List<ScriptRef<ScriptObject>>>();
    recentHits = New<RecentHits>();
    introPending = true;
    minorWaveIndex = -1;
    spawnerIndex = -1;
    speedFactor = 1.0f;
    // Setup copies whatever health holds at that time into maxHealth, so this 1 becomes the full
    // health unless another value is set in between.
    health = 1.0f;
    baseReward = 100;
    coinDrops = 1;
    moduleRadius = 1.0f;
    spawnerName = Str(""_s);
    OrbitMover::ctor();
}

// Folds a missing or destroyed model and a missing or destroyed animation into one null, so
// callers need a single pointer test. A bare null test on the component would let a destroyed one
// through.
ScriptRef<OrvexEngine::Animation> EnemyBehavior::ModelAnimation() {
    if (!IsLive(model)) return nullptr;
    ScriptRef<OrvexEngine::Animation> animation = model->get_animation();
    return IsLive(animation) ? animation : nullptr;
}

void EnemyBehavior::Awake() { Setup(); }

void EnemyBehavior::OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other) { OnHitBy(other); }
void EnemyBehavior::OnTriggerStay(const ScriptRef<OrvexEngine::Collider>& other) { OnHitBy(other); }

// Has to run before the first Spawn and while health is still whole, because Spawn refills from
// the maxHealth recorded at the end. Run on an enemy hurt from 5 down to 2, it would make 2 the
// full health of later lives.
void EnemyBehavior::Setup() {
    if (ScriptRef<OrvexEngine::Animation> animation = ModelAnimation()) {
        deathState = animation->get_Item(Name<Names::kEnemyDeathClip>());
        if (deathState) deathState->set_layer(kDeathClipLayer);
        else LogWarningLine("Enemy has no death clip: " + ToUtf8(get_gameObject()->get_name()));
    }
    ApplyTag();
    ListenToModelRelay();
    maxHealth = health;
}

// Call it once per instance: each call subscribes again and nothing here unsubscribes. The
// handlers are named by string, so renaming either method means changing its string as well.
void EnemyBehavior::ListenToModelRelay() {
    modelRelay = GetComponentInChildren<ModelEventRelay>();
    if (IsLive(modelRelay)) {
        ScriptRef<EnemyBehavior> self(this);
        modelRelay->add_FirstSignal(BindDelegate<System::Action<>>(self, "OnRelayFirstSignal"));
        modelRelay->add_SecondSignal(BindDelegate<System::Action<>>(self, "OnRelaySecondSignal"));
    }
}

void EnemyBehavior::ApplyTag() { get_gameObject()->set_tag(Name<Names::kEnemyTag>()); }

// Begins a life on a new or reused instance. It puts back what the last life used up (health,
// reward, hit table, tick handler), so a field that changes during play and must not leak into the
// next life needs its reset here or in Recycle.
void EnemyBehavior::Spawn(int32_t pathStart, const ScriptRef<StepDriver>& driverToFollow, float angle, float startRadius,
                          int32_t minorWave, int32_t spawnerSlot, const ScriptRef<ScriptString>& spawner, bool pendingIntro) {
    startStep = pathStart;
    health = maxHealth;
    speedFactor = 1.0f;
    get_transform()->set_position(Vector3(0, 0, 0));
    spawnAngle = angle;
    minorWaveIndex = minorWave;
    spawnerIndex = spawnerSlot;
    spawnerName = spawner;
    // ScaleReward changes only reward, so copying from baseReward gives each life an unscaled
    // prize. With a baseReward of 0 or less, awardOnRemove is not set, and since Recycle cleared
    // it, PayDeath then announces no kill.
    if (baseReward > 0) {
        reward = baseReward;
        awardOnRemove = true;
    }
    spawnTime = OrvexEngine::Time::get_time();
    if (IsLive(model)) model->get_transform()->set_rotation(Quaternion::get_identity());
    if (ScriptRef<OrvexEngine::Animation> animation = ModelAnimation()) {
        overlayState = animation->get_Item(Name<Names::kEnemyOverlayClip>());
        if (overlayState) {
            overlayState->set_layer(kOverlayLayer);
            overlayState->set_blendMode(OrvexEngine::AnimationBlendMode::Blend);
        }
    }
    // Without a driver the enemy is only placed at its angle and radius. DriverTick copes with the
    // null driver later.
    if (driverToFollow) Launch(driverToFollow, angle, startRadius);
    else PlaceAt(angle, startRadius);
    dying = false;
    // An escape is never recycled, which is what clears it: the new life starts with none, or its
    // death would pass for one.
    escaped = false;
    // Die, Remove, Recycle and Freeze all drop the handler, so without this line a reused enemy
    // would never take a step.
    SetDriverTicking(true);
    // Recycle leaves the table null and OnHitBy uses it without a null test, so a life must not
    // start without a new one.
    recentHits = New<RecentHits>();
    introPending = pendingIntro;
}

// Returns false once the enemy is out of its life. While dead it just waits for DeathRoutine; once
// Remove has set dying, the next call recycles it, so the Removed listeners have finished before
// the instance is given back.
bool EnemyBehavior::Tick() {
    if (dying || dead) {
        if (dying) Recycle();
        return false;
    }
    // A frozen enemy still counts as running, but neither steps nor forgets old hits until it is
    // released.
    if (frozen) return true;
    // The local reference keeps the delegate alive through its own call, even if the step ends the
    // life and clears tickHandler.
    if (ScriptRef<System::Func<bool>> step = tickHandler) step->Invoke();
    PurgeExpiredHits();
    return true;
}

void EnemyBehavior::ApplyPlacement() { OrbitMover::ApplyPlacement(); }

// Turning it off stops only the path step; Tick itself goes on and still handles removal. The
// method is bound by its name as text, so the string must follow any rename of DriverTick.
void EnemyBehavior::SetDriverTicking(bool on) {
    tickHandler = on ? BindDelegate<System::Func<bool>>(this, "DriverTick") : nullptr;
}

// An enemy spawned without a path (a boss held by its wave) has no step to take.
bool EnemyBehavior::DriverTick() {
    if (driver) PathMover::Tick();
    return true;
}

void EnemyBehavior::PurgeExpiredHits() {
    if (!recentHits || recentHits->get_Count() == 0) return;
    const float now = OrvexEngine::Time::get_time();
    // Expired keys are gathered first and removed after the loop, because removing entries from a
    // dictionary while walking it breaks the walk. The list is made only when something has
    // expired, which spares an allocation on most calls.
    ScriptRef<System::List<int32_t>> expired;
    for (const auto& hit : *recentHits) {
        // An entry without a value counts as expired, so it cannot block its shot id for good.
        if (hit.Value && !hit.Value->IsExpired(now)) continue;
        if (!expired) expired = New<System::List<int32_t>>();
        expired->Add(hit.Key);
    }
    if (!expired) return;
    for (int32_t i = 0; i < expired->get_Count(); ++i) recentHits->Remove(expired->get_Item(i));
}

void EnemyBehavior::OnHitBy(const ScriptRef<OrvexEngine::Collider>& other) {
    // Written as a negation so that a health of NaN is turned away along with zero and below. It
    // also shields a recycled enemy, whose health is 0 and whose hit table is null.
    if (!(health > 0.0f) || !IsLive(other)) return;
    ScriptRef<OrvexEngine::GameObject> struck = other->get_gameObject();
    if (!struck->CompareTag(Name<Names::kProjectileTag>())) return;
    const Str ownName = get_gameObject()->get_name();
    SoundManager::PlaySound(kHitSound, Str(""_s));
    SoundManager::PlayIndexedSound(kIndexedHitSound, static_cast<int32_t>(enemyType), ownName);
    ScriptRef<AddoProjectile> projectile = struck->GetComponent<AddoProjectile>();
    // A shot id still in the table does no damage. The test also keeps Add below from meeting a
    // duplicate key.
    if (!IsLive(projectile) || recentHits->ContainsKey(projectile->ShotId)) return;
    // Recorded before the damage and the shot's answer, since either may end this life, and the
    // table is not touched after them.
    recentHits->Add(projectile->ShotId, New<EnemyProjectileEntry>(OrvexEngine::Time::get_time(), projectile));
    ScriptRef<EnemyBehavior> self(this);
    // With 3 health, a damage of 1 leaves 2 and raises EnemyHurt, while a damage of 3 leaves 0 and
    // goes on to Die.
    health -= projectile->GetDamage(self);
    projectile->OnHitTarget(self);
    // A life already ended, by the shot's own answer (a capture that lets go at once) or before the
    // hit, is not ended again: one death is paid and removed once.
    if (health > 0.0f || std::isnan(health)) RaiseEvent(EnemyHurt, self);
    else if (!dead && !dying) Die();
}

// Can run twice for one life: once while frozen, when it goes no further than the sounds and the
// handler, and again from Shatter, when it does the rest. Overrides that act only on a real death
// must check dead after calling it.
void EnemyBehavior::Die() {
    const Str ownName = get_gameObject()->get_name();
    SoundManager::PlayIndexedSound(kIndexedDeathSound, static_cast<int32_t>(enemyType), ownName);
    SoundManager::StopLoop(ownName);
    SetDriverTicking(false);
    // A held enemy keeps dead unset, so no clip, routine or reward starts yet. Its health stays at
    // or below 0, which is how OnEffectResume knows that a death is owed.
    if (frozen) return;
    dead = true;
    PlayClip(Name<Names::kEnemyDeathClip>());
    if (get_gameObject()->get_activeInHierarchy()) StartCoroutine(Name<Names::kEnemyDeathRoutine>());
    // The kill is announced at the moment of death, not when the routine later calls Remove. It
    // therefore does not depend on the object being active.
    PayDeath();
}

Enumerator EnemyBehavior::DeathRoutine() {
    // Read before the shudder starts and the path is let go, then written back after both, so the
    // enemy dies where it stood.
    const Vector3 position = get_transform()->get_position();
    Tween::TweenKit::JitterPlace(
        get_gameObject(),
        TweenTable({{Tween::Arg::axisX(), TweenValue(kShudderAmount)}, {Tween::Arg::axisY(), TweenValue(kShudderAmount)},
                    {Tween::Arg::axisZ(), TweenValue(kShudderAmount)}, {Tween::Arg::duration(), TweenValue(kShudderTime)},
                    {Tween::Arg::local(), TweenValue(false)}}));
    if (driver) driver->StopPath();
    get_transform()->set_position(position);
    auto wait = New<OrvexEngine::WaitForSeconds>(kDeathWait);
    co_yield wait;
    Remove(true, false);
}

void EnemyBehavior::OnEnable() {
    if (dead && !dying) RestartCoroutine(Name<Names::kEnemyDeathRoutine>());
}

void EnemyBehavior::RestartCoroutine(const ScriptRef<ScriptString>& routine) {
    // Without the stop, a death routine still waiting would run beside the new one and call Remove
    // a second time.
    StopCoroutine(routine);
    StartCoroutine(routine);
}

// Reads the flag set by Spawn, so it has to run before Remove overwrites awardOnRemove with its
// own argument.
void EnemyBehavior::PayDeath() {
    if (awardOnRemove) RaiseEvent(EnemyKilled, ScriptRef<EnemyBehavior>(this));
}

// Moves the enemy from dead, or straight from alive, to dying; the two flags are not left set
// together. It does not recycle, but leaves that to the next Tick.
void EnemyBehavior::Remove(bool award, bool hasEscaped) {
    dying = true;
    dead = false;
    SetDriverTicking(false);
    awardOnRemove = award;
    escaped = hasEscaped;
    ScriptRef<EnemyBehavior> self(this);
    // The flags are set before the events, so a listener can read awardOnRemove and escaped to
    // tell a paid death from an escape. The instance's own listeners hear it before the static
    // ones.
    RaiseEvent(Removed, self);
    RaiseEvent(EnemyRemoved, self);
    RaiseEvent(AnyRemoved);
    SoundManager::StopLoop(get_gameObject()->get_name());
}

void EnemyBehavior::OnPathFinished() {
    OrbitMover::OnPathFinished();
    Remove(false, true);
}

// Ends the life and hands the instance to the Recycled listeners. Overrides should release what
// they hold before calling it, because a listener may reuse the enemy during the event.
void EnemyBehavior::Recycle() {
    awardOnRemove = false;
    health = 0.0f;
    orientation = Quaternion::get_identity();
    dying = false;
    SetDriverTicking(false);
    // Drops a shatter still pending from FreezeThenDie, which would otherwise strike the next
    // life.
    CancelInvoke();
    recentHits = nullptr;
    // Raised while escaped still holds its value, so listeners can tell how the life ended; dying
    // and awardOnRemove are already cleared by now.
    RaiseEvent(Recycled, ScriptRef<EnemyBehavior>(this));
    escaped = false;
}

// The model's animation takes precedence, and if it lacks the clip nothing plays. The enemy's own
// animation is tried only when the model has none.
void EnemyBehavior::PlayClip(const ScriptRef<ScriptString>& name) {
    if (ScriptRef<OrvexEngine::Animation> animation = ModelAnimation()) {
        if (animation->get_Item(name)) animation->Play(name);
        return;
    }
    ScriptRef<OrvexEngine::Animation> own = get_animation();
    if (!IsLive(own) || !own->get_Item(name)) return;
    own->Play(name);
    LogWarningLine("Enemy clip played on the enemy's own animation: " + ToUtf8(name));
}

void EnemyBehavior::SendFsmEvent(int32_t event) {
    if (IsLive(fsm)) fsm->HandleEvent(static_cast<EnemyFSM::FSMEvent>(event));
}

void EnemyBehavior::Signal(int32_t) {}

void EnemyBehavior::RefreshPlacement() {
    Advance(0.0f, 0.0f);
    ApplyPlacement();
}

// With driver null, DriverTick skips the path step but still returns true, so the enemy stays in
// play and can be moved by other means.
void EnemyBehavior::DetachFromPath() {
    orientation = Quaternion::get_identity();
    driver = nullptr;
    moduleRadius = 0.0f;
}

bool EnemyBehavior::IsOutOfPlay() { return dying || dead ? true : frozen; }
bool EnemyBehavior::get_Dying() { return dying; }
bool EnemyBehavior::get_Dead() { return dead; }
bool EnemyBehavior::get_Frozen() { return frozen; }
bool EnemyBehavior::get_Escaped() { return escaped; }
float EnemyBehavior::get_SpawnTime() { return spawnTime; }
float EnemyBehavior::get_MaxHealth() { return maxHealth; }

// Clears only relayReset. The returned relaySignalSeen stays true until the second relay signal,
// so repeated calls can keep returning true.
bool EnemyBehavior::ConsumeRelaySignal() {
    relayReset = false;
    return relaySignalSeen;
}

// Restarts the spawn clock and the path only. Health, reward, flags and the hit table carry over,
// unlike in Spawn.
void EnemyBehavior::LaunchAt(const ScriptRef<StepDriver>& driverToFollow, float angle, float startRadius) {
    spawnTime = OrvexEngine::Time::get_time();
    Launch(driverToFollow, angle, startRadius);
}

void EnemyBehavior::ResetForReuse() {
    get_transform()->set_rotation(Quaternion::get_identity());
    ScriptRef<OrvexEngine::Collider> collider = get_collider();
    if (IsLive(collider)) collider->set_enabled(true);
    escaped = false;
    // A death routine left waiting would call Remove on the enemy after it has been put back to
    // use.
    StopCoroutine(Name<Names::kEnemyDeathRoutine>());
}

void EnemyBehavior::Freeze() {
    frozen = true;
    SetDriverTicking(false);
    if (ScriptRef<OrvexEngine::Animation> animation = ModelAnimation()) animation->Stop();
}

void EnemyBehavior::FreezeThenDie(float seconds) {
    // A wait of exactly 0 shatters within this call, without freezing first. Any other value
    // freezes now and shatters through a delayed call by method name.
    if (seconds == 0.0f) {
        Shatter();
        return;
    }
    Freeze();
    Invoke(Name<Names::kEnemyShatterMethod>(), seconds);
}

// A shatter reported again once the enemy is out of its life, as two shots inside its trigger in
// one physics step both report, ends nothing more: its death and reward came with the first.
void EnemyBehavior::Shatter() {
    if (dead || dying) return;
    // Must come before Die, which would otherwise stop at its frozen test and leave the death
    // waiting.
    frozen = false;
    Die();
}

void EnemyBehavior::OnEffectHold() { Freeze(); }

// A death that came while it was held only waited (see Die), so it is finished now.
void EnemyBehavior::OnEffectResume() {
    if (!frozen) return;
    // A NaN health counts as alive here, just as OnHitBy does not treat it as a death.
    if (!(health <= 0.0f)) {
        frozen = false;
        SetDriverTicking(true);
        return;
    }
    Shatter();
}

// Held at the integer's ends, and none for a factor of no number: a reward scaled past them (an
// enemy released again and again) was undefined, and here turned to the most negative.
void EnemyBehavior::ScaleReward(float factor) {
    // Drops the fraction toward zero: a reward of 25 at a factor of 0.5 gives 12.5 and becomes 12.
    // The clamp below works in double because the largest 32-bit integer has no exact float value.
    const double scaled = std::trunc(static_cast<double>(static_cast<float>(reward) * factor));
    if (std::isnan(scaled)) reward = 0;
    else reward = static_cast<int32_t>(std::clamp<double>(scaled, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Gives the shorter signed way round: from 350 to 10 is -340, which becomes 20, and from 10 to 350
// becomes -20. Exactly 180 or -180 is left alone. It corrects by one turn at most, so both angles
// should come from the same 0 to 360 range.
float EnemyBehavior::AngleDelta(float from, float to) {
    const float d = to - from;
    if (d > 180.0f) return d - 360.0f;
    if (d < -180.0f) return d + 360.0f;
    return d;
}

void EnemyBehavior::SetAuxSignal(const ScriptRef<System::Action<>>& handler) { set_AuxSignal(handler); }

void EnemyBehavior::OnRelayFirstSignal() {
    relaySignalSeen = true;
    // Without a listener the intro stays pending and a later signal can still raise it. The flag
    // is cleared before the event, so a signal arriving during the event does not raise it again.
    if (introPending && IntroCue) {
        introPending = false;
        RaiseEvent(IntroCue);
    }
}

void EnemyBehavior::OnRelaySecondSignal() {
    relaySignalSeen = false;
    relayReset = true;
}

}  // namespace Game

// These numbers repeat the EnemyType enum in the header, and the two lists must be changed
// together.
ORVEX_REGISTER(Game::EnemyBehavior::EnemyType, Game::kGameImage, "", "EnemyType") {
    c.nestedIn<Game::EnemyBehavior>().constant("Drifter", 0).constant("Shooter", 1).constant("Carrier", 2).constant("Gunship", 3)
     .constant("Hatch", 4).constant("Bomber", 5).constant("Seeker", 6).constant("Lancer", 7).constant("Warden", 8);
}
ORVEX_REGISTER(Game::EnemyBehavior::EnemyHandler, Game::kGameImage, "", "EnemyHandler") { c.nestedIn<Game::EnemyBehavior>(); }
// Publishes the class by member name. Coroutines, delayed calls and bound delegates in this class
// also go by name, so a renamed method must be changed here and wherever its name is used as text.
ORVEX_REGISTER(Game::EnemyBehavior, Game::kGameImage, "", "EnemyBehavior") {
    c.field(ORVEX_FIELD(Public, fsm)).field(ORVEX_FIELD(Public, overlayState)).field(ORVEX_FIELD(Public, model))
     .field(ORVEX_FIELD(Public, deathState)).field(ORVEX_FIELD(Public, spawnerName)).field(ORVEX_FIELD(Public, modelRelay))
     .field(ORVEX_FIELD(Public, extraList)).field(ORVEX_FIELD(Public, tickHandler)).field(ORVEX_FIELD(Public, recentHits))
     .field(ORVEX_FIELD(Public, enemyType)).field(ORVEX_FIELD(Public, introPending)).field(ORVEX_FIELD(Public, dying))
     .field(ORVEX_FIELD(Public, dead)).field(ORVEX_FIELD(Public, frozen)).field(ORVEX_FIELD(Public, awardOnRemove))
     .field(ORVEX_FIELD(Public, escaped)).field(ORVEX_FIELD(Public, minorWaveIndex)).field(ORVEX_FIELD(Public, spawnerIndex))
     .field(ORVEX_FIELD(Public, speedFactor)).field(ORVEX_FIELD(Public, spawnTime)).field(ORVEX_FIELD(Public, maxHealth))
     .field(ORVEX_FIELD(Public, health)).field(ORVEX_FIELD(Public, baseReward)).field(ORVEX_FIELD(Public, reward))
     .field(ORVEX_FIELD(Public, coinDrops)).field(ORVEX_FIELD(Public, moduleRadius)).field(ORVEX_FIELD(Public, spawnAngle))
     .field(ORVEX_FIELD(Public, relayReset)).field(ORVEX_FIELD(Public, relaySignalSeen))
     .field(ORVEX_FIELD(Public, popupHeight))
     .field(ORVEX_FIELD(Public, worldUp)).field(ORVEX_FIELD(Public, outAxis))
     .event(ORVEX_EVENT_OF(Public, Removed)).event(ORVEX_EVENT_OF(Public, AuxSignal)).event(ORVEX_EVENT_OF(Public, IntroCue))
     .event(ORVEX_STATIC_EVENT_OF(Public, Recycled)).event(ORVEX_STATIC_EVENT_OF(Public, AnyRemoved))
     .event(ORVEX_STATIC_EVENT_OF(Public, EnemyRemoved)).event(ORVEX_STATIC_EVENT_OF(Public, EnemyHurt))
     .event(ORVEX_STATIC_EVENT_OF(Public, EnemyKilled))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, OnPathFinished)).method(ORVEX_METHOD(Public, Tick)).method(ORVEX_METHOD(Public, ApplyPlacement))
     .method(ORVEX_METHOD(Public, Recycle)).method(ORVEX_METHOD(Public, Remove), {"award", "escaped"})
     .method(ORVEX_METHOD(Public, PlayClip), {"name"})
     .method(ORVEX_METHOD(Public, Spawn),
             {"pathStart", "driver", "angle", "radius", "minorWaveIndex", "spawnerIndex", "spawnerName", "introPending"})
     .method(ORVEX_METHOD(Public, SendFsmEvent), {"event"}).method(ORVEX_METHOD(Public, Die))
     .method(ORVEX_METHOD(Public, Signal), {"value"}).method(ORVEX_METHOD(Public, PurgeExpiredHits))
     .method(ORVEX_METHOD(Public, OnHitBy), {"other"}).method(ORVEX_METHOD(Public, RefreshPlacement))
     .method(ORVEX_METHOD(Public, DetachFromPath)).method(ORVEX_METHOD(Public, ApplyTag)).method(ORVEX_METHOD(Public, Setup))
     .method(ORVEX_METHOD(Public, IsOutOfPlay))
     .property("Dying", ORVEX_METHOD(Public, get_Dying), kNoAccessor)
     .property("Dead", ORVEX_METHOD(Public, get_Dead), kNoAccessor)
     .property("Frozen", ORVEX_METHOD(Public, get_Frozen), kNoAccessor)
     .property("Escaped", ORVEX_METHOD(Public, get_Escaped), kNoAccessor)
     .property("SpawnTime", ORVEX_METHOD(Public, get_SpawnTime), kNoAccessor)
     .property("MaxHealth", ORVEX_METHOD(Public, get_MaxHealth), kNoAccessor)
     .method(ORVEX_METHOD(Public, ConsumeRelaySignal)).method(ORVEX_METHOD(Public, LaunchAt), {"driver", "angle", "radius"})
     .method(ORVEX_METHOD(Public, ResetForReuse)).method(ORVEX_METHOD(Public, SetDriverTicking), {"on"})
     .method(ORVEX_METHOD(Public, DriverTick)).method(ORVEX_METHOD(Public, Freeze))
     .method(ORVEX_METHOD(Public, FreezeThenDie), {"seconds"}).method(ORVEX_METHOD(Public, Shatter))
     .method(ORVEX_METHOD(Public, OnEffectHold)).method(ORVEX_METHOD(Public, OnEffectResume))
     .method(ORVEX_METHOD(Public, ScaleReward), {"factor"}).method(ORVEX_STATIC_METHOD(Public, AngleDelta), {"from", "to"})
     .method(ORVEX_METHOD(Public, PayDeath)).method(ORVEX_METHOD(Public, SetAuxSignal), {"handler"})
     .method(ORVEX_METHOD(Public, OnRelayFirstSignal)).method(ORVEX_METHOD(Public, OnRelaySecondSignal))
     .method(ORVEX_METHOD(Public, DeathRoutine))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"})
     .method(ORVEX_METHOD(Protected, OnEnable)).method(ORVEX_METHOD(Protected, RestartCoroutine), {"routine"})
     .method(ORVEX_METHOD(Private, OnTriggerStay), {"other"});
}
