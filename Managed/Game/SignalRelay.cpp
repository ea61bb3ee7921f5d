/*
 * Raise fires Signalled without arguments; the registration exposes both, so they can be found by
 * name.
 */
#include "Managed/Game/SignalRelay.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void SignalRelay::Raise() { RaiseEvent(Signalled); }

}  // namespace Game

ORVEX_REGISTER(Game::SignalRelay, Game::kGameImage, "", "SignalRelay") {
    c.event(ORVEX_EVENT_OF(Public, Signalled)).method(ORVEX_METHOD(Public, Raise));
}
