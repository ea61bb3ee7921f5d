/*
 * Turns a click on the button into its class-level pressed event, so listeners need no instance to
 * subscribe to.
 */
#include "Managed/Game/ResumeButton.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ResumeButton::OnClick() { RaiseEvent(Pressed); }

}  // namespace Game

ORVEX_REGISTER(Game::ResumeButton, Game::kGameImage, "", "ResumeButton") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, Pressed)).method(ORVEX_METHOD(Public, OnClick));
}
