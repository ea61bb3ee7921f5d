// An item slot bound to one place of a storage grid.
#pragma once
#include "Managed/Game/Demos/InvItemSlot.h"

namespace Game {

class InvStorage;

class InvStorageSlot final : public InvItemSlot {
    ORVEX_SCRIPT_CLASS(InvStorageSlot);
public:
    ScriptRef<InvStorage> storage;
    int32_t slotIndex;

    Item Replace(const Item& item) override;
    Item GetObservedItem() override;
};

}  // namespace Game
