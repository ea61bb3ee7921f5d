#include "Managed/Game/SceneChanger.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/SceneLoadCarrier.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void SceneChanger::ctor() {
    targetScene = ""_s;
    spareScene = ""_s;
}

void SceneChanger::LoadTargetScene() {
    if (System::String::IsNullOrEmpty(targetScene)) {
        LogErrorLine("SceneChanger: no target scene to load");
        return;
    }
    // A second tap before the scene is gone: a second carrier would outlive the change and send
    // the next loading screen to this old target. The change under way keeps its own target, which
    // a second button may have overwritten here.
    if (IsLive(carrierSent)) {
        LogLine("SceneChanger: already leaving for " + ToUtf8(carrierSent->targetScene));
        return;
    }
    ScriptRef<SceneLoadCarrier> carrier = CreateOnNewObject<SceneLoadCarrier>(Name<Names::kSceneCarrierObject>());
    carrierSent = carrier;
    carrier->Begin(OrvexEngine::Application::get_loadedLevelName(), targetScene);
}

}  // namespace Game

ORVEX_REGISTER(Game::SceneChanger, Game::kGameImage, "", "SceneChanger") {
    c.field(ORVEX_FIELD(Public, targetScene)).field(ORVEX_FIELD(Public, spareScene)).nonSerialized(ORVEX_FIELD(Private, carrierSent))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, LoadTargetScene));
}
