/*
 * Checks how item data is read from a node of named entries and what a clone carries over. Node
 * builds the input that Parse walks, and a LogCapture around each read counts the complaints. The
 * owned flag takes another path: it is saved under an item's id through SaveStateManager and comes
 * back through LoadOwned.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "Managed/Game/ClonableItemDataVO.h"
#include "Managed/Game/DataNodeVO.h"
#include "Managed/Game/GameCurrencyDataVO.h"
#include "Managed/Game/SaveStateManager.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using ItemDataTest = OrvexTest::FreshInstallTest;

ScriptRef<ScriptString> Text(const std::string& text) { return ScriptString::FromUtf8(text); }

// An item node with a value and the named entries in order.
ScriptRef<DataNodeVO> Node(const char* value, std::initializer_list<std::pair<const char*, const char*>> entries) {
    // Entries go into a list and not a map, so a repeated name stays as two entries; the cases
    // with several amounts depend on that.
    ScriptRef<DataNodeVO> node = New<DataNodeVO>();
    node->value = Text(value);
    for (const auto& [name, text] : entries) {
        ScriptRef<DataNodeVO> entry = New<DataNodeVO>();
        entry->name = Text(name);
        entry->value = Text(text);
        node->entries->Add(entry);
    }
    return node;
}

TEST_F(ItemDataTest, CurrencyTakesTheLastWholeAmountAndKeepsWhatWasReadBeforeABadOne) {
    struct Case { std::initializer_list<std::pair<const char*, const char*>> entries; int32_t amount; size_t errors; };
    // A bad amount ends the reading. With 10, 12x, 30 the first sets 10, the second logs one
    // error, and 30 is not taken, so 10 remains. An empty amount counts as bad too.
    const Case cases[] = {
        {{}, 0, 0},
        {{{"name", "coins"}, {"amount", "250"}}, 250, 0},
        {{{"amount", "10"}, {"amount", "-40"}}, -40, 0},
        {{{"amount", "10"}, {"amount", "12x"}, {"amount", "30"}}, 10, 1},
        {{{"amount", ""}}, 0, 1},
    };
    for (const Case& c : cases) {
        ScriptRef<GameCurrencyDataVO> currency = New<GameCurrencyDataVO>();
        // A new capture for each case keeps the error counts from adding up.
        OrvexTest::LogCapture log;
        currency->Parse(Node("coins", c.entries));
        EXPECT_EQ(currency->amount, c.amount);
        EXPECT_EQ(log.Get().size(), c.errors);
    }
}

TEST_F(ItemDataTest, AnItemNodeWithoutAValueIsNotReadAndWarns) {
    ScriptRef<GameCurrencyDataVO> currency = New<GameCurrencyDataVO>();
    OrvexTest::LogCapture log;
    // The amount of 5 is there to be read, so a result of 0 shows that the empty value stopped the
    // parse. The null node adds the second log entry.
    currency->Parse(Node("", {{"amount", "5"}}));
    currency->Parse(nullptr);
    EXPECT_EQ(currency->amount, 0);
    EXPECT_EQ(log.Get().size(), 2u);
}

TEST_F(ItemDataTest, ClonesCopyTheDataButNotTheOwnedFlag) {
    SaveStateManager::SetCatalogueOwned(Text("pack"), true);
    ScriptRef<GameCurrencyDataVO> currency = New<GameCurrencyDataVO>();
    // LoadOwned finds the saved flag by id, so the id has to be set before it is called.
    currency->SetId(Text("pack"));
    currency->price = 99;
    currency->sourceNode = Node("pack", {{"amount", "500"}});
    currency->Parse(currency->sourceNode);
    currency->LoadOwned();
    ASSERT_TRUE(currency->owned);
    ScriptRef<GameCurrencyDataVO> copy = currency->Clone();
    EXPECT_EQ(ToUtf8(copy->GetId()), "pack");
    EXPECT_EQ(copy->price, 99);
    EXPECT_EQ(copy->amount, 500);
    EXPECT_FALSE(copy->owned);
    // A currency clone has no source node, while the plain item's clone below shares the same node
    // object with its original.
    EXPECT_FALSE(copy->sourceNode);

    ScriptRef<ClonableItemDataVO> item = New<ClonableItemDataVO>();
    item->sourceNode = currency->sourceNode;
    item->owned = true;
    ScriptRef<ClonableItemDataVO> itemCopy = item->Clone();
    EXPECT_EQ(itemCopy->sourceNode.Get(), item->sourceNode.Get());
    EXPECT_FALSE(itemCopy->owned);
}

}}  // namespace ::ORVEX_FILE_ID
