#include <gtest/gtest.h>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/Catalogue.h"
#include "Managed/Game/GameItemDataVO.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/StoreItemVO.h"
#include "Tests/Managed/Game/GameWorld.h"

namespace { namespace ORVEX_FILE_ID {

using Game::Catalogue;
using Game::GameItemDataVO;

ScriptRef<GameItemDataVO> Item(const char* id, int32_t kind, int32_t group, int32_t price) {
    ScriptRef<GameItemDataVO> item = New<GameItemDataVO>();
    item->id = ScriptString::FromUtf8(id);
    item->itemKind = kind;
    item->priceKind = group;
    item->price = price;
    return item;
}

using CatalogueTest = OrvexTest::GameWorldTest;

TEST_F(CatalogueTest, TheSharedCatalogueIsEmptyBeforeStartAndTheLoadedOneAfter) {
    EXPECT_EQ(Catalogue::Instance()->itemsById->get_Count(), 0);
    Catalogue::instance = nullptr;
    MakeConfig();   // its one store item, "shield", of kind 2 in group 1
    Game::AppManager::Instance();
    EXPECT_EQ(Catalogue::Instance()->itemsById->get_Count(), 1);
    EXPECT_TRUE(Catalogue::Instance()->groupOneItems->ContainsKey(ScriptString::FromUtf8("shield")));
}

TEST_F(CatalogueTest, RecordsGoByKindAndGroupAndOneMetInTwoMapsIsCountedOnce) {
    ScriptRef<Catalogue> catalogue = Catalogue::Instance();
    ScriptRef<System::List<ScriptRef<GameItemDataVO>>> records = New<System::List<ScriptRef<GameItemDataVO>>>();
    records->Add(Item("coins", 1, 3, 10));     // kind 1: by id only
    records->Add(Item("bomb", 3, 3, 100));     // kind 3, group 3: in both counted maps
    records->Add(Item("mine", 3, 2, 150));
    records->Add(Item("armour", 2, 3, 120));   // kind 2, group 3
    records->Add(Item("odd", 2, 7, 1));        // a group past 3 places it in none
    catalogue->Load(records);
    EXPECT_EQ(catalogue->itemsById->get_Count(), 5);
    EXPECT_EQ(catalogue->kindTwoItems->get_Count(), 2);
    EXPECT_EQ(catalogue->kindThreeItems->get_Count(), 2);
    EXPECT_EQ(catalogue->groupThreeItems->get_Count(), 2);
    EXPECT_EQ(catalogue->groupOneItems->get_Count() + catalogue->groupTwoItems->get_Count(), 1);
    Game::LevelManager::set_Coins(1000);
    EXPECT_EQ(Catalogue::CountAffordable(), 3);   // bomb once, mine, armour
    Game::LevelManager::set_Coins(120);
    EXPECT_EQ(Catalogue::CountAffordable(), 2);
}

// Prices are whole coins: one past what a float holds exactly is still one short, and the largest
// integer (nothing to buy) is counted only at that balance, never an overflow.
TEST_F(CatalogueTest, APriceIsComparedWholeAtTheCoinsHeldAndOneShort) {
    ScriptRef<Catalogue> catalogue = Catalogue::Instance();
    ScriptRef<System::List<ScriptRef<GameItemDataVO>>> records = New<System::List<ScriptRef<GameItemDataVO>>>();
    records->Add(Item("vault", 3, 3, 16777217));
    records->Add(Item("none", 3, 3, 2147483647));
    catalogue->Load(records);
    struct Case { int32_t coins; int32_t affordable; };
    for (const Case& c : {Case{16777216, 0}, Case{16777217, 1}, Case{2147483646, 1}, Case{2147483647, 2}}) {
        Game::LevelManager::set_Coins(c.coins);
        EXPECT_EQ(Catalogue::CountAffordable(), c.affordable) << c.coins;
    }
}

}}  // namespace ::ORVEX_FILE_ID
