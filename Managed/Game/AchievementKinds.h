// The achievement kinds by name: the 16 names the game data uses, and the tracker each one makes.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class AchievementDefinition;
class AchievementTracker;

inline constexpr int32_t kAchievementKindCount = 16;

// The kind name of that case, 0 to 15.
const char* AchievementKindName(int32_t kindCase);
// The case of the name (exact, ordinal), or -1 for none of them.
int32_t AchievementKindCase(const ScriptRef<ScriptString>& kind);
// A new tracker of the case, subscribed; none for the cases without a tracker.
ScriptRef<AchievementTracker> NewAchievementTracker(int32_t kindCase, const ScriptRef<AchievementDefinition>& definition);

}  // namespace Game
