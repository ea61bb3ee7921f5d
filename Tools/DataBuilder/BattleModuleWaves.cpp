#include "Tools/DataBuilder/BattleModuleWaves.h"

#include "Tools/DataBuilder/BattlePrefabs.h"

// Two major waves. In the first, the barreler hangs over the vehicle's start, the volleyer rides
// its curve on one side and the follower shadows the vehicle from the other; all three leave on
// their own once their time is up, unless shot down first. In the second, the gunner waves and
// aims on the other side while the lifter comes round over the vehicle to take a building's block
// and holds it until it is shot down.
std::vector<WaveContent> ModuleWavesOf(const BattlePrefabs& prefabs) {
    // Either side of the vehicle's start, in sight of it. The lifter comes in over the far side: the
    // building it is given lies past the vehicle's start on its way round.
    constexpr float kOneSide = 30.0f, kOtherSide = -25.0f, kFarSide = 170.0f;
    const BattleModuleEnemies& modules = prefabs.modules;
    return {{"ModuleWave1",
             {{"ModuleWave1Craft",
               {{modules.barreler, 1, std::nullopt, 0.0f, 0.0f},
                {modules.volleyer, 1, std::nullopt, 0.0f, kOneSide},
                {modules.follower, 1, std::nullopt, 0.0f, kOtherSide}}}}},
            {"ModuleWave2",
             {{"ModuleWave2Lift", {{modules.gunner, 1, std::nullopt, 0.0f, kOtherSide}, {modules.lifter, 1, std::nullopt, 0.0f, kFarSide}}}}}};
}
