/*
 * Passes HUDController's LevelCompleteShown event on as this class's own static Signalled event
 * while the screen is enabled. OnEnable and OnDisable bind the same method by its name, so the
 * string "Signal" has to follow any rename of the method and its registration.
 */
#include "Managed/Game/GameplayScreen.h"

#include "Managed/Game/EventToggle.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/HUDController.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void GameplayScreen::OnEnable() {
    Toggle(true, &HUDController::add_LevelCompleteShown, &HUDController::remove_LevelCompleteShown,
           BindDelegate<System::Action<>>(this, "Signal"));
}

void GameplayScreen::OnDisable() {
    Toggle(false, &HUDController::add_LevelCompleteShown, &HUDController::remove_LevelCompleteShown,
           BindDelegate<System::Action<>>(this, "Signal"));
}

void GameplayScreen::Signal() {
    // With no subscribers the event is null and nothing is raised.
    if (Signalled) RaiseEvent(Signalled);
}

}  // namespace Game

ORVEX_REGISTER(Game::GameplayScreen, Game::kGameImage, "", "GameplayScreen") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, Signalled))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Public, Signal));
}
