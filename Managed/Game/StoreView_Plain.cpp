/*
 * Answers both pure virtual calls of StoreView with nothing, so the store can switch this view
 * like the others.
 */
#include "Managed/Game/StoreView_Plain.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void StoreView_Plain::Hide() {}
void StoreView_Plain::Show() {}

}  // namespace Game

ORVEX_REGISTER(Game::StoreView_Plain, Game::kGameImage, "", "StoreView_Plain") {
    c.method(ORVEX_METHOD(Public, Hide)).method(ORVEX_METHOD(Public, Show));
}
