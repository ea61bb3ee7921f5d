/*
 * Gives screens a common way to hear about the finished load and the ready game data. OnEnable
 * subscribes to both events and OnDisable removes both. The data handler and Start are empty here
 * and left for derived classes to override.
 */
#include "Managed/Game/DataReadyBehaviour.h"

#include "Managed/Game/AppManager.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/LoadingScreen.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void DataReadyBehaviour::OnGameDataReady() {}

void DataReadyBehaviour::OnLoadingFinished() {
    // Unsubscribes on the first call, so the load is handled once per enabling. An override that
    // skips this method also skips the flag.
    LoadingScreen::remove_Loaded(BindDelegate<System::Action<>>(this, "OnLoadingFinished"));
    loadingFinished = true;
}

// A derived class that overrides this has to call it to keep receiving both events.
// loadingFinished is not reset here, so it stays true when the screen is enabled again.
void DataReadyBehaviour::OnEnable() {
    LoadingScreen::add_Loaded(BindDelegate<System::Action<>>(this, "OnLoadingFinished"));
    AppManager::add_Initialized(BindDelegate<System::Action<>>(this, "OnGameDataReady"));
}

void DataReadyBehaviour::OnDisable() {
    LoadingScreen::remove_Loaded(BindDelegate<System::Action<>>(this, "OnLoadingFinished"));
    AppManager::remove_Initialized(BindDelegate<System::Action<>>(this, "OnGameDataReady"));
}

void DataReadyBehaviour::Start() {}

}  // namespace Game

ORVEX_REGISTER(Game::DataReadyBehaviour, Game::kGameImage, "", "DataReadyBehaviour") {
    c.field(ORVEX_FIELD(Public, loadingFinished))
     .method(ORVEX_METHOD(Public, OnGameDataReady)).method(ORVEX_METHOD(Public, OnLoadingFinished))
     .method(ORVEX_METHOD(Public, OnDisable)).method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, Start));
}
