// The items a character wears, one per equipment slot, each shown at the character's attachment
// points for that slot and tinted with the item's colour.
#pragma once
#include "Managed/Game/Demos/InvEquipSlot.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

class InvAttachPoint;
class InvItem;

class InvEquipmentSet final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InvEquipmentSet);
public:
    using Item = ScriptRef<InvItem>;
    static constexpr int32_t kSlotCount = 8;

    ScriptRef<ScriptArrayOf<Item>> equippedItems;
    ScriptRef<ScriptArrayOf<ScriptRef<InvAttachPoint>>> attachPoints;

    ScriptRef<ScriptArrayOf<Item>> GetEquippedItems() { return equippedItems; }
    // The item that leaves; an item that does not fit comes back unchanged.
    Item Replace(InvEquipSlot slot, const Item& item);
    Item Equip(const Item& item);
    Item Unequip(const Item& item);
    Item Unequip(InvEquipSlot slot);
    bool HasEquipped(const Item& item);
    bool HasEquipped(InvEquipSlot slot);
    Item GetItem(InvEquipSlot slot);
};

}  // namespace Game
