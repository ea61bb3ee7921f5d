// The second language's gameplay toolkit in one level: a twin-stick player on a motor with its
// health and respawner, two checkpoints, a kamikaze that patrols its path, sees the player, charges
// and explodes with a blast from a pool, a swarm of three flyers over the far checkpoint, and a wave
// of pooled kamikazes raised by a zone whose cleared wave opens the door by an action list.
#pragma once
#include <string>

// Names the run's checks look objects up by.
inline constexpr const char* kArenaPlayer = "Player";
inline constexpr const char* kArenaDoor = "Door";
inline constexpr const char* kArenaWaveSpawner = "WaveSpawner";
inline constexpr const char* kArenaSwarm = "Swarm";
// The player's health; the kamikaze on patrol hits harder than that from two units.
inline constexpr float kArenaPlayerHealth = 30.0f;

// Writes the folder with the level alone in the build settings; false, logged, when it cannot be built.
bool RunSecondaryArenaDataFolderBuild(const std::string& folder);
