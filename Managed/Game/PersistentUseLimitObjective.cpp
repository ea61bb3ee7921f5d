#include "Managed/Game/PersistentUseLimitObjective.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/SaveStateManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void PersistentUseLimitObjective::Activate() {
    UseLimitObjective::Activate();
    LoadProgress();
}

void PersistentUseLimitObjective::LoadProgress() { count = SaveStateManager::GetProgressCount(SaveKey()); }

void PersistentUseLimitObjective::OnGameEvent(const Str& weaponName) {
    UseLimitObjective::OnGameEvent(weaponName);
    SaveStateManager::SetProgressCount(SaveKey(), count);
}

}  // namespace Game

ORVEX_REGISTER(Game::PersistentUseLimitObjective, Game::kGameImage, "", "PersistentUseLimitObjective") {
    c.method(ORVEX_METHOD(Public, Activate)).method(ORVEX_METHOD(Public, LoadProgress))
     .method(ORVEX_METHOD(Public, OnGameEvent), {"weaponName"});
}
