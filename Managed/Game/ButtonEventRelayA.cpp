/*
 * Turns a click into the static Pressed event, so a listener needs no reference to the widget that
 * was clicked.
 */
#include "Managed/Game/ButtonEventRelayA.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ButtonEventRelayA::OnClick() { RaiseEvent(Pressed); }

}  // namespace Game

ORVEX_REGISTER(Game::ButtonEventRelayA, Game::kGameImage, "", "ButtonEventRelayA") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, Pressed)).method(ORVEX_METHOD(Public, OnClick));
}
