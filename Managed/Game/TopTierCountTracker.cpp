/*
 * Turns a count held by the progress manager into an achievement percentage each time its
 * WeaponBought event fires. Subscribe and Unsubscribe pass the handler by name, so renaming
 * OnEvent means changing both strings.
 */
#include "Managed/Game/TopTierCountTracker.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ProgressManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void TopTierCountTracker::ctor(const ScriptRef<AchievementDefinition>& definition) { AchievementTracker::ctor(definition); }
void TopTierCountTracker::Subscribe() { Listen<System::Action<>>(&ProgressManager::add_WeaponBought, "OnEvent"); }
void TopTierCountTracker::Unsubscribe() { Listen<System::Action<>>(&ProgressManager::remove_WeaponBought, "OnEvent"); }

void TopTierCountTracker::OnEvent() {
    count += 1;
    // The progress comes from a fresh count, not from the number of events: 3 matching weapons
    // give 3 / 4 * 100 = 75.
    SetProgress(static_cast<double>(ProgressManager::Instance()->CountWeaponsWithStatus2()) / 4.0 * 100.0);
}

}  // namespace Game

ORVEX_REGISTER(Game::TopTierCountTracker, Game::kGameImage, "", "TopTierCountTracker") {
    c.ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, OnEvent));
}
