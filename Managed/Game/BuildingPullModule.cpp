/*
 * Carries a building's block to the enemy that owns the module. InitWithTarget claims the block
 * through BuildingManager and keeps it in buildingRecord and recordTransform; PullRoutine then
 * moves that transform frame by frame and ends by notifying the owner. InitWithTarget must come
 * first, because the routine ends at once without a live recordTransform. pullLeft links the
 * routine to OnEnable: above zero, it marks a pull that was cut short and can go on.
 */
#include "Managed/Game/BuildingPullModule.h"

#include "Managed/Game/BlockGlide.h"
#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Vector3;

void BuildingPullModule::ctor() {
    // The static default is read once here, so changing it later affects only modules constructed
    // afterwards.
    pullTime = defaultPullTime;
    EnemyModule::ctor();
}

void BuildingPullModule::Init(const ScriptRef<EnemyBehavior>& enemy) {
    EnemyModule::Init(enemy);
    moduleName = ScriptRef<ScriptString>("BuildingPullModule"_s);
}

ScriptRef<ScriptString> BuildingPullModule::OwnerName() {
    return HasOwner() ? owner->get_gameObject()->get_name() : ScriptRef<ScriptString>(""_s);
}

void BuildingPullModule::InitWithTarget(const ScriptRef<EnemyBehavior>& enemy, const ScriptRef<Building>& building) {
    Init(enemy);
    // Init is virtual, so an override may have left another name; this sets it whichever ran.
    moduleName = ScriptRef<ScriptString>("BuildingPullModule"_s);
    targetBuilding = building;
    const ScriptRef<BuildingManager> manager = BuildingManager::Instance();
    if (!IsLive(manager) || !IsLive(building)) {
        LogErrorLine("Building pull without a building manager or a building: " + ToUtf8(OwnerName()));
        return;
    }
    // With no live block the method returns below: targetBuilding stays set, but no start event is
    // raised.
    buildingRecord = manager->Register(building);
    if (!IsLive(buildingRecord)) {
        LogWarningLine("Building pull found no block to take: " + ToUtf8(OwnerName()));
        return;
    }
    buildingRecord->Take();
    recordTransform = buildingRecord->get_transform();
    owner->PlayClip(Name<Names::kModulePullClip>());
    // Distance divided by pullTime, so the value is in units per second: 16 units over the default
    // 8 gives 2.
    travelTime = Vector3::Distance(owner->get_transform()->get_position(), recordTransform->get_position()) / pullTime;
    RaiseEvent(PullStarted, OwnerName());
    RaiseEvent(pullStartedCallback);
    LogLine("Building pull started: " + ToUtf8(OwnerName()));
}

void BuildingPullModule::Stop(bool release) {
    LogLine("Building pull stops: " + ToUtf8(OwnerName()));
    // Zeroed first so that OnEnable finds nothing to resume after a stop.
    pullLeft = 0.0f;
    if (release) {
        // Only a pull that holds a block gives one back. Clearing buildingRecord before
        // ReturnBlock means a second release returns nothing more.
        if (IsLive(buildingRecord)) {
            buildingRecord = nullptr;
            const ScriptRef<BuildingManager> manager = BuildingManager::Instance();
            if (IsLive(manager) && IsLive(targetBuilding)) manager->ReturnBlock(targetBuilding);
        }
        RaiseEvent(PullEnded, OwnerName());
        RaiseEvent(pullEndedCallback);
        targetBuilding = nullptr;
    }
    EnemyModule::Stop(release);
}

void BuildingPullModule::OnEnable() {
    if (!BoundInPlay() || !(pullLeft > 0.0f)) return;
    // The old run is stopped before a new one starts, so that two runs don't move the same block.
    // With 3 seconds left, the new run gets 3 as its duration and starts from the block's present
    // position.
    StopCoroutine("PullRoutine"_s);
    StartCoroutine("PullRoutine"_s, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &pullLeft));
}

Enumerator BuildingPullModule::PullRoutine(float duration) {
    LogLine("Building pull carries its block: " + ToUtf8(OwnerName()));
    pullLeft = 0.0f;
    if (!IsLive(recordTransform) || !HasOwner()) co_return;
    // The destination is fixed here; an owner that moves during the pull is not followed.
    const Vector3 to = owner->get_transform()->get_position();
    BlockGlide glide(recordTransform->get_position(), to, duration);
    pullLeft = duration;
    while (glide.Moving()) {
        glide.Step(recordTransform);
        pullLeft = duration * glide.Left();
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
        // The block may have been destroyed while the routine waited for the next frame.
        if (!IsLive(recordTransform)) {
            pullLeft = 0.0f;
            co_return;
        }
    }
    // Cleared before the events, so a handler that switches the object off and on does not restart
    // a finished pull.
    pullLeft = 0.0f;
    recordTransform->set_position(to);
    RaiseEvent(BuildingTaken, OwnerName());
    RaiseEvent(buildingTakenCallback);
    if (IsLive(buildingRecord)) buildingRecord->StopAndHide();
    LogErrorLine("Building taken by " + ToUtf8(OwnerName()));
    NotifyOwner(3);
}

}  // namespace Game

ORVEX_REGISTER(Game::BuildingPullModule, Game::kGameImage, "", "BuildingPullModule") {
    c.field(ORVEX_FIELD(Public, pullStartedCallback)).field(ORVEX_FIELD(Public, pullEndedCallback))
     .field(ORVEX_FIELD(Public, buildingTakenCallback)).field(ORVEX_FIELD(Public, targetBuilding))
     .field(ORVEX_FIELD(Public, buildingRecord)).field(ORVEX_FIELD(Public, recordTransform)).field(ORVEX_FIELD(Public, pullTime))
     .field(ORVEX_FIELD(Public, travelTime)).field(ORVEX_FIELD(Public, pullLeft))
     .field(ORVEX_FIELD(Public, defaultPullTime))
     .event(ORVEX_STATIC_EVENT_OF(Public, PullStarted)).event(ORVEX_STATIC_EVENT_OF(Public, PullEnded))
     .event(ORVEX_STATIC_EVENT_OF(Public, BuildingTaken))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Init), {"owner"}).method(ORVEX_METHOD(Public, Stop), {"release"})
     .method(ORVEX_METHOD(Public, InitWithTarget), {"owner", "building"}).method(ORVEX_METHOD(Public, PullRoutine), {"duration"})
     .method(ORVEX_METHOD(Protected, OnEnable));
}
