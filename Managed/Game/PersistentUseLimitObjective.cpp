/*
 * Keeps a use limit's count in the saved state, so that it is read back on activation and written
 * after each game event.
 */
#include "Managed/Game/PersistentUseLimitObjective.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/SaveStateManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void PersistentUseLimitObjective::Activate() {
    // The base goes first, so the saved count replaces whatever count it has set up.
    UseLimitObjective::Activate();
    LoadProgress();
}

// Uses of earlier levels count: a limit they passed already is lost from the start.
void PersistentUseLimitObjective::LoadProgress() {
    count = SaveStateManager::GetProgressCount(SaveKey());
    FailPastLimit();
}

void PersistentUseLimitObjective::OnGameEvent(const Str& weaponName) {
    // The base updates the count first; saving before it would store the old value.
    UseLimitObjective::OnGameEvent(weaponName);
    SaveStateManager::SetProgressCount(SaveKey(), count);
}

}  // namespace Game

ORVEX_REGISTER(Game::PersistentUseLimitObjective, Game::kGameImage, "", "PersistentUseLimitObjective") {
    c.method(ORVEX_METHOD(Public, Activate)).method(ORVEX_METHOD(Public, LoadProgress))
     .method(ORVEX_METHOD(Public, OnGameEvent), {"weaponName"});
}
