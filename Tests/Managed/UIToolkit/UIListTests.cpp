// The toolkit's list: growth by doubling from 32, the storage handed out by ToArray, the
// operations at and past the count, and a sort that keeps equal entries in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Managed/UIToolkit/UIList.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using UIToolkit::UIList;
using IntList = UIList<int32_t>;

std::vector<int32_t> Live(IntList& list) {
    std::vector<int32_t> entries;
    for (int32_t entry : list) entries.push_back(entry);
    return entries;
}

using UIListTest = UIToolkitTests::UIToolkitTest;

TEST_F(UIListTest, GrowsTo32ThenDoublesAndToArrayTrimsToTheCount) {
    auto list = New<IntList>();
    EXPECT_FALSE(list->buffer);
    std::vector<std::pair<int32_t, int32_t>> capacities;   // (size after the append, capacity)
    for (int32_t i = 0; i < 65; ++i) {
        list->Add(i);
        if (i == 0 || i == 32 || i == 64) capacities.push_back({list->size, list->Capacity()});
    }
    EXPECT_EQ(capacities, (std::vector<std::pair<int32_t, int32_t>>{{1, 32}, {33, 64}, {65, 128}}));

    auto five = New<IntList>();
    for (int32_t i = 0; i < 5; ++i) five->Add(i);
    auto array = five->ToArray();
    ASSERT_TRUE(array);
    EXPECT_EQ(array->GetLength(), 5);
    EXPECT_EQ(array.Object(), five->buffer.Object());   // the storage itself, no copy
    five->Add(5);
    EXPECT_EQ(five->Capacity(), 32);

    auto three = New<IntList>();
    for (int32_t i = 0; i < 3; ++i) three->Add(i);
    three->Insert(5, 9);   // past the end: lands at position 3
    EXPECT_EQ(Live(*three), (std::vector<int32_t>{0, 1, 2, 9}));

    auto empty = New<IntList>();
    empty->Add(1);
    empty->Clear();
    EXPECT_FALSE(empty->ToArray());
    EXPECT_FALSE(empty->buffer);
    empty->Add(2);
    EXPECT_EQ(empty->Capacity(), 32);
}

TEST_F(UIListTest, OperationsAtAndBeyondTheCount) {
    auto list = New<IntList>();
    EXPECT_EQ(list->Pop(), 0);
    EXPECT_FALSE(list->Contains(0));
    EXPECT_FALSE(list->Remove(0));
    for (int32_t v : {1, 2, 3, 2}) list->Add(v);
    list->Insert(4, 9);    // at the count: appends
    list->Insert(10, 8);   // past it: appends
    list->Insert(0, 7);
    EXPECT_EQ(Live(*list), (std::vector<int32_t>{7, 1, 2, 3, 2, 9, 8}));
    EXPECT_TRUE(list->Remove(2));   // the first of the two
    EXPECT_EQ(Live(*list), (std::vector<int32_t>{7, 1, 3, 2, 9, 8}));
    list->RemoveAt(6);
    list->RemoveAt(0);
    EXPECT_EQ(Live(*list), (std::vector<int32_t>{1, 3, 2, 9, 8}));
    // A removal further forward leaves a copy of the old last entry in the freed slot.
    EXPECT_EQ((*list)[5], 8);
    EXPECT_EQ(list->Pop(), 8);
    // Popping, and removing the last entry, reset the freed slot.
    EXPECT_EQ((*list)[4], 0);
    list->RemoveAt(3);
    EXPECT_EQ((*list)[3], 0);
    EXPECT_EQ(Live(*list), (std::vector<int32_t>{1, 3, 2}));
    list->Clear();
    EXPECT_FALSE(list->Contains(1));
    EXPECT_EQ(list->Capacity(), 32);
    // Indexing checks the capacity only, as any array access.
    EXPECT_EQ((*list)[31], 0);
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { list->get_Item(32); }).rfind("IndexOutOfRangeException", 0), 0u);
    list->Release();
    EXPECT_FALSE(list->buffer);
}

// A negative index fails as an array access does, before anything moves: an insert read the
// slot before the storage into the first entry, and a removal dropped the last entry first.
TEST_F(UIListTest, ANegativeIndexFailsAndLeavesTheEntriesAsTheyWere) {
    auto list = New<IntList>();
    for (int32_t v : {7, 8, 9}) list->Add(v);
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { list->Insert(-1, 5); }).rfind("IndexOutOfRangeException", 0), 0u);
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { list->RemoveAt(-1); }).rfind("IndexOutOfRangeException", 0), 0u);
    EXPECT_EQ(Live(*list), (std::vector<int32_t>{7, 8, 9}));
}

// A comparison that trims the list to fewer entries than the pass had reached fails at the
// swap, as the array access does, where the swap wrote past the new storage.
TEST_F(UIListTest, AComparisonThatShrinksTheStorageFailsAtTheSwap) {
    auto list = New<IntList>();
    for (int32_t v : {6, 5, 4, 3, 2, 1}) list->Add(v);
    int32_t calls = 0;
    const std::string raised = OrvexTest::RaisedMessage([&] {
        list->Sort([&](int32_t a, int32_t b) {
            if (++calls == 4) {
                list->Clear();
                list->Add(9);
                list->Trim();
            }
            return a - b;
        });
    });
    EXPECT_EQ(raised.rfind("IndexOutOfRangeException", 0), 0u) << raised;
    EXPECT_EQ(Live(*list), (std::vector<int32_t>{9}));
}

// The count is a public field: set past the storage by a script, every walk over the live
// entries fails as an array access does, before anything moves, where they read and wrote past
// the array.
TEST_F(UIListTest, ACountPastTheStorageFailsAndLeavesTheEntriesAsTheyWere) {
    const std::pair<const char*, std::function<void(IntList&)>> operations[] = {
        {"Add", [](IntList& l) { l.Add(5); }},
        {"Insert", [](IntList& l) { l.Insert(1, 5); }},
        {"Contains", [](IntList& l) { l.Contains(5); }},
        {"Remove", [](IntList& l) { l.Remove(8); }},
        {"RemoveAt", [](IntList& l) { l.RemoveAt(1); }},
        {"Pop", [](IntList& l) { l.Pop(); }},
        {"Sort", [](IntList& l) { l.Sort([](int32_t a, int32_t b) { return b - a; }); }},
    };
    for (const auto& [name, operation] : operations) {
        auto list = New<IntList>();
        for (int32_t v : {7, 8, 9}) list->Add(v);
        list->Trim();
        list->size = 40;
        const std::string raised = OrvexTest::RaisedMessage([&] { operation(*list); });
        EXPECT_EQ(raised.rfind("IndexOutOfRangeException", 0), 0u) << name << ": " << raised;
        EXPECT_EQ(list->size, 40) << name;
        list->size = 3;
        EXPECT_EQ(Live(*list), (std::vector<int32_t>{7, 8, 9})) << name;
    }
}

TEST_F(UIListTest, EnumerationVisitsEntriesAppendedDuringTheWalk) {
    auto list = New<IntList>();
    list->Add(1);
    list->Add(2);
    std::vector<int32_t> seen;
    for (int32_t entry : *list) {
        seen.push_back(entry);
        if (entry < 3) list->Add(entry + 2);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(UIListTest, SortIsStableASortedListCostsOnePassAndAnInconsistentOneEnds) {
    // Keys in the tens, insertion order in the units.
    auto list = New<IntList>();
    for (int32_t v : {31, 10, 32, 11, 20, 12}) list->Add(v);
    int32_t calls = 0;
    auto byTens = [&calls](int32_t a, int32_t b) { ++calls; return a / 10 - b / 10; };
    list->Sort(byTens);
    EXPECT_EQ(Live(*list), (std::vector<int32_t>{10, 11, 12, 20, 31, 32}));
    calls = 0;
    list->Sort(byTens);
    EXPECT_EQ(calls, 5);   // a sorted list costs a single pass

    // A comparison that always answers "greater" would swap for ever: the sort stops after one
    // pass per entry.
    calls = 0;
    list->Sort([&calls](int32_t, int32_t) { ++calls; return 1; });
    EXPECT_EQ(calls, 6 * 5);
    EXPECT_EQ(list->size, 6);

    auto widgets = New<UIList<ScriptRef<UIToolkit::UIWidget>>>();
    EXPECT_FALSE(widgets->Contains(nullptr));
    widgets->Add(nullptr);
    EXPECT_TRUE(widgets->Contains(nullptr));
}

}}  // namespace ::ORVEX_FILE_ID
