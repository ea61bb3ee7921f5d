/*
 * Checks that the ordered dictionary gives its entries back in the order their keys were first
 * set, by key and by position alike. Most tests start from a small dictionary of three entries,
 * change it, and compare one text of all pairs in iteration order, so a wrong value and a wrong
 * place both show. Misuse is checked by the name of the exception raised. The tests share no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include "Managed/Plugins/OrderedDictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <string>

namespace { namespace ORVEX_FILE_ID {

using Text = ScriptRef<ScriptString>;
using Ordered = Plugins::OrderedDictionary<Text, int32_t>;

Text S(const char* utf8) { return ScriptString::FromUtf8(utf8); }

// Every pair is followed by a space, the last one too, so expected texts end in a space.
std::string Entries(const ScriptRef<Ordered>& d) {
    std::string text;
    for (const auto& pair : *d) text += ToUtf8(pair.key) + "=" + std::to_string(pair.value) + " ";
    return text;
}

// Filled through the indexer because Add raises NotSupportedException on this class.
ScriptRef<Ordered> Abc() {
    ScriptRef<Ordered> d = New<Ordered>();
    d->set_Item(S("a"), 1);
    d->set_Item(S("b"), 2);
    d->set_Item(S("c"), 3);
    return d;
}

TEST(OrderedDictionary, KeepsInsertionOrderAndAnExistingKeyKeepsItsPosition) {
    ScriptRef<Ordered> d = Abc();
    d->set_Item(S("a"), 10);
    EXPECT_EQ(Entries(d), "a=10 b=2 c=3 ");
    EXPECT_EQ(d->GetAt(1), 2);
    d->SetAt(1, 20);
    EXPECT_EQ(d->get_Item(S("b")), 20);
    EXPECT_EQ(d->IndexOfKey(S("c")), 2);
    EXPECT_EQ(d->IndexOfKey(S("z")), -1);
    EXPECT_TRUE(d->ContainsValue(3));
    int32_t value = -1;
    EXPECT_FALSE(d->TryGetValue(S("z"), value));
    // The variable went in as -1, so 0 shows that a failed lookup still overwrites it.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(ToUtf8(d->ToString()), "{ [a, 10], [b, 20], [c, 3] }");
}

TEST(OrderedDictionary, InsertsAtAPositionAndRefusesAKeyItHolds) {
    ScriptRef<Ordered> d = Abc();
    d->Insert(0, S("z"), 26);
    EXPECT_EQ(Entries(d), "z=26 a=1 b=2 c=3 ");
    // The positions are the front, the place b itself holds, and the end, which equals the count
    // of 4.
    for (int32_t position : {0, 2, 4})
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { d->Insert(position, S("b"), 9); }), "ArgumentException");
    EXPECT_EQ(Entries(d), "z=26 a=1 b=2 c=3 ");
    d->Remove(S("a"));
    d->RemoveAt(0);
    EXPECT_EQ(Entries(d), "b=2 c=3 ");
    d->Clear();
    EXPECT_EQ(d->get_Count(), 0);
}

TEST(OrderedDictionary, MissingKeysPositionsPastTheEndAndGeneralAddsAreErrors) {
    ScriptRef<Ordered> d = Abc();
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { d->get_Item(S("z")); }), "KeyNotFoundException");
    // Unlike System's Dictionary, whose Remove returns false for a missing key, this one raises.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { d->Remove(S("z")); }), "KeyNotFoundException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { d->GetAt(d->get_Count()); }), "IndexOutOfRangeException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { d->SetAt(-1, 0); }), "IndexOutOfRangeException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { d->Add(S("d"), 4); }), "NotSupportedException");
    EXPECT_FALSE(d->get_IsReadOnly());
    EXPECT_FALSE(d->get_IsSynchronized());
}

TEST(OrderedDictionary, CopiesADictionaryAndAddsRangesThroughTheIndexer) {
    ScriptRef<System::Dictionary<Text, int32_t>> source = New<System::Dictionary<Text, int32_t>>();
    source->Add(S("y"), 25);
    source->Add(S("x"), 24);
    ScriptRef<Ordered> copy = New<Ordered>(ScriptRef<System::Collections::Generic::IDictionary<Text, int32_t>>(source));
    EXPECT_EQ(Entries(copy), "y=25 x=24 ");
    ScriptRef<Ordered> d = Abc();
    d->AddRange(ScriptRef<System::Collections::Generic::IEnumerable<System::KeyValuePair<Text, int32_t>>>(copy));
    // The keys y and x are present by now; going through the indexer, the second range sets them
    // again instead of raising.
    d->AddRange(ScriptRef<System::Collections::Generic::IEnumerable<System::KeyValuePair<Text, int32_t>>>(source));
    EXPECT_EQ(Entries(d), "a=1 b=2 c=3 y=25 x=24 ");
    ScriptRef<System::List<Text>> keys = New<System::List<Text>>();
    ScriptRef<System::List<int32_t>> values = New<System::List<int32_t>>();
    keys->Add(S("k"));
    values->Add(11);
    ScriptRef<Ordered> adopted = New<Ordered>(keys, values);
    // The constructor keeps the very list it is given, not a copy, so the caller still shares it.
    EXPECT_EQ(adopted->keys.Object(), keys.Object());
    EXPECT_EQ(adopted->get_Item(S("k")), 11);
}

}}  // namespace ::ORVEX_FILE_ID
