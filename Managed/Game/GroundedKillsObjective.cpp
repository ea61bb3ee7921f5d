/*
 * Follows EnemyBehavior's EnemyKilled event and counts a kill when the vehicle is live and its
 * body is grounded at that moment. Subscribe and Unsubscribe pass the matching accessor to Listen
 * with the same handler name. Reaching the target completes the objective.
 */
#include "Managed/Game/GroundedKillsObjective.h"

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/PlayerVehicle.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void GroundedKillsObjective::SetParameter(const Str& node) { target = ParseParameter(node); }
// The target stays, so the objective can be counted again without reading its parameter anew.
void GroundedKillsObjective::ResetProgress() { count = 0; }
void GroundedKillsObjective::Subscribe() { Listen(&EnemyBehavior::add_EnemyKilled, "OnGameEvent"); }
void GroundedKillsObjective::Unsubscribe() { Listen(&EnemyBehavior::remove_EnemyKilled, "OnGameEvent"); }
float GroundedKillsObjective::Progress() { return CountProgress(count, target); }
Objective::Str GroundedKillsObjective::ProgressText() { return CountText(count, target); }

// A kill with no vehicle in play is not made on the ground: it does not count.
void GroundedKillsObjective::OnGameEvent(const ScriptRef<EnemyBehavior>&) {
    LogLine("Grounded kills: a kill");
    const ScriptRef<PlayerVehicle> vehicle = PlayerVehicle::Current;
    if (!IsLive(vehicle) || !vehicle->IsBodyGrounded()) return;
    ++count;
    // Logged after the increment, so the text includes this kill.
    LogLine("Grounded kills: " + ToUtf8(ProgressText()));
    // With a target of 5 the fifth counted kill completes it; later kills raise the count past 5
    // and no longer match.
    if (count == target) CompleteAndFinish();
}

}  // namespace Game

ORVEX_REGISTER(Game::GroundedKillsObjective, Game::kGameImage, "", "GroundedKillsObjective") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, count))
     .method(ORVEX_METHOD(Public, SetParameter), {"node"}).method(ORVEX_METHOD(Public, ResetProgress))
     .method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Unsubscribe))
     .method(ORVEX_METHOD(Public, Progress)).method(ORVEX_METHOD(Public, ProgressText))
     .method(ORVEX_METHOD(Public, OnGameEvent), {"enemy"});
}
