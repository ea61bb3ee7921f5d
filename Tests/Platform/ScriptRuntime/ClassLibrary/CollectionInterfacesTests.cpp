// The typed collection interfaces over lists, dictionaries, arrays and typed sequences.
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayView.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequenceOf.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <string>

namespace TestScripts {
// Counts down from its saved argument.
class Countdown final : public EnumerableSequenceOf<int32_t> {
    ORVEX_SCRIPT_CLASS(Countdown);
public:
    // The saved argument is stored before MarkCreated. After Create the state reads -2, so a
    // direct MoveNext on this object returns false until a walk has put a state of 0 in place.
    static ScriptRef<Countdown> Create(int32_t from) {
        ScriptRef<Countdown> s = New<Countdown>();
        s->argFrom = from;
        s->MarkCreated();
        return s;
    }
    // State 0 means not started, 1 means running, and a negative state means nothing to give. From
    // argFrom 3 the steps yield 3, 2 and 1; the fourth finds left at 0, sets state to -1 and
    // returns false, as do later calls.
    bool MoveNext() override {
        if (state < 0) return false;
        // Loads the counter on the first step only. Later steps run in state 1 and must keep what
        // is left.
        if (state == 0) left = argFrom;
        // Tested before a value is handed out, so a zero or negative argFrom ends the walk without
        // yielding anything.
        if (left <= 0) { state = -1; return false; }
        current = left--;
        state = 1;
        return true;
    }
    // MoveNext reads this but never writes it, which is what lets a later walk start again from
    // the same number.
    int32_t argFrom;
    int32_t left;
protected:
    // Carries over argFrom alone. Copying left or state as well would make the new walk resume
    // where this one stands instead of starting over.
    ScriptRef<EnumerableSequenceOf<int32_t>> CopyFromArguments() override {
        ScriptRef<Countdown> copy = New<Countdown>();
        copy->argFrom = argFrom;
        return copy;
    }
};
}  // namespace TestScripts

// No interface is named here, yet a test below expects the class to count as an
// IEnumerable<int32_t>, so that relation has to come with the base class.
ORVEX_REGISTER(TestScripts::Countdown, "TestScripts", "TestScripts", "Countdown") {
    c.field(ORVEX_FIELD(Private, argFrom)).field(ORVEX_FIELD(Private, left)).method(ORVEX_METHOD(Public, MoveNext));
}

namespace { namespace ORVEX_FILE_ID {

using namespace System::Collections::Generic;
using Text = ScriptRef<ScriptString>;

// What a Part's read-only view does: walk whatever sequence it is given.
std::string Join(IEnumerable<int32_t>& items) {
    // A space follows each item, the last included, so expected strings end in a space and an
    // empty sequence gives an empty string.
    std::string out;
    for (int32_t i : items) out += std::to_string(i) + " ";
    return out;
}

ScriptRef<System::List<int32_t>> ListOf(std::initializer_list<int32_t> values) {
    ScriptRef<System::List<int32_t>> list = New<System::List<int32_t>>();
    for (int32_t v : values) list->Add(v);
    return list;
}

TEST(CollectionInterfaces, ForeachWalksListsArraysAndSequencesAlike) {
    ScriptRef<System::List<int32_t>> list = ListOf({4, 5, 6});
    EXPECT_EQ(Join(*list.Get()), "4 5 6 ");

    ScriptRef<ScriptArrayOf<int32_t>> array = ScriptArrayOf<int32_t>::Create(2);
    (*array)[0] = 7;
    (*array)[1] = 8;
    ScriptRef<IList<int32_t>> view = System::AsList(array);
    EXPECT_EQ(Join(*view.Get()), "7 8 ");

    // The negative state shows that creating a sequence does not start it. The first walk uses up
    // its counter, so the second can print 3 2 1 again only by reloading from argFrom.
    ScriptRef<TestScripts::Countdown> countdown = TestScripts::Countdown::Create(3);
    EXPECT_EQ(countdown->GetState(), -2);
    EXPECT_EQ(Join(*countdown.Get()), "3 2 1 ");
    EXPECT_EQ(Join(*countdown.Get()), "3 2 1 ");   // a fresh copy from the saved argument
}

TEST(CollectionInterfaces, ClassRecordsListTheInterfacesCastsFindThem) {
    ScriptClass* k = System::List<Text>::StaticClass();
    EXPECT_TRUE(k->IsSubclassOf(IList<Text>::StaticClass()));
    EXPECT_TRUE(k->IsSubclassOf(ICollection<Text>::StaticClass()));
    EXPECT_TRUE(k->IsSubclassOf(IEnumerable<Text>::StaticClass()));
    EXPECT_TRUE(k->IsSubclassOf(Orvex::Script::ScriptClassOf<System::Collections::IEnumerable>::Get()));
    // The element type is part of an interface's identity: a list of strings is no IList of
    // integers.
    EXPECT_FALSE(k->IsSubclassOf(IList<int32_t>::StaticClass()));
    EXPECT_EQ(IList<Text>::StaticClass()->name, "IList`1");
    EXPECT_TRUE(IList<Text>::StaticClass()->IsInterface());
    // The extra parentheses keep the commas between template arguments from splitting the macro's
    // argument.
    EXPECT_TRUE((System::Dictionary<Text, float>::StaticClass()->IsSubclassOf(IDictionary<Text, float>::StaticClass())));
    EXPECT_TRUE(TestScripts::Countdown::StaticClass()->IsSubclassOf(IEnumerable<int32_t>::StaticClass()));

    // Held as a plain ScriptObject, the list gives the casts below nothing to go on but its
    // runtime class.
    ScriptRef<ScriptObject> any = ScriptRef<ScriptObject>::FromObject(New<System::List<Text>>().Object());
    ScriptRef<ICollection<Text>> collection = as_cast<ICollection<Text>>(any);
    ASSERT_TRUE(collection);
    collection->Add(ScriptString::FromUtf8("a"));
    EXPECT_EQ(collection->get_Count(), 1);
    // This is a second string object with the same text, so Contains has to compare by value.
    EXPECT_TRUE(collection->Contains(ScriptString::FromUtf8("a")));
    EXPECT_FALSE(collection->get_IsReadOnly());
    // A failed as_cast gives an empty reference, while a failed script_cast raises.
    EXPECT_FALSE(as_cast<IList<int32_t>>(any));
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { script_cast<IDictionary<Text, int32_t>>(any); }), "InvalidCastException");
}

TEST(CollectionInterfaces, TheUntypedWalkBoxesAndAChangeDuringItRaises) {
    ScriptRef<System::List<int32_t>> list = ListOf({1, 2});
    // The cast to the untyped interface selects the GetEnumerator whose current item is an object,
    // hence the Unbox below.
    ScriptRef<System::Collections::IEnumerator> e = static_cast<System::Collections::IEnumerable*>(list.Get())->GetEnumerator();
    ASSERT_TRUE(e->MoveNext());
    EXPECT_EQ(Unbox<int32_t>(e->get_Current()), 1);
    // The enumerator stands on item 1 with more to come. The Add makes its next step raise rather
    // than go on over the changed list.
    list->Add(3);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { e->MoveNext(); }), "InvalidOperationException");

    // An enumerator made after the change is valid and sees all three items: 1 + 2 + 3 = 6.
    ScriptRef<IEnumerator<int32_t>> fresh = list->GetTypedEnumerator();
    int32_t sum = 0;
    while (fresh->MoveNext()) sum += fresh->Current();
    EXPECT_EQ(sum, 6);
    EXPECT_FALSE(fresh->MoveNext());
    // Reset goes back to before the first item, so a MoveNext has to come before Current is read.
    fresh->Reset();
    ASSERT_TRUE(fresh->MoveNext());
    EXPECT_EQ(fresh->Current(), 1);
}

TEST(CollectionInterfaces, AnArrayViewWritesThroughAndHasAFixedSize) {
    ScriptRef<ScriptArrayOf<Text>> names = ScriptArrayOf<Text>::Create(2);
    ScriptRef<IList<Text>> view = System::AsList(names);
    view->set_Item(1, ScriptString::FromUtf8("b"));
    EXPECT_EQ(ToUtf8(names->Get(1)), "b");
    EXPECT_EQ(view->IndexOf(ScriptString::FromUtf8("b")), 1);
    // Slot 0 was never assigned and is still null, so searching for null finds it there.
    EXPECT_EQ(view->IndexOf(nullptr), 0);
    // The view reports read-only although set_Item just worked: the refusals below concern the
    // size, not the elements.
    EXPECT_TRUE(view->get_IsReadOnly());
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { view->Add(nullptr); }), "NotSupportedException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { view->RemoveAt(0); }), "NotSupportedException");
    // Index 2 is the first one past an array of length 2.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { view->get_Item(2); }), "ArgumentOutOfRangeException");
    // A null array gives a null view, not an empty one.
    EXPECT_FALSE(System::AsList(ScriptRef<ScriptArrayOf<Text>>()));
}

TEST(CollectionInterfaces, ADictionaryAnswersThroughItsInterface) {
    ScriptRef<System::Dictionary<Text, int32_t>> d = New<System::Dictionary<Text, int32_t>>();
    IDictionary<Text, int32_t>& view = *d.Get();
    view.Add(ScriptString::FromUtf8("x"), 1);
    // set_Item on a missing key inserts it, which makes the count 2 below.
    view.set_Item(ScriptString::FromUtf8("y"), 2);
    int32_t value = 0;
    EXPECT_TRUE(view.TryGetValue(ScriptString::FromUtf8("y"), value));
    EXPECT_EQ(value, 2);
    EXPECT_EQ(view.get_Count(), 2);
    EXPECT_TRUE(view.Remove(ScriptString::FromUtf8("x")));
    EXPECT_FALSE(view.ContainsKey(ScriptString::FromUtf8("x")));
    // A missing key raises from get_Item, whereas TryGetValue reports through its return value.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { view.get_Item(ScriptString::FromUtf8("x")); }), "KeyNotFoundException");
}

TEST(CollectionInterfaces, ADictionaryIsACollectionOfItsPairs) {
    using Pair = System::KeyValuePair<Text, int32_t>;
    ScriptRef<System::Dictionary<Text, int32_t>> d = New<System::Dictionary<Text, int32_t>>();
    EXPECT_TRUE((System::Dictionary<Text, int32_t>::StaticClass()->IsSubclassOf(ICollection<Pair>::StaticClass())));
    ICollection<Pair>& pairs = *d.Get();
    EXPECT_FALSE(pairs.get_IsReadOnly());
    pairs.Add(Pair{ScriptString::FromUtf8("x"), 1});
    // The key alone decides a duplicate: x is refused even with a different value.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { pairs.Add(Pair{ScriptString::FromUtf8("x"), 2}); }), "ArgumentException");
    // A pair is held only with its value.
    EXPECT_TRUE(pairs.Contains(Pair{ScriptString::FromUtf8("x"), 1}));
    EXPECT_FALSE(pairs.Contains(Pair{ScriptString::FromUtf8("x"), 2}));
    EXPECT_FALSE(pairs.Remove(Pair{ScriptString::FromUtf8("x"), 2}));
    EXPECT_EQ(pairs.get_Count(), 1);
    EXPECT_TRUE(pairs.Remove(Pair{ScriptString::FromUtf8("x"), 1}));
    pairs.Add(Pair{ScriptString::FromUtf8("y"), 3});
    pairs.Clear();
    EXPECT_EQ(d->get_Count(), 0);
}

TEST(CollectionInterfaces, ADictionaryEnumeratesItsPairsThroughItsInterfaces) {
    ScriptRef<System::Dictionary<Text, int32_t>> d = New<System::Dictionary<Text, int32_t>>();
    // The values are the character codes of the keys, so a gives 97 and c gives 99 in the expected
    // text.
    for (const char* k : {"a", "b", "c"}) d->Add(ScriptString::FromUtf8(k), int32_t(k[0]));
    d->Remove(ScriptString::FromUtf8("b"));   // a freed entry is skipped
    IDictionary<Text, int32_t>& view = *d.Get();
    std::string walked;
    for (const System::KeyValuePair<Text, int32_t>& pair : view) walked += ToUtf8(pair.get_Key()) + std::to_string(pair.get_Value()) + " ";
    EXPECT_EQ(walked, "a97 c99 ");
    // The class records list the pair sequence, and the untyped walk boxes the pairs.
    using Pairs = IEnumerable<System::KeyValuePair<Text, int32_t>>;
    EXPECT_TRUE((System::Dictionary<Text, int32_t>::StaticClass()->IsSubclassOf(Pairs::StaticClass())));
    ScriptRef<Pairs> pairs = script_cast<Pairs>(ScriptRef<ScriptObject>(d));
    ScriptRef<System::Collections::IEnumerator> e = pairs->GetEnumerator();
    ASSERT_TRUE(e->MoveNext());
    ScriptRef<ScriptObject> boxed = e->get_Current();
    EXPECT_EQ(boxed->GetClass(), (Orvex::Script::ClassOfType<System::KeyValuePair<Text, int32_t>>()));
    EXPECT_EQ(ToUtf8(Unbox<System::KeyValuePair<Text, int32_t>>(boxed).get_Key()), "a");
    // Adding a new key after the first step invalidates the enumerator, though c is still to be
    // visited.
    d->set_Item(ScriptString::FromUtf8("d"), 1);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { e->MoveNext(); }), "InvalidOperationException");
}

TEST(CollectionInterfaces, EnumeratorsHoldingTheirListsAreCollected) {
    // Clears leftovers of earlier tests first. Otherwise their enumerators could be released
    // between the counts and upset the comparison with before.
    CollectCycles(true);
    DrainReleaseQueue();
    ScriptClass* k = System::ListEnumerator<ScriptRef<ScriptObject>>::StaticClass();
    const int64_t before = GetLiveObjectCount(k);
    {
        // The elements are plain objects so that the list can hold its own enumerator and close
        // the cycle.
        ScriptRef<System::List<ScriptRef<ScriptObject>>> list = New<System::List<ScriptRef<ScriptObject>>>();
        ScriptRef<IEnumerator<ScriptRef<ScriptObject>>> e = list->GetTypedEnumerator();
        list->Add(ScriptRef<ScriptObject>::FromObject(e.Object()));   // list -> enumerator -> list
    }
    DrainReleaseQueue();
    // Both local references are gone, yet the enumerator lives: the cycle keeps it until the
    // collector runs, after which the count is back to before.
    EXPECT_EQ(GetLiveObjectCount(k), before + 1);
    CollectCycles(true);
    DrainReleaseQueue();
    EXPECT_EQ(GetLiveObjectCount(k), before);
}

}}  // namespace ::ORVEX_FILE_ID
