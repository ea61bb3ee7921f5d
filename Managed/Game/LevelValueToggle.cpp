/*
 * Switches the level manager's spawn multiplier: a value of 3 holds from Activate until Release
 * puts back 1, the neutral factor.
 */
#include "Managed/Game/LevelValueToggle.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/LevelManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void LevelValueToggle::Release() {
    ToggleItem::Release();
    LevelManager::set_SpawnMultiplier(1);
}

void LevelValueToggle::Activate() {
    // Sets the flag itself, without calling the base Activate.
    isActive = true;
    LevelManager::set_SpawnMultiplier(value);
}

}  // namespace Game

ORVEX_REGISTER(Game::LevelValueToggle, Game::kGameImage, "", "LevelValueToggle") {
    c.field(ORVEX_FIELD(Public, value)).method(ORVEX_METHOD(Public, Release)).method(ORVEX_METHOD(Public, Activate));
}
