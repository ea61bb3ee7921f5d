/*
 * Runs JSON text through the decoder, the encoder, the pretty printer and the conversions, and
 * pins down where the decoder is more lenient than strict JSON. Small helpers turn C++ literals
 * into script strings and boxed values, and read the results back with their exact type. Decoded
 * whole numbers are expected as int64_t and the others as double. Several tests join both
 * directions, decoding what was just encoded or the reverse, so a change on one side can show up
 * as a failure on the other.
 */
#include <gtest/gtest.h>

#include "Managed/Plugins/Json.h"
#include "Managed/Plugins/JsonCodec.h"
#include "Managed/Plugins/JsonConversions.h"
#include "Managed/Plugins/JsonDictionary.h"
#include "Managed/Plugins/JsonList.h"
#include "Managed/Plugins/JsonPrettyPrinter.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

#include <cmath>
#include <limits>
#include <string>

namespace { namespace ORVEX_FILE_ID {

using namespace Plugins;
using Text = ScriptRef<ScriptString>;
using Value = ScriptRef<ScriptObject>;

// The static type of the argument picks the box's class, hence the explicit int64_t(1) or
// int8_t(5) in the tests.
template <class T> Value Box(T value) { return System::Collections::Generic::BoxItem(value); }
Text S(const std::string& utf8) { return ScriptString::FromUtf8(utf8); }
Text S16(const std::u16string& units) { return ScriptString::FromUtf16(units.data(), int32_t(units.size())); }

// The class must match exactly before the value is read through the cast: a boxed int64_t 1 does
// not hold 1.0 or an int32_t 1. A null reference holds nothing.
template <class T> bool Holds(const Value& value, T expected) {
    const ScriptClass* k = Orvex::Script::ClassOfType<T>();
    return value && value->GetClass() == k && *static_cast<T*>(UnboxAddress(value.Object(), k)) == expected;
}

// Success and value are kept apart because the text null decodes successfully to a null reference.
struct Decoded {
    bool ok;
    Value value;
};
Decoded TryDecode(const std::string& text) {
    Value value;
    const bool ok = JsonCodec::TryDecode(S(text), value);
    return {ok, value};
}

std::string Encoded(const Value& value) { return ToUtf8(JsonCodec::Encode(value)); }

TEST(JsonDecode, NullTextGivesNullWithoutALogAndBadTextLogsTheWholeText) {
    OrvexTest::LogCapture log;
    EXPECT_FALSE(JsonCodec::Decode(nullptr));
    EXPECT_TRUE(log.Get().empty());
    // In order: nothing, blanks only, a cut word, a missing colon, an unclosed string and an
    // unclosed array.
    for (const char* bad : {"", "   ", "tru", "{\"a\" 1}", "\"open", "[1, 2"}) {
        log.Clear();
        EXPECT_FALSE(TryDecode(bad).ok) << bad;
        EXPECT_FALSE(Json::Decode(S(bad))) << bad;
        // One entry is expected for the two calls together. The check is an ASSERT because the
        // next one reads entry 0.
        ASSERT_EQ(log.Get().size(), 1u) << bad;
        // The message is itself logged as an encoded string.
        const std::string quoted = Encoded(S(bad));
        // The outer quotes are cut off before the search, as the text sits inside a longer logged
        // string: {"a" 1} is looked for as {\"a\" 1}.
        EXPECT_NE(log.Get()[0].message.find(quoted.substr(1, quoted.size() - 2)), std::string::npos) << log.Get()[0].message;
    }
}

TEST(JsonDecode, CommasAreOptionalAndTextAfterTheFirstValueIsIgnored) {
    EXPECT_EQ(as_cast<JsonList>(TryDecode("[1 2 3]").value)->get_Count(), 3);
    // Commas are skipped like blanks, so the extra ones add no null items: the count is 2, not 5.
    EXPECT_EQ(as_cast<JsonList>(TryDecode("[,1,,2,]").value)->get_Count(), 2);
    EXPECT_EQ(as_cast<JsonDictionary>(TryDecode("{\"a\":1,,\"b\":2,}").value)->get_Count(), 2);
    EXPECT_EQ(as_cast<JsonDictionary>(TryDecode("{\"a\":1 \"b\":2}").value)->get_Count(), 2);
    EXPECT_TRUE(Holds(TryDecode("true xyz").value, true));
    const Decoded nullWord = TryDecode("nullx");
    EXPECT_TRUE(nullWord.ok);
    EXPECT_FALSE(nullWord.value);
    // The character that opens a name is skipped unchecked (a letter there is no token at all).
    EXPECT_FALSE(TryDecode("{a\":1}").ok);
    // The 1 is taken as the opening quote, so the real quote after it closes the name at once and
    // the member's name is empty.
    ScriptRef<JsonDictionary> unquoted = as_cast<JsonDictionary>(TryDecode("{1\":1}").value);
    ASSERT_TRUE(unquoted);
    EXPECT_TRUE(Holds(unquoted->get_Item(S("")), int64_t(1)));
}

TEST(JsonDecode, ObjectsKeepTheirMemberOrderAndNestedValues) {
    ScriptRef<JsonDictionary> root = as_cast<JsonDictionary>(TryDecode("{\"z\":[1,true,null],\"a\":{\"k\":\"v\"},\"m\":false}").value);
    ASSERT_TRUE(root);
    std::string order;
    for (const auto& entry : *root) order += ToUtf8(entry.Key);
    // The order is that of the text; sorted names would give "amz".
    EXPECT_EQ(order, "zam");
    ScriptRef<JsonList> list = as_cast<JsonList>(root->get_Item(S("z")));
    ASSERT_TRUE(list);
    EXPECT_TRUE(Holds(list->get_Item(0), int64_t(1)));
    EXPECT_TRUE(Holds(list->get_Item(1), true));
    // A null item keeps its place in the list as a null reference.
    EXPECT_FALSE(list->get_Item(2));
    EXPECT_EQ(ToUtf8(as_cast<ScriptString>(as_cast<JsonDictionary>(root->get_Item(S("a")))->get_Item(S("k")))), "v");
}

TEST(JsonDecode, NumbersAreIntegersUnlessTheyHaveAPointOrAnExponent) {
    EXPECT_TRUE(Holds(TryDecode("123").value, int64_t(123)));
    // The result is an integer, so the sign of the zero is lost.
    EXPECT_TRUE(Holds(TryDecode("-0").value, int64_t(0)));
    EXPECT_TRUE(Holds(TryDecode("1.5").value, 1.5));
    EXPECT_TRUE(Holds(TryDecode("1e3").value, 1000.0));
    EXPECT_TRUE(Holds(TryDecode("2E-2").value, 0.02));
    EXPECT_TRUE(Holds(TryDecode("9223372036854775807").value, int64_t(9223372036854775807)));
    // One past the largest int64_t is a failure; it neither wraps nor falls back to a double.
    EXPECT_FALSE(TryDecode("9223372036854775808").ok);
    EXPECT_FALSE(TryDecode("-").ok);
    // The minus sign counts wherever it stands among the number's characters, so "5-" reads as -5.
    ScriptRef<JsonList> trailingSign = as_cast<JsonList>(TryDecode("[5-]").value);
    ASSERT_TRUE(trailingSign);
    EXPECT_TRUE(Holds(trailingSign->get_Item(0), int64_t(-5)));
}

TEST(JsonDecode, EscapesGiveTheirCodeUnitsAndMalformedOnesFail) {
    // Gives null when decoding fails or the value is no string, which is why the pair is asserted
    // before it is read.
    const auto text = [](const std::string& json) { return as_cast<ScriptString>(TryDecode(json).value); };
    EXPECT_EQ(text("\"\\u00e9\"")->GetLength(), 1);
    EXPECT_EQ(text("\"\\u00e9\"")->GetChars()[0], u'\u00e9');
    Text pair = text("\"\\ud83d\\ude00\"");
    ASSERT_TRUE(pair);
    // The two escapes are the halves of one character: the string has two UTF-16 units, equal to
    // those of U+1F600.
    EXPECT_EQ(std::u16string(pair->GetChars(), size_t(pair->GetLength())), u"\U0001F600");
    // An unknown escape is dropped whole, the backslash and its letter, without failing the text.
    EXPECT_EQ(ToUtf8(text("\"\\q\"")), "");
    EXPECT_EQ(ToUtf8(text("\"a\\\"b\\\\c\\/d\\n\"")), "a\"b\\c/d\n");
    // A high surrogate with nothing after it, one followed by an escape that is no low surrogate,
    // a digit that is not hexadecimal, too few digits, and text that ends on the backslash.
    for (const char* bad : {"\"\\ud83d\"", "\"\\ud83d\\u0041\"", "\"\\u00g1\"", "\"\\u00\"", "\"abc\\"}) {
        EXPECT_FALSE(TryDecode(bad).ok) << bad;
    }
}

// A lone low surrogate is no character: converting it raises, and the error reaches the caller.
TEST(JsonDecode, ALoneLowSurrogateRaisesAnArgumentErrorToTheCaller) {
    // The same error at the top level, inside an array and inside an object shows that the nested
    // levels pass it on and do not turn it into an ordinary decoding failure.
    for (const char* lone : {"\"\\uDC00\"", "[\"a\\udfff\"]", "{\"k\":\"\\ude00\"}"}) {
        std::string raised;
        try {
            TryDecode(lone);
        } catch (const ScriptException& e) {
            // Without an exception the name stays empty and the comparison below fails.
            raised = e.GetException()->GetClass()->name;
        }
        EXPECT_EQ(raised, "ArgumentOutOfRangeException") << lone;
    }
}

TEST(JsonDecode, NestingPastTheLimitIsMalformedAndLogged) {
    // For depth 3 this gives [[[]]], which is well formed, so only the depth can make it fail.
    const auto nested = [](int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); };
    EXPECT_TRUE(TryDecode(nested(JsonCodec::kNestingLimit)).ok);
    OrvexTest::LogCapture log;
    EXPECT_FALSE(Json::Decode(S(nested(JsonCodec::kNestingLimit + 1))));
    EXPECT_EQ(log.Get().size(), 1u);
    // Far deeper text fails the same way instead of exhausting the stack.
    EXPECT_FALSE(TryDecode(std::string(200000, '{')).ok);
    // Unclosed brackets are malformed at any depth, so what matters here is that the call returns
    // at all.
    EXPECT_FALSE(TryDecode(std::string(200000, '[')).ok);
}

TEST(JsonEncode, WritesNoSpacesAndEscapesOnlyTheSevenCharacters) {
    ScriptRef<JsonList> list = New<JsonList>();
    list->Add(Box(int64_t(1)));
    list->Add(Box(true));
    list->Add(nullptr);
    ScriptRef<JsonDictionary> root = New<JsonDictionary>();
    root->Add(S("k"), list);
    EXPECT_EQ(Encoded(root), "{\"k\":[1,true,null]}");
    // Quote, backslash, \b, \f, \n, \r and \t get a backslash. The slash, the control character
    // U+0001 and the accented letter pass through unchanged.
    EXPECT_EQ(Encoded(S16(u"q\"b\\t\t/\u0001\u00e9\b\f\n\r")), "\"q\\\"b\\\\t\\t/\u0001\u00e9\\b\\f\\n\\r\"");
}

TEST(JsonEncode, NumbersOfEachWidth) {
    // A float is written with its own shortest digits; widened to double first, it would come out
    // as 0.10000000149011612.
    EXPECT_EQ(Encoded(Box(0.1f)), "0.1");
    EXPECT_EQ(Encoded(Box(0.1)), "0.1");
    EXPECT_EQ(Encoded(Box(int8_t(5))), "5");
    EXPECT_EQ(Encoded(Box(int32_t(-7))), "-7");
    EXPECT_EQ(Encoded(Box(uint64_t(18446744073709551615ull))), "18446744073709551615");
    // Written as a subtraction because 9223372036854775808 without its sign does not fit int64_t.
    EXPECT_EQ(Encoded(Box(int64_t(-9223372036854775807 - 1))), "-9223372036854775808");
    EXPECT_EQ(Encoded(Box(false)), "false");
}

// A double is written in its round-trip text, which keeps the sign of zero.
TEST(JsonEncode, ADoubleReadsBackToTheSameBits) {
    ScriptRef<JsonList> list = New<JsonList>();
    list->Add(Box(-0.0));
    EXPECT_EQ(Encoded(list), "[-0]");
    // Negative zero, two fractions without an exact binary form, the lowest finite double and the
    // smallest positive one: the values where a shortened text would lose bits.
    for (double value : {-0.0, 0.1, 1.0 / 3.0, -1.7976931348623157e308, 5e-324}) {
        ScriptRef<JsonList> one = New<JsonList>();
        one->Add(Box(value));
        // "-0" has no point, so it reads back as an integer; a point makes it a double.
        const std::string text = Encoded(one);
        // Replaces the closing bracket: "[-0]" becomes "[-0.0]". Text that already has a point or
        // an exponent is left as it is.
        const std::string asDouble = text.find_first_of(".E") == std::string::npos ? text.substr(0, text.size() - 1) + ".0]" : text;
        ScriptRef<JsonList> back = as_cast<JsonList>(TryDecode(asDouble).value);
        ASSERT_TRUE(back) << text;
        const Value item = back->get_Item(0);
        ASSERT_TRUE(Holds(item, value)) << text;
        // Holds compares with ==, for which -0.0 equals 0.0, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(*static_cast<double*>(UnboxAddress(item.Object(), item->GetClass()))), std::signbit(value)) << text;
    }
}

// No JSON text stands for a number that is no number or is infinite; as null the rest still reads.
TEST(JsonEncode, ANumberThatIsNoNumberOrInfiniteIsWrittenAsNull) {
    ScriptRef<JsonList> list = New<JsonList>();
    list->Add(Box(std::nan("")));
    list->Add(Box(std::numeric_limits<float>::infinity()));
    list->Add(Box(-std::numeric_limits<double>::infinity()));
    list->Add(Box(int64_t(3)));
    const std::string text = Encoded(list);
    EXPECT_EQ(text, "[null,null,null,3]");
    ScriptRef<JsonList> back = as_cast<JsonList>(TryDecode(text).value);
    ASSERT_TRUE(back);
    // The three nulls stay as items, so the 3 keeps its index.
    EXPECT_EQ(back->get_Count(), 4);
}

TEST(JsonEncode, AnyDictionaryIsAnObjectAndAnyEnumerableAnArray) {
    ScriptRef<System::Dictionary<Text, Text>> names = New<System::Dictionary<Text, Text>>();
    names->Add(S("b"), S("x"));
    names->Add(S("a"), S("y"));
    EXPECT_EQ(Encoded(names), "{\"b\":\"x\",\"a\":\"y\"}");
    ScriptRef<System::Dictionary<int32_t, bool>> flags = New<System::Dictionary<int32_t, bool>>();
    flags->Add(3, true);
    // A key that is no string is written without quotes, so this output is not standard JSON.
    EXPECT_EQ(Encoded(flags), "{3:true}");
    auto numbers = ScriptArrayOf<int32_t>::Create(2);
    (*numbers)[0] = 4;
    (*numbers)[1] = 5;
    // Passed as a plain object, the array has to be recognised by its run-time class.
    EXPECT_EQ(Encoded(Value::FromObject(numbers.Object())), "[4,5]");
    ScriptRef<System::List<Text>> words = New<System::List<Text>>();
    words->Add(S("w"));
    EXPECT_EQ(Encoded(words), "[\"w\"]");
}

TEST(JsonEncode, DecodedTextEncodesBackToItself) {
    // The text must already be in the encoder's form for an exact match: no blanks, numbers in
    // their shortest digits, and the tab as \t.
    const char* text = "{\"name\":\"x\\ty\",\"list\":[1,2.5,true,false,null,{}],\"nested\":{\"deep\":[[]]}}";
    EXPECT_EQ(Encoded(TryDecode(text).value), text);
}

TEST(JsonPrettyPrinter, BreaksObjectMembersButNotArrayItems) {
    // A comma becomes a comma and a blank everywhere outside strings. Between object members a
    // tab, a line break and the indentation follow, which leaves ", \t" at the end of the line;
    // between array items nothing more is added.
    EXPECT_EQ(ToUtf8(JsonPrettyPrinter::Format(S("{\"a\":1,\"b\":[1,2]}"))), "{\n\t\"a\": 1, \t\n\t\"b\": [1, 2]\n}");
    // An object as a member's value opens on its own line, one level deeper, and the comma inside
    // the string is left alone.
    EXPECT_EQ(ToUtf8(JsonPrettyPrinter::Format(S("{\"a\":{\"b\":\"x, y\"}}"))), "{\n\t\"a\": \n\t{\n\t\t\"b\": \"x, y\"\n\t}\n}");
    EXPECT_FALSE(JsonPrettyPrinter::Format(S("}")));
    // A comma outside any object or array gives null, as does a closing brace that nothing opened.
    EXPECT_FALSE(JsonPrettyPrinter::Format(S("1,2")));
    EXPECT_FALSE(JsonPrettyPrinter::Format(nullptr));
}

TEST(JsonConversions, ShapesOfDecodedTextAndPrettyText) {
    EXPECT_TRUE(JsonConversions::ListFromJson(S("[1]")));
    // Well-formed text of the other shape gives null and not an empty list.
    EXPECT_FALSE(JsonConversions::ListFromJson(S("{}")));
    EXPECT_TRUE(JsonConversions::DictionaryFromJson(S("{}")));
    EXPECT_FALSE(JsonConversions::DictionaryFromJson(S("[]")));
    EXPECT_EQ(ToUtf8(JsonConversions::ToJson(S("a"))), "\"a\"");
    ScriptRef<JsonDictionary> one = JsonConversions::DictionaryFromJson(S("{\"a\":1}"));
    // The dictionary's own text form is the pretty one, with line breaks, unlike what the encoder
    // writes.
    EXPECT_EQ(ToUtf8(one->ToString()), "{\n\t\"a\": 1\n}");
    EXPECT_EQ(ToUtf8(JsonConversions::ToPrettyJson(S("x"))), "\"x\"");
}

}}  // namespace ::ORVEX_FILE_ID
