/*
 * Tracks the buildings, picks targets for enemies and follows the blocks they carry off. Awake
 * indexes the buildings by id, and InitBuildings gives them their blocks and announces that they
 * are ready. An enemy gets a building from SelectTarget, which claims it, and Register then hands
 * over its top block. That block later goes back through ReturnBlock or DropBlockAt, or is written
 * off by LoseBlock; the last two find its building by comparing HeldBlock.
 */
#include "Managed/Game/BuildingManager.h"

#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void BuildingManager::ctor() {
    SpareBuildings = New<BuildingList>();
    Buildings = New<BuildingList>();
    SpareBlocks = New<BlockList>();
    ById = New<System::Dictionary<int32_t, ScriptRef<Building>>>();
}

ScriptRef<BuildingManager> BuildingManager::Instance() {
    // Searches for a manager when the stored one is missing or destroyed, and yields null if there
    // is none, so callers must check.
    if (!IsLive(SingletonInstance)) SingletonInstance = FindExact<BuildingManager>();
    return IsLive(SingletonInstance) ? SingletonInstance : nullptr;
}

void BuildingManager::Awake() {
    SingletonInstance = this;
    ChildComponents = GetComponent<OrvexEngine::Component>();
    TakenBlocks = New<BlockList>();
    SpareList = New<BlockList>();
    BlockTotal = 0;
    for (int32_t i = 0; i < Buildings->get_Count(); ++i) {
        ScriptRef<Building> building = Buildings->get_Item(i);
        // Ids have to be distinct, since a dictionary's Add refuses a key it already holds. Empty
        // slots in the list are skipped.
        if (building) ById->Add(building->BuildingId, building);
    }
}

void BuildingManager::InitBuildings() {
    StartAll();
    // Set before the event, so a listener that checks the flag finds it true.
    buildingsReady = true;
    RaiseEvent(BuildingsChanged);
}

void BuildingManager::StartAll() {
    for (int32_t i = 0; i < Buildings->get_Count(); ++i)
        if (IsLive(Buildings->get_Item(i))) Buildings->get_Item(i)->Init();
    // Building's Init adds a block on each call, so running StartAll twice stacks a second one on
    // every live building.
    RecountBlocks();
}

void BuildingManager::RecountBlocks() {
    BlockTotal = 0;
    for (int32_t i = 0; i < Buildings->get_Count(); ++i)
        if (Buildings->get_Item(i)) BlockTotal += Buildings->get_Item(i)->BlockValue;
    RaiseEvent(BlocksRecounted, BlockTotal);
}

ScriptRef<Building> BuildingManager::GetById(int32_t id) {
    ScriptRef<Building> found;
    return ById->TryGetValue(id, found) ? found : nullptr;
}

ScriptRef<Building> BuildingManager::SelectTarget(const ScriptRef<EnemyBehavior>& enemy) {
    const float angle = enemy->get_transform()->get_rotation().get_eulerAngles().z;
    // The sign of speedFactor gives the direction of travel: negative means towards smaller
    // angles.
    return SelectTargetAt(angle, enemy->speedFactor);
}

// Finds the nearest unclaimed building ahead, wrapping around the circle. With buildings at 30,
// 120 and 300 and an enemy at 200, going forwards gives 300 and going backwards gives 120; an
// enemy at 330 going forwards finds nothing larger and wraps to 30.
ScriptRef<Building> BuildingManager::SelectTargetAt(float angle, float direction) {
    const bool backwards = direction < 0.0f;
    ScriptRef<Building> candidate, highest, lowest;
    for (int32_t i = 0; i < Buildings->get_Count(); ++i) {
        ScriptRef<Building> building = Buildings->get_Item(i);
        if (!building || building->Claimed) continue;
        const float at = building->Angle;
        if (backwards && at < angle) {
            if (!candidate || at > candidate->Angle) candidate = building;
        } else if (!backwards && at > angle) {
            if (!candidate || at < candidate->Angle) candidate = building;
        } else if (at == angle) {
            // A building at exactly the enemy's angle wins over any nearer-ahead choice, and the
            // search ends.
            candidate = building;
            break;
        }
        // The extremes are kept over all unclaimed buildings passed so far, ready for the wrap
        // after the loop.
        if (!highest || at > highest->Angle) highest = building;
        if (!lowest || at < lowest->Angle) lowest = building;
    }
    // Nothing lies ahead, so the search continues from the other end of the circle.
    if (!candidate) candidate = backwards ? highest : lowest;
    // Claimed before it is returned, so the next enemy gets a different building. The result is
    // null when every building is claimed.
    if (candidate) candidate->Claimed = true;
    return candidate;
}

ScriptRef<BuildingBlock> BuildingManager::Register(const ScriptRef<Building>& building) {
    // The building still lists the block while it is out; its HeldBlock is what DropBlockAt and
    // LoseBlock match against later.
    ScriptRef<BuildingBlock> block = building->TakeTopBlock();
    building->RaiseAlert();
    TakenBlocks->Add(block);
    return block;
}

void BuildingManager::ReturnBlock(const ScriptRef<Building>& building) { building->PutBackHeldBlock(); }

void BuildingManager::DropBlockAt(OrvexEngine::Vector3 position, const ScriptRef<BuildingBlock>& block) {
    for (int32_t i = 0; i < Buildings->get_Count(); ++i) {
        ScriptRef<Building> building = Buildings->get_Item(i);
        // A block that no building holds is left where it is, with no sign to the caller.
        if (building && IsLive(building->HeldBlock) && building->HeldBlock.Get() == block.Get()) block->DropAt(position);
    }
}

// A block carried off the planet is lost to the building that held it: it no longer stands.
bool BuildingManager::LoseBlock(const ScriptRef<BuildingBlock>& block) {
    bool lost = false;
    for (int32_t i = 0; i < Buildings->get_Count(); ++i) {
        ScriptRef<Building> building = Buildings->get_Item(i);
        if (!building || !IsLive(building->HeldBlock) || building->HeldBlock.Get() != block.Get()) continue;
        // OnHit strikes the block from the stack, has it raise its removal event and shuts the
        // effects if the stack is now empty.
        building->OnHit(ScriptRef<ScriptObject>(block));
        lost = true;
    }
    // False means no building held the block, so none of that happened and the caller has to mark
    // it removed itself.
    return lost;
}

int32_t BuildingManager::StandingBlocks() {
    int32_t standing = 0;
    for (int32_t i = 0; i < Buildings->get_Count(); ++i)
        if (Buildings->get_Item(i)) standing += Buildings->get_Item(i)->BlockCount;
    return standing;
}

}  // namespace Game

ORVEX_REGISTER(Game::BuildingManager, Game::kGameImage, "", "BuildingManager") {
    c.field(ORVEX_FIELD(Public, SpareBuildings)).field(ORVEX_FIELD(Public, Buildings)).field(ORVEX_FIELD(Public, ChildComponents))
     .field(ORVEX_FIELD(Public, SpareBlocks)).field(ORVEX_FIELD(Public, ById)).field(ORVEX_FIELD(Public, TakenBlocks))
     .field(ORVEX_FIELD(Public, SpareList)).field(ORVEX_FIELD(Public, BlockTotal)).field(ORVEX_FIELD(Public, buildingsReady))
     .field(ORVEX_FIELD(Private, SingletonInstance))
     .event(ORVEX_STATIC_EVENT_OF(Public, BlocksRecounted)).event(ORVEX_STATIC_EVENT_OF(Public, BuildingsChanged))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_STATIC_METHOD(Public, Instance)).method(ORVEX_METHOD(Public, Awake))
     .method(ORVEX_METHOD(Public, InitBuildings)).method(ORVEX_METHOD(Public, StartAll)).method(ORVEX_METHOD(Public, RecountBlocks))
     .method(ORVEX_METHOD(Public, GetById), {"id"}).method(ORVEX_METHOD(Public, SelectTarget), {"enemy"})
     .method(ORVEX_METHOD(Public, SelectTargetAt), {"angle", "direction"})
     .method(ORVEX_METHOD(Public, Register), {"building"}).method(ORVEX_METHOD(Public, ReturnBlock), {"building"})
     .method(ORVEX_METHOD(Public, DropBlockAt), {"position", "block"})
     .method(ORVEX_METHOD(Public, LoseBlock), {"block"}).method(ORVEX_METHOD(Public, StandingBlocks));
}
