/*
 * Close deactivates the whole game object, not just this component, so its children go from view
 * with it.
 */
#include "Managed/Game/UI_Gameplay_PopupCloser.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void Game::UI_Gameplay_PopupCloser::Close() { get_gameObject()->SetActive(false); }

ORVEX_REGISTER(Game::UI_Gameplay_PopupCloser, Game::kGameImage, "", "UI_Gameplay_PopupCloser") {
    c.method(ORVEX_METHOD(Public, Close));
}
