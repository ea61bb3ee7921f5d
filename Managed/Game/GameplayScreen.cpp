#include "Managed/Game/GameplayScreen.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::GameplayScreen, Game::kGameImage, "", "GameplayScreen") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, Signalled));
}
