// The example inventory's equipment: items worn per slot and shown at attachment points, and the
// behaviours that equip a character.
#include <gtest/gtest.h>

#include "Managed/Game/Demos/InvAttachPoint.h"
#include "Managed/Game/Demos/InvEquipmentSet.h"
#include "Managed/Game/Demos/InvItem.h"
#include "Managed/Game/Demos/InvItemDatabase.h"
#include "Managed/Game/Demos/InvItemRecord.h"
#include "Managed/Game/Demos/InvStartingEquipment.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::GameObject;

class InventoryEquipmentTest : public testing::Test {
protected:
    void SetUp() override {
        // The database list is static. Marking it stale makes the next lookup gather the databases
        // of this test's scene.
        InvItemDatabase::isDirty = true;
        character = Make("character");
        ScriptRef<GameObject> hand = Make("hand");
        // Parenting is the only link the fixture makes between the hand's attachment point and the
        // character that gets the equipment set.
        hand->get_transform()->set_parent(character->get_transform());
        point = hand->AddComponent<InvAttachPoint>();
        point->slot = InvEquipSlot::Weapon;
        equipment = character->AddComponent<InvEquipmentSet>();
    }
    void TearDown() override {
        // The scene is a member and is destroyed only after this runs, so the static list lets go
        // of its databases first.
        InvItemDatabase::databases = nullptr;
        InvItemDatabase::isDirty = true;
    }
    ScriptRef<GameObject> Make(const char* name) {
        return ScriptRef<GameObject>::FromObject(ObjectToScriptingObject(&scene.Make(name)));
    }
    ScriptRef<InvItem> Item(InvEquipSlot slot, const char* prefabName) {
        auto record = New<InvItemRecord>();
        record->name = ScriptString::FromUtf8(prefabName);
        record->slot = slot;
        record->attachment = Make(prefabName);
        // The record is handed over directly, so these items need no database and identifier 0 is
        // never looked up.
        return New<InvItem>(0, record);
    }

    OrvexTest::BehaviourScene scene;
    ScriptRef<GameObject> character;
    ScriptRef<InvAttachPoint> point;
    ScriptRef<InvEquipmentSet> equipment;
};

TEST_F(InventoryEquipmentTest, EquippingIntoAWornSlotSwapsTheItemAndItsCopy) {
    ScriptRef<InvItem> sword = Item(InvEquipSlot::Weapon, "sword");
    // Equip returns what the slot held before: null for an empty slot here, the sword when the axe
    // takes its place below.
    EXPECT_EQ(equipment->Equip(sword), nullptr);
    ScriptRef<GameObject> first = point->instance;
    ASSERT_TRUE(IsLive(first));
    EXPECT_EQ(first->get_transform()->get_parent(), point->get_transform());
    EXPECT_TRUE(equipment->HasEquipped(sword));
    EXPECT_TRUE(equipment->HasEquipped(InvEquipSlot::Weapon));

    ScriptRef<InvItem> axe = Item(InvEquipSlot::Weapon, "axe");
    EXPECT_EQ(equipment->Equip(axe), sword);
    EXPECT_EQ(equipment->GetItem(InvEquipSlot::Weapon), axe);
    scene.RunFrame();   // the old copy goes at the end of the frame
    EXPECT_FALSE(IsLive(first));
    EXPECT_TRUE(IsLive(point->instance));

    ScriptRef<InvItem> boots = Item(InvEquipSlot::Boots, "boots");
    // An item refused by the slot comes back to the caller, and the axe stays worn.
    EXPECT_EQ(equipment->Replace(InvEquipSlot::Weapon, boots), boots);   // does not fit
    EXPECT_EQ(equipment->GetItem(InvEquipSlot::Weapon), axe);
    EXPECT_EQ(equipment->Unequip(axe), axe);
    EXPECT_EQ(equipment->GetItem(InvEquipSlot::Weapon), nullptr);
    EXPECT_EQ(equipment->Unequip(InvEquipSlot::Weapon), nullptr);
    EXPECT_EQ(equipment->GetItem(InvEquipSlot::None), nullptr);

    OrvexTest::LogCapture log;
    // The upper bits number the database and the low 16 the record: 5 << 16 is 327680, record 0 of
    // database 5. No such database exists, so the item is handed back unworn and a line is logged.
    ScriptRef<InvItem> unknown = New<InvItem>(5 << 16);
    EXPECT_EQ(equipment->Equip(unknown), unknown);
    EXPECT_FALSE(log.Get().empty());
}

TEST_F(InventoryEquipmentTest, StartingEquipmentAddsASetEquipsAndRemovesItself) {
    ScriptRef<GameObject> holder = Make("items");
    ScriptRef<InvItemDatabase> database = holder->AddComponent<InvItemDatabase>();
    database->databaseId = 2;
    auto record = New<InvItemRecord>();
    record->id16 = 4;
    record->slot = InvEquipSlot::Helmet;
    // Equal limits leave 3 as the only possible level, so it can be checked exactly, while the
    // quality is only checked to lie within 0 to 11.
    record->minItemLevel = 3;
    record->maxItemLevel = 3;
    database->items->Add(record);

    ScriptRef<GameObject> knight = Make("knight");
    ScriptRef<InvStartingEquipment> starting = knight->AddComponent<InvStartingEquipment>();
    // The first identifier is 131076, record 4 of database 2. The second, 77, would be record 77
    // of database 0; it comes last and must not undo the helmet.
    starting->itemIds = ScriptArrayOf<int32_t>::Create(2);
    (*starting->itemIds)[0] = (2 << 16) | 4;
    (*starting->itemIds)[1] = 77;
    {
        OrvexTest::LogCapture log;   // 77 is no item
        scene.RunFrame();
        EXPECT_FALSE(log.Get().empty());
    }
    scene.RunFrame();
    // The knight was made without a set, so finding one shows that the starting equipment added
    // it.
    ScriptRef<InvEquipmentSet> set = knight->GetComponent<InvEquipmentSet>();
    ASSERT_TRUE(set);
    ScriptRef<InvItem> worn = set->GetItem(InvEquipSlot::Helmet);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->itemLevel, 3);
    EXPECT_GE(int32_t(worn->quality), 0);
    EXPECT_LT(int32_t(worn->quality), 12);
    EXPECT_FALSE(IsLive(knight->GetComponent<InvStartingEquipment>()));
}

}  // namespace ORVEX_FILE_ID
}  // namespace
