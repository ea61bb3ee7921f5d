/*
 * Stores worn items in an array with one place per slot and keeps the attachment points in step
 * with it. Equip and both forms of Unequip work out a slot and go through Replace, which makes the
 * change. The returned item tells the caller the outcome: the item passed in means it was refused,
 * another item is the one displaced, and null means nothing is left over. The array and the list
 * of points are made on the first successful Replace, so the queries accept a missing array.
 */
#include "Managed/Game/Demos/InvEquipmentSet.h"

#include "Managed/Game/Demos/InvAttachPoint.h"
#include "Managed/Game/Demos/InvItem.h"
#include "Managed/Game/Demos/InvItemRecord.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

InvEquipmentSet::Item InvEquipmentSet::Replace(InvEquipSlot slot, const Item& item) {
    ScriptRef<InvItemRecord> record = item ? item->GetRecord() : nullptr;
    // None has no place in the array and would give index -1 below, so the item goes straight
    // back.
    if (slot == InvEquipSlot::None) {
        if (item) LogWarningLine("InvEquipmentSet: " + ToUtf8(item->GetName()) + " is worn in no slot");
        return item;
    }
    // Checked before anything is changed, so a refused item leaves both the array and the models
    // as they were.
    if (record && record->slot != slot) return item;
    if (!equippedItems) equippedItems = ScriptArrayOf<Item>::Create(kSlotCount);
    // None takes no place, so Weapon (1) is stored at 0 and Helmet (8) at 7, the last of
    // kSlotCount places.
    const int32_t index = int32_t(slot) - 1;
    Item previous = equippedItems->Get(index);
    equippedItems->Set(index, item);
    // Searched for once and then reused, so points added under the character afterwards are not in
    // the list.
    if (!attachPoints) attachPoints = get_gameObject()->GetComponentsInChildren<InvAttachPoint>();
    for (int32_t i = 0; i < attachPoints->GetLength(); ++i) {
        ScriptRef<InvAttachPoint> point = attachPoints->Get(i);
        if (point->slot != slot) continue;
        // A null prefab clears the point, which is how unequipping removes the model. Several
        // points may share a slot, and each gets its own copy.
        ScriptRef<OrvexEngine::GameObject> shown = point->Attach(record ? record->attachment : nullptr);
        // Attach can return a copy already destroyed, so it must be live before its renderer is
        // touched.
        if (!record || !IsLive(shown)) continue;
        ScriptRef<OrvexEngine::Renderer> renderer = shown->GetComponent<OrvexEngine::Renderer>();
        if (renderer) renderer->get_material()->set_color(record->color);
    }
    return previous;
}

InvEquipmentSet::Item InvEquipmentSet::Equip(const Item& item) {
    if (!item) return nullptr;
    ScriptRef<InvItemRecord> record = item->GetRecord();
    // The slot comes from the record, so the slot test in Replace passes for items equipped this
    // way.
    if (record) return Replace(record->slot, item);
    LogWarningLine("InvEquipmentSet: no definition for item " + std::to_string(item->itemId));
    return item;
}

InvEquipmentSet::Item InvEquipmentSet::Unequip(const Item& item) {
    if (!item) return nullptr;
    ScriptRef<InvItemRecord> record = item->GetRecord();
    // The item only names the slot: whatever is worn there is taken off and returned, even if it
    // is a different item.
    return record ? Replace(record->slot, nullptr) : item;
}

InvEquipmentSet::Item InvEquipmentSet::Unequip(InvEquipSlot slot) { return Replace(slot, nullptr); }

bool InvEquipmentSet::HasEquipped(const Item& item) {
    if (!equippedItems) return false;
    // Matches the same object, not an equal one: a second item with the same itemId is not found.
    for (int32_t i = 0; i < equippedItems->GetLength(); ++i)
        if (equippedItems->Get(i).Get() == item.Get()) return true;
    return false;
}

bool InvEquipmentSet::HasEquipped(InvEquipSlot slot) {
    if (!equippedItems) return false;
    for (int32_t i = 0; i < equippedItems->GetLength(); ++i) {
        Item worn = equippedItems->Get(i);
        if (!worn) continue;
        // Goes by the slot in each worn item's record rather than by array position, so an item
        // without a record does not count.
        ScriptRef<InvItemRecord> record = worn->GetRecord();
        if (record && record->slot == slot) return true;
    }
    return false;
}

InvEquipmentSet::Item InvEquipmentSet::GetItem(InvEquipSlot slot) {
    const int32_t index = int32_t(slot) - 1;
    // None would give index -1, so it is ruled out before the array is read.
    if (slot == InvEquipSlot::None || !equippedItems || index >= equippedItems->GetLength()) return nullptr;
    return equippedItems->Get(index);
}

}  // namespace Game

ORVEX_REGISTER(Game::InvEquipmentSet, Game::kGameImage, "", "InvEquipmentSet") {
    using Game::InvEquipmentSet;
    using Item = InvEquipmentSet::Item;
    c.field(ORVEX_FIELD(Public, equippedItems)).field(ORVEX_FIELD(Public, attachPoints))
     .method(ORVEX_METHOD(Public, GetEquippedItems)).method(ORVEX_METHOD(Public, Replace), {"slot", "item"})
     .method(ORVEX_METHOD(Public, Equip), {"item"})
     .method(ORVEX_OVERLOAD(Public, Unequip, Item(const Item&)), {"item"})
     .method(ORVEX_OVERLOAD(Public, Unequip, Item(Game::InvEquipSlot)), {"slot"})
     .method(ORVEX_OVERLOAD(Public, HasEquipped, bool(const Item&)), {"item"})
     .method(ORVEX_OVERLOAD(Public, HasEquipped, bool(Game::InvEquipSlot)), {"slot"})
     .method(ORVEX_METHOD(Public, GetItem), {"slot"});
}
