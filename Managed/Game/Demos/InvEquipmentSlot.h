// An item slot bound to one slot of a character's equipment.
#pragma once
#include "Managed/Game/Demos/InvEquipSlot.h"
#include "Managed/Game/Demos/InvItemSlot.h"

namespace Game {

class InvEquipmentSet;

class InvEquipmentSlot final : public InvItemSlot {
    ORVEX_SCRIPT_CLASS(InvEquipmentSlot);
public:
    ScriptRef<InvEquipmentSet> equipment;
    InvEquipSlot slot;

    Item Replace(const Item& item) override;
    Item GetObservedItem() override;
};

}  // namespace Game
