/*
 * Drives lists, arrays, dictionaries and hashtables through their members and compares contents,
 * counts and raised exceptions with fixed expectations. The script types registered first supply
 * an element order, delegate targets, a comparer object and a struct key, which the tests hand to
 * sorts, searches and dictionaries. Small helpers build integer lists and print them, so a whole
 * order is checked as one string. Failing calls are wrapped in lambdas for RaisedExceptionName,
 * which yields an empty string when nothing is raised. Each test builds its own collections, but
 * the steps within a test often depend on what earlier ones left behind.
 */
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayMethods.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringComparer.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <functional>
#include <random>

namespace RankedScripts {
// A class with its own order (IComparable<T>).
class Ranked final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Ranked);
public:
    int32_t rank;
    int32_t CompareTo(const ScriptRef<Ranked>& other) { return rank - other->rank; }
};
// Static rules bound as Predicate<int> and Comparison<int> delegates.
class Rules final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Rules);
public:
    static bool IsEven(int32_t v) { return v % 2 == 0; }
    // Returns 1 when a is the smaller, which puts larger values first: Descending(2, 5) is 1, so 5
    // precedes 2. Comparing instead of subtracting cannot overflow.
    static int32_t Descending(int32_t a, int32_t b) { return a < b ? 1 : a > b ? -1 : 0; }
};
// A comparer object (IComparer<int>) ordering from high to low.
class Reversed final : public ScriptObject, public System::Collections::Generic::IComparer<int32_t> {
    ORVEX_SCRIPT_CLASS(Reversed);
public:
    // The signs are the reverse of an ascending order: Compare(3, 7) is 1, so 7 goes first. The
    // parameters are const references because the override must match the interface.
    int32_t Compare(const int32_t& x, const int32_t& y) override { return x < y ? 1 : x > y ? -1 : 0; }
};
// A value type used as a key.
struct Cell {
    // Both fields, in order, make up the key: {1, 2} and {2, 1} are two entries in the dictionary
    // test. The struct itself declares neither equality nor a hash.
    int32_t x;
    int32_t y;
};
}  // namespace RankedScripts
ORVEX_REGISTER(RankedScripts::Cell, "TestScripts", "Ranked", "Cell") { c.field(ORVEX_FIELD(Public, x)).field(ORVEX_FIELD(Public, y)); }
// The record names the comparer interface, and a test later asks whether an instance is assignable
// to it.
ORVEX_REGISTER(RankedScripts::Reversed, "TestScripts", "Ranked", "Reversed") {
    c.implements<System::Collections::Generic::IComparer<int32_t>>().method(ORVEX_METHOD(Public, Compare), {"x", "y"});
}
// BindStaticDelegate is given these method names as strings, so a rename has to be made in both
// places.
ORVEX_REGISTER(RankedScripts::Rules, "TestScripts", "Ranked", "Rules") {
    c.method(ORVEX_STATIC_METHOD(Public, IsEven), {"v"}).method(ORVEX_STATIC_METHOD(Public, Descending), {"a", "b"});
}
// CompareTo is recorded, but no comparison interface is listed for the class.
ORVEX_REGISTER(RankedScripts::Ranked, "TestScripts", "Ranked", "Ranked") {
    c.field(ORVEX_FIELD(Public, rank)).method(ORVEX_METHOD(Public, CompareTo), {"other"});
}

namespace { namespace ORVEX_FILE_ID {

using Ints = System::List<int32_t>;
using RankedScripts::Cell;
using Names = System::List<ScriptRef<ScriptString>>;

ScriptRef<ScriptString> S(const std::string& text) { return ScriptString::FromUtf8(text); }
// The type argument chooses the class of the box, so Box<int32_t>(7) and Box<int64_t>(7) are
// different keys. The parameter whose address is passed ends with this call, so the box must hold
// its own copy.
template <class T> ScriptRef<ScriptObject> Box(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }

std::string Joined(Ints& list) {
    std::string out;
    for (int32_t i : list) out += std::to_string(i) + " ";
    return out;
}

ScriptRef<Ints> IntsOf(std::initializer_list<int32_t> items) {
    ScriptRef<Ints> list = NewList<int32_t>();
    for (int32_t i : items) list->Add(i);
    return list;
}

TEST(ListMembers, RangesCopiesAndCapacity) {
    // An int32_t argument sets the room, not the items: the list starts empty with capacity 10.
    auto list = New<Ints>(int32_t(10));
    EXPECT_EQ(list->get_Capacity(), 10);
    EXPECT_EQ(list->get_Count(), 0);
    list->AddRange(IntsOf({1, 2, 3}));
    list->AddRange(list);   // its own items, once
    EXPECT_EQ(Joined(*list), "1 2 3 1 2 3 ");
    auto array = ScriptArrayOf<int32_t>::Create(2);
    (*array)[0] = 8;
    (*array)[1] = 9;
    list->AddRange(array);
    // The list holds 6 + 2 = 8 items in room for 10. Seven more make 15, so the items array has to
    // be replaced by a larger one.
    list->AddRange(IntsOf({4, 5, 6, 7, 8, 9, 10}));   // grows past double
    EXPECT_EQ(list->get_Count(), 15);
    auto copy = New<Ints>(list);
    EXPECT_EQ(Joined(*copy), Joined(*list));
    // Reverses the first three items of the copy, turning 1 2 3 into 3 2 1. The source list must
    // stay as it was, which the CopyTo check below relies on.
    copy->Reverse(0, 3);
    EXPECT_EQ(copy->get_Item(0), 3);
    copy->Reverse();
    EXPECT_EQ(copy->get_Item(0), 10);
    auto out = list->ToArray();
    EXPECT_EQ(out->GetLength(), 15);
    EXPECT_EQ((*out)[14], 10);
    // 17 slots are exactly enough for 15 items from index 2. Starting at 3 would need 18, which is
    // the failing case in the table.
    auto target = ScriptArrayOf<int32_t>::Create(17);
    list->CopyTo(target, 2);
    EXPECT_EQ((*target)[2], 1);
    // Capacity may go down as far as the count, here 15, but not below it.
    list->set_Capacity(15);
    EXPECT_EQ(list->get_Capacity(), 15);
    // The lambdas capture by reference and run in the loop below, so they see the list with its 15
    // items. Reverse(10, 6) fails because it would reach item 16, while a negative index raises
    // the range error instead.
    const struct { std::function<void()> body; const char* exception; } failures[] = {
        {[&] { New<Ints>(int32_t(-1)); }, "ArgumentOutOfRangeException"},
        {[&] { list->set_Capacity(3); }, "ArgumentOutOfRangeException"},
        {[&] { list->AddRange(ScriptRef<Ints>()); }, "ArgumentNullException"},
        {[&] { list->CopyTo(target, 3); }, "ArgumentException"},
        {[&] { list->Reverse(10, 6); }, "ArgumentException"},
        {[&] { list->Reverse(-1, 1); }, "ArgumentOutOfRangeException"},
    };
    for (const auto& f : failures) EXPECT_EQ(OrvexTest::RaisedExceptionName(f.body), f.exception);
}

TEST(ListMembers, PredicatesAndValueEquality) {
    auto list = IntsOf({5, 2, 8, 2, 9, 4});
    auto even = [](int32_t i) { return i % 2 == 0; };
    EXPECT_EQ(list->Find(even), 2);
    EXPECT_EQ(list->Find([](int32_t i) { return i > 100; }), 0);   // the default when none matches
    EXPECT_EQ(list->FindIndex([](int32_t i) { return i == 9; }), 4);
    EXPECT_TRUE(list->Exists(even));
    auto evens = list->FindAll(even);
    EXPECT_EQ(Joined(*evens), "2 8 2 4 ");
    EXPECT_EQ(evens->GetClass(), list->GetClass());
    // RemoveAll returns how many items went: 2, 8, 2 and 4. A second call finds no even number and
    // returns 0.
    EXPECT_EQ(list->RemoveAll(even), 4);
    EXPECT_EQ(Joined(*list), "5 9 ");
    EXPECT_EQ(list->RemoveAll(even), 0);
    // Removing during a walk is refused, as for any change.
    auto walked = IntsOf({1, 2, 3});
    // The walk is on item 1 when the 2 is removed, and the exception comes from the enumeration,
    // not from RemoveAll itself.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { for (int32_t i : *walked) if (i == 1) walked->RemoveAll(even); }),
              "InvalidOperationException");
    // Strings are found by value, not by identity.
    ScriptRef<Names> names = NewList<ScriptRef<ScriptString>>();
    // Each S call makes a new string object, so the searches below cannot succeed by identity.
    names->Add(S("alpha"));
    names->Add(nullptr);
    EXPECT_EQ(names->IndexOf(S("alpha")), 0);
    EXPECT_EQ(names->IndexOf(nullptr), 1);
    EXPECT_TRUE(names->Remove(S("alpha")));
}

// A predicate that empties its list and shrinks its items array reaches past the array when the
// member reads the item again: the read raises, as an array index does, and the list stays whole.
TEST(ListMembers, APredicateThatShrinksItsListRaisesTheIndexError) {
    struct Case {
        const char* member;
        bool answer;   // what the predicate answers for the item that shrinks the list
        bool evens;    // what it answers for the others: true for the even ones, or false for all
        std::function<void(Ints&, const std::function<bool(int32_t)>&)> call;
    };
    // The answers steer each member to a second read of item 6. Find must not stop at 2, so its
    // other answers are false. FindAll reads an accepted item again to store it. RemoveAll reads a
    // kept item again to move it down, which needs the earlier removal of 2 and 4.
    const Case cases[] = {
        {"Find", true, false, [](Ints& list, const std::function<bool(int32_t)>& match) { list.Find(match); }},
        {"FindAll", true, true, [](Ints& list, const std::function<bool(int32_t)>& match) { list.FindAll(match); }},
        {"RemoveAll", false, true, [](Ints& list, const std::function<bool(int32_t)>& match) { list.RemoveAll(match); }},
    };
    for (const Case& c : cases) {
        auto list = IntsOf({1, 2, 3, 4, 5, 6, 7, 8});
        auto match = [&](int32_t item) {
            // Item 6 sits at index 5, so the shrink to a single slot puts it outside the array.
            if (item != 6) return c.evens && item % 2 == 0;
            // Clear has to come first, because a capacity below the count is refused.
            list->Clear();
            list->set_Capacity(1);
            return c.answer;
        };
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { c.call(*list, match); }), "IndexOutOfRangeException") << c.member;
        EXPECT_EQ(list->get_Count(), 0) << c.member;
        EXPECT_EQ(list->get_Capacity(), 1) << c.member;
        list->Add(9);
        EXPECT_EQ(Joined(*list), "9 ") << c.member;
    }
    // A predicate that lengthens its list has the new items judged too.
    auto grown = IntsOf({1, 2, 3});
    // At item 3 the numbers 4 to 9 are appended, and RemoveAll goes on into them. It removes 2, 4,
    // 6 and 8, hence the result 4. The item is taken by value, so an Add that replaces the items
    // array cannot disturb it.
    EXPECT_EQ(grown->RemoveAll([&](int32_t item) {
        if (item == 3) for (int32_t i = 4; i <= 9; ++i) grown->Add(i);
        return item % 2 == 0;
    }), 4);
    EXPECT_EQ(Joined(*grown), "1 3 5 7 9 ");
}

// A callback is handed its items as arguments by value: one that empties the list and drops its
// items array still reads the items it was given.
TEST(ListMembers, ACallbackThatEmptiesItsListStillReadsTheItemsItWasGiven) {
    using Match = std::function<bool(const ScriptRef<ScriptString>&)>;
    const struct {
        const char* member;
        std::function<void(Names&, const Match&)> call;
    } cases[] = {
        {"Find", [](Names& list, const Match& match) { list.Find(match); }},
        {"FindIndex", [](Names& list, const Match& match) { list.FindIndex(match); }},
        {"FindAll", [](Names& list, const Match& match) { list.FindAll(match); }},
        {"Exists", [](Names& list, const Match& match) { list.Exists(match); }},
        {"RemoveAll", [](Names& list, const Match& match) { list.RemoveAll(match); }},
        {"Sort", [](Names& list, const Match& match) {
             // Turns the predicate into an order: items answering false come before those
             // answering true, and equal answers give 0.
             list.Sort([&](const ScriptRef<ScriptString>& a, const ScriptRef<ScriptString>& b) {
                 return int32_t(match(a)) - int32_t(match(b));
             });
         }},
    };
    for (const auto& c : cases) {
        ScriptRef<Names> list = NewList<ScriptRef<ScriptString>>();
        // Items 0 to 9 have six characters and items 10 to 19 have seven, so the length test in
        // match separates the two halves.
        for (int32_t i = 0; i < 20; ++i) list->Add(S("item " + std::to_string(i)));
        std::string seen;
        auto match = [&](const ScriptRef<ScriptString>& item) {
            // The count check makes the clearing happen once. It also stops the text of an item
            // from being read after the clear, when the sort may pass null items.
            if (list->get_Count() > 0 && ToUtf8(item) == "item 3") {
                list->Clear();
                list->set_Capacity(0);
                // Read after the items array is gone: a reference into that array would no longer
                // be valid here.
                seen = ToUtf8(item);
            }
            return item && item->GetLength() > 6;   // the sort's later items are the ones the clear emptied
        };
        // An empty name means the call ended without raising, even though its list was emptied
        // halfway.
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { c.call(*list, match); }), "") << c.member;
        EXPECT_EQ(seen, "item 3") << c.member;
        EXPECT_EQ(list->get_Count(), 0) << c.member;
        list->Add(S("next"));
        EXPECT_EQ(ToUtf8(list->get_Item(0)), "next") << c.member;
    }
}

TEST(ListMembers, PredicateAndComparisonDelegatesDriveTheSameMembers) {
    auto even = BindStaticDelegate<System::Predicate<int32_t>, RankedScripts::Rules>("IsEven");
    auto descending = BindStaticDelegate<System::Comparison<int32_t>, RankedScripts::Rules>("Descending");
    auto list = IntsOf({5, 2, 8, 2, 9, 4});
    EXPECT_EQ(list->Find(even), 2);
    EXPECT_EQ(list->FindIndex(even), 1);
    EXPECT_TRUE(list->Exists(even));
    EXPECT_EQ(Joined(*list->FindAll(even)), "2 8 2 4 ");
    list->Sort(descending);
    EXPECT_EQ(Joined(*list), "9 8 5 4 2 2 ");
    // Four of the six sorted items are even: 8, 4, 2 and 2. The 9 and 5 that stay are what the
    // null cases below must leave untouched.
    EXPECT_EQ(list->RemoveAll(even), 4);
    EXPECT_EQ(Joined(*list), "9 5 ");
    auto array = ScriptArrayOf<int32_t>::Create(4);
    for (int32_t i = 0; i < 4; ++i) (*array)[i] = i;
    System::Array::Sort(array, descending);
    EXPECT_EQ((*array)[0], 3);
    EXPECT_EQ((*array)[3], 0);
    // A null delegate is refused before anything changes.
    const ScriptRef<System::Predicate<int32_t>> noMatch;
    // The typed null selects the delegate overload of Sort, which refuses it. A null comparer
    // object is accepted and means the default order, as the next test shows.
    const ScriptRef<System::Comparison<int32_t>> noOrder;
    const struct { std::function<void()> body; } refused[] = {
        {[&] { list->Find(noMatch); }}, {[&] { list->FindIndex(noMatch); }}, {[&] { list->FindAll(noMatch); }},
        {[&] { list->Exists(noMatch); }}, {[&] { list->RemoveAll(noMatch); }}, {[&] { list->Sort(noOrder); }},
        {[&] { System::Array::Sort(array, noOrder); }},
    };
    for (const auto& r : refused) EXPECT_EQ(OrvexTest::RaisedExceptionName(r.body), "ArgumentNullException");
    EXPECT_EQ(Joined(*list), "9 5 ");
}

TEST(ListMembers, ComparerObjectsOrderListsAndArraysAndNullTakesTheDefault) {
    using System::Collections::Generic::IComparer;
    ScriptRef<IComparer<int32_t>> reversed = ScriptRef<IComparer<int32_t>>::FromObject(New<RankedScripts::Reversed>().Object());
    auto list = IntsOf({3, -1, 7, 0});
    list->Sort(reversed);
    EXPECT_EQ(Joined(*list), "7 3 0 -1 ");
    list->Sort(ScriptRef<IComparer<int32_t>>());
    EXPECT_EQ(Joined(*list), "-1 0 3 7 ");
    auto array = ScriptArrayOf<int32_t>::Create(3);
    for (int32_t i = 0; i < 3; ++i) (*array)[i] = i;
    System::Array::Sort(array, reversed);
    EXPECT_EQ((*array)[0], 2);
    EXPECT_EQ((*array)[2], 0);

    auto byDefault = System::Collections::Generic::Comparer<int32_t>::get_Default();
    EXPECT_LT(byDefault->Compare(1, 2), 0);
    EXPECT_EQ(byDefault->Compare(4, 4), 0);
    ScriptClass* klass = Orvex::Script::ClassOfType<System::Collections::Generic::Comparer<int32_t>>();
    EXPECT_EQ(klass->name, "Comparer`1");
    EXPECT_NE(klass->FindProperty("Default"), nullptr);
    EXPECT_TRUE(klass->IsSubclassOf(Orvex::Script::ClassOfType<IComparer<int32_t>>()));
    // Asks about the object itself, so the answer comes from its class record and not from the
    // static type of the reference.
    EXPECT_TRUE(IsAssignable(Orvex::Script::ClassOfType<IComparer<int32_t>>(), reversed.Object()));
}

TEST(ListMembers, SortsWithTheDefaultOrderAComparisonOrAComparer) {
    auto list = IntsOf({3, -1, 7, 0, 7, -5});
    list->Sort();
    EXPECT_EQ(Joined(*list), "-5 -1 0 3 7 7 ");
    // Subtraction is fine for these small values. For numbers far apart it could overflow and give
    // the wrong sign.
    list->Sort([](int32_t a, int32_t b) { return b - a; });
    EXPECT_EQ(Joined(*list), "7 7 3 0 -1 -5 ");
    struct Descending { int32_t Compare(int32_t a, int32_t b) const { return a < b ? 1 : a > b ? -1 : 0; } } comparer;
    list->Sort([&](int32_t a, int32_t b) { return comparer.Compare(a, b); });
    EXPECT_EQ(list->get_Item(0), 7);
    // The first item is already 7, so Sort runs during the first step and the walk raises when it
    // tries to go on.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { for (int32_t i : *list) if (i == 7) list->Sort(); }), "InvalidOperationException");
    ScriptRef<Names> names = NewList<ScriptRef<ScriptString>>();
    for (const char* n : {"pear", "Apple", "apple", "fig"}) names->Add(S(n));
    names->Sort();
    std::string sorted;
    for (const auto& n : *names) sorted += ToUtf8(n) + " ";
    // The default string order puts apple before Apple. By code units the capital would come
    // first.
    EXPECT_EQ(sorted, "apple Apple fig pear ");
}

TEST(ListMembers, ElementsWithTheirOwnOrderSortByIt) {
    ScriptRef<System::List<ScriptRef<RankedScripts::Ranked>>> list = NewList<ScriptRef<RankedScripts::Ranked>>();
    for (int32_t r : {3, 1, 2}) {
        auto item = New<RankedScripts::Ranked>();
        item->rank = r;
        list->Add(item);
    }
    list->Add(nullptr);
    list->Sort();
    EXPECT_FALSE(list->get_Item(0));   // null first
    EXPECT_EQ(list->get_Item(1)->rank, 1);
    EXPECT_EQ(list->get_Item(3)->rank, 3);
}

// A thousand keys with many ties, sorted by a comparison: the order is pinned, so it is the same
// in every run, with or without address randomisation.
TEST(Sorting, AThousandRandomKeysSortTheSameWayEveryRun) {
    // The C++ standard fixes the numbers mt19937 produces for a given seed, so the keys are the
    // same on each platform.
    std::mt19937 random(2013);
    ScriptRef<System::List<ScriptRef<ScriptObject>>> items = NewList<ScriptRef<ScriptObject>>();
    // The text is the key, a dot and the position, such as 42.7. The position makes tied items
    // distinguishable, so a different order among ties changes the digest.
    for (int32_t i = 0; i < 1000; ++i) items->Add(S(std::to_string(random() % 100) + "." + std::to_string(i)));
    // stoi stops at the dot, so 42.7 and 42.9 both read as 42 and compare equal.
    items->Sort([](const ScriptRef<ScriptObject>& a, const ScriptRef<ScriptObject>& b) {
        const int x = std::stoi(ToUtf8(ScriptRef<ScriptString>::FromObject(a.Object())));
        const int y = std::stoi(ToUtf8(ScriptRef<ScriptString>::FromObject(b.Object())));
        return x < y ? -1 : x > y ? 1 : 0;
    });
    // Folds in each character by xor and multiplication, wrapping at 64 bits, so the result
    // depends on order as well as content. A change in how the sort places ties would need a new
    // expected value.
    uint64_t digest = 1469598103934665603ull;
    for (const auto& item : *items)
        for (char c : ToUtf8(ScriptRef<ScriptString>::FromObject(item.Object()))) digest = (digest ^ uint8_t(c)) * 1099511628211ull;
    EXPECT_EQ(digest, 1328993400866967361ull);
}

TEST(DictionaryMembers, EnumerationChangesKeysAndViews) {
    auto d = New<System::Dictionary<ScriptRef<ScriptString>, int32_t>>();
    for (int32_t i = 0; i < 5; ++i) d->Add(S("k" + std::to_string(i)), i);
    // The insertion itself takes effect before the walk raises, so k9 is in the dictionary
    // afterwards and the next check removes it.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { for (const auto& p : *d) if (p.Value == 1) d->set_Item(S("k9"), 9); }),
              "InvalidOperationException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { for (const auto& p : *d) if (p.Value == 1) d->Remove(S("k9")); }),
              "InvalidOperationException");
    // Removed slots are reused by the next additions, last freed first.
    d->Remove(S("k1"));
    // The slots of k9, k1 and k3 are now free, in that order. new1 takes the slot of k3, new2 that
    // of k1 and new3 that of k9, which gives the key order expected below.
    d->Remove(S("k3"));
    d->Add(S("new1"), 10);
    d->Add(S("new2"), 11);
    d->Add(S("new3"), 12);
    std::string keys;
    for (const auto& key : d->get_Keys()) keys += ToUtf8(key) + " ";
    EXPECT_EQ(keys, "k0 new2 k2 new1 k4 new3 ");
    int32_t sum = 0;
    for (int32_t v : d->get_Values()) sum += v;
    EXPECT_EQ(sum, 0 + 11 + 2 + 10 + 4 + 12);
    EXPECT_EQ(d->get_Keys().get_Count(), 6);
    EXPECT_TRUE(d->ContainsValue(12));
    // The value 3 went with k3; a freed slot must not be searched.
    EXPECT_FALSE(d->ContainsValue(3));
    // Overwriting the value of an existing key counts as a change too, even when just the keys are
    // being walked.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { for (const auto& k : d->get_Keys()) if (k->Equals("k2")) d->set_Item(k, 5); }),
              "InvalidOperationException");
    auto copy = New<System::Dictionary<ScriptRef<ScriptString>, int32_t>>(d);
    std::string copied;
    for (const auto& p : *copy) copied += ToUtf8(p.Key) + " ";
    EXPECT_EQ(copied, keys);   // the source's order
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { New<System::Dictionary<int32_t, int32_t>>(int32_t(-1)); }),
              "ArgumentOutOfRangeException");
}

TEST(DictionaryMembers, TakeTheOrdinalStringComparer) {
    ScriptRef<System::StringComparer> ordinal = System::StringComparer::get_Ordinal();
    // Both calls return the same comparer object.
    EXPECT_EQ(ordinal.Object(), System::StringComparer::get_Ordinal().Object());
    auto d = New<System::Dictionary<ScriptRef<ScriptString>, int32_t>>(ordinal);
    d->Add(S("Key"), 1);
    EXPECT_FALSE(d->ContainsKey(S("key")));   // with case
    EXPECT_TRUE(d->ContainsKey(S("Key")));
    EXPECT_TRUE(ordinal->Equals(S("a"), S("a")));
    // B is code unit 66 and a is 97, so the capital sorts first.
    EXPECT_LT(ordinal->Compare(S("B"), S("a")), 0);   // code units, not the culture's order
    EXPECT_EQ(ordinal->GetHashCode(S("x")), ordinal->GetHashCode(S("x")));
    // A string comparer cannot serve integer keys, and the constructor raises instead of ignoring
    // it.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { New<System::Dictionary<int32_t, int32_t>>(ordinal); }), "ArgumentException");
}

TEST(DictionaryMembers, ValueAndBoxedKeysCompareByValue) {
    auto cells = New<System::Dictionary<Cell, int32_t>>();
    cells->Add(Cell{1, 2}, 12);
    cells->Add(Cell{2, 1}, 21);
    EXPECT_EQ(cells->get_Item(Cell{1, 2}), 12);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { cells->Add(Cell{2, 1}, 0); }), "ArgumentException");
    auto objects = New<System::Dictionary<ScriptRef<ScriptObject>, int32_t>>();
    objects->Add(Box<int32_t>(7), 1);
    // The string 7 and the boxed integer 7 are separate keys and live side by side.
    objects->Add(S("7"), 2);
    EXPECT_TRUE(objects->ContainsKey(Box<int32_t>(7)));   // another box of the same value
    EXPECT_FALSE(objects->ContainsKey(Box<int64_t>(7)));  // of another type
    EXPECT_EQ(objects->get_Item(S("7")), 2);
}

TEST(HashtableMembers, KeysValuesCloneAndEntries) {
    auto table = New<System::Hashtable>();
    table->Add(S("b"), Box<int32_t>(2));
    table->Add(S("a"), Box<int32_t>(1));
    ScriptRef<System::ArrayList> keys = table->get_Keys();
    ASSERT_EQ(keys->get_Count(), 2);
    EXPECT_EQ(ToUtf8(ScriptRef<ScriptString>::FromObject(keys->get_Item(0).Object())), "b");
    EXPECT_EQ(table->get_Values()->get_Count(), 2);
    EXPECT_TRUE(table->ContainsValue(Box<int32_t>(1)));
    EXPECT_FALSE(table->ContainsValue(Box<int32_t>(3)));
    ScriptRef<System::Hashtable> clone = table->Clone();
    // A null value is stored and counted: the clone has 3 entries while the table it came from
    // keeps 2.
    clone->set_Item(S("c"), nullptr);
    EXPECT_EQ(table->get_Count(), 2);
    EXPECT_EQ(clone->get_Count(), 3);
    // Both tables refer to the same boxed value, so the clone copies references, not the objects
    // behind them.
    EXPECT_EQ(clone->get_Item(S("a")).Object(), table->get_Item(S("a")).Object());   // shallow
    auto rebuilt = New<System::Hashtable>(clone);
    EXPECT_EQ(rebuilt->get_Count(), 3);
    // The typed null picks the copying constructor, which refuses it.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { New<System::Hashtable>(ScriptRef<System::Hashtable>()); }), "ArgumentNullException");
    // An entry boxes as a value with its two references.
    for (const System::DictionaryEntry& e : *table) {
        // Passes the entry's address along with its class, as BoxValue takes any value type.
        ScriptRef<ScriptObject> box = Orvex::Script::BoxValue(Orvex::Script::ClassOfType<System::DictionaryEntry>(), &e);
        EXPECT_EQ(box->GetClass()->GetFullName(), "System.Collections.DictionaryEntry");
        // The two offsets stand for the key and the value, the references held inside the boxed
        // entry.
        EXPECT_EQ(box->GetClass()->referenceOffsets.size(), 2u);
    }
}

}}  // namespace ::ORVEX_FILE_ID
