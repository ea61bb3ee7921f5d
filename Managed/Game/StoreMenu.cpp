#include "Managed/Game/StoreMenu.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// No store screen exists yet: nothing shows the items or the badge.
void StoreMenu::RefreshItems() {}
void StoreMenu::RefreshBadges() {}

}  // namespace Game

ORVEX_REGISTER(Game::StoreMenu, Game::kGameImage, "", "StoreMenu") {
    c.method(ORVEX_STATIC_METHOD(Public, RefreshItems)).method(ORVEX_STATIC_METHOD(Public, RefreshBadges));
}
