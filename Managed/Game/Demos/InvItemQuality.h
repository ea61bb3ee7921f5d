// How well an inventory item was made; new items are Sturdy.
#pragma once
#include <cstdint>

namespace Game {

enum class InvItemQuality : int32_t { Broken = 0, Cursed = 1, Damaged = 2, Worn = 3, Sturdy = 4, Polished = 5, Improved = 6, Crafted = 7, Superior = 8, Enchanted = 9, Epic = 10, Legendary = 11 };

// The member's name as players see it; empty for a value outside the enumeration.
const char* InvItemQualityText(InvItemQuality value);

}  // namespace Game
