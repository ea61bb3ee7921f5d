/*
 * Listens for removed enemies, raises a saved count for those of type 5 and reports it as a
 * percentage of 500.
 */
#include "Managed/Game/EnemyKindFiveTracker.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyKindFiveTracker::ctor(const ScriptRef<AchievementDefinition>& definition) { AchievementTracker::ctor(definition); }
// Both methods must name the same event and handler, or the tracker stays attached.
void EnemyKindFiveTracker::Subscribe() { Listen<EnemyBehavior::EnemyHandler>(&EnemyBehavior::add_EnemyRemoved, "OnEvent"); }
void EnemyKindFiveTracker::Unsubscribe() { Listen<EnemyBehavior::EnemyHandler>(&EnemyBehavior::remove_EnemyRemoved, "OnEvent"); }

void EnemyKindFiveTracker::OnEvent(const ScriptRef<EnemyBehavior>& enemy) {
    if (static_cast<int32_t>(enemy->enemyType) != 5) return;
    savedCount = NextSavedCount();
    // The count is stored before progress is reported.
    count = savedCount;
    // A count of 125 gives 25 percent; the cast prevents integer division, which would yield 0
    // below 500.
    SetProgress(static_cast<double>(savedCount) / 500.0 * 100.0);
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyKindFiveTracker, Game::kGameImage, "", "EnemyKindFiveTracker") {
    c.field(ORVEX_FIELD(Public, savedCount)).ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, OnEvent), {"enemy"});
}
