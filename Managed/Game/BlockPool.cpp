/*
 * Makes blocks from random prefabs and tracks them in two lists: Spawned gets each block made,
 * Active holds those at home. Awake creates both lists, so it has to run before the other instance
 * methods. Spawn fills only Spawned; ResetActive then copies it into Active, and TakeFromActive
 * and ReturnToActive move single blocks out and back.
 */
#include "Managed/Game/BlockPool.h"

#include <string>

#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

ScriptRef<BlockPool> BlockPool::Instance() {
    // A pool made here gets no prefabs from this code, so Spawn logs an error and returns null
    // until Prefabs is set.
    if (!Find()) SingletonInstance = CreateOnNewObject<BlockPool>(Name<Names::kBlockPoolObject>());
    return SingletonInstance;
}

ScriptRef<BlockPool> BlockPool::Find() {
    if (!IsLive(SingletonInstance)) SingletonInstance = FindExact<BlockPool>();
    // A dead reference is turned into a plain null, so callers can test the result simply.
    return IsLive(SingletonInstance) ? SingletonInstance : nullptr;
}

void BlockPool::Awake() {
    Spawned = New<Blocks>();
    Active = New<Blocks>();
}

ScriptRef<BuildingBlock> BlockPool::Spawn(const ScriptRef<OrvexEngine::Transform>& parent) {
    const int32_t count = Prefabs ? Prefabs->get_Count() : 0;
    if (count == 0) {
        LogErrorLine("BlockPool: no block prefabs");
        return nullptr;
    }
    // The upper bound is exclusive for whole numbers: three prefabs give index 0, 1 or 2.
    ScriptRef<OrvexEngine::GameObject> prefab = Prefabs->get_Item(OrvexEngine::Random::Range(0, count));
    ScriptRef<OrvexEngine::GameObject> made = script_cast<OrvexEngine::GameObject>(
        OrvexEngine::Object::Instantiate(prefab, parent->get_position(), parent->get_rotation()));
    ScriptRef<BuildingBlock> block = made->GetComponent<BuildingBlock>();
    Spawned->Add(block);
    return block;
}

// Only the list is rebuilt; Restore is not called on blocks that were taken.
void BlockPool::ResetActive() {
    Active->Clear();
    for (int32_t i = 0; i < Spawned->get_Count(); ++i) Active->Add(Spawned->get_Item(i));
}

bool BlockPool::AllPresent() {
    LogLine("BlockPool: " + std::to_string(Spawned->get_Count()) + " spawned, " + std::to_string(Active->get_Count()) + " present");
    // Compares counts, not contents: 5 spawned and 4 present gives false.
    return Spawned->get_Count() == Active->get_Count();
}

int32_t BlockPool::SpawnedCount() { return Spawned->get_Count(); }
int32_t BlockPool::ActiveCount() { return Active->get_Count(); }

void BlockPool::TakeFromActive(const ScriptRef<BuildingBlock>& block) {
    // A block not at home is left alone, so a second take in a row does not call Take again.
    // ReturnToActive guards Restore in the same way.
    if (!Active->Contains(block)) return;
    block->Take();
    Active->Remove(block);
}

void BlockPool::ReturnToActive(const ScriptRef<BuildingBlock>& block) {
    if (Active->Contains(block)) return;
    block->Restore();
    Active->Add(block);
}

}  // namespace Game

ORVEX_REGISTER(Game::BlockPool, Game::kGameImage, "", "BlockPool") {
    c.field(ORVEX_FIELD(Public, Spawned)).field(ORVEX_FIELD(Public, Active)).field(ORVEX_FIELD(Public, Prefabs))
     .field(ORVEX_FIELD(Private, SingletonInstance))
     .method(ORVEX_STATIC_METHOD(Public, Instance)).method(ORVEX_STATIC_METHOD(Public, Find)).method(ORVEX_METHOD(Public, Awake))
     .method(ORVEX_METHOD(Public, Spawn), {"parent"}).method(ORVEX_METHOD(Public, ResetActive))
     .method(ORVEX_METHOD(Public, AllPresent)).method(ORVEX_METHOD(Public, SpawnedCount)).method(ORVEX_METHOD(Public, ActiveCount))
     .method(ORVEX_METHOD(Public, TakeFromActive), {"block"}).method(ORVEX_METHOD(Public, ReturnToActive), {"block"});
}
