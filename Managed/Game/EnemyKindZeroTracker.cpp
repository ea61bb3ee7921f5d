/*
 * Listens for killed enemies, raises a saved count for those of type 0 and reports it as a
 * percentage of 1000.
 */
#include "Managed/Game/EnemyKindZeroTracker.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EnemyKindZeroTracker::ctor(const ScriptRef<AchievementDefinition>& definition) { AchievementTracker::ctor(definition); }
// This has to stay the counterpart of Unsubscribe, with the same event and handler name.
void EnemyKindZeroTracker::Subscribe() { Listen<EnemyBehavior::EnemyHandler>(&EnemyBehavior::add_EnemyKilled, "OnEvent"); }
void EnemyKindZeroTracker::Unsubscribe() { Listen<EnemyBehavior::EnemyHandler>(&EnemyBehavior::remove_EnemyKilled, "OnEvent"); }

void EnemyKindZeroTracker::OnEvent(const ScriptRef<EnemyBehavior>& enemy) {
    // Other types return before the saved count is touched.
    if (static_cast<int32_t>(enemy->enemyType) != 0) return;
    savedCount = NextSavedCount();
    count = savedCount;
    // A count of 250 gives 25 percent; without the cast, integer division would yield 0 below
    // 1000.
    SetProgress(static_cast<double>(savedCount) / 1000.0 * 100.0);
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemyKindZeroTracker, Game::kGameImage, "", "EnemyKindZeroTracker") {
    c.field(ORVEX_FIELD(Public, savedCount)).ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, OnEvent), {"enemy"});
}
