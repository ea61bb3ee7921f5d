/*
 * Both entry points fill in the two names and then share one last step, which keeps the object
 * alive and starts the loading scene. Begin stores a real target name, while BeginWithOperation
 * stores a marker name beside the running operation. CarriesPendingLoad tells the two cases apart
 * by comparing the target with that marker.
 */
#include "Managed/Game/SceneLoadCarrier.h"

#include <string_view>

#include "Managed/Game/GameConstants.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/AsyncOperation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void SceneLoadCarrier::ctor() {
    sourceScene = ""_s;
    targetScene = ""_s;
}

void SceneLoadCarrier::Begin(const Str& source, const Str& target) {
    sourceScene = source;
    targetScene = target;
    SurviveAndLoadLoadingScene();
}

void SceneLoadCarrier::BeginWithOperation(const Str& source, const ScriptRef<OrvexEngine::AsyncOperation>& load) {
    sourceScene = source;
    // The marker stands where a scene name would, so Begin must not be given a real scene of that
    // name: it would pass for a pending load.
    targetScene = Name<Names::kPreloadedScene>();
    pendingLoad = load;
    SurviveAndLoadLoadingScene();
}

bool SceneLoadCarrier::CarriesPendingLoad() {
    // A null target counts as no pending load.
    return targetScene && targetScene->Equals(std::string_view(Names::kPreloadedScene));
}

void SceneLoadCarrier::SurviveAndLoadLoadingScene() {
    // Marked before the load starts, because a level load destroys the old scene's unmarked
    // objects.
    DontDestroyOnLoad(get_gameObject());
    OrvexEngine::Application::LoadLevelAsync(GameConstants::get_LoadingScene());
}

}  // namespace Game

ORVEX_REGISTER(Game::SceneLoadCarrier, Game::kGameImage, "", "SceneLoadCarrier") {
    c.field(ORVEX_FIELD(Public, sourceScene)).field(ORVEX_FIELD(Public, targetScene)).field(ORVEX_FIELD(Public, pendingLoad))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Begin), {"source", "target"})
     .method(ORVEX_METHOD(Public, BeginWithOperation), {"source", "load"})
     .method(ORVEX_METHOD(Public, CarriesPendingLoad));
}
