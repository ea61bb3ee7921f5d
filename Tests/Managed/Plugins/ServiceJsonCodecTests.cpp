/*
 * Checks what two JSON codecs, AdJson and GamesJson, read and write. The decoding rules they share
 * are run in a loop over a table of their decode functions, while their differences have tests of
 * their own: AdJson works with hash tables and array lists, GamesJson with generic dictionaries
 * and lists whose key order is kept. Decoded values arrive as plain objects, so the helpers at the
 * top compare both the boxed class and the value. Further tests cover excessive nesting, readers
 * used after disposal and collections that contain themselves.
 */
#include <gtest/gtest.h>

#include "Managed/Plugins/AdJson.h"
#include "Managed/Plugins/AdJsonReader.h"
#include "Managed/Plugins/AdJsonToken.h"
#include "Managed/Plugins/GamesJson.h"
#include "Managed/Plugins/GamesJsonReader.h"
#include "Managed/Plugins/WordJsonText.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

#include <cmath>
#include <limits>
#include <string>

namespace { namespace ORVEX_FILE_ID {

using namespace Plugins;
using Text = ScriptRef<ScriptString>;
using Value = ScriptRef<ScriptObject>;
using Map = System::Dictionary<Text, Value>;
using Items = System::List<Value>;

template <class T> Value Box(T value) { return System::Collections::Generic::BoxItem(value); }
Text S(const std::string& utf8) { return ScriptString::FromUtf8(utf8); }

// Demands the exact class as well as the value, so an integer result of 2 does not pass for 2.0. A
// null value gives false before anything is unboxed.
template <class T> bool Holds(const Value& value, T expected) {
    const ScriptClass* k = Orvex::Script::ClassOfType<T>();
    return value && value->GetClass() == k && *static_cast<T*>(UnboxAddress(value.Object(), k)) == expected;
}

// Both codecs read scalars by the same rules.
using Decoder = Value (*)(const Text&);
// A decoder added to this table is run through every test that loops over it.
constexpr Decoder kDecoders[] = {&AdJson::decode, &GamesJson::decode};

TEST(ServiceJsonDecode, NumbersWithoutAPointAreIntegersAndUnparsableOnesZero) {
    for (Decoder decode : kDecoders) {
        EXPECT_TRUE(Holds(decode(S("-7")), int64_t(-7)));
        // Without a point the text is read as an integer, and "1e5" does not parse as one, so it
        // gives 0. "1.5e3" has a point, is read as a double and gives 1500.
        EXPECT_TRUE(Holds(decode(S("1e5")), int64_t(0)));
        EXPECT_TRUE(Holds(decode(S("1.5e3")), 1500.0));
        EXPECT_TRUE(Holds(decode(S("2.5")), 2.5));
        // Leading spaces are skipped, and whatever follows the first complete value is ignored.
        EXPECT_TRUE(Holds(decode(S("  true  junk")), true));
        // The word null, an empty text, a null text and an unknown word all decode to null, so a
        // caller cannot tell them apart by the result.
        EXPECT_FALSE(decode(S("null")));
        EXPECT_FALSE(decode(S("")));
        EXPECT_FALSE(decode(nullptr));
        EXPECT_FALSE(decode(S("word")));
    }
}

TEST(ServiceJsonDecode, StringsTakeTheirEscapesAndKeepWhatAnUnterminatedOneCollected) {
    for (Decoder decode : kDecoders) {
        const auto text = [&](const std::string& json) { return ToUtf8(as_cast<ScriptString>(decode(S(json)))); };
        // Known escapes are replaced by their characters, while an unknown one such as \q vanishes
        // whole, backslash and letter alike.
        EXPECT_EQ(text("\"a\\\"b\\\\c\\/\\t\\u00e9\\q\""), "a\"b\\c/\t\u00e9");
        EXPECT_EQ(text("\"open"), "open");
        EXPECT_EQ(text("\"end\\"), "end");
        EXPECT_EQ(text("\"cut\\u00"), "cut");
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { decode(S("\"\\u00zz\"")); }), "FormatException");
    }
}

TEST(ServiceJsonDecode, MalformedObjectsAndArraysAreNull) {
    for (Decoder decode : kDecoders) {
        // In turn: no colon, no closing brace, no closing bracket, a colon inside an array, and an
        // array that a brace does not close.
        for (const char* bad : {"{\"a\" 1}", "{\"a\":1", "[1,2", "[1:2]", "{\"a\":[1}"}) EXPECT_FALSE(decode(S(bad))) << bad;
    }
}

TEST(ServiceJsonDecode, NestingPastTheLimitIsLoggedAndNull) {
    // A depth of 3 gives "[[[]]]".
    const auto nested = [](int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); };
    for (Decoder decode : kDecoders) {
        // The limit itself is still accepted; one level more is refused.
        EXPECT_TRUE(decode(S(nested(WordJsonText::kNestingLimit))));
        // The capture starts after the accepted text, so the two entries counted below belong to
        // the two refusals, one each.
        OrvexTest::LogCapture log;
        EXPECT_FALSE(decode(S(nested(WordJsonText::kNestingLimit + 1))));
        // The refusal must come on the way down, since nothing closes these brackets; following
        // all 100000 levels could exhaust the stack.
        EXPECT_FALSE(decode(S(std::string(100000, '['))));
        EXPECT_EQ(log.Get().size(), 2u);
    }
}

TEST(AdJson, ObjectsAreHashTablesAndArraysArrayLists) {
    ScriptRef<System::Hashtable> table = as_cast<System::Hashtable>(AdJson::decode(S("{\"location\":\"x\",\"errorCode\":3}")));
    ASSERT_TRUE(table);
    EXPECT_EQ(ToUtf8(as_cast<ScriptString>(table->get_Item(S("location")))), "x");
    EXPECT_TRUE(Holds(table->get_Item(S("errorCode")), int64_t(3)));
    ScriptRef<System::ArrayList> list = as_cast<System::ArrayList>(AdJson::decode(S("[1,2.5,\"a\",true,null]")));
    ASSERT_TRUE(list);
    // The trailing null counts as an element, so the list has five entries and not four.
    ASSERT_EQ(list->get_Count(), 5);
    EXPECT_TRUE(Holds(list->get_Item(0), int64_t(1)));
    EXPECT_TRUE(Holds(list->get_Item(1), 2.5));
    EXPECT_TRUE(Holds(list->get_Item(3), true));
    EXPECT_FALSE(list->get_Item(4));
    // A repeated key is no error: the later value replaces the earlier one.
    EXPECT_TRUE(Holds(as_cast<System::Hashtable>(AdJson::decode(S("{\"a\":1,\"a\":2}")))->get_Item(S("a")), int64_t(2)));
    // A closing brace inside an array is consumed and stands for null.
    EXPECT_EQ(as_cast<System::ArrayList>(AdJson::decode(S("[1}]")))->get_Count(), 2);
}

TEST(AdJson, WritesArrayListsAndHashTablesWithEveryOtherUnitEscaped) {
    ScriptRef<System::ArrayList> list = New<System::ArrayList>();
    list->Add(Box(int32_t(1)));
    list->Add(S("x"));
    ScriptRef<System::Hashtable> table = New<System::Hashtable>();
    table->Add(S("k"), list);
    EXPECT_EQ(ToUtf8(AdJson::encode(table)), "{\"k\":[1,\"x\"]}");
    EXPECT_EQ(ToUtf8(AdJson::encode(S("a\t\u00e9\u0001"))), "\"a\\t\\u00E9\\u0001\"");
    EXPECT_EQ(ToUtf8(AdJson::encode(Box(0.5f))), "0.5");
    // The float is widened to a double before it is written, which brings out the digits of the
    // nearest float to 0.1. 0.5 is exact in both and stays short.
    EXPECT_EQ(ToUtf8(AdJson::encode(Box(0.1f))), "0.10000000149011612");
    EXPECT_EQ(ToUtf8(AdJson::encode(Box(u'q'))), "\"q\"");
    // The largest unsigned 64-bit value would come out as -1 if it passed through a signed
    // integer.
    EXPECT_EQ(ToUtf8(AdJson::encode(Box(uint64_t(18446744073709551615ull)))), "18446744073709551615");
    EXPECT_EQ(ToUtf8(AdJson::encode(nullptr)), "null");
    // A generic list is no array list to this codec: it is written by its text form.
    EXPECT_EQ(ToUtf8(AdJson::encode(New<Items>())).front(), '"');
}

TEST(AdJson, TheReaderIsDroppedWhenDisposed) {
    // Spaces before a token are skipped, and reading past the last token gives None instead of
    // raising.
    ScriptRef<AdJsonReader> reader = New<AdJsonReader>(S(" , ]"));
    EXPECT_EQ(reader->readToken(), AdJsonToken::Comma);
    EXPECT_EQ(reader->readToken(), AdJsonToken::ArrayClose);
    EXPECT_EQ(reader->readToken(), AdJsonToken::None);
    reader->Dispose();
    EXPECT_FALSE(reader->reader);
}

TEST(GamesJson, ObjectsKeepTheirKeyOrder) {
    ScriptRef<Map> map = as_cast<Map>(GamesJson::decode(S("{\"b\":1,\"a\":[true,null]}")));
    ASSERT_TRUE(map);
    std::string keys;
    for (const auto& entry : *map) keys += ToUtf8(entry.Key);
    // Sorted keys would read "ab"; "ba" is the order in the text.
    EXPECT_EQ(keys, "ba");
    ScriptRef<Items> list = as_cast<Items>(map->get_Item(S("a")));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->get_Count(), 2);
    EXPECT_TRUE(Holds(list->get_Item(0), true));
    EXPECT_EQ(ToUtf8(GamesJson::encode(map)), "{\"b\":1,\"a\":[true,null]}");
}

TEST(GamesJson, WritesAnyListAsAnArrayAndAnyDictionaryAsAnObject) {
    ScriptRef<Map> map = New<Map>();
    map->Add(S("b"), Box(int32_t(2)));
    // The untyped hash table inside the generic dictionary shows that values are recognised as
    // dictionaries whatever their type, and that an empty one is written as {}.
    map->Add(S("a"), New<System::Hashtable>());
    EXPECT_EQ(ToUtf8(GamesJson::encode(map)), "{\"b\":2,\"a\":{}}");
    auto numbers = ScriptArrayOf<int32_t>::Create(3);
    for (int32_t i = 0; i < 3; ++i) (*numbers)[i] = i + 1;
    // A script array is accepted as a list too, and its unboxed int32 elements are written as
    // numbers.
    EXPECT_EQ(ToUtf8(GamesJson::encode(Value::FromObject(numbers.Object()))), "[1,2,3]");
    ScriptRef<System::Dictionary<int32_t, Text>> byNumber = New<System::Dictionary<int32_t, Text>>();
    byNumber->Add(7, S("seven"));
    // JSON names must be strings, so the integer key is written in its text form within quotes.
    EXPECT_EQ(ToUtf8(GamesJson::encode(byNumber)), "{\"7\":\"seven\"}");
}

// The maker's service is posted this text as JSON, which has no word for a number that is no number
// or is infinite: such a value goes as null, so the rest of the post still reads.
TEST(GamesJson, ANumberThatIsNoNumberOrInfiniteIsWrittenAsNull) {
    ScriptRef<Items> list = New<Items>();
    list->Add(Box(std::nan("")));
    list->Add(Box(-std::numeric_limits<double>::infinity()));
    // The float infinity is listed besides the double one because the two are boxed as different
    // classes.
    list->Add(Box(std::numeric_limits<float>::infinity()));
    list->Add(Box(2.5));
    const Text text = GamesJson::encode(list);
    EXPECT_EQ(ToUtf8(text), "[null,null,null,2.5]");
    ScriptRef<Items> back = as_cast<Items>(GamesJson::decode(text));
    ASSERT_TRUE(back);
    // The nulls keep their places, so four values go out and four come back.
    EXPECT_EQ(back->get_Count(), 4);
    EXPECT_FALSE(back->get_Item(0));
}

// A collection inside itself is written as null where it recurs: each recurrence walked the whole
// collection again down to the nesting limit, so one that holds itself twice never finished.
// A reader read after its disposal raises the null reference a managed caller expects.
template <class CodecReader> void ExpectDisposedReaderRaises() {
    ScriptRef<CodecReader> reader = New<CodecReader>(S("[1, 2]"));
    reader->Dispose();
    // Disposing a second time must do no harm; only reading afterwards raises.
    reader->Dispose();
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { reader->readValue(); }), "NullReferenceException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { reader->readToken(); }), "NullReferenceException");
}

TEST(ServiceJsonDecode, AReaderReadAfterItsDisposalRaisesANullReference) {
    ExpectDisposedReaderRaises<AdJsonReader>();
    ExpectDisposedReaderRaises<GamesJsonReader>();
}

TEST(ServiceJsonEncode, ACollectionInsideItselfIsNullWhereItRecurs) {
    ScriptRef<System::ArrayList> list = New<System::ArrayList>();
    list->Add(Box(int32_t(1)));
    list->Add(list);
    list->Add(list);
    // Only the list's own entries become null; the 1 beside them is still written.
    EXPECT_EQ(ToUtf8(AdJson::encode(list)), "[1,null,null]");
    ScriptRef<Items> outer = New<Items>();
    ScriptRef<Map> inner = New<Map>();
    inner->Add(S("up"), outer);
    inner->Add(S("again"), outer);
    outer->Add(inner);
    outer->Add(inner);
    // The inner map appears twice and is written in full both times, because its first writing has
    // ended before the second begins. Only `outer`, still being written at that point, is replaced
    // by null.
    EXPECT_EQ(ToUtf8(GamesJson::encode(outer)), "[{\"up\":null,\"again\":null},{\"up\":null,\"again\":null}]");
    // The same collection twice side by side is no recurrence.
    ScriptRef<Items> shared = New<Items>();
    shared->Add(Box(int32_t(2)));
    ScriptRef<Items> pair = New<Items>();
    pair->Add(shared);
    pair->Add(shared);
    EXPECT_EQ(ToUtf8(GamesJson::encode(pair)), "[[2],[2]]");
    // Emptying the three breaks the loops, so no collection is left holding itself or the other
    // when the test ends.
    list->Clear();
    outer->Clear();
    inner->Clear();
}

}}  // namespace ::ORVEX_FILE_ID
