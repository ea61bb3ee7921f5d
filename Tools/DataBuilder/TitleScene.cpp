#include "Tools/DataBuilder/TitleScene.h"

#include "Managed/Game/GameNames.h"
#include "Tools/DataBuilder/SceneBuild.h"

bool AddTitleScene(SceneBuild& scene, BuildObjects&, BuildObjectTable&) {
    return scene.AddGameObject(Game::Names::kMainMenuScene) != nullptr;
}
