/*
 * Plays an attack clip on its own layer over the walk and fires one pooled shot per run of a
 * coroutine. Setup runs the base's set-up and then SetUpAttackLayer, which stores the clip's
 * state; the firing run queues the clip only if that state was found. StartAttack and StopAttack
 * name the coroutine by string, and derived shooters change the attack by overriding FireRoutine
 * and SetUpAttackLayer while sharing the helpers here.
 */
#include "Managed/Game/EnemyBehavior_Shooter.h"

#include "Managed/Game/EnemyShots.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kShotSound = 13;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

// The pool name is static, so the first shooter constructed fills it and later ones keep whatever
// value it already has.
void EnemyBehavior_Shooter::ctor() {
    if (!projectilePoolName) projectilePoolName = Name<Names::kGamePool>();
    EnemyBehavior::ctor();
}

void EnemyBehavior_Shooter::Setup() {
    EnemyBehavior::Setup();
    SetUpAttackLayer();
}

// Looked up anew at each call instead of being cached, so a model or animation destroyed in the
// meantime gives none and callers simply skip their work.
ScriptRef<OrvexEngine::Animation> EnemyBehavior_Shooter::AttackAnimation() {
    if (!IsLive(model)) return nullptr;
    ScriptRef<OrvexEngine::Animation> animation = model->get_animation();
    return IsLive(animation) ? animation : nullptr;
}

// An absent or empty clip name is turned away before the lookup. Without a live bone no mixing
// transform is added, so the clip is not limited to part of the body.
ScriptRef<OrvexEngine::AnimationState> EnemyBehavior_Shooter::LayerState(const ScriptRef<ScriptString>& clip, int32_t layer,
                                                                         const ScriptRef<OrvexEngine::Transform>& bone) {
    const ScriptRef<OrvexEngine::Animation> animation = AttackAnimation();
    if (!animation || !clip || clip->GetLength() == 0) return nullptr;
    ScriptRef<OrvexEngine::AnimationState> state = animation->get_Item(clip);
    if (!state) return nullptr;
    if (IsLive(bone)) state->AddMixingTransform(bone);
    state->set_layer(layer);
    state->set_blendMode(OrvexEngine::AnimationBlendMode::Blend);
    return state;
}

ScriptRef<OrvexEngine::Transform> EnemyBehavior_Shooter::UpperBodyBone() {
    if (!IsLive(model)) return nullptr;
    const ScriptRef<OrvexEngine::Transform> bone = model->get_transform()->Find(Name<Names::kShooterUpperBody>());
    return IsLive(bone) ? bone : nullptr;
}

// The path is searched from the enemy's own transform, whereas UpperBodyBone searches below the
// model. An unset path, or one that leads nowhere, still sets the clip up, only without a mask.
void EnemyBehavior_Shooter::SetUpAttackLayer() {
    ScriptRef<OrvexEngine::Transform> bone;
    if (mixingBonePath && mixingBonePath->GetLength() > 0) {
        bone = get_transform()->Find(mixingBonePath);
        if (!IsLive(bone)) bone = nullptr;
    }
    // A missing clip leaves attackState as it was, so on a fresh enemy it stays null and
    // QueueAttackClip does nothing.
    if (ScriptRef<OrvexEngine::AnimationState> state = LayerState(attackClipName, kAttackLayer, bone)) attackState = state;
}

bool EnemyBehavior_Shooter::HasProjectile() { return static_cast<bool>(projectilePrefab); }

void EnemyBehavior_Shooter::StartAttack() {
    if (HasProjectile()) StartCoroutine(Name<Names::kShooterFireRoutine>());
}

// The coroutine is stopped first so that it cannot go on firing after the enemy has gone back to
// idle. Idle is played only if the animation has that clip.
void EnemyBehavior_Shooter::StopAttack() {
    StopCoroutine(Name<Names::kShooterFireRoutine>());
    if (const ScriptRef<OrvexEngine::Animation> animation = AttackAnimation(); animation && animation->get_Item(Name<Names::kEnemyIdleClip>()))
        animation->Play(Name<Names::kEnemyIdleClip>());
    SoundManager::StopLoop(get_gameObject()->get_name());
}

void EnemyBehavior_Shooter::QueueAttackClip() {
    if (!attackState) return;
    if (const ScriptRef<OrvexEngine::Animation> animation = AttackAnimation()) animation->PlayQueued(attackClipName);
}

void EnemyBehavior_Shooter::PlayState(const ScriptRef<OrvexEngine::AnimationState>& state) {
    if (!state) return;
    if (const ScriptRef<OrvexEngine::Animation> animation = AttackAnimation()) animation->Play(state->get_name());
}

// An enemy with no live muzzle shoots from its own position.
ScriptRef<OrvexEngine::Transform> EnemyBehavior_Shooter::SpawnPoint() { return IsLive(muzzle) ? muzzle : get_transform(); }

float EnemyBehavior_Shooter::Roll() { return EnemyRoll(get_transform()); }

// The enemy type picks the sound within the indexed group. The object's name goes along, the same
// name that StopAttack hands to StopLoop.
void EnemyBehavior_Shooter::PlayShotSound() {
    SoundManager::PlayIndexedSound(kShotSound, static_cast<int32_t>(enemyType), get_gameObject()->get_name());
}

// One run fires one shot, waits a frame and ends; a further shot needs another StartAttack.
Enumerator EnemyBehavior_Shooter::FireRoutine() {
    QueueAttackClip();
    FireStraightShot(projectilePrefab, SpawnPoint(), Roll());
    PlayShotSound();
    ScriptRef<ScriptObject> nextFrame;
    co_yield nextFrame;
}

}  // namespace Game

// FireRoutine must stay registered because it is started by name. attackState is left out of
// serialization since SetUpAttackLayer builds it at run time.
ORVEX_REGISTER(Game::EnemyBehavior_Shooter, Game::kGameImage, "", "EnemyBehavior_Shooter") {
    c.field(ORVEX_FIELD(Public, projectilePrefab)).field(ORVEX_FIELD(Public, muzzle)).field(ORVEX_FIELD(Public, attackClipName))
     .field(ORVEX_FIELD(Public, mixingBonePath)).nonSerialized(ORVEX_FIELD(Public, attackState))
     .field(ORVEX_FIELD(Public, projectilePoolName))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Setup))
     .method(ORVEX_METHOD(Public, FireRoutine)).method(ORVEX_METHOD(Public, SetUpAttackLayer))
     .method(ORVEX_METHOD(Public, HasProjectile)).method(ORVEX_METHOD(Public, StopAttack)).method(ORVEX_METHOD(Public, StartAttack));
}
