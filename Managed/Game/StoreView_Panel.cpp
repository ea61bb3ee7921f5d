/*
 * Shows and hides a view by switching the game object it sits on. Show can still be called through
 * a held reference while that object is inactive.
 */
#include "Managed/Game/StoreView_Panel.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void StoreView_Panel::Hide() { get_gameObject()->SetActive(false); }
void StoreView_Panel::Show() { get_gameObject()->SetActive(true); }

}  // namespace Game

ORVEX_REGISTER(Game::StoreView_Panel, Game::kGameImage, "", "StoreView_Panel") {
    c.method(ORVEX_METHOD(Public, Hide)).method(ORVEX_METHOD(Public, Show));
}
