/*
 * Fires curving shots from a left and a right barrel in turn. Start prepares the barrel clip and
 * begins a warm-up that plays it once; Fire sets BarrelShot repeating on the engine's timer, and
 * Stop cancels it. useLeft carries the turn from one shot to the next, and the coroutine and timer
 * find their methods by name, so those strings must match the method names.
 */
#include "Managed/Game/BarrelAlternatingModule.h"

#include "Managed/Game/AttackModuleShots.h"
#include "Managed/Game/EnemyShots.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/WrapMode.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

ScriptString* BarrelClip() { return Game::Name<Game::Names::kModuleBarrelClip>(); }
constexpr int32_t kBarrelLayer = 3;
constexpr float kWarmUpTime = 3.0f;
constexpr float kFirstShot = 0.25f;
constexpr float kShotRepeat = 2.5f;
// Degrees added to the roll for the left barrel and taken from it for the right.
constexpr float kSpread = 5.0f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Transform;

void BarrelAlternatingModule::ctor() {
    useLeft = true;
    TimedAttackModule::ctor();
}

void BarrelAlternatingModule::Start() {
    // WarmUp waits before it reads barrelState, so the state prepared just below is in place by
    // then.
    StartCoroutine("WarmUp"_s);
    barrelState = PrepareClipState(get_animation(), ORVEX_FILE_ID::BarrelClip(), ORVEX_FILE_ID::kBarrelLayer, nullptr);
    // The state is null when the rig lacks the clip; the warm-up then still logs but plays
    // nothing.
    if (barrelState) barrelState->set_wrapMode(OrvexEngine::WrapMode::Once);
}

Enumerator BarrelAlternatingModule::WarmUp() {
    auto wait = New<OrvexEngine::WaitForSeconds>(ORVEX_FILE_ID::kWarmUpTime);
    co_yield wait;
    LogLine("Barrels warmed up");
    PlayState(get_animation(), barrelState);
}

void BarrelAlternatingModule::Fire() {
    LogLine("Barrels fire");
    // Shots come 0.25, 2.75, 5.25 seconds after the call and so on, until Stop cancels them.
    InvokeRepeating("BarrelShot"_s, ORVEX_FILE_ID::kFirstShot, ORVEX_FILE_ID::kShotRepeat);
}

// The barrels' shots repeat on the engine's clock, which runs on for an object put away: a stopped
// module fires no more.
void BarrelAlternatingModule::Stop(bool release) {
    // The timer is cancelled before the base class stops the module, so no shot can follow its
    // release.
    CancelInvoke("BarrelShot"_s);
    TimedAttackModule::Stop(release);
}

void BarrelAlternatingModule::BarrelShot() {
    const ScriptRef<Transform> barrel = useLeft ? leftBarrel : rightBarrel;
    // Returns before the turn changes, so the next shot tries the same barrel again.
    if (!IsLive(barrel) || !IsLive(barrelPrefab)) {
        LogErrorLine("Barrel module lacks a barrel or its shot: " + ToUtf8(get_gameObject()->get_name()));
        return;
    }
    ScriptRef<OrvexEngine::GameObject> made =
        script_cast<OrvexEngine::GameObject>(Instantiate(barrelPrefab, barrel->get_position(), ParentRotation(barrel)));
    const ScriptRef<Transform> shot = made->get_transform();
    // The shot is turned before it is launched, so the launch starts from the turned pose.
    TurnAround(shot);
    const float roll = ParentRotation(get_transform()).get_eulerAngles().z;
    // The side flag and the spread mirror each other: with a roll of 30 the left barrel launches
    // at 35 with false, the right at 25 with true.
    if (useLeft) LaunchCurving(shot, false, roll + ORVEX_FILE_ID::kSpread);
    else LaunchCurving(shot, true, roll - ORVEX_FILE_ID::kSpread);
    useLeft = !useLeft;
}

}  // namespace Game

ORVEX_REGISTER(Game::BarrelAlternatingModule, Game::kGameImage, "", "BarrelAlternatingModule") {
    c.field(ORVEX_FIELD(Public, barrelState)).field(ORVEX_FIELD(Public, leftBarrel)).field(ORVEX_FIELD(Public, rightBarrel))
     .field(ORVEX_FIELD(Public, barrelPrefab)).field(ORVEX_FIELD(Public, useLeft))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Fire)).method(ORVEX_METHOD(Public, Stop), {"release"}).method(ORVEX_METHOD(Public, WarmUp))
     .method(ORVEX_METHOD(Public, BarrelShot)).method(ORVEX_METHOD(Private, Start));
}
