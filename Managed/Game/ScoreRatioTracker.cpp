/*
 * Passes the star totals that the UI manager announces on to the base tracker as a ratio.
 * Subscribe and Unsubscribe use the same Listen call and differ in the add or remove accessor, so
 * both must name the same handler.
 */
#include "Managed/Game/ScoreRatioTracker.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/UIManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ScoreRatioTracker::ctor(const ScriptRef<AchievementDefinition>& definition) { AchievementTracker::ctor(definition); }
void ScoreRatioTracker::Subscribe() { Listen<System::Action<int32_t, int32_t>>(&UIManager::add_StarTotalsChanged, "OnEvent"); }
void ScoreRatioTracker::Unsubscribe() { Listen<System::Action<int32_t, int32_t>>(&UIManager::remove_StarTotalsChanged, "OnEvent"); }

void ScoreRatioTracker::OnEvent(int32_t attainable, int32_t earned) {
    // The event brings the attainable stars first, but the ratio takes the earned ones first:
    // OnEvent(30, 12) becomes SetRatio(12, 30).
    SetRatio(static_cast<double>(earned), static_cast<double>(attainable));
}

}  // namespace Game

ORVEX_REGISTER(Game::ScoreRatioTracker, Game::kGameImage, "", "ScoreRatioTracker") {
    c.ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, OnEvent), {"attainable", "earned"});
}
