/*
 * Turns equipment slot values into names and registers the same names as the enumeration's
 * constants.
 */
#include "Managed/Game/Demos/InvEquipSlot.h"

#include "Managed/Game/GameImage.h"
#include <iterator>

#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Indexed by the enumeration's value, so the order must match InvEquipSlot: Boots is 6 and reads
// the seventh entry.
constexpr const char* kNames[] = {"None", "Weapon", "Shield", "Body", "Shoulders", "Bracers", "Boots", "Trinket", "Helmet"};

}  // namespace ORVEX_FILE_ID
}  // namespace

namespace Game {

const char* InvEquipSlotText(InvEquipSlot value) {
    const int32_t index = int32_t(value);
    return index >= 0 && index < int32_t(std::size(ORVEX_FILE_ID::kNames)) ? ORVEX_FILE_ID::kNames[index] : "";
}

}  // namespace Game

ORVEX_REGISTER(Game::InvEquipSlot, Game::kGameImage, "", "InvEquipSlot") {
    int64_t value = 0;
    // Numbers run up from 0 in table order.
    for (const char* name : ORVEX_FILE_ID::kNames) c.constant(name, value++);
}
