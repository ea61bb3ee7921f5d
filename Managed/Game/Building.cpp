/*
 * Keeps a building's stack of blocks and lends its top block to an enemy. AddBlock fills the stack
 * from the pool, and TakeTopBlock marks the last block as HeldBlock without removing it. From
 * there the block either comes back through PutBackHeldBlock or is struck off by LoseHeldBlock,
 * which OnHit calls. BlockCount mirrors the list's size through RefreshCount, and Claimed keeps
 * other enemies from choosing the building.
 */
#include "Managed/Game/Building.h"

#include <string>

#include "Managed/Game/BlockPool.h"
#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/BuildingFx.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void Building::ctor() { Blocks = New<BlockList>(); }

void Building::Awake() {
    ScriptRef<OrvexEngine::Transform> parent = get_transform()->get_parent();
    // The angle is that of the parent, read once here; a building without a parent keeps the Angle
    // it has.
    if (parent) Angle = parent->get_rotation().get_eulerAngles().z;
    Fx = GetComponentInChildren<BuildingFx>();
}

void Building::Init() {
    // Every call adds another block of kind 0, so a second Init makes the stack taller instead of
    // resetting it.
    AddBlock(0);
    ShowNormal();
}

void Building::AddBlock(int32_t kind) {
    ScriptRef<BuildingBlock> block = BlockPool::Instance()->Spawn(get_transform());
    // If the pool has no block to give, the stack and its count stay as they were.
    if (!block) return;
    block->Kind = kind;
    // The parent must be set before Setup, which records the block's world position as its home
    // and its local height under that parent.
    block->get_transform()->set_parent(get_transform());
    block->Setup(kind);
    Blocks->Add(block);
    RefreshCount();
}

bool Building::HasBlocks() { return BlockCount > 0; }

ScriptRef<BuildingBlock> Building::TakeTopBlock() {
    if (BlockCount == 0) return nullptr;
    // The block stays in Blocks while it is held, so BlockCount does not drop yet, and asking
    // again returns the same block.
    HeldBlock = Blocks->get_Item(Blocks->get_Count() - 1);
    return HeldBlock;
}

void Building::RaiseAlert() {
    if (IsLive(Fx)) Fx->ShowAlert();
    // The claim is set even when there is no effect to show.
    Claimed = true;
}

void Building::ShowNormal() {
    if (IsLive(Fx)) Fx->ShowNormal();
}

void Building::ClearClaim() {
    Claimed = false;
    ShowNormal();
}

void Building::Claim() { Claimed = true; }

void Building::PutBackHeldBlock() {
    if (HeldBlock) {
        HeldBlock->Restore();
        // A held block is normally still in the list, and the check keeps it from being listed
        // twice. Claimed is left alone here; ClearClaim is what drops it.
        if (!Blocks->Contains(HeldBlock)) Blocks->Add(HeldBlock);
    }
    HeldBlock = nullptr;
    ShowNormal();
}

void Building::LoseHeldBlock() {
    if (!HeldBlock) return;
    Blocks->Remove(HeldBlock);
    // The count is refreshed before MarkRemoved raises its event, so listeners already see the
    // smaller stack: three blocks read as two.
    RefreshCount();
    HeldBlock->MarkRemoved();
    HeldBlock = nullptr;
}

void Building::OnHit(const ScriptRef<ScriptObject>& other) {
    // Compared by identity: the object must be the held block itself, and anything else leaves the
    // stack untouched.
    if (HeldBlock && other.Get() == static_cast<ScriptObject*>(HeldBlock.Get())) LoseHeldBlock();
    if (Blocks->get_Count() == 0) ShutFx();
}

void Building::ShutFx() {
    if (IsLive(Fx)) Fx->Shut();
}

float Building::get_Angle() { return Angle; }
bool Building::get_Claimed() { return Claimed; }
void Building::set_Claimed(bool value) { Claimed = value; }
ScriptRef<BuildingBlock> Building::get_HeldBlock() { return HeldBlock; }

void Building::DescribeAngle() { LogLine("Building: " + ToUtf8(get_gameObject()->get_name()) + " stands at " + std::to_string(Angle)); }

void Building::RefreshCount() { BlockCount = Blocks->get_Count(); }

}  // namespace Game

ORVEX_REGISTER(Game::Building, Game::kGameImage, "", "Building") {
    c.field(ORVEX_FIELD(Public, Fx)).field(ORVEX_FIELD(Public, Blocks))
     .field(ORVEX_FIELD(Public, HeldBlock)).field(ORVEX_FIELD(Public, SceneReference)).field(ORVEX_FIELD(Public, BuildingId))
     .field(ORVEX_FIELD(Public, BlockValue)).field(ORVEX_FIELD(Public, BlockCount)).field(ORVEX_FIELD(Public, Angle))
     .field(ORVEX_FIELD(Public, Claimed))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Awake)).method(ORVEX_METHOD(Public, Init))
     .method(ORVEX_METHOD(Public, AddBlock), {"kind"}).method(ORVEX_METHOD(Public, HasBlocks))
     .method(ORVEX_METHOD(Public, TakeTopBlock)).method(ORVEX_METHOD(Public, RaiseAlert)).method(ORVEX_METHOD(Public, ShowNormal))
     .method(ORVEX_METHOD(Public, ClearClaim)).method(ORVEX_METHOD(Public, Claim)).method(ORVEX_METHOD(Public, PutBackHeldBlock))
     .method(ORVEX_METHOD(Public, LoseHeldBlock)).method(ORVEX_METHOD(Public, OnHit), {"other"}).method(ORVEX_METHOD(Public, ShutFx))
     .method(ORVEX_METHOD(Public, get_Angle)).method(ORVEX_METHOD(Public, get_Claimed)).method(ORVEX_METHOD(Public, set_Claimed), {"value"})
     .method(ORVEX_METHOD(Public, get_HeldBlock)).method(ORVEX_METHOD(Public, DescribeAngle));
}
