/*
 * Turns the store's show and hide calls into class-wide events. The view switches no object
 * itself: StoreWeaponLoadout brings up and hides its panel in answer.
 */
#include "Managed/Game/StoreView_Loadout.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void StoreView_Loadout::Hide() { RaiseEvent(Closed); }
void StoreView_Loadout::Show() { RaiseEvent(Opened); }

}  // namespace Game

ORVEX_REGISTER(Game::StoreView_Loadout, Game::kGameImage, "", "StoreView_Loadout") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, Opened)).event(ORVEX_STATIC_EVENT_OF(Public, Closed))
     .method(ORVEX_METHOD(Public, Hide)).method(ORVEX_METHOD(Public, Show));
}
