// The stats an inventory item can add to its wearer.
#pragma once
#include <cstdint>

namespace Game {

enum class InvStatId : int32_t { Strength = 0, Constitution = 1, Agility = 2, Intelligence = 3, Damage = 4, Crit = 5, Armor = 6, Health = 7, Mana = 8 };

// The member's name as players see it; empty for a value outside the enumeration.
const char* InvStatIdText(InvStatId value);

}  // namespace Game
