/*
 * Drives an enemy's two-muzzle volley attack. Init finds the rig and muzzles and prepares the
 * animation states, which must happen before Run. Run applies the overlap and cooldown checks,
 * plays the next volley clip and starts FireRoutine, which waits, launches one shot per muzzle and
 * finally notifies the owner. The volley index and start count carry over between runs, and every
 * third volley asks for a reload.
 */
#include "Managed/Game/VolleyModule.h"

#include <string>

#include "Managed/Game/AttackModuleShots.h"
#include "Managed/Game/EnemyShots.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// One key serves both writing and reading, so the prefab is found again under the name it was
// saved with.
ScriptString* VolleyPrefabKey() { return "volleyPrefab"_s; }
// The rig is the enemy's model; its upper body carries the volley layer.
ScriptString* RigPath() { return Game::Name<Names::kVehicleModelChild>(); }
ScriptString* LeftMuzzlePath() { return Game::Name<Names::kModuleVolleyLeftMuzzle>(); }
ScriptString* RightMuzzlePath() { return Game::Name<Names::kModuleVolleyRightMuzzle>(); }
ScriptString* MaskBonePath() { return Game::Name<Names::kShooterUpperBody>(); }
ScriptString* StanceClip() { return Game::Name<Names::kEnemyIdleClip>(); }
ScriptString* AimClip() { return Game::Name<Names::kVolleyAimClip>(); }
ScriptString* ReloadClip() { return Game::Name<Names::kVolleyReloadClip>(); }
// A prefix only: Init appends 1, 2 and 3 to form the clip names.
constexpr const char* kVolleyClip = Names::kVolleyClip;
constexpr int32_t kVolleyClips = 3;
constexpr int32_t kStanceLayer = 1;
constexpr int32_t kAimLayer = 3;
constexpr int32_t kUpperBodyLayer = 11;
// Added to the roll for the left shot and taken from it for the right: a roll of 0 gives 5 and -5,
// ten degrees apart.
constexpr float kSpread = 5.0f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using OrvexEngine::Transform;

void VolleyModule::ctor() {
    // Init appends to this list, so it has to exist first.
    volleyStates = New<StateList>();
    volleyStep = 1;
    volleyCooldown = 3.0f;
    TimedAttackModule::ctor();
}

void VolleyModule::Init(const ScriptRef<EnemyBehavior>& enemy) {
    InitNamed(enemy, "VolleyModule"_s);
    targetTransform = BattleTransform();
    rig = get_transform()->Find(ORVEX_FILE_ID::RigPath());
    // Without a rig the module stays usable but bare: the list of volley states remains empty and
    // no muzzles are found. Run still keeps its timing and FireRoutine still notifies the owner,
    // but neither muzzle fires.
    if (!IsLive(rig)) {
        LogErrorLine("Volley module has no rig: " + ToUtf8(get_gameObject()->get_name()));
        return;
    }
    leftMuzzle = rig->Find(ORVEX_FILE_ID::LeftMuzzlePath());
    rightMuzzle = rig->Find(ORVEX_FILE_ID::RightMuzzlePath());
    const ScriptRef<OrvexEngine::Animation> animation = rig->get_animation();
    const ScriptRef<Transform> mask = rig->Find(ORVEX_FILE_ID::MaskBonePath());
    stanceState = PrepareClipState(animation, ORVEX_FILE_ID::StanceClip(), ORVEX_FILE_ID::kStanceLayer, nullptr);
    // The stance plays at once; the aim, reload and volley states are only prepared here and wait
    // for Run or FireRoutine.
    PlayState(animation, stanceState);
    aimState = PrepareClipState(animation, ORVEX_FILE_ID::AimClip(), ORVEX_FILE_ID::kAimLayer, nullptr);
    // Reload and volley clips share one layer and the upper-body bone as their mask, while stance
    // and aim are prepared without a mask.
    reloadState = PrepareClipState(animation, ORVEX_FILE_ID::ReloadClip(), ORVEX_FILE_ID::kUpperBodyLayer, mask);
    for (int32_t i = 1; i <= ORVEX_FILE_ID::kVolleyClips; ++i) {
        // Clip names count from 1 but the list from 0, so volleyIndex 0 plays the clip ending in
        // 1.
        const ScriptRef<ScriptString> clip = ScriptString::FromUtf8(ORVEX_FILE_ID::kVolleyClip + std::to_string(i));
        volleyStates->Add(PrepareClipState(animation, clip.Get(), ORVEX_FILE_ID::kUpperBodyLayer, mask));
    }
    volleysStarted = 0;
}

void VolleyModule::Run() {
    // The count goes up with each FireRoutine and is not lowered when one ends. With overlap off,
    // a started volley therefore keeps later calls out until the count is reset, as Init does.
    if (!allowOverlap && volleysStarted > 0) return;
    if (Now() - lastVolleyTime < volleyCooldown) return;
    // The cooldown runs from the start of a volley, not its end. FireRoutine's waits add up to
    // 4.04 s, so with the default cooldown of 3 s and overlap allowed, a new volley can begin
    // while the last one is still finishing.
    lastVolleyTime = Now();
    // The bound check covers the empty list left by a missing rig.
    if (volleyIndex < volleyStates->get_Count())
        PlayState(IsLive(rig) ? rig->get_animation() : nullptr, volleyStates->get_Item(volleyIndex));
    volleyIndex += 1;
    bool reload = false;
    // The index runs 0, 1, 2 and then wraps. The third volley of each round passes reload as true.
    if (volleyIndex >= ORVEX_FILE_ID::kVolleyClips) {
        volleyIndex = 0;
        reload = true;
    }
    // The coroutine is started by name, so its bool argument has to be boxed as an object.
    StartCoroutine("FireRoutine"_s, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<bool>(), &reload));
}

Enumerator VolleyModule::FireRoutine(bool reload) {
    volleysStarted += 1;
    auto aimWait = New<OrvexEngine::WaitForSeconds>(0.8f);
    co_yield aimWait;
    // Checked again after the wait, since the rig may have gone in the meantime.
    const ScriptRef<OrvexEngine::Animation> animation = IsLive(rig) ? rig->get_animation() : nullptr;
    BlendState(animation, aimState, 0.9f);
    auto shotWait = New<OrvexEngine::WaitForSeconds>(1.24f);
    co_yield shotWait;
    // Read only now, about 2.04 s after the start, so the shots follow the roll at the moment of
    // firing.
    const float roll = get_transform()->get_eulerAngles().z;
    // Each muzzle is checked on its own, so one that is missing does not stop the other from
    // firing.
    if (IsLive(leftMuzzle))
        LaunchCurving(SpawnEnemyShot(volleyPrefab, leftMuzzle->get_position(), ParentRotation(leftMuzzle)), false, roll + ORVEX_FILE_ID::kSpread);
    if (IsLive(rightMuzzle)) {
        ScriptRef<Transform> right = SpawnEnemyShot(volleyPrefab, rightMuzzle->get_position(), ParentRotation(rightMuzzle));
        // The right shot is turned around before launch; the left one keeps its muzzle's parent
        // rotation.
        TurnAround(right);
        LaunchCurving(right, true, roll - ORVEX_FILE_ID::kSpread);
    }
    // The reload starts straight after the shots and plays during the closing wait.
    if (reload) PlayState(animation, reloadState);
    auto endWait = New<OrvexEngine::WaitForSeconds>(2.0f);
    co_yield endWait;
    // The owner hears of the end only after the last 2 s wait, whether or not a shot was fired.
    NotifyOwner(2);
}

void VolleyModule::WriteParameters() {
    // The base class handles its own parameters first, here and in ReadParameters; this class adds
    // only the prefab.
    TimedAttackModule::WriteParameters();
    WriteParameter(parameters, ORVEX_FILE_ID::VolleyPrefabKey(), volleyPrefab);
}

void VolleyModule::ReadParameters(const ScriptRef<System::Hashtable>& table) {
    TimedAttackModule::ReadParameters(table);
    volleyPrefab = ReadParameter<ScriptRef<OrvexEngine::GameObject>>(table, ORVEX_FILE_ID::VolleyPrefabKey());
}

}  // namespace Game

ORVEX_REGISTER(Game::VolleyModule, Game::kGameImage, "", "VolleyModule") {
    c.field(ORVEX_FIELD(Public, leftMuzzle)).field(ORVEX_FIELD(Public, rightMuzzle)).field(ORVEX_FIELD(Public, volleyStates))
     .field(ORVEX_FIELD(Public, aimState)).field(ORVEX_FIELD(Public, stanceState)).field(ORVEX_FIELD(Public, reloadState))
     .field(ORVEX_FIELD(Public, rig)).field(ORVEX_FIELD(Public, targetTransform)).field(ORVEX_FIELD(Public, volleyPrefab))
     .field(ORVEX_FIELD(Public, volleyIndex)).field(ORVEX_FIELD(Public, volleyStep)).field(ORVEX_FIELD(Public, volleyCooldown))
     .field(ORVEX_FIELD(Public, lastVolleyTime)).field(ORVEX_FIELD(Public, volleysStarted))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Run))
     .method(ORVEX_METHOD(Public, WriteParameters)).method(ORVEX_METHOD(Public, ReadParameters), {"table"})
     .method(ORVEX_METHOD(Public, FireRoutine), {"reload"});
}
