// The example inventory's item data: identifiers across databases, quality and level scaling,
// merged and ordered stats.
#include <gtest/gtest.h>

#include <vector>

#include "Managed/Game/Demos/InvItem.h"
#include "Managed/Game/Demos/InvItemDatabase.h"
#include "Managed/Game/Demos/InvItemRecord.h"
#include "Managed/Game/Demos/InvStat.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

ScriptRef<InvStat> Stat(InvStatId id, InvStatModifier modifier, int32_t amount) {
    auto stat = New<InvStat>();
    stat->id = id;
    stat->modifier = modifier;
    stat->amount = amount;
    return stat;
}

class InventoryItemTest : public testing::Test {
protected:
    void SetUp() override { InvItemDatabase::isDirty = true; }
    void TearDown() override {
        InvItemDatabase::databases = nullptr;
        InvItemDatabase::isDirty = true;
    }
    ScriptRef<InvItemDatabase> Database(int32_t id) {
        auto object = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&scene.Make("items")));
        ScriptRef<InvItemDatabase> database = object->AddComponent<InvItemDatabase>();
        database->databaseId = id;
        return database;
    }
    // Records are appended with no check for a number already in use, so the order of calls
    // decides which duplicate an identifier finds.
    ScriptRef<InvItemRecord> Record(const ScriptRef<InvItemDatabase>& database, int32_t id16, const char* name) {
        auto record = New<InvItemRecord>();
        record->id16 = id16;
        record->name = ScriptString::FromUtf8(name);
        database->items->Add(record);
        return record;
    }

    OrvexTest::BehaviourScene scene;
};

TEST_F(InventoryItemTest, IdentifiersFindTheirDatabaseAndTheFirstRecordOfTheirNumber) {
    ScriptRef<InvItemDatabase> first = Database(1);
    Record(first, 7, "Club");
    // Database 1 does have a record 7, but this asks database 3, which is not there yet. The
    // lookup also builds the list before the third database arrives, which makes the next lookup a
    // test of its renewal.
    EXPECT_EQ(InvItemDatabase::FindById((3 << 16) + 7), nullptr);
    // A database enabled later is found: its enable step marks the list stale.
    ScriptRef<InvItemDatabase> third = Database(3);
    ScriptRef<InvItemRecord> sword = Record(third, 7, "Sword");
    Record(third, 7, "Second sword");
    EXPECT_EQ(InvItemDatabase::FindById(196615), sword);
    // The second sword shares number 7 and so is hidden from a lookup by identifier, yet its name
    // still finds it.
    EXPECT_EQ(InvItemDatabase::FindByName(ScriptString::FromUtf8("Second sword"))->id16, 7);
    // 3 << 16 is 196608, plus 7 makes 196615. A record held by no database gives -1.
    EXPECT_EQ(InvItemDatabase::FindItemId(sword), 196615);
    EXPECT_EQ(InvItemDatabase::FindItemId(New<InvItemRecord>()), -1);
    EXPECT_EQ(InvItemDatabase::FindByName(ScriptString::FromUtf8("Axe")), nullptr);

    auto item = New<InvItem>(196615);
    EXPECT_EQ(item->GetRecord(), sword);
    EXPECT_EQ(ToUtf8(item->GetName()), "Sturdy Sword");
    // 9 << 16 names a database that does not exist: the name is null, but the stats are an empty
    // list that callers can still count.
    auto lost = New<InvItem>(9 << 16);
    EXPECT_EQ(lost->GetName(), nullptr);
    EXPECT_EQ(lost->CalculateStats()->get_Count(), 0);
}

TEST_F(InventoryItemTest, QualityAndLevelScaleTheStats) {
    auto record = New<InvItemRecord>();
    record->stats->Add(Stat(InvStatId::Strength, InvStatModifier::Added, 10));
    auto item = New<InvItem>(0, record);
    // Level 50 scales by exactly 1, so the change from 10 to -10 comes from the quality alone.
    item->itemLevel = 50;
    item->quality = InvItemQuality::Cursed;
    auto stats = item->CalculateStats();
    ASSERT_EQ(stats->get_Count(), 1);
    EXPECT_EQ(stats->get_Item(0)->amount, -10);
    EXPECT_EQ(item->GetColor().r, 1.0f);
    item->quality = InvItemQuality::Broken;
    // A broken item drops the stat altogether instead of listing it with amount 0.
    EXPECT_EQ(item->CalculateStats()->get_Count(), 0);
    item->quality = InvItemQuality::Legendary;
    item->itemLevel = 25;
    // The level factor fits the mean of level / 50 and its square: level 25 gives (0.5 + 0.25) / 2
    // = 0.375, and level 1 gives (0.02 + 0.0004) / 2 = 0.0102.
    EXPECT_FLOAT_EQ(item->GetStatMultiplier(), 3.0f * 0.375f);
    item->itemLevel = 1;
    EXPECT_NEAR(item->GetStatMultiplier(), 3.0f * 0.0102f, 1e-6f);
    // One past the highest quality the equipment test accepts: the multiplier falls to 0 and a
    // colour is still returned.
    item->quality = InvItemQuality(12);
    EXPECT_EQ(item->GetStatMultiplier(), 0.0f);
    EXPECT_EQ(item->GetColor().g, 1.0f);
}

TEST_F(InventoryItemTest, StatsOfOneKindMergeAndArmourLeadsTheOrder) {
    auto record = New<InvItemRecord>();
    using Id = InvStatId;
    using Mod = InvStatModifier;
    // Eight stats go in out of order and six come out. Only those with both the same id and the
    // same modifier merge: Armor Added is -2 + 9 = 7 and Agility Added is 4 + 1 = 5, while Damage
    // keeps separate Added and Percent entries.
    for (auto stat : {Stat(Id::Agility, Mod::Added, 4), Stat(Id::Damage, Mod::Percent, -3), Stat(Id::Armor, Mod::Added, -2),
                      Stat(Id::Strength, Mod::Percent, 5), Stat(Id::Damage, Mod::Added, 6), Stat(Id::Armor, Mod::Percent, 7),
                      Stat(Id::Armor, Mod::Added, 9), Stat(Id::Agility, Mod::Added, 1)})
        record->stats->Add(stat);
    auto item = New<InvItem>(0, record);
    // At level 50 and the default quality the amounts pass through unscaled, so the expected
    // numbers are plain sums.
    item->itemLevel = 50;
    auto stats = item->CalculateStats();
    struct Expected { Id id; Mod modifier; int32_t amount; };
    // Armour comes first, then damage, then the rest; within armour and within damage, Added
    // precedes Percent.
    const std::vector<Expected> expected = {
        {Id::Armor, Mod::Added, 7}, {Id::Armor, Mod::Percent, 7}, {Id::Damage, Mod::Added, 6},
        {Id::Damage, Mod::Percent, -3}, {Id::Agility, Mod::Added, 5}, {Id::Strength, Mod::Percent, 5},
    };
    ASSERT_EQ(stats->get_Count(), int32_t(expected.size()));
    for (size_t k = 0; k < expected.size(); ++k) {
        ScriptRef<InvStat> stat = stats->get_Item(int32_t(k));
        EXPECT_EQ(stat->id, expected[k].id) << k;
        EXPECT_EQ(stat->modifier, expected[k].modifier) << k;
        EXPECT_EQ(stat->amount, expected[k].amount) << k;
    }
    // The two comparers rank the same pair in opposite ways: damage leads for weapons, armour for
    // armour. Amounts play no part, so Mana 1 and Mana 2 tie.
    EXPECT_EQ(InvStat::CompareWeapon(Stat(Id::Damage, Mod::Added, 1), Stat(Id::Armor, Mod::Added, 1)), -1);
    EXPECT_EQ(InvStat::CompareArmor(Stat(Id::Damage, Mod::Added, 1), Stat(Id::Armor, Mod::Added, 1)), 1);
    EXPECT_EQ(InvStat::CompareArmor(Stat(Id::Mana, Mod::Added, 1), Stat(Id::Mana, Mod::Added, 2)), 0);
    EXPECT_EQ(InvStat::GetDescription(InvStatId(9)), nullptr);
    EXPECT_EQ(ToUtf8(InvStat::GetName(Id::Crit)), "Crit");
}

}  // namespace ORVEX_FILE_ID
}  // namespace
