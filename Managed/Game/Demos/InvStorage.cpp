/*
 * Keeps items in a list that is filled with empty places up to the item count, and at start lays
 * out one slot widget for each place the grid has room for. A widget's slot component is given
 * this storage and its index, and reads and swaps items through GetItem and Replace. The list does
 * not depend on the widgets, so places beyond rows times columns hold items without being shown.
 */
#include "Managed/Game/Demos/InvStorage.h"

#include <algorithm>

#include "Managed/Game/Demos/InvItem.h"
#include "Managed/Game/Demos/InvStorageSlot.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

using OrvexEngine::Vector3;

void InvStorage::ctor() {
    items = New<System::List<Item>>();
    maxItemCount = 8;
    maxRows = 4;
    maxColumns = 4;
    spacing = 128;
    padding = 10;
}

// Filling only adds places, so it can run at every access and leaves stored items where they are.
ScriptRef<System::List<InvStorage::Item>> InvStorage::GetItems() {
    while (items->get_Count() < maxItemCount) items->Add(nullptr);
    return items;
}

// A place before the first, as a slot widget's index set by hand can name, is no place either: it
// would raise on every frame's look at the slot.
InvStorage::Item InvStorage::GetItem(int32_t slot) {
    auto places = GetItems();
    return slot >= 0 && slot < places->get_Count() ? places->get_Item(slot) : nullptr;
}

InvStorage::Item InvStorage::Replace(int32_t slot, const Item& item) {
    if (slot < 0 || slot >= maxItemCount) return item;
    auto places = GetItems();
    // In range, since GetItems has just filled the list up to maxItemCount, which the slot was
    // checked against.
    Item previous = places->get_Item(slot);
    places->set_Item(slot, item);
    return previous;
}

void InvStorage::Start() {
    if (!slotTemplate) return;
    // The box starts empty at the origin, so it always holds the origin.
    Vector3 low(0, 0, 0);
    Vector3 high(0, 0, 0);
    int32_t count = 0;
    // Goes row by row until the grid or the item count runs out; the defaults give 8 slots in two
    // rows of four.
    for (int32_t y = 0; y < maxRows && count < maxItemCount; ++y)
        for (int32_t x = 0; x < maxColumns && count < maxItemCount; ++x) {
            ScriptRef<OrvexEngine::GameObject> child = UIToolkit::UITools::AddChild(get_gameObject(), slotTemplate);
            // The centre of the cell, with y going down: by default slot 0 sits at x = 10 + 64 =
            // 74 and y = -74.
            child->get_transform()->set_localPosition(Vector3(float(padding) + (float(x) + 0.5f) * float(spacing),
                                                              -float(padding) - (float(y) + 0.5f) * float(spacing), 0.0f));
            if (ScriptRef<InvStorageSlot> slot = child->GetComponent<InvStorageSlot>()) {
                slot->storage = ScriptRef<InvStorage>(this);
                slot->slotIndex = count;
            }
            // The far corner of the cell with the padding of both sides. For the last of the 8
            // default slots it is (2 * 10 + 4 * 128, -2 * 10 - 2 * 128) = (532, -276), so the
            // background is scaled to 532 by 276.
            const Vector3 corner(float(2 * padding + (x + 1) * spacing), float(-2 * padding - (y + 1) * spacing), 0.0f);
            low = Vector3(std::min(low.x, corner.x), std::min(low.y, corner.y), 0.0f);
            high = Vector3(std::max(high.x, corner.x), std::max(high.y, corner.y), 0.0f);
            ++count;
        }
    if (IsLive(background)) background->get_transform()->set_localScale(high - low);
}

}  // namespace Game

ORVEX_REGISTER(Game::InvStorage, Game::kGameImage, "", "InvStorage") {
    c.field(::Orvex::Script::MakeField(::kAccessPublic, "template", &Self::slotTemplate)).field(ORVEX_FIELD(Public, background))
     .field(ORVEX_FIELD(Public, items)).field(ORVEX_FIELD(Public, maxItemCount)).field(ORVEX_FIELD(Public, maxRows))
     .field(ORVEX_FIELD(Public, maxColumns)).field(ORVEX_FIELD(Public, spacing)).field(ORVEX_FIELD(Public, padding))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, GetItems)).method(ORVEX_METHOD(Public, GetItem), {"slot"})
     .method(ORVEX_METHOD(Public, Replace), {"slot", "item"}).method(ORVEX_METHOD(Private, Start));
}
