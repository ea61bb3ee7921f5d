/*
 * Turns two button messages into events without arguments: each handler logs a line and raises its
 * own event, so a subscriber tells the buttons apart by the event it joined and needs no reference
 * to them.
 */
#include "Managed/Game/UI_Gameplay_ButtonRelay.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void UI_Gameplay_ButtonRelay::OnFirstButton() {
    LogLine("Button relay: first button");
    RaiseEvent(firstPressed);
}

void UI_Gameplay_ButtonRelay::OnSecondButton() {
    LogLine("Button relay: second button");
    RaiseEvent(secondPressed);
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_ButtonRelay, Game::kGameImage, "", "UI_Gameplay_ButtonRelay") {
    c.event(ORVEX_EVENT_OF(Public, firstPressed)).event(ORVEX_EVENT_OF(Public, secondPressed))
     .method(ORVEX_METHOD(Public, OnFirstButton)).method(ORVEX_METHOD(Public, OnSecondButton));
}
