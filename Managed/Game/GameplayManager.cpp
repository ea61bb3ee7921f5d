#include "Managed/Game/GameplayManager.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::GameplayManager, Game::kGameImage, "", "GameplayManager") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, TimedActionStarted));
}
