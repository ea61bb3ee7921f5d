/*
 * Sets up animation layers once in Start, then lets Update turn key presses into attacks. Each
 * accepted press plays an attack state at once and starts the AttackVolley coroutine, which blends
 * in the overlay, waits, fires two pooled projectiles and may play the finishing state. The states
 * found by Start are shared by the later steps, and nextAttack carries the place in the cycle from
 * one press to the next.
 */
#include "Managed/Game/AnimationLayerKeyTest.h"

#include <string>

#include "Managed/Game/EnemyShotA.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GamePools.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// Start looks for exactly this many attack states, and Update wraps nextAttack at the same number,
// so the rig needs a clip for each.
constexpr int32_t kAttackCount = 3;
constexpr int32_t kBaseLayer = 1;
constexpr int32_t kOverlayLayer = 3;
// Shared by the attack and finish states, above the overlay's layer 3 and the base's layer 1.
constexpr int32_t kUpperBodyLayer = 11;
constexpr float kOverlayWeight = 0.9f;
constexpr float kOverlayDelay = 0.8f;
// Counted from the end of the overlay delay, so the shots leave about 0.8 + 1.24 = 2.04 seconds
// after the key press. That is below the default cooldown of 3, so one volley is over before the
// next can start.
constexpr float kFireDelay = 1.24f;
// Added for one shot and subtracted for the other: a heading of 90 gives 95 and 85, ten degrees
// apart.
constexpr float kSpreadDegrees = 5.0f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::AnimationBlendMode;

void AnimationLayerKeyTest::ctor() {
    // Start adds to this list and Update reads its count without a null check, so it must exist
    // before either runs.
    attackStates = New<States>();
    volleysLeft = 3;
    cooldown = 3.0f;
}

void AnimationLayerKeyTest::Start() {
    rig = get_transform()->Find(Name<Names::kRigChildName>());
    ScriptRef<OrvexEngine::Animation> animation = IsLive(rig) ? rig->GetComponent<OrvexEngine::Animation>() : nullptr;
    // Leaving here keeps attackStates empty, and the count test in Update then ignores the key, so
    // the missing rig is never used.
    if (!IsLive(animation)) {
        LogErrorLine("AnimationLayerKeyTest: no animated rig below " + ToUtf8(get_gameObject()->get_name()));
        return;
    }
    const TransformRef bone = rig->Find(Name<Names::kMixingBoneName>());
    baseState = animation->get_Item(Name<Names::kBaseStateName>());
    overlayState = animation->get_Item(Name<Names::kOverlayStateName>());
    finishState = animation->get_Item(Name<Names::kFinishStateName>());
    // Clip names count from 1 while the list counts from 0, so the state ending in 1 lands at
    // index 0. A missing state is skipped and shows up as a short count in the check below.
    for (int32_t n = 1; n <= kAttackCount; ++n) {
        StateRef attack = animation->get_Item(ScriptString::FromUtf8(Names::kAttackStatePrefix + std::to_string(n)));
        if (attack) attackStates->Add(attack);
    }
    // Everything is checked before any state is changed, so a rig with a missing piece keeps its
    // layers and blend modes as they were.
    if (!baseState || !overlayState || !finishState || attackStates->get_Count() != kAttackCount || !IsLive(bone)) {
        LogErrorLine("AnimationLayerKeyTest: the rig lacks a clip or its mixing bone");
        return;
    }
    baseState->set_blendMode(AnimationBlendMode::Blend);
    baseState->set_layer(kBaseLayer);
    animation->Play(baseState->get_name());
    overlayState->set_blendMode(AnimationBlendMode::Blend);
    overlayState->set_layer(kOverlayLayer);
    finishState->set_layer(kUpperBodyLayer);
    // Limits the finish state to this bone and those below it, leaving the rest of the body to the
    // lower layers. The attack states get the same limit in the loop.
    finishState->AddMixingTransform(bone);
    for (int32_t i = 0; i < kAttackCount; ++i) {
        attackStates->get_Item(i)->AddMixingTransform(bone);
        attackStates->get_Item(i)->set_layer(kUpperBodyLayer);
    }
}

void AnimationLayerKeyTest::Update() {
    if (attackStates->get_Count() != kAttackCount || !OrvexEngine::Input::GetKeyDown(OrvexEngine::KeyCode::E)) return;
    const float now = OrvexEngine::Time::get_time();
    // A refused press leaves lastPress alone, so hammering the key does not lengthen the wait.
    // With lastPress at 0 and a cooldown of 3, a press at 2.5 seconds is ignored and one at 3 is
    // taken.
    if (now - lastPress < cooldown) return;
    lastPress = now;
    rig->GetComponent<OrvexEngine::Animation>()->Play(attackStates->get_Item(nextAttack)->get_name());
    bool last = false;
    // The attack was already chosen above, so this prepares the next press. From 0 the index goes
    // 1, 2, then back to 0, and last is true for the third attack, the one just started.
    if (++nextAttack == kAttackCount) {
        nextAttack = 0;
        --volleysLeft;
        last = true;
    }
    // The coroutine is started by name, so its argument has to travel as a boxed bool.
    StartCoroutine(Name<Names::kAttackVolleyCoroutine>(), Orvex::Script::BoxValue(Orvex::Script::ClassOfType<bool>(), &last));
}

Enumerator AnimationLayerKeyTest::AttackVolley(bool last) {
    auto overlayWait = New<OrvexEngine::WaitForSeconds>(kOverlayDelay);
    co_yield overlayWait;
    // The rig may have been destroyed during the wait, so it is checked and its Animation fetched
    // again instead of being carried over from Update.
    ScriptRef<OrvexEngine::Animation> animation = IsLive(rig) ? rig->GetComponent<OrvexEngine::Animation>() : nullptr;
    if (!IsLive(animation)) co_return;
    animation->Blend(overlayState->get_name(), kOverlayWeight);
    auto fireWait = New<OrvexEngine::WaitForSeconds>(kFireDelay);
    co_yield fireWait;
    // Read after both waits, so the shots follow the direction the object has now, not the one it
    // had at the key press.
    const float heading = get_transform()->get_eulerAngles().z;
    Fire(spawnPointA, false, heading + kSpreadDegrees, false);
    Fire(spawnPointB, true, heading - kSpreadDegrees, true);
    // A second wait has passed since the Animation was fetched, so it is checked again. The shots
    // do not depend on it.
    if (last && IsLive(animation)) animation->Play(finishState->get_name());
}

// Takes one projectile from the pool and launches it. With no pool, or a dead spawn point or
// prefab, it returns without a log line, so one shot of a pair can be left out while the other
// flies.
void AnimationLayerKeyTest::Fire(const TransformRef& spawnPoint, bool side, float angle, bool turned) {
    ScriptRef<Plugins::SpawnPool> pool = ProjectilePool();
    if (!pool || !IsLive(spawnPoint) || !IsLive(projectilePrefab)) return;
    TransformRef parent = spawnPoint->get_parent();
    // The shot takes the rotation of the spawn point's parent, not of the spawn point itself; a
    // spawn point without a parent gives no rotation.
    const OrvexEngine::Quaternion rotation = IsLive(parent) ? parent->get_rotation() : OrvexEngine::Quaternion::get_identity();
    TransformRef shot = pool->Spawn(projectilePrefab, spawnPoint->get_position(), rotation);
    if (!IsLive(shot)) return;
    // Applied on top of the rotation given at the spawn, and before Launch. AttackVolley asks for
    // this half turn about Y for the second shot of the pair.
    if (turned) shot->Rotate(OrvexEngine::Vector3(0.0f, 180.0f, 0.0f));
    ScriptRef<EnemyShotA> projectile = shot->GetComponent<EnemyShotA>();
    if (IsLive(projectile)) projectile->Launch(side, angle);
    else LogErrorLine("AnimationLayerKeyTest: the projectile cannot be launched");
}

}  // namespace Game

ORVEX_REGISTER(Game::AnimationLayerKeyTest, Game::kGameImage, "", "AnimationLayerKeyTest") {
    c.field(ORVEX_FIELD(Public, spawnPointA)).field(ORVEX_FIELD(Public, spawnPointB)).field(ORVEX_FIELD(Public, projectilePrefab))
     .field(ORVEX_FIELD(Public, attackStates)).field(ORVEX_FIELD(Public, overlayState)).field(ORVEX_FIELD(Public, baseState))
     .field(ORVEX_FIELD(Public, finishState)).field(ORVEX_FIELD(Public, rig)).field(ORVEX_FIELD(Public, nextAttack))
     .field(ORVEX_FIELD(Public, volleysLeft)).field(ORVEX_FIELD(Public, cooldown)).field(ORVEX_FIELD(Public, lastPress))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, AttackVolley), {"last"});
}
