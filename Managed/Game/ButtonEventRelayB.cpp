/*
 * Raises the static Pressed event from OnClick without arguments, so a listener cannot tell from
 * it which instance was clicked.
 */
#include "Managed/Game/ButtonEventRelayB.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ButtonEventRelayB::OnClick() { RaiseEvent(Pressed); }

}  // namespace Game

ORVEX_REGISTER(Game::ButtonEventRelayB, Game::kGameImage, "", "ButtonEventRelayB") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, Pressed)).method(ORVEX_METHOD(Public, OnClick));
}
