#include "Tools/DataBuilder/BattleModuleWaves.h"

#include "Tools/DataBuilder/BattlePrefabs.h"

// Two major waves. In the first, the barreler hangs over the vehicle's start, the volleyer rides
// its curve to the left and the follower shadows the vehicle from the right; all three leave on
// their own once their time is up, unless shot down first. In the second, the gunner waves and
// aims on the right while the lifter, from the left, takes a building's block and holds it until
// it is shot down.
std::vector<WaveContent> ModuleWavesOf(const BattlePrefabs& prefabs) {
    // Either side of the vehicle's start, in sight of it.
    constexpr float kLeft = 30.0f, kRight = -25.0f;
    const BattleModuleEnemies& modules = prefabs.modules;
    return {{"ModuleWave1",
             {{"ModuleWave1Craft",
               {{modules.barreler, 1, std::nullopt, 0.0f, 0.0f},
                {modules.volleyer, 1, std::nullopt, 0.0f, kLeft},
                {modules.follower, 1, std::nullopt, 0.0f, kRight}}}}},
            {"ModuleWave2",
             {{"ModuleWave2Lift", {{modules.gunner, 1, std::nullopt, 0.0f, kRight}, {modules.lifter, 1, std::nullopt, 0.0f, kLeft}}}}}};
}
