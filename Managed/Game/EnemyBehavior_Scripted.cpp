/*
 * An enemy that remembers whether a delivery move began during its life and reports that to
 * listeners when it is removed. While enabled it listens to static delivery and battle events: a
 * move beginning plays a sound and sets triggered, and the battle's effects event stops the sound.
 * Spawn clears triggered, and Remove passes it on through ScriptedRemoved.
 */
#include "Managed/Game/EnemyBehavior_Scripted.h"

#include "Managed/Game/BattleController.h"
#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kTriggeredSound = 16;
constexpr int32_t kTriggeredSoundFamily = 3;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void EnemyBehavior_Scripted::OnEnable() {
    EnemyBehavior::OnEnable();
    const ScriptRef<EnemyBehavior_Scripted> self(this);
    DeliveryStep::add_DeliveryMoveBegun(BindDelegate<System::Action<>>(self, "OnStepTriggered"));
    DeliveryStep::add_DeliveryCancelled(BindDelegate<DeliveryStep::Named>(self, "OnStepReleased"));
    BattleController::add_EffectsPlayed(BindDelegate<System::Action<>>(self, "StopLoopSound"));
}

// Static events outlive this enemy, so each handler added in OnEnable has to be taken off here or
// it would still be called on a disabled object. The delegates are built anew, and removal matches
// them by target and method.
void EnemyBehavior_Scripted::OnDisable() {
    const ScriptRef<EnemyBehavior_Scripted> self(this);
    DeliveryStep::remove_DeliveryMoveBegun(BindDelegate<System::Action<>>(self, "OnStepTriggered"));
    DeliveryStep::remove_DeliveryCancelled(BindDelegate<DeliveryStep::Named>(self, "OnStepReleased"));
    BattleController::remove_EffectsPlayed(BindDelegate<System::Action<>>(self, "StopLoopSound"));
    StopLoopSound();
}

void EnemyBehavior_Scripted::Spawn(int32_t pathStart, const ScriptRef<StepDriver>& driverToFollow, float angle, float startRadius,
                                   int32_t minorWave, int32_t spawnerSlot, const ScriptRef<ScriptString>& spawner, bool pendingIntro) {
    EnemyBehavior::Spawn(pathStart, driverToFollow, angle, startRadius, minorWave, spawnerSlot, spawner, pendingIntro);
    // The object may carry true over from an earlier life, which would make the next removal
    // report a trigger that never happened in it.
    triggered = false;
}

void EnemyBehavior_Scripted::ApplyTag() { get_gameObject()->set_tag(Name<Names::kScriptedEnemyTag>()); }

void EnemyBehavior_Scripted::Remove(bool award, bool hasEscaped) {
    LogLine("Scripted enemy removed");
    // Listeners are told before the base removal runs, while the enemy is still in play. With no
    // listener there is nothing to raise.
    if (ScriptedRemoved && !released) {
        LogLine("Scripted enemy reports its trigger");
        RaiseEvent(ScriptedRemoved, triggered);
    }
    EnemyBehavior::Remove(award, hasEscaped);
}

// The event names no step, so any delivery move triggers every enabled scripted enemy. The sound
// is started under the object's name, the same name StopLoopSound passes to stop it.
void EnemyBehavior_Scripted::OnStepTriggered() {
    SoundManager::PlayIndexedSound(kTriggeredSound, kTriggeredSoundFamily, get_gameObject()->get_name());
    triggered = true;
}

void EnemyBehavior_Scripted::OnStepReleased(const ScriptRef<ScriptString>&) {
    LogLine("Scripted enemy released");
    released = false;
}

void EnemyBehavior_Scripted::StopLoopSound() { SoundManager::StopLoop(get_gameObject()->get_name()); }

}  // namespace Game

// OnEnable binds its handlers by name, so renaming one means changing the strings there and in
// OnDisable as well as its entry here.
ORVEX_REGISTER(Game::EnemyBehavior_Scripted, Game::kGameImage, "", "EnemyBehavior_Scripted") {
    c.field(ORVEX_FIELD(Public, triggered)).field(ORVEX_FIELD(Public, released))
     .event(ORVEX_STATIC_EVENT_OF(Public, ScriptedRemoved)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Remove), {"award", "escaped"})
     .method(ORVEX_METHOD(Public, Spawn),
             {"pathStart", "driver", "angle", "radius", "minorWaveIndex", "spawnerIndex", "spawnerName", "introPending"})
     .method(ORVEX_METHOD(Public, ApplyTag)).method(ORVEX_METHOD(Public, OnStepTriggered))
     .method(ORVEX_METHOD(Public, OnStepReleased), {"stepName"}).method(ORVEX_METHOD(Public, StopLoopSound))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable));
}
