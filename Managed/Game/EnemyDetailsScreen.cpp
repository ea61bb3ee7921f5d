/*
 * Lets any caller announce that the screen was closed through a static event, so neither side
 * needs a screen instance.
 */
#include "Managed/Game/EnemyDetailsScreen.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyDetailsScreen::RaiseClosed() { RaiseEvent(Closed); }

}  // namespace Game

ORVEX_REGISTER(Game::EnemyDetailsScreen, Game::kGameImage, "", "EnemyDetailsScreen") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, Closed)).method(ORVEX_STATIC_METHOD(Public, RaiseClosed));
}
