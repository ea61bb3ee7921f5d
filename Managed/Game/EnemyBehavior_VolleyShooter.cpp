/*
 * Runs a timed volley: settle, blend into the aim, wait, then fire a curving pair and either play
 * the reload or count the volley. The two waits put the shots 2.04 seconds (0.8 + 1.24) after the
 * start. Set-up prepares the states the run blends and plays, and shotCount carries over from one
 * run to the next, so a run stopped before it fires does not count.
 */
#include "Managed/Game/EnemyBehavior_VolleyShooter.h"

#include <string>

#include "Managed/Game/EnemyShots.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int32_t kStanceLayer = 1;
constexpr int32_t kAimLayer = 3;
constexpr int32_t kReloadLayer = 11;
constexpr float kAimWeight = 0.9f;
constexpr float kSettleWait = 0.8f;
constexpr float kAimWait = 1.24f;
// The right-hand shot keeps this spread whatever `spread` is set to.
constexpr float kRightSpread = 5.0f;
constexpr int32_t kVolleysBeforeReload = 3;
constexpr int kVolleyVariants = 3;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

// The list must exist before SetUpAttackLayer, which adds to it unchecked.
void EnemyBehavior_VolleyShooter::ctor() {
    volleyStates = New<StateList>();
    EnemyBehavior_Shooter::ctor();
}

// Stance and aim go unmasked on low layers, while the reload and volley clips share a higher layer
// limited to the upper body. The base version is not called and attackState is not set here.
void EnemyBehavior_VolleyShooter::SetUpAttackLayer() {
    stanceState = LayerState(Name<Names::kEnemyIdleClip>(), kStanceLayer, nullptr);
    PlayState(stanceState);
    aimState = LayerState(Name<Names::kVolleyAimClip>(), kAimLayer, nullptr);
    const ScriptRef<OrvexEngine::Transform> bone = UpperBodyBone();
    reloadState = LayerState(Name<Names::kVolleyReloadClip>(), kReloadLayer, bone);
    // Clip names are the common stem followed by 1, 2 or 3. A missing clip is skipped, so a list
    // index does not always match a variant number.
    for (int variant = 1; variant <= kVolleyVariants; ++variant) {
        const ScriptRef<ScriptString> clip = ScriptString::FromUtf8(std::string(Names::kVolleyClip) + std::to_string(variant));
        if (ScriptRef<OrvexEngine::AnimationState> state = LayerState(clip, kReloadLayer, bone)) volleyStates->Add(state);
    }
    volleyCounter = 0;
}

Enumerator EnemyBehavior_VolleyShooter::FireRoutine() {
    auto settle = New<OrvexEngine::WaitForSeconds>(kSettleWait);
    co_yield settle;
    // Without an aim clip only the blend is left out; the wait below still runs, so the volley
    // keeps its timing.
    if (aimState) {
        if (const ScriptRef<OrvexEngine::Animation> animation = AttackAnimation()) animation->Blend(aimState->get_name(), kAimWeight);
    }
    auto aim = New<OrvexEngine::WaitForSeconds>(kAimWait);
    co_yield aim;
    PlayShotSound();
    // Read after the waits, so the shots follow the enemy's angle at the moment of firing. With
    // roll 10 and spread 8 the left shot gets 18 and the right one 5.
    const float roll = Roll();
    FireCurvingShot(projectilePrefab, leftMuzzle->get_position(), ParentRotation(leftMuzzle), false, roll + spread);
    FireCurvingShot(projectilePrefab, rightMuzzle->get_position(), ParentRotation(rightMuzzle), true, roll - kRightSpread, true);
    // Tested before counting: volleys one to three raise the count from 0 to 3, and the fourth
    // finds 3, plays the reload and starts again at 0.
    if (shotCount >= kVolleysBeforeReload) {
        PlayState(reloadState);
        shotCount = 0;
    } else {
        shotCount += 1;
    }
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyBehavior_VolleyShooter, Game::kGameImage, "", "EnemyBehavior_VolleyShooter") {
    c.field(ORVEX_FIELD(Public, leftMuzzle)).field(ORVEX_FIELD(Public, rightMuzzle)).field(ORVEX_FIELD(Public, volleyStates))
     .field(ORVEX_FIELD(Public, stanceState)).field(ORVEX_FIELD(Public, aimState)).field(ORVEX_FIELD(Public, reloadState))
     .field(ORVEX_FIELD(Public, shotCount)).field(ORVEX_FIELD(Public, volleyCounter)).field(ORVEX_FIELD(Public, spread))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, FireRoutine)).method(ORVEX_METHOD(Public, SetUpAttackLayer));
}
