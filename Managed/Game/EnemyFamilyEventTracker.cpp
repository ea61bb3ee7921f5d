/*
 * Ties an achievement to the destruction of a carrier: while subscribed, the first event it hears
 * is enough to complete it, with no counting or conditions.
 */
#include "Managed/Game/EnemyFamilyEventTracker.h"

#include "Managed/Game/EnemyBehavior_CarrierShooter.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyFamilyEventTracker::ctor(const ScriptRef<AchievementDefinition>& definition) { AchievementTracker::ctor(definition); }
// Unsubscribe must name the same delegate type and method as this call for the listener to be
// removed. OnEvent is given as a string, so a rename has to reach both calls and the registration.
void EnemyFamilyEventTracker::Subscribe() { Listen<System::Action<>>(&EnemyBehavior_CarrierShooter::add_CarrierDestroyed, "OnEvent"); }
void EnemyFamilyEventTracker::Unsubscribe() { Listen<System::Action<>>(&EnemyBehavior_CarrierShooter::remove_CarrierDestroyed, "OnEvent"); }

void EnemyFamilyEventTracker::OnEvent() {
    Complete();
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyFamilyEventTracker, Game::kGameImage, "", "EnemyFamilyEventTracker") {
    c.ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, OnEvent));
}
