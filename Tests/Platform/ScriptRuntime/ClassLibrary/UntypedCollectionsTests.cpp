/*
 * Checks ArrayList and Hashtable, which hold untyped object references, and the equality and hash
 * functions that suit such values. Lookups match strings and boxed primitives by value and class,
 * and other objects by identity. Iteration follows a fixed order, and changing a collection during
 * it raises InvalidOperationException. The last test counts live objects to show that references
 * held by these collections are visible to the cycle collector.
 */
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <cmath>
#include <functional>
#include <string>

namespace { namespace ORVEX_FILE_ID {

// T sets the class of the box, and the class takes part in equality: Box<int32_t>(1) and
// Box<int64_t>(1) are different keys.
template <class T> ScriptRef<ScriptObject> Box(T value) {
    return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value);
}
ScriptRef<ScriptObject> Str(const char* text) { return ScriptString::FromUtf8(text); }

TEST(ObjectEquality, ComparesStringsAndBoxedPrimitivesByValueAndOthersByIdentity) {
    auto list = New<System::ArrayList>();
    auto other = New<System::ArrayList>();
    struct Case { const char* name; ScriptRef<ScriptObject> a, b; bool equal; };
    // Values of different classes are unequal even when the numbers agree. Zero and negative zero,
    // and two NaNs, count as equal although their bits differ, so their hash codes cannot be taken
    // straight from the bits.
    const Case cases[] = {
        {"same boxed int", Box<int32_t>(7), Box<int32_t>(7), true},
        {"different boxed int", Box<int32_t>(7), Box<int32_t>(8), false},
        {"int and long", Box<int32_t>(1), Box<int64_t>(1), false},
        {"int and float", Box<int32_t>(1), Box<float>(1.0f), false},
        {"zero and negative zero", Box<double>(0.0), Box<double>(-0.0), true},
        {"NaN and NaN", Box<float>(NAN), Box<float>(-NAN), true},
        {"booleans", Box<bool>(true), Box<bool>(true), true},
        {"equal strings", Str("key"), Str("key"), true},
        {"different strings", Str("key"), Str("Key"), false},
        {"string and boxed char", Str("a"), Box<char16_t>(u'a'), false},
        {"same object", list, list, true},
        {"two objects", list, other, false},
        {"object and null", list, nullptr, false},
        {"null and null", nullptr, nullptr, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScriptObjectEquals(c.a.Object(), c.b.Object()), c.equal) << c.name;
        // Equality must give the same answer with the operands swapped.
        EXPECT_EQ(ScriptObjectEquals(c.b.Object(), c.a.Object()), c.equal) << c.name;
        // Equal values must share a hash code, or a table would miss them. Unequal values may
        // collide, so nothing is asked of them.
        if (c.equal) {
            EXPECT_EQ(ScriptObjectHashCode(c.a.Object()), ScriptObjectHashCode(c.b.Object())) << c.name;
        }
        // This covers a null object too, through the last row.
        EXPECT_GE(ScriptObjectHashCode(c.a.Object()), 0) << c.name;
    }
}

// A null element prints as empty text, so it shows up as a bare space in the result.
std::string Walk(System::ArrayList& list) {
    std::string out;
    for (const auto& item : list) out += FormatScriptValue(item.Object(), "") + " ";
    return out;
}

TEST(ArrayList, KeepsOrderAndFindsElementsByValue) {
    auto list = New<System::ArrayList>();
    // Add returns the index at which the element was placed.
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(list->Add(Box(i * 10)), i);
    list->Add(Str("end"));
    list->Insert(0, Str("start"));
    EXPECT_EQ(Walk(*list), "start 0 10 20 30 40 50 end ");
    // "start" was put in front, which moved 30 from index 3 to 4.
    EXPECT_EQ(list->IndexOf(Box<int32_t>(30)), 4);
    EXPECT_EQ(list->IndexOf(Box<int64_t>(30)), -1);
    EXPECT_TRUE(list->Contains(Str("end")));
    list->Remove(Box<int32_t>(20));
    list->Remove(Box<int32_t>(99));   // absent: nothing happens
    // This drops "start", leaving 0 in front, and the next line overwrites that 0 with null. The
    // count is then 6, with null found at index 0.
    list->RemoveAt(0);
    list->set_Item(0, nullptr);
    EXPECT_EQ(Walk(*list), " 10 30 40 50 end ");
    EXPECT_EQ(list->IndexOf(nullptr), 0);
    EXPECT_EQ(list->get_Count(), 6);
    list->Clear();
    EXPECT_EQ(list->get_Count(), 0);
    EXPECT_EQ(Walk(*list), "");
}

TEST(ArrayList, RaisesForBadIndexesAndChangesDuringForeach) {
    auto list = New<System::ArrayList>();
    list->Add(Box<int32_t>(1));
    list->Add(Box<int32_t>(2));
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { list->get_Item(2); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { list->get_Item(-1); }), "ArgumentOutOfRangeException");
    // Inserting at the count, 2, would append; 3 lies beyond it.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { list->Insert(3, nullptr); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { for (const auto& item : *list) list->Add(item); }), "InvalidOperationException");
    // Replacing an element counts as a change, even though the length stays the same.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { for (const auto& item : *list) list->set_Item(0, item); }), "InvalidOperationException");
}

// Prints pairs in the order the table yields them, so the result checks order as well as contents.
std::string Walk(System::Hashtable& table) {
    std::string out;
    for (auto entry : table) out += FormatScriptValue(entry.Key.Object(), "") + "=" + FormatScriptValue(entry.Value.Object(), "") + " ";
    return out;
}

TEST(Hashtable, EnumeratesInInsertionOrderAndLooksUpByValue) {
    auto table = New<System::Hashtable>();
    std::string expected;
    for (int32_t i = 0; i < 20; ++i) {   // past the first growth
        // 7 and 20 share no factor, so i * 7 % 20 gives twenty different keys in mixed order: 0,
        // 7, 14, 1 and so on. Sorted or hash order would therefore not match the expected text.
        // Key 14 comes from i = 2, hence the "2" looked up below.
        table->Add(Box(i * 7 % 20), Str(std::to_string(i).c_str()));
        expected += std::to_string(i * 7 % 20) + "=" + std::to_string(i) + " ";
    }
    EXPECT_EQ(Walk(*table), expected);
    EXPECT_EQ(FormatScriptValue(table->get_Item(Box<int32_t>(14)).Object(), ""), "2");
    EXPECT_FALSE(table->get_Item(Box<int64_t>(14)));   // another key class: no match
    // A key that is absent gives null and raises nothing.
    EXPECT_FALSE(table->get_Item(Box<int32_t>(20)));

    auto words = New<System::Hashtable>();
    words->set_Item(Str("one"), Box<int32_t>(1));
    words->set_Item(Str("two"), Box<int32_t>(2));
    words->set_Item(Str("three"), Box<int32_t>(3));
    words->set_Item(Str("one"), Box<int32_t>(11));   // replaces in place
    words->Remove(Str("two"));
    words->Remove(Str("none"));
    // The new entry comes after "three" and does not take the place that "two" left.
    words->Add(Str("four"), Box<int32_t>(4));
    EXPECT_EQ(Walk(*words), "one=11 three=3 four=4 ");
    EXPECT_TRUE(words->ContainsKey(Str("three")));
    EXPECT_FALSE(words->Contains(Str("two")));
    EXPECT_EQ(words->get_Count(), 3);
    words->Clear();
    EXPECT_EQ(words->get_Count(), 0);
    EXPECT_FALSE(words->ContainsKey(Str("one")));
    // A null value is allowed. Because get_Item gives null for an absent key as well, ContainsKey
    // is the way to tell the two apart.
    words->Add(Str("again"), nullptr);
    EXPECT_EQ(Walk(*words), "again= ");
}

TEST(Hashtable, RaisesForDuplicateAndNullKeysAndChangesDuringForeach) {
    auto table = New<System::Hashtable>();
    table->Add(Str("a"), Box<int32_t>(1));
    table->Add(Str("b"), Box<int32_t>(2));
    // Add refuses a key that is present, where set_Item replaces its value.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { table->Add(Str("a"), nullptr); }), "ArgumentException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { table->Add(nullptr, Str("x")); }), "ArgumentNullException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { table->get_Item(nullptr); }), "ArgumentNullException");
    // Setting a new value for an existing key also counts as a change during iteration.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { for (auto entry : *table) table->set_Item(entry.Key, nullptr); }), "InvalidOperationException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { for (auto entry : *table) table->Remove(entry.Key); }), "InvalidOperationException");
}

TEST(UntypedCollections, ElementsAreCountedEdgesSoCyclesThroughThemAreCollected) {
    // Releases still waiting in the queue would lower the counts later, so they are worked off
    // before the starting counts are taken. The checks compare with these counts because other
    // live objects may exist.
    DrainReleaseQueue();
    const int64_t lists = GetLiveObjectCount(System::ArrayList::StaticClass());
    const int64_t tables = GetLiveObjectCount(System::Hashtable::StaticClass());
    auto kept = New<System::Hashtable>();
    {
        auto list = New<System::ArrayList>();
        auto table = New<System::Hashtable>();
        list->Add(table);
        table->Add(Str("list"), list);   // list and table hold each other
        kept->Add(kept, kept);           // held from outside
    }
    DrainReleaseQueue();
    // Plain reference counting cannot free the pair: the local references are gone, but list and
    // table still hold each other.
    EXPECT_EQ(GetLiveObjectCount(System::ArrayList::StaticClass()), lists + 1);
    CollectCycles(true);
    EXPECT_EQ(GetLiveObjectCount(System::ArrayList::StaticClass()), lists);
    // The one table left is kept, which also refers to itself but has a reference from this
    // function.
    EXPECT_EQ(GetLiveObjectCount(System::Hashtable::StaticClass()), tables + 1);
    EXPECT_EQ(kept->get_Item(kept).Object(), kept.Object());
    // Clearing first removes the table's references to itself, so dropping the last outside
    // reference frees it without another cycle collection.
    kept->Clear();
    kept = nullptr;
    DrainReleaseQueue();
    EXPECT_EQ(GetLiveObjectCount(System::Hashtable::StaticClass()), tables);
}

}}  // namespace ::ORVEX_FILE_ID
