/*
 * Replaces the base's activation and release so that a finished group can run again: Release
 * resets the counters once the last enemy is gone, and Restart then starts the timer.
 */
#include "Managed/Game/EnemySpawner_Loop.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/RepeatInterval.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Takes the enemy off the list before counting, so the last one leaves 0 and triggers the reset.
// With the counter back at 0, Restart passes its check.
bool EnemySpawner_Loop::Release(const ScriptRef<EnemyBehavior>& enemy) {
    liveEnemies->Remove(enemy);
    if (finishedSpawning && liveEnemies->get_Count() == 0) {
        running = false;
        finishedSpawning = false;
        spawned = 0;
        return false;
    }
    return true;
}

void EnemySpawner_Loop::Activate(int32_t listIndex, int32_t index) {
    SetIndices(listIndex, index);
    LogLine("EnemySpawner_Loop " + ToUtf8(get_gameObject()->get_name()) + ": activated");
    LogErrorLine("EnemySpawner_Loop " + ToUtf8(get_gameObject()->get_name()) + ": a loop spawner starts only through Restart");
}

// The first enemy comes after one interval, not at once.
void EnemySpawner_Loop::Restart() {
    if (spawned < count) RepeatSpawnOne(RepeatableInterval(interval));
    else LogSpent();
}

}  // namespace Game

ORVEX_REGISTER(Game::EnemySpawner_Loop, Game::kGameImage, "", "EnemySpawner_Loop") {
    c.ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Release), {"enemy"})
     .method(ORVEX_METHOD(Public, Activate), {"minorWaveIndex", "spawnerIndex"}).method(ORVEX_METHOD(Public, Restart));
}
