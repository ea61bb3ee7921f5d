/*
 * Fires a mirrored pair of shots in a single step, one from each muzzle, turned apart by the
 * spread. Set-up puts three clips on the attack layer, all masked by the same upper-body bone.
 * Both muzzles must be assigned, as the firing run reads them directly.
 */
#include "Managed/Game/EnemyBehavior_TwinShooter.h"

#include "Managed/Game/EnemyShots.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Replaces the base's set-up without calling it, so mixingBonePath plays no part. Results are
// assigned directly: a missing clip clears its state.
void EnemyBehavior_TwinShooter::SetUpAttackLayer() {
    const ScriptRef<OrvexEngine::Transform> bone = UpperBodyBone();
    attackState = LayerState(attackClipName, kAttackLayer, bone);
    secondState = LayerState(Name<Names::kShooterSecondClip>(), kAttackLayer, bone);
    sharedState = LayerState(Name<Names::kShooterSharedClip>(), kAttackLayer, bone);
    volleyCounter = 0;
}

Enumerator EnemyBehavior_TwinShooter::FireRoutine() {
    // Read once so both shots share one base angle: with roll 10 and spread 4 they get 6 and 14.
    const float roll = Roll();
    FireMirroredShot(projectilePrefab, leftMuzzle->get_position(), ParentRotation(leftMuzzle), false, roll - spread);
    FireMirroredShot(projectilePrefab, rightMuzzle->get_position(), ParentRotation(rightMuzzle), true, roll + spread);
    // Makes this a coroutine although it never waits.
    co_return;
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyBehavior_TwinShooter, Game::kGameImage, "", "EnemyBehavior_TwinShooter") {
    c.field(ORVEX_FIELD(Public, leftMuzzle)).field(ORVEX_FIELD(Public, rightMuzzle)).field(ORVEX_FIELD(Public, secondState))
     .field(ORVEX_FIELD(Public, sharedState)).field(ORVEX_FIELD(Public, volleyCounter)).field(ORVEX_FIELD(Public, spread))
     .method(ORVEX_METHOD(Public, FireRoutine)).method(ORVEX_METHOD(Public, SetUpAttackLayer));
}
