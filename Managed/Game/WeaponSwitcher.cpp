/*
 * Compares the selection with the current weapon each frame and, when they differ, unequips the
 * old one before equipping the new.
 */
#include "Managed/Game/WeaponSwitcher.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void WeaponSwitcher::Update() {
    if (Selected == Current) return;
    if (IsLive(Current)) Current->Unequip();
    if (IsLive(Selected)) Selected->Equip();
    // Stored even when Selected is not live, so an empty selection unequips once and then rests.
    Current = Selected;
}

}  // namespace Game

ORVEX_REGISTER(Game::WeaponSwitcher, Game::kGameImage, "", "WeaponSwitcher") {
    c.field(ORVEX_FIELD(Public, Selected)).field(ORVEX_FIELD(Public, Current)).method(ORVEX_METHOD(Private, Update));
}
