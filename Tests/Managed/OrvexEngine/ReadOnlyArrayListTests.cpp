#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Managed/OrvexEngine/ReadOnlyArrayList.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using List = OrvexEngine::ReadOnlyArrayList<int32_t>;

ScriptRef<List> Filled(int32_t capacity, int32_t count) {
    auto list = New<List>(capacity);
    list->SetCount(count);
    for (int32_t i = 0; i < list->get_array()->GetLength(); ++i) list->get_array()->At<int32_t>(i) = 10 + i;
    return list;
}

TEST(ReadOnlyArrayLists, IndexesStopAtTheCountNotTheCapacity) {
    auto list = Filled(4, 3);
    EXPECT_EQ(list->get_Count(), 3);
    EXPECT_EQ(list->get_Item(2), 12);
    for (int32_t index : {3, -1}) {
        const std::string raised = OrvexTest::RaisedMessage([&] { list->get_Item(index); });
        EXPECT_EQ(raised.rfind("IndexOutOfRangeException", 0), 0u) << raised;
        EXPECT_NE(raised.find(std::to_string(index)), std::string::npos) << raised;
        EXPECT_NE(OrvexTest::RaisedMessage([&] { list->set_Item(index, 0); }), "");
    }
    list->set_Item(0, 99);
    EXPECT_EQ(list->get_array()->At<int32_t>(0), 99);
    EXPECT_TRUE(list->get_IsReadOnly());
}

TEST(ReadOnlyArrayLists, AnItemOnlyInAStaleSlotIsNotFound) {
    auto list = Filled(4, 3);
    EXPECT_EQ(list->IndexOf(11), 1);
    EXPECT_TRUE(list->Contains(12));
    EXPECT_EQ(list->IndexOf(13), -1);
    EXPECT_FALSE(list->Contains(13));
}

TEST(ReadOnlyArrayLists, GrowingDoublesAndKeepsContentsOnlyWhenAsked) {
    auto discarded = Filled(4, 4);
    discarded->SetCount(9);
    EXPECT_EQ(discarded->get_array()->GetLength(), 16);
    for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(discarded->get_Item(i), 0);
    auto kept = Filled(4, 4);
    kept->SetCount(9, true);
    EXPECT_EQ(kept->get_Item(3), 13);
    EXPECT_EQ(kept->get_Item(4), 0);
    auto empty = New<List>(0);
    empty->SetCount(5);
    EXPECT_GE(empty->get_array()->GetLength(), 5);
    EXPECT_EQ(empty->get_Count(), 5);
    // Shrinking the capacity brings the count down with it.
    kept->SetCapacity(2, true);
    EXPECT_EQ(kept->get_Count(), 2);
    EXPECT_EQ(kept->get_Item(1), 11);
}

TEST(ReadOnlyArrayLists, ModifyingMembersRaiseAndChangeNothing) {
    auto list = Filled(4, 3);
    const std::function<void()> calls[] = {
        [&] { list->Add(1); }, [&] { list->Clear(); }, [&] { list->Insert(0, 1); }, [&] { list->Remove(10); },
        [&] { list->RemoveAt(0); },
    };
    for (const auto& call : calls) EXPECT_NE(OrvexTest::RaisedMessage(call), "");
    EXPECT_EQ(list->get_Count(), 3);
    EXPECT_EQ(list->get_Item(0), 10);
}

TEST(ReadOnlyArrayLists, CopiesFromTheStartIndexToTheSamePositions) {
    auto list = Filled(4, 3);
    ScriptRef<ScriptArray> target = ScriptArray::Create(Orvex::Script::ClassOfType<int32_t>(), 4);
    list->CopyTo(target, 1);
    EXPECT_EQ(target->At<int32_t>(0), 0);
    EXPECT_EQ(target->At<int32_t>(1), 11);
    EXPECT_EQ(target->At<int32_t>(2), 12);
    auto vectors = New<OrvexEngine::ReadOnlyArrayList<Vector3>>(2);
    vectors->SetCount(1);
    vectors->set_Item(0, Vector3(1, 2, 3));
    EXPECT_EQ(vectors->IndexOf(Vector3(1, 2, 3)), 0);
}

}}  // namespace ::ORVEX_FILE_ID
