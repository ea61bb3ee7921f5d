// The example inventory's slots: the storage grid it lays out, and carrying items between
// storage places and equipment slots.
#include <gtest/gtest.h>

#include "Managed/Game/Demos/InvEquipmentSet.h"
#include "Managed/Game/Demos/InvEquipmentSlot.h"
#include "Managed/Game/Demos/InvItem.h"
#include "Managed/Game/Demos/InvItemRecord.h"
#include "Managed/Game/Demos/InvStorage.h"
#include "Managed/Game/Demos/InvStorageSlot.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::GameObject;
using OrvexEngine::Vector3;

// Holds the scene and makes the objects and items for each test. The carried item is a static of
// InvItemSlot, so it outlives the scene; TearDown clears it, or the next test would start with
// something in hand.
class InventorySlotTest : public testing::Test {
protected:
    void TearDown() override { InvItemSlot::draggedItem = nullptr; }
    ScriptRef<GameObject> Make(const char* name) {
        return ScriptRef<GameObject>::FromObject(ObjectToScriptingObject(&scene.Make(name)));
    }
    // Items made here differ only in the slot kind they fit, so the tests tell them apart by
    // reference and not by name.
    static ScriptRef<InvItem> Item(InvEquipSlot slot) {
        auto record = New<InvItemRecord>();
        record->name = ScriptString::FromUtf8("thing");
        record->slot = slot;
        return New<InvItem>(0, record);
    }

    OrvexTest::BehaviourScene scene;
};

TEST_F(InventorySlotTest, EightItemsInAFourByFourGridMakeEightSlotsOverTwoRows) {
    ScriptRef<GameObject> slotPrefab = Make("slot");
    // Copies of this object become the grid's children, and the checks below look for the
    // component on each child.
    slotPrefab->AddComponent<InvStorageSlot>();
    ScriptRef<GameObject> bag = Make("bag");
    ScriptRef<InvStorage> storage = bag->AddComponent<InvStorage>();
    storage->slotTemplate = slotPrefab;
    storage->background = Make("backing")->AddComponent<UIToolkit::UISprite>();
    // The grid is laid out during this frame, so the template and the background have to be
    // assigned before it runs.
    scene.RunFrame();
    ScriptRef<OrvexEngine::Transform> grid = bag->get_transform();
    ASSERT_EQ(grid->get_childCount(), 8);
    for (int32_t k = 0; k < 8; ++k) {
        ScriptRef<OrvexEngine::Transform> child = grid->GetChild(k);
        EXPECT_EQ(child->GetComponent<InvStorageSlot>()->slotIndex, k);
        EXPECT_EQ(child->GetComponent<InvStorageSlot>()->storage, storage);
        // Places run left to right, then down, and each child sits at the centre of a 128-unit
        // cell inside a margin of 10. For k = 5 the column is 1 and the row is 1, which gives x =
        // 10 + 1.5 * 128 = 202 and y = -202.
        EXPECT_EQ(child->get_localPosition(), Vector3(10 + (k % 4 + 0.5f) * 128, -10 - (k / 4 + 0.5f) * 128, 0));
    }
    // The backing covers the cells and a margin on both sides: 4 * 128 + 20 = 532 wide and 2 * 128
    // + 20 = 276 high.
    EXPECT_EQ(storage->background->get_transform()->get_localScale(), Vector3(532, 276, 0));

    ScriptRef<InvItem> item = Item(InvEquipSlot::Boots);
    // Replace returns whatever ends up outside the storage: the item itself when the index is
    // refused, the former occupant when it is accepted, and null when the place was empty.
    EXPECT_EQ(storage->Replace(8, item), item);   // past the places
    EXPECT_EQ(storage->GetItem(8), nullptr);
    EXPECT_EQ(storage->Replace(3, item), nullptr);
    EXPECT_EQ(storage->GetItem(3), item);
}

TEST_F(InventorySlotTest, CarriedItemsSwapIntoStorageAndAWrongKindStaysCarried) {
    ScriptRef<GameObject> bag = Make("bag");
    ScriptRef<InvStorage> storage = bag->AddComponent<InvStorage>();
    ScriptRef<InvStorageSlot> place = Make("place")->AddComponent<InvStorageSlot>();
    // This slot is tied to place 2 directly, without a grid, so storage and slotIndex must both be
    // set before it is used.
    place->storage = storage;
    place->slotIndex = 2;
    ScriptRef<GameObject> character = Make("character");
    ScriptRef<InvEquipmentSet> equipment = character->AddComponent<InvEquipmentSet>();
    ScriptRef<InvEquipmentSlot> hand = Make("hand slot")->AddComponent<InvEquipmentSlot>();
    hand->equipment = equipment;
    hand->slot = InvEquipSlot::Weapon;

    ScriptRef<InvItem> boots = Item(InvEquipSlot::Boots);
    ScriptRef<InvItem> sword = Item(InvEquipSlot::Weapon);
    // Setting the static puts the item in hand without a pick-up click first.
    InvItemSlot::draggedItem = boots;
    place->OnClick();   // carrying: the click puts it down
    EXPECT_EQ(InvItemSlot::draggedItem, nullptr);
    // The frame lets the slot look up its place in the storage before currentItem is read.
    scene.RunFrame();
    EXPECT_EQ(place->currentItem, boots);

    InvItemSlot::draggedItem = sword;
    // The item to put down comes from draggedItem, so the drop works with a null argument.
    place->OnDrop(nullptr);   // occupied: swapped
    EXPECT_EQ(storage->GetItem(2), sword);
    EXPECT_EQ(InvItemSlot::draggedItem, boots);

    hand->OnDrop(nullptr);   // boots do not fit a weapon slot
    EXPECT_EQ(InvItemSlot::draggedItem, boots);
    EXPECT_EQ(equipment->GetItem(InvEquipSlot::Weapon), nullptr);

    // Place 2 changed hands in the drop above; a frame passes before the click so that the slot
    // has seen the sword.
    scene.RunFrame();
    place->OnClick();   // carrying boots: drop them, take the sword
    EXPECT_EQ(InvItemSlot::draggedItem, sword);
    // The kind matches and the equipment slot is empty, so nothing comes back and the hand ends up
    // empty.
    hand->OnDrop(nullptr);
    EXPECT_EQ(InvItemSlot::draggedItem, nullptr);
    EXPECT_EQ(equipment->GetItem(InvEquipSlot::Weapon), sword);
}

// A slot widget bound by hand to a place before the first: its every frame's look raised.
TEST_F(InventorySlotTest, APlaceBeforeTheFirstHoldsNothingAndRefusesItems) {
    ScriptRef<InvStorage> storage = Make("bag")->AddComponent<InvStorage>();
    ScriptRef<InvStorageSlot> place = Make("place")->AddComponent<InvStorageSlot>();
    place->storage = storage;
    place->slotIndex = -1;
    ScriptRef<InvItem> boots = Item(InvEquipSlot::Boots);
    // A negative index is refused in the same way as one past the end: the item is handed straight
    // back.
    EXPECT_EQ(storage->Replace(-1, boots), boots);
    EXPECT_EQ(storage->GetItem(-1), nullptr);
    InvItemSlot::draggedItem = boots;
    place->OnClick();   // refused: still carried
    EXPECT_EQ(InvItemSlot::draggedItem, boots);
    scene.RunFrame();
    EXPECT_EQ(place->currentItem, nullptr);
    // Makes sure that the refused item was not written to some other place in the storage.
    for (int32_t k = 0; k < storage->maxItemCount; ++k) EXPECT_EQ(storage->GetItem(k), nullptr) << k;
}

}  // namespace ORVEX_FILE_ID
}  // namespace
