/*
 * Connects the weapon-bought event to the completion of an achievement: Subscribe attaches
 * OnEvent, and each event then calls Complete.
 */
#include "Managed/Game/UpgradeOnceTracker.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ProgressManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void UpgradeOnceTracker::ctor(const ScriptRef<AchievementDefinition>& definition) { AchievementTracker::ctor(definition); }
// The handler is given by name, so the string must match the method registered below.
void UpgradeOnceTracker::Subscribe() { Listen<System::Action<>>(&ProgressManager::add_WeaponBought, "OnEvent"); }
// Uses the same delegate type and handler name as Subscribe, so both speak of the same listener.
void UpgradeOnceTracker::Unsubscribe() { Listen<System::Action<>>(&ProgressManager::remove_WeaponBought, "OnEvent"); }

void UpgradeOnceTracker::OnEvent() {
    Complete();
}

}  // namespace Game

ORVEX_REGISTER(Game::UpgradeOnceTracker, Game::kGameImage, "", "UpgradeOnceTracker") {
    c.ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, OnEvent));
}
