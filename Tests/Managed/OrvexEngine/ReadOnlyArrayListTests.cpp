/*
 * Checks a list whose backing array can be longer than its count, and whose owner alone resizes it
 * through SetCount and SetCapacity. Lookups, copies and enumerators must stop at the count, even
 * though old values may remain in the slots beyond it. The interface members that would add or
 * remove items raise instead. Most tests start from Filled, which puts recognisable values into
 * those spare slots as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/ReadOnlyArrayList.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using List = OrvexEngine::ReadOnlyArrayList<int32_t>;

// Writes through the array, not the list, to reach slots past the count: Filled(4, 3) lists 10,
// 11, 12 and leaves 13 in the spare slot.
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
    // Index 3 is inside the array of four but equal to the count, so the array's own bounds check
    // would not catch it.
    for (int32_t index : {3, -1}) {
        const std::string raised = OrvexTest::RaisedMessage([&] { list->get_Item(index); });
        // rfind from position 0 matches only at the start, so the message must begin with the
        // exception's name.
        EXPECT_EQ(raised.rfind("IndexOutOfRangeException", 0), 0u) << raised;
        EXPECT_NE(raised.find(std::to_string(index)), std::string::npos) << raised;
        EXPECT_NE(OrvexTest::RaisedMessage([&] { list->set_Item(index, 0); }), "");
    }
    // Read-only refers to adding and removing: an item below the count can still be replaced, and
    // the write lands in the backing array.
    list->set_Item(0, 99);
    EXPECT_EQ(list->get_array()->At<int32_t>(0), 99);
    EXPECT_TRUE(list->get_IsReadOnly());
}

TEST(ReadOnlyArrayLists, AnItemOnlyInAStaleSlotIsNotFound) {
    auto list = Filled(4, 3);
    EXPECT_EQ(list->IndexOf(11), 1);
    EXPECT_TRUE(list->Contains(12));
    // 13 is in the array, in slot 3, but the count is 3.
    EXPECT_EQ(list->IndexOf(13), -1);
    EXPECT_FALSE(list->Contains(13));
}

TEST(ReadOnlyArrayLists, GrowingDoublesAndKeepsContentsOnlyWhenAsked) {
    auto discarded = Filled(4, 4);
    discarded->SetCount(9);
    // Doubling 4 gives 8, still short of 9, so it is doubled again to 16.
    EXPECT_EQ(discarded->get_array()->GetLength(), 16);
    // Without the second argument the old items are dropped, and every slot reads as zero.
    for (int32_t i = 0; i < 9; ++i) EXPECT_EQ(discarded->get_Item(i), 0);
    auto kept = Filled(4, 4);
    kept->SetCount(9, true);
    EXPECT_EQ(kept->get_Item(3), 13);
    EXPECT_EQ(kept->get_Item(4), 0);
    // Doubling zero never grows it, so an empty list needs another way to reach 5.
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
    // The count and the first item show that the calls raised before touching anything.
    EXPECT_EQ(list->get_Count(), 3);
    EXPECT_EQ(list->get_Item(0), 10);
}

TEST(ReadOnlyArrayLists, CopiesFromTheStartIndexToTheSamePositions) {
    auto list = Filled(4, 3);
    ScriptRef<ScriptArray> target = ScriptArray::Create(Orvex::Script::ClassOfType<int32_t>(), 4);
    // The start index applies to both sides: item 1 goes to slot 1, not to slot 0.
    list->CopyTo(target, 1);
    EXPECT_EQ(target->At<int32_t>(0), 0);
    EXPECT_EQ(target->At<int32_t>(1), 11);
    EXPECT_EQ(target->At<int32_t>(2), 12);
    auto vectors = New<OrvexEngine::ReadOnlyArrayList<Vector3>>(2);
    vectors->SetCount(1);
    vectors->set_Item(0, Vector3(1, 2, 3));
    EXPECT_EQ(vectors->IndexOf(Vector3(1, 2, 3)), 0);
}

// The registered member takes any array: one of smaller elements was written past its end.
TEST(ReadOnlyArrayLists, RefuseToCopyIntoAnArrayOfAnotherElementType) {
    auto list = Filled(4, 4);
    // Four bytes of room, where four int32_t items would need sixteen.
    ScriptRef<ScriptArray> bytes = ScriptArray::Create(Orvex::Script::ClassOfType<uint8_t>(), 4);
    EXPECT_NE(OrvexTest::RaisedMessage([&] { list->CopyTo(bytes, 0); }), "");
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(bytes->At<uint8_t>(i), 0) << i;
}

TEST(ReadOnlyArrayListEnumerators, WalkUpToTheCountReadAfreshOnEveryStep) {
    auto list = Filled(8, 2);
    auto walk = list->GetTypedEnumerator();
    ASSERT_TRUE(walk->MoveNext());
    EXPECT_EQ(walk->Current(), 10);
    // Keeping the contents matters: the third item is then the 12 that Filled left in slot 2.
    list->SetCount(3, true);   // the owner grows the list mid-walk
    ASSERT_TRUE(walk->MoveNext());
    ASSERT_TRUE(walk->MoveNext());
    EXPECT_EQ(walk->Current(), 12);
    EXPECT_FALSE(walk->MoveNext());
    // There are now items past the place where the walk ended, yet it must not start again.
    list->SetCount(5, true);   // finished stays finished
    EXPECT_FALSE(walk->MoveNext());

    EXPECT_FALSE(Filled(4, 0)->GetTypedEnumerator()->MoveNext());
    auto disposed = list->GetTypedEnumerator();
    disposed->Dispose();
    EXPECT_FALSE(disposed->MoveNext());
    EXPECT_NE(OrvexTest::RaisedMessage([&] { list->GetTypedEnumerator()->Reset(); }), "");
}

TEST(ReadOnlyArrayListEnumerators, ServeTheTypedAndTheUntypedWalk) {
    auto list = Filled(4, 3);
    std::vector<int32_t> typed;
    for (int32_t item : *list) typed.push_back(item);
    EXPECT_EQ(typed, (std::vector<int32_t>{10, 11, 12}));
    // The untyped walk hands out boxed objects, so the value has to be unboxed before comparing.
    ScriptRef<System::Collections::IEnumerator> untyped = list->GetEnumerator();
    ASSERT_TRUE(untyped->MoveNext());
    EXPECT_EQ(*OrvexEngine::BoxedValueOf<int32_t>(untyped->get_Current()), 10);
}

TEST(ReadOnlyArrayListEnumerators, AreNestedInTheirListAndFoundByName) {
    auto list = Filled(4, 3);
    ScriptClass* listClass = Orvex::Script::ClassOfType<List>();
    ScriptClass* enumeratorClass = Orvex::Script::ClassOfType<List::Enumerator>();
    EXPECT_EQ(enumeratorClass->declaringClass, listClass);
    EXPECT_EQ(enumeratorClass->name, "Enumerator");
    EXPECT_EQ(list->GetTypedEnumerator().Object()->GetClass(), enumeratorClass);
    EXPECT_TRUE(enumeratorClass->IsSubclassOf(Orvex::Script::ClassOfType<System::Collections::Generic::IEnumerator<int32_t>>()));
    EXPECT_TRUE(listClass->IsSubclassOf(Orvex::Script::ClassOfType<System::Collections::Generic::IList<int32_t>>()));
    for (const char* name : {"GetEnumerator", "SetCount", "SetCapacity", "EnsureCapacity"})
        EXPECT_NE(listClass->FindMethod(name), nullptr) << name;
    const int32_t seven = 7;
    // Called by name, the overload is picked by the arguments: one value first, then a count and a
    // flag.
    std::vector<ScriptRef<ScriptObject>> args{Orvex::Script::BoxValue(Orvex::Script::ClassOfType<int32_t>(), &seven)};
    InvokeMember(listClass, "SetCount", list.Object(), args);
    EXPECT_EQ(list->get_Count(), 7);
    const bool keep = true;
    args.push_back(Orvex::Script::BoxValue(Orvex::Script::ClassOfType<bool>(), &keep));
    InvokeMember(listClass, "SetCount", list.Object(), args);
    // The count was already 7, so the second call leaves it as it is.
    EXPECT_EQ(list->get_Count(), 7);
}

}}  // namespace ::ORVEX_FILE_ID
