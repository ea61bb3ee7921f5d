#include "Managed/Game/UIManager.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(Game::UIManager, Game::kGameImage, "", "UIManager") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, StarTotalsChanged));
}
