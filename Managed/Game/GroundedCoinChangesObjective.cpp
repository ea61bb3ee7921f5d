/*
 * Follows LevelManager's CoinsChanged event and counts the changes that arrive while the vehicle's
 * body is grounded. SetParameter reads the target from the objective's node, and Progress and
 * ProgressText are both worked out from count and target, so no separate progress is stored.
 */
#include "Managed/Game/GroundedCoinChangesObjective.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void GroundedCoinChangesObjective::SetParameter(const Str& node) { target = ParseParameter(node); }

void GroundedCoinChangesObjective::Subscribe() {
    // Works on the event field itself, under LevelManager's class monitor; Unsubscribe has to use
    // the same monitor, event and method name to undo it.
    Orvex::Script::AddHandler(Orvex::Script::ClassMonitor(LevelManager::StaticClass()), LevelManager::CoinsChanged,
                              BindDelegate<LevelManager::CountCallback>(this, "OnGameEvent"));
}

void GroundedCoinChangesObjective::Unsubscribe() {
    Orvex::Script::RemoveHandler(Orvex::Script::ClassMonitor(LevelManager::StaticClass()), LevelManager::CoinsChanged,
                                 BindDelegate<LevelManager::CountCallback>(this, "OnGameEvent"));
}

float GroundedCoinChangesObjective::Progress() { return CountProgress(count, target); }
Objective::Str GroundedCoinChangesObjective::ProgressText() { return CountText(count, target); }

void GroundedCoinChangesObjective::OnGameEvent(int32_t) {
    // Its own reward is a coin change raised while it finishes: that one is not counted.
    if (state == Complete) return;
    const ScriptRef<PlayerVehicle> vehicle = PlayerVehicle::Current;
    if (!IsLive(vehicle)) {
        CompleteAndFinish();
        return;
    }
    // A change made in the air is dropped, not kept for the landing.
    if (!vehicle->IsBodyGrounded()) return;
    // The amount is ignored: a change of 1 coin and one of 500 both count once.
    ++count;
    // The count rises by one at a time, so equality is met once: with a target of 3, on the third
    // counted change.
    if (count == target) CompleteAndFinish();
}

}  // namespace Game

ORVEX_REGISTER(Game::GroundedCoinChangesObjective, Game::kGameImage, "", "GroundedCoinChangesObjective") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, count))
     .method(ORVEX_METHOD(Public, SetParameter), {"node"}).method(ORVEX_METHOD(Public, Subscribe))
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Progress))
     .method(ORVEX_METHOD(Public, ProgressText)).method(ORVEX_METHOD(Public, OnGameEvent), {"coins"});
}
