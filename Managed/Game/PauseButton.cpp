/*
 * Turns a click into the static Pressed event; the reaction to it is left to the subscribers.
 */
#include "Managed/Game/PauseButton.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void PauseButton::OnClick() { RaiseEvent(Pressed); }

}  // namespace Game

ORVEX_REGISTER(Game::PauseButton, Game::kGameImage, "", "PauseButton") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, Pressed)).method(ORVEX_METHOD(Public, OnClick));
}
