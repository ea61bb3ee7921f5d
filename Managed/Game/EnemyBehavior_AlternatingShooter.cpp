/*
 * Fires two mirrored shots per burst and switches muzzle pair and clip from one burst to the next.
 * SetUpAttackLayer prepares the clip states that FireRoutine plays, so it has to run first.
 * FireRoutine picks its side from burstIndex, winds up, plays the clip and then shoots.
 */
#include "Managed/Game/EnemyBehavior_AlternatingShooter.h"

#include "Managed/Game/EnemyShots.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kWindUpWait = 1.0f;
constexpr float kClipWait = 0.45f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void EnemyBehavior_AlternatingShooter::SetUpAttackLayer() {
    EnemyBehavior_Shooter::SetUpAttackLayer();
    const ScriptRef<OrvexEngine::Transform> bone = UpperBodyBone();
    // Both states use the base class's attack layer and the same upper-body bone.
    secondState = LayerState(Name<Names::kShooterSecondClip>(), kAttackLayer, bone);
    windUpState = LayerState(Name<Names::kShooterWindUpClip>(), kAttackLayer, bone);
}

Enumerator EnemyBehavior_AlternatingShooter::FireRoutine() {
    // Burst 0 takes secondState with muzzles 3 and 1, burst 1 takes attackState with muzzles 2 and
    // 4, and burst 2 is back to the first set.
    const bool even = burstIndex % 2 == 0;
    const ScriptRef<OrvexEngine::AnimationState> clip = even ? secondState : attackState;
    pairFirst = even ? muzzle3 : muzzle2;
    pairSecond = even ? muzzle1 : muzzle4;
    // Counted before the waits, so a routine stopped during the wind-up still leaves the next
    // burst on the other side.
    burstIndex += 1;
    PlayState(windUpState);
    auto windUp = New<OrvexEngine::WaitForSeconds>(kWindUpWait);
    co_yield windUp;
    PlayState(clip);
    auto play = New<OrvexEngine::WaitForSeconds>(kClipWait);
    co_yield play;
    // One roll serves both shots, which keeps them a fixed angle apart: with a spread of 4, a roll
    // of 10 gives 14 and 6. Muzzle positions are read only now, after the waits, so the shots
    // leave from where the muzzles have moved to.
    const float roll = Roll();
    FireMirroredShot(projectilePrefab, pairFirst->get_position(), ParentRotation(pairFirst), false, roll + spread);
    FireMirroredShot(projectilePrefab, pairSecond->get_position(), ParentRotation(pairSecond), true, roll - spread);
    PlayShotSound();
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyBehavior_AlternatingShooter, Game::kGameImage, "", "EnemyBehavior_AlternatingShooter") {
    c.field(ORVEX_FIELD(Public, muzzle1)).field(ORVEX_FIELD(Public, muzzle2)).field(ORVEX_FIELD(Public, muzzle3))
     .field(ORVEX_FIELD(Public, muzzle4)).field(ORVEX_FIELD(Public, pairFirst)).field(ORVEX_FIELD(Public, pairSecond))
     .field(ORVEX_FIELD(Public, secondState)).field(ORVEX_FIELD(Public, windUpState)).field(ORVEX_FIELD(Public, burstIndex))
     .field(ORVEX_FIELD(Public, spread))
     .method(ORVEX_METHOD(Public, FireRoutine)).method(ORVEX_METHOD(Public, SetUpAttackLayer));
}
