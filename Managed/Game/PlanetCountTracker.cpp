/*
 * Turns weapon purchases into achievement progress: while subscribed, OnEvent runs on the
 * weapon-bought event and reports the owned share of four weapons.
 */
#include "Managed/Game/PlanetCountTracker.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/ProgressManager.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void PlanetCountTracker::ctor(const ScriptRef<AchievementDefinition>& definition) { AchievementTracker::ctor(definition); }
void PlanetCountTracker::Subscribe() { Listen<System::Action<>>(&ProgressManager::add_WeaponBought, "OnEvent"); }
void PlanetCountTracker::Unsubscribe() { Listen<System::Action<>>(&ProgressManager::remove_WeaponBought, "OnEvent"); }

void PlanetCountTracker::OnEvent() {
    count += 1;
    // Progress comes from the owned list, not from count, so weapons owned before Subscribe are
    // included: 3 owned gives 3 / 4.0 * 100 = 75.
    SetProgress(static_cast<double>(ProgressManager::Instance()->ownedWeapons->get_Count()) / 4.0 * 100.0);
}

}  // namespace Game

ORVEX_REGISTER(Game::PlanetCountTracker, Game::kGameImage, "", "PlanetCountTracker") {
    c.ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, OnEvent));
}
