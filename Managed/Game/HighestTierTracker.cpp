/*
 * Turns the highest weapon status into an achievement percentage each time the progress manager
 * raises its weapon-bought event. Subscribe and Unsubscribe name the same handler, so one undoes
 * the other.
 */
#include "Managed/Game/HighestTierTracker.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ProgressManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void HighestTierTracker::ctor(const ScriptRef<AchievementDefinition>& definition) { AchievementTracker::ctor(definition); }
void HighestTierTracker::Subscribe() { Listen<System::Action<>>(&ProgressManager::add_WeaponBought, "OnEvent"); }
void HighestTierTracker::Unsubscribe() { Listen<System::Action<>>(&ProgressManager::remove_WeaponBought, "OnEvent"); }

void HighestTierTracker::OnEvent() {
    // Dividing as double keeps the half step: status 1 gives 50 and status 2 gives 100.
    SetProgress(static_cast<double>(ProgressManager::Instance()->HighestWeaponStatus()) / 2.0 * 100.0);
}

}  // namespace Game

ORVEX_REGISTER(Game::HighestTierTracker, Game::kGameImage, "", "HighestTierTracker") {
    c.ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, OnEvent));
}
