// What a battle's wave director is made of, as the scene builds it: major waves of minor lists of
// spawners.
#pragma once
#include <optional>
#include <vector>

#include "Tools/DataBuilder/BattlePaths.h"

class GameObject;

// What one spawner brings: `count` enemies on `path` from the spawn radius up, stacked
// `radiusStep` apart so that enemies on one path keep apart. A kind that keeps to an orbit of its
// own takes no path: it comes in `angle` degrees round from the vehicle's start.
struct SpawnerContent {
    GameObject* enemy;
    int count;
    std::optional<BattlePath> path;
    float radiusStep;
    float angle = 0.0f;
};

// A minor list's spawners run side by side, each on a path of its own; the list ends when all
// their enemies are gone.
struct ListContent {
    const char* name;
    std::vector<SpawnerContent> spawners;
};

// A major wave runs its lists one after the other; a boss wave brings its boss alone.
struct WaveContent {
    const char* name;
    std::vector<ListContent> lists;
    GameObject* boss = nullptr;
};
