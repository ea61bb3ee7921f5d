/*
 * Forwards the item slot's reads and exchanges to one slot of an equipment set, which stays the
 * owner of the item.
 */
#include "Managed/Game/Demos/InvEquipmentSlot.h"

#include "Managed/Game/Demos/InvEquipmentSet.h"
#include "Managed/Game/Demos/InvItem.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

// Without live equipment the item comes back as it was, which InvItemSlot::OnDrop takes as a
// refusal, so the dragged item is not lost.
InvItemSlot::Item InvEquipmentSlot::Replace(const Item& item) { return IsLive(equipment) ? equipment->Replace(slot, item) : item; }
InvItemSlot::Item InvEquipmentSlot::GetObservedItem() { return IsLive(equipment) ? equipment->GetItem(slot) : nullptr; }

}  // namespace Game

ORVEX_REGISTER(Game::InvEquipmentSlot, Game::kGameImage, "", "InvEquipmentSlot") {
    c.field(ORVEX_FIELD(Public, equipment)).field(ORVEX_FIELD(Public, slot))
     .method(ORVEX_METHOD(Public, Replace), {"item"}).method(ORVEX_METHOD(Public, GetObservedItem));
}
