/*
 * Narrows the variant kill count to unflagged deaths that happen while at least one building block
 * stands, asking the building manager at the moment of each death.
 */
#include "Managed/Game/VariantKillWhileStandingObjective.h"

#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// A scene without buildings has no block standing.
void VariantKillWhileStandingObjective::OnGameEvent(bool flag) {
    LogLine("Variant kills while standing: a variant died");
    if (flag) return;
    const ScriptRef<BuildingManager> buildings = BuildingManager::Instance();
    // The manager must be live before it is asked. With zero blocks standing, the death is not
    // counted.
    if (IsLive(buildings) && buildings->StandingBlocks() > 0) CountKill();
}

}  // namespace Game

ORVEX_REGISTER(Game::VariantKillWhileStandingObjective, Game::kGameImage, "", "VariantKillWhileStandingObjective") {
    c.method(ORVEX_METHOD(Public, OnGameEvent), {"flag"});
}
