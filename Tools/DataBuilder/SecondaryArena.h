// The second language's gameplay toolkit in one level: a twin-stick player on a motor with its
// health and respawner, two checkpoints, a kamikaze that patrols its path, sees the player, charges
// and explodes with a blast from a pool, a swarm of three flyers over the far checkpoint, and a wave
// of pooled kamikazes raised by a zone whose cleared wave slides the door open by an action list,
// and a walker blending its four walk clips.
#pragma once
#include <string>

#include "Runtime/Core/Math/Vector3.h"

// Names the run's checks look objects up by.
inline constexpr const char* kArenaPlayer = "Player";
inline constexpr const char* kArenaDoor = "Door";
// Where the door stands closed, how far its clip slides it up, and the clip's name.
inline constexpr Vector3f kArenaDoorClosed(0, 1.5f, 34);
inline constexpr float kArenaDoorRise = 3.2f;
inline constexpr const char* kArenaDoorClip = "DoorOpen";
inline constexpr const char* kArenaWaveSpawner = "WaveSpawner";
inline constexpr const char* kArenaSwarm = "Swarm";
// Behind the start, out of everyone's way, a walker strafes right while facing up the arena.
inline constexpr const char* kArenaWalker = "Walker";
inline constexpr Vector3f kArenaWalkerStart(-15, 0.6f, -6);
inline constexpr float kArenaWalkerPace = 0.3f;
// The player's health; the kamikaze on patrol hits harder than that from two units.
inline constexpr float kArenaPlayerHealth = 30.0f;

// Writes the folder with the level alone in the build settings; false, logged, when it cannot be built.
bool RunSecondaryArenaDataFolderBuild(const std::string& folder);
