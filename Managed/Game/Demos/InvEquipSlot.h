// Where an item is worn; None for items worn nowhere.
#pragma once
#include <cstdint>

namespace Game {

enum class InvEquipSlot : int32_t { None = 0, Weapon = 1, Shield = 2, Body = 3, Shoulders = 4, Bracers = 5, Boots = 6, Trinket = 7, Helmet = 8 };

// The member's name as players see it; empty for a value outside the enumeration.
const char* InvEquipSlotText(InvEquipSlot value);

}  // namespace Game
