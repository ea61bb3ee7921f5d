// The objective kinds by name: the 26 names the game data uses, and the objective each one makes.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace Game {

class Objective;

inline constexpr int32_t kObjectiveKindCount = 26;
// The indices of the kinds the game's own data gives its planets.
inline constexpr int32_t kCoinPickupKind = 3;
inline constexpr int32_t kGroundedKillsKind = 4;
inline constexpr int32_t kComboKind = 16;
// The part of a shot's object name that the named hit kinds count.
inline constexpr char kCountedShotName[] = "Shot";

// The kind name of that index, 0 to 25.
const char* ObjectiveKindName(int32_t index);
// A new objective of the kind of that index, with its construction defaults; none for an index
// outside 0 to 25.
ScriptRef<Objective> NewObjectiveOfKind(int32_t index);

}  // namespace Game
