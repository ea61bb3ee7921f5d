#include "Managed/Game/LevelManager.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/PlanetScore.h"
#include "Managed/Game/SaveStateManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void LevelManager::RegisterLevel(const ScriptRef<ScriptString>& sectorId, const ScriptRef<ScriptString>& planetId,
                                 const ScriptRef<PlanetScore>& score) {
    if (!scores) scores = New<Scores>();
    scores->set_Item(SaveStateManager::JoinIds(sectorId, planetId), score);
}

ScriptRef<PlanetScore> LevelManager::GetScore(const ScriptRef<ScriptString>& sectorId,
                                              const ScriptRef<ScriptString>& planetId) {
    ScriptRef<PlanetScore> found;
    if (scores) scores->TryGetValue(SaveStateManager::JoinIds(sectorId, planetId), found);
    return found;
}

}  // namespace Game

ORVEX_REGISTER(Game::LevelManager, Game::kGameImage, "", "LevelManager") {
    c.field(ORVEX_FIELD(Private, scores))
     .method(ORVEX_STATIC_METHOD(Public, RegisterLevel), {"sectorId", "planetId", "score"})
     .method(ORVEX_STATIC_METHOD(Public, GetScore), {"sectorId", "planetId"});
}
