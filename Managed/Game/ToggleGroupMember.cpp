/*
 * Hiding deactivates the member's whole game object, children included, rather than only its
 * drawing; both calls are virtual, so a subclass can replace them.
 */
#include "Managed/Game/ToggleGroupMember.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ToggleGroupMember::Hide() { get_gameObject()->SetActive(false); }
void ToggleGroupMember::Show() { get_gameObject()->SetActive(true); }

}  // namespace Game

ORVEX_REGISTER(Game::ToggleGroupMember, Game::kGameImage, "", "ToggleGroupMember") {
    c.method(ORVEX_METHOD(Public, Hide)).method(ORVEX_METHOD(Public, Show));
}
