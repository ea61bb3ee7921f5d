#include "Tools/DataBuilder/LoadingScene.h"

#include "Managed/Game/GameNames.h"
#include "Tools/DataBuilder/SceneBuild.h"

bool AddLoadingScene(SceneBuild& scene, BuildObjects&, BuildObjectTable&) {
    return scene.AddGameObject(Game::Names::kLoadingScene) != nullptr;
}
