/*
 * Registers a static event, so its subscriber list belongs to the class, not to one instance.
 */
#include "Managed/Game/SilentEventSource.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void Game::SilentEventSource::Start() {}

ORVEX_REGISTER(Game::SilentEventSource, Game::kGameImage, "", "SilentEventSource") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, Signalled)).method(ORVEX_METHOD(Private, Start));
}
