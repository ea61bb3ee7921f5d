// How a stat amount applies: added as it stands, or as a percentage.
#pragma once
#include <cstdint>

namespace Game {

enum class InvStatModifier : int32_t { Added = 0, Percent = 1 };

// The member's name as players see it; empty for a value outside the enumeration.
const char* InvStatModifierText(InvStatModifier value);

}  // namespace Game
