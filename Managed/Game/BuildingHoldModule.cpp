#include "Managed/Game/BuildingHoldModule.h"

#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {


}}  // namespace ::ORVEX_FILE_ID

namespace Game {

void BuildingHoldModule::Hold(const ScriptRef<EnemyBehavior>& enemy, const ScriptRef<BuildingBlock>& record) {
    Init(enemy);
    moduleName = ScriptRef<ScriptString>("BuildingHoldModule"_s);
    heldBuilding = record;
    owner->PlayClip(Name<Names::kModuleCarryClip>());
}

void BuildingHoldModule::Stop(bool release) {
    if (IsLive(heldBuilding)) {
        const ScriptRef<BuildingManager> manager = BuildingManager::Instance();
        if (release && IsLive(manager) && HasOwner()) manager->DropBlockAt(owner->get_transform()->get_position(), heldBuilding);
        else heldBuilding->MarkRemoved();
    }
    EnemyModule::Stop(release);
}

void BuildingHoldModule::ReleaseAndEscape() {
    // The building it was taken from loses it, which tells the block; a block no building holds is
    // told itself. Gone with the enemy, it is held no more: the stop that opens the instance's next
    // life would report it lost again.
    if (IsLive(heldBuilding)) {
        const ScriptRef<BuildingManager> manager = BuildingManager::Instance();
        if (!IsLive(manager) || !manager->LoseBlock(heldBuilding)) heldBuilding->MarkRemoved();
        heldBuilding = nullptr;
    }
    if (HasOwner()) owner->Remove(false, true);
}

}  // namespace Game

ORVEX_REGISTER(Game::BuildingHoldModule, Game::kGameImage, "", "BuildingHoldModule") {
    c.field(ORVEX_FIELD(Public, heldBuilding))
     .method(ORVEX_METHOD(Public, Hold), {"owner", "record"}).method(ORVEX_METHOD(Public, Stop), {"release"})
     .method(ORVEX_METHOD(Public, ReleaseAndEscape));
}
