/*
 * Jolts a target transform when the game's events ask for it, then puts it back where it rested.
 * OnEnable subscribes three handlers; each sets the shared duration, two of them also the shared
 * magnitude, and then calls Shake, which replaces a running coroutine with a new one. SetUp has to
 * record home before a shake, because Shake moves the target there first. The pending flag is a
 * second way in: Update polls it and turns it into a default shake.
 */
#include "Managed/Game/CameraShake.h"

#include "Managed/Game/AppManager.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

void CameraShake::ctor() {
    baseDuration = 0.5f;
    duration = 0.5f;
    baseMagnitude = 0.1f;
    magnitude = 0.1f;
    healthFactor = 0.4f;
    maxMagnitude = 1.0f;
    killDuration = 0.5f;
}

// Progress 0.75 gives 4 * 0.75 - 3 = 0 and so full strength, 0.875 gives half, and 1 gives none.
// The clamp holds earlier progress at full strength and a last frame that runs past the end at 0.
float CameraShake::Damper(float progress) { return 1.0f - OrvexEngine::Mathf::Clamp(4.0f * progress - 3.0f, 0.0f, 1.0f); }

// A camera destroyed since it was set is no target: the shake's events still come.
bool CameraShake::HasTarget() const { return OrvexEngine::Object::op_Implicit(target); }

void CameraShake::Start() { SetUp(); }
void CameraShake::Update() { Step(); }

void CameraShake::SetUp() {
    if (HasTarget()) home = target->get_position();
}

void CameraShake::OnEnable() {
    magnitude = baseMagnitude;
    get_transform()->set_localPosition(Vector3::get_zero());
    const ScriptRef<CameraShake> self(this);
    AppManager::add_DamageTaken(BindDelegate<System::Action<>>(self, "ShakeDefault"));
    AppManager::add_BlowRelayed(BindDelegate<System::Action<>>(self, "ShakeLong"));
    EnemyBehavior::add_EnemyRemoved(BindDelegate<EnemyBehavior::EnemyHandler>(self, "ShakeForEnemy"));
}

// Binds the same object and method names as OnEnable, so that each handler added there is taken
// off here; a new subscription needs its line in both.
void CameraShake::OnDisable() {
    const ScriptRef<CameraShake> self(this);
    AppManager::remove_DamageTaken(BindDelegate<System::Action<>>(self, "ShakeDefault"));
    AppManager::remove_BlowRelayed(BindDelegate<System::Action<>>(self, "ShakeLong"));
    EnemyBehavior::remove_EnemyRemoved(BindDelegate<EnemyBehavior::EnemyHandler>(self, "ShakeForEnemy"));
}

void CameraShake::ShakeDefault() {
    magnitude = baseMagnitude;
    duration = baseDuration;
    Shake();
}

void CameraShake::ShakeLong() {
    // Changes the length only: 0.5 * 1.5 = 0.75 seconds with the constructor's values, at whatever
    // strength magnitude already holds.
    duration = baseDuration * 1.5f;
    Shake();
}

void CameraShake::ShakeForEnemy(const ScriptRef<EnemyBehavior>& enemy) {
    duration = killDuration;
    // With the constructor's values a maximum health of 10 gives 0.1 * 10 * 0.4 = 0.4; from 25 up
    // the cap of 1 holds.
    magnitude = OrvexEngine::Mathf::Clamp(baseMagnitude * enemy->get_MaxHealth() * healthFactor, 0.0f, maxMagnitude);
    Shake();
}

void CameraShake::Step() {
    // A request that finds no target stays pending until there is one.
    if (!pending || !HasTarget()) return;
    pending = false;
    ShakeDefault();
}

// The jolts come from other objects' events: without a target there is nothing to shake, and
// the raiser goes on undisturbed.
void CameraShake::Shake() {
    if (!HasTarget()) {
        LogErrorLine("CameraShake: no target to shake");
        return;
    }
    // Home comes first: the new routine takes its origin from the target's position, which after a
    // shake cut short would be a jolted one.
    target->set_position(home);
    StopAllCoroutines();
    StartCoroutine(Name<Names::kCameraShakeRoutine>());
}

Enumerator CameraShake::ShakeRoutine() {
    float elapsed = 0.0f;
    const Vector3 origin = target->get_position();
    while (elapsed < duration) {
        if (!HasTarget()) co_return;
        // A paused game's frames take no time: the camera holds still rather than jolting on at
        // full strength under the pause menu.
        const float frameTime = OrvexEngine::Time::get_deltaTime();
        if (frameTime > 0.0f) {
            elapsed += frameTime;
            const float damper = Damper(elapsed / duration);
            // Maps a random value from 0..1 to -1..1. The results are the new x and y themselves,
            // not offsets from the origin, which lends only its z.
            const float x = (OrvexEngine::Random::get_value() * 2.0f - 1.0f) * magnitude * damper;
            const float y = (OrvexEngine::Random::get_value() * 2.0f - 1.0f) * magnitude * damper;
            target->set_position(Vector3(x, y, origin.z));
        }
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    if (HasTarget()) target->set_position(origin);
}

}  // namespace Game

ORVEX_REGISTER(Game::CameraShake, Game::kGameImage, "", "CameraShake") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, baseDuration)).field(ORVEX_FIELD(Public, duration))
     .field(ORVEX_FIELD(Public, baseMagnitude)).field(ORVEX_FIELD(Public, magnitude)).field(ORVEX_FIELD(Public, healthFactor))
     .field(ORVEX_FIELD(Public, maxMagnitude)).field(ORVEX_FIELD(Public, killDuration)).field(ORVEX_FIELD(Public, pending))
     .field(ORVEX_FIELD(Public, home))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, Damper), {"progress"})
     .method(ORVEX_METHOD(Public, SetUp)).method(ORVEX_METHOD(Public, ShakeDefault)).method(ORVEX_METHOD(Public, ShakeLong))
     .method(ORVEX_METHOD(Public, ShakeForEnemy), {"enemy"}).method(ORVEX_METHOD(Public, Step)).method(ORVEX_METHOD(Public, Shake))
     .method(ORVEX_METHOD(Public, ShakeRoutine))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, Update));
}
