#include "Tools/DataBuilder/SectorMapScene.h"

#include "Managed/Game/GameNames.h"
#include "Tools/DataBuilder/SceneBuild.h"

bool AddSectorMapScene(SceneBuild& scene, BuildObjects&, BuildObjectTable&) {
    return scene.AddGameObject(Game::Names::kSectorMapScene) != nullptr;
}
