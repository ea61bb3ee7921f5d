/*
 * Checks how ArrayPrefs keeps arrays and single values in PlayerPrefs entries, from both sides:
 * what its setters write, byte for byte, and what its getters make of good, mismatched and damaged
 * entries. Stored decodes what a setter wrote, while StoreBytes plants raw bytes past the setters,
 * so that malformed entries can be read. In the binary entries the first byte tells the kind, and
 * little-endian words or, for booleans, a count and packed bits follow. The fixture empties the
 * shared store around each test, so keys may repeat between tests.
 */
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/Plugins/ArrayPrefs.h"
#include "Platform/ScriptRuntime/ClassLibrary/Convert.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

#include <cstring>
#include <string>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

using Plugins::ArrayPrefs;
using OrvexEngine::PlayerPrefs;
using OrvexEngine::Color;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using Text = ScriptRef<ScriptString>;
using Bytes = std::vector<uint8_t>;

Text S(const std::string& utf8) { return ScriptString::FromUtf8(utf8); }
std::string Str(const Text& text) { return ToUtf8(text); }

// Fills a script array in list order. The element type picks the access at compile time: script
// references go through Set and plain values through indexing, so one helper serves both Of<Text>
// and Of<int32_t>.
template <class T> ArrayPrefs::Array<T> Of(std::initializer_list<T> values) {
    auto array = ScriptArrayOf<T>::Create(int32_t(values.size()));
    int32_t i = 0;
    for (const T& v : values) {
        if constexpr (Orvex::Script::IsScriptRef<T>::value) array->Set(i++, v);
        else (*array)[i++] = v;
    }
    return array;
}

// The reverse of Of, so that whole arrays compare with EXPECT_EQ. The array must not be null; an
// empty one gives an empty vector. Texts come back as references and are compared through Str.
template <class T> std::vector<T> Items(const ArrayPrefs::Array<T>& array) {
    std::vector<T> items;
    for (int32_t i = 0; i < array->GetLength(); ++i) {
        if constexpr (Orvex::Script::IsScriptRef<T>::value) items.push_back(array->Get(i));
        else items.push_back((*array)[i]);
    }
    return items;
}

// The bytes stored under a key, decoded from its base-64 text.
Bytes Stored(const char* key) {
    Text text = PlayerPrefs::GetString(S(key));
    Bytes bytes;
    // A failed decode marks the test as failed but does not stop it, so the caller's comparison
    // still runs on the bytes returned.
    EXPECT_TRUE(Orvex::Script::DecodeBase64(std::u16string(text->GetChars(), size_t(text->GetLength())), bytes));
    return bytes;
}

// Nothing is checked or added on the way, so the caller supplies the kind byte as well as the
// data.
void StoreBytes(const char* key, const Bytes& bytes) {
    auto array = ScriptArrayOf<uint8_t>::Create(int32_t(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) (*array)[int32_t(i)] = bytes[i];
    PlayerPrefs::SetString(S(key), System::Convert::ToBase64String(ScriptRef<ScriptArray>::FromObject(array.Object())));
}

class ArrayPrefsTest : public testing::Test {
protected:
    // Cleared before as well as after, so that an entry left by other code cannot satisfy a read
    // here.
    void SetUp() override { PlayerPrefs::DeleteAll(); }
    void TearDown() override { PlayerPrefs::DeleteAll(); }
};

TEST_F(ArrayPrefsTest, TypedArraysStoreTheirKindAndLittleEndianWords) {
    EXPECT_TRUE(ArrayPrefs::SetIntArray(S("i"), Of<int32_t>({1, -2})));
    // Kind 1, then each value in four bytes, low byte first: -2 is 0xFFFFFFFE, so its FE leads.
    EXPECT_EQ(Stored("i"), (Bytes{0x01, 0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(ArrayPrefs::SetFloatArray(S("f"), Of<float>({1.0f})));
    EXPECT_EQ(Stored("f"), (Bytes{0x00, 0x00, 0x00, 0x80, 0x3F}));
    EXPECT_TRUE(ArrayPrefs::SetVector2(S("v"), Vector2(1, 2)));
    // A single vector is stored as a plain float array, kind 0, x before y: 1.0f is 0x3F800000 and
    // 2.0f is 0x40000000. The array of the same vector below differs only in its kind byte, 4.
    EXPECT_EQ(Stored("v"), (Bytes{0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40}));
    EXPECT_TRUE(ArrayPrefs::SetVector2Array(S("va"), Of<Vector2>({Vector2(1, 2)})));
    EXPECT_EQ(Stored("va"), (Bytes{0x04, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40}));
    EXPECT_TRUE(ArrayPrefs::SetBoolArray(S("b"), Of<bool>({true, false, true})));
    // The bits alone cannot tell how many values there are, so a four-byte count precedes them:
    // here 3. True, false, true sets bits 0 and 2, counted from the low end, which gives 0x05.
    EXPECT_EQ(Stored("b"), (Bytes{0x02, 0x03, 0x00, 0x00, 0x00, 0x05}));
}

TEST_F(ArrayPrefsTest, EveryKindReadsBackWhatWasWritten) {
    // The negative value and the largest int32 show that the sign and all four bytes survive.
    ArrayPrefs::SetIntArray(S("i"), Of<int32_t>({7, -9, 2147483647}));
    EXPECT_EQ(Items(ArrayPrefs::GetIntArray(S("i"))), (std::vector<int32_t>{7, -9, 2147483647}));
    ArrayPrefs::SetVector3Array(S("v3"), Of<Vector3>({Vector3(1, 2, 3), Vector3(-4, 5, 6)}));
    const auto v3 = Items(ArrayPrefs::GetVector3Array(S("v3")));
    ASSERT_EQ(v3.size(), 2u);
    EXPECT_EQ(v3[1].x, -4.0f);
    EXPECT_EQ(v3[1].z, 6.0f);
    ArrayPrefs::SetQuaternionArray(S("q"), Of<Quaternion>({Quaternion(0.5f, 0, 0, 1)}));
    EXPECT_EQ(Items(ArrayPrefs::GetQuaternionArray(S("q")))[0].x, 0.5f);
    ArrayPrefs::SetColorArray(S("c"), Of<Color>({Color(0.25f, 0.5f, 0.75f, 1)}));
    EXPECT_EQ(Items(ArrayPrefs::GetColorArray(S("c")))[0].b, 0.75f);
    // Nine values need a second byte of bits, so the last true checks the step over the byte edge.
    ArrayPrefs::SetBoolArray(S("b"), Of<bool>({true, false, true, true, false, false, false, false, true}));
    EXPECT_EQ(Items(ArrayPrefs::GetBoolArray(S("b"))), (std::vector<bool>{true, false, true, true, false, false, false, false, true}));
    EXPECT_TRUE(ArrayPrefs::SetBool(S("flag"), true));
    EXPECT_EQ(PlayerPrefs::GetInt(S("flag")), 1);
    EXPECT_TRUE(ArrayPrefs::GetBool(S("flag")));
    // GetBool does not take every nonzero integer as true: a stored 2 reads as false.
    PlayerPrefs::SetInt(S("two"), 2);
    EXPECT_FALSE(ArrayPrefs::GetBool(S("two")));
    EXPECT_TRUE(ArrayPrefs::GetBool(S("absent"), true));
}

TEST_F(ArrayPrefsTest, StringArraysKeepTheirLengthsInTheHeaderSoTheSeparatorMayAppearInElements) {
    EXPECT_TRUE(ArrayPrefs::SetStringArray(S("s"), Of<Text>({S("ab"), S("")})));
    // After the header text and one separator the elements run together with nothing between them,
    // so "ab" and "" leave just "ab", and only the lengths tell where each one ends.
    EXPECT_EQ(Str(PlayerPrefs::GetString(S("s"))), std::string("AwIA") + char(ArrayPrefs::kSeparator) + "ab");
    const auto read = Items(ArrayPrefs::GetStringArray(S("s")));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(Str(read[0]), "ab");
    EXPECT_EQ(Str(read[1]), "");
    // Splitting at separators would cut this element in two. Taken by length, it is three
    // characters and "z" is the fourth.
    const std::string withSeparator = std::string("x") + char(ArrayPrefs::kSeparator) + "y";
    ArrayPrefs::SetStringArray(S("t"), Of<Text>({S(withSeparator), S("z")}));
    const auto again = Items(ArrayPrefs::GetStringArray(S("t")));
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(Str(again[0]), withSeparator);
    EXPECT_EQ(Str(again[1]), "z");
}

TEST_F(ArrayPrefsTest, RejectedInputsLogReturnFalseAndLeaveTheEntry) {
    // A valid entry goes in first, so that each rejected call has something it could damage;
    // reading the 5 back shows that none did.
    ArrayPrefs::SetIntArray(S("k"), Of<int32_t>({5}));
    OrvexTest::LogCapture log;
    EXPECT_FALSE(ArrayPrefs::SetIntArray(S("k"), Of<int32_t>({})));
    EXPECT_FALSE(ArrayPrefs::SetBoolArray(S("k"), Of<bool>({})));
    EXPECT_FALSE(ArrayPrefs::SetStringArray(S("k"), Of<Text>({})));
    EXPECT_FALSE(ArrayPrefs::SetStringArray(S("k"), Of<Text>({S("a"), nullptr})));
    // A length of 256 is one past the longest accepted element; the 255 characters stored below
    // still fit.
    EXPECT_FALSE(ArrayPrefs::SetStringArray(S("k"), Of<Text>({S(std::string(256, 'x'))})));
    EXPECT_EQ(log.Get().size(), 5u);
    for (const auto& message : log.Get()) EXPECT_NE(message.message.find("k"), std::string::npos) << message.message;
    EXPECT_EQ(Items(ArrayPrefs::GetIntArray(S("k"))), (std::vector<int32_t>{5}));
    EXPECT_TRUE(ArrayPrefs::SetStringArray(S("long"), Of<Text>({S(std::string(255, 'x'))})));
    // A null array is not handled like the rejected values: it raises instead of logging and
    // returning false.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { ArrayPrefs::SetIntArray(S("k"), nullptr); }), "NullReferenceException");
}

TEST_F(ArrayPrefsTest, AKindMismatchOrCorruptEntryLogsAndGivesAnEmptyArray) {
    ArrayPrefs::SetFloatArray(S("floats"), Of<float>({1.5f}));
    ArrayPrefs::SetIntArray(S("ints"), Of<int32_t>({1}));
    ArrayPrefs::SetStringArray(S("strings"), Of<Text>({S("a")}));
    PlayerPrefs::SetString(S("notBase64"), S("!!!!"));
    // One byte after the float kind cannot make a four-byte float, and in the next entry three
    // bytes after the boolean kind cannot hold the four-byte count.
    StoreBytes("short", {0x00, 0x01});
    StoreBytes("boolShort", {0x02, 0x01, 0x00, 0x00});
    // A key may appear with several getters, because the kind and format have to be checked
    // whichever one reads the entry.
    const struct { const char* key; std::function<int32_t(const Text&)> read; } cases[] = {
        {"floats", [](const Text& k) { return ArrayPrefs::GetIntArray(k)->GetLength(); }},
        {"ints", [](const Text& k) { return ArrayPrefs::GetBoolArray(k)->GetLength(); }},
        {"ints", [](const Text& k) { return ArrayPrefs::GetStringArray(k)->GetLength(); }},
        {"strings", [](const Text& k) { return ArrayPrefs::GetFloatArray(k)->GetLength(); }},
        {"notBase64", [](const Text& k) { return ArrayPrefs::GetFloatArray(k)->GetLength(); }},
        {"notBase64", [](const Text& k) { return ArrayPrefs::GetBoolArray(k)->GetLength(); }},
        {"short", [](const Text& k) { return ArrayPrefs::GetFloatArray(k)->GetLength(); }},
        {"boolShort", [](const Text& k) { return ArrayPrefs::GetBoolArray(k)->GetLength(); }},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so that the count of one message belongs to this read alone.
        OrvexTest::LogCapture log;
        EXPECT_EQ(c.read(S(c.key)), 0) << c.key;
        EXPECT_EQ(log.Get().size(), 1u) << c.key;
    }
    // A present but rejected entry is no absent key: the default is not used.
    EXPECT_EQ(ArrayPrefs::GetIntArray(S("floats"), 3, 4)->GetLength(), 0);
    // The default value comes before the count: 3 and 2 give two threes.
    EXPECT_EQ(Items(ArrayPrefs::GetIntArray(S("absent"), 3, 2)), (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(ArrayPrefs::GetStringArray(S("absent"), S("d"), 3)->GetLength(), 3);
}

TEST_F(ArrayPrefsTest, AStoredBooleanCountOutsideTheStoredBitsIsCorrupt) {
    // Each row stores one byte of bits, enough for eight values. Count 2 ignores the third set bit
    // of 0x07, and count 9 would need a second byte. For 2^31 - 1, rounding up as (count + 7) / 8
    // in int32 would overflow, so the range check has to hold there too.
    const struct { Bytes bytes; std::vector<bool> read; bool logged; } cases[] = {
        {{0x02, 0x02, 0x00, 0x00, 0x00, 0x07}, {true, true}, false},                        // cut to the count
        {{0x02, 0x05, 0x00, 0x00, 0x00, 0x01}, {true, false, false, false, false}, false},  // padded with false
        {{0x02, 0x09, 0x00, 0x00, 0x00, 0xFF}, {}, true},                                    // more than the entry holds
        {{0x02, 0x00, 0x00, 0x00, 0x80, 0xFF}, {}, true},                                    // negative
        {{0x02, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}, {}, true},                                    // 2^31 - 1
    };
    for (const auto& c : cases) {
        StoreBytes("bits", c.bytes);
        OrvexTest::LogCapture log;
        EXPECT_EQ(Items(ArrayPrefs::GetBoolArray(S("bits"))), c.read);
        EXPECT_EQ(!log.Get().empty(), c.logged);
    }
}

TEST_F(ArrayPrefsTest, SingleValuesReadTheFirstFloatsOrTheirFallback) {
    ArrayPrefs::SetVector3(S("v3"), Vector3(1, 2, 3));
    // Single values share the float array format, so one type's entry can be read as another: the
    // vector reads as three floats, and the quaternion's first three floats make a vector.
    EXPECT_EQ(ArrayPrefs::GetFloatArray(S("v3"))->GetLength(), 3);
    ArrayPrefs::SetQuaternion(S("q"), Quaternion(1, 2, 3, 4));
    EXPECT_EQ(ArrayPrefs::GetVector3(S("q")).z, 3.0f);
    // Three floats are too few for a quaternion, so none of them is used: x is 0, not the stored
    // 1, and w is 1.
    const Quaternion fromThree = ArrayPrefs::GetQuaternion(S("v3"));
    EXPECT_EQ(fromThree.w, 1.0f);
    EXPECT_EQ(fromThree.x, 0.0f);
    OrvexTest::LogCapture log;
    EXPECT_EQ(ArrayPrefs::GetColor(S("absent")).a, 0.0f);
    EXPECT_EQ(ArrayPrefs::GetColor(S("absent"), Color(1, 1, 1, 1)).a, 1.0f);
    EXPECT_TRUE(log.Get().empty());
    StoreBytes("one", {0x00});
    EXPECT_EQ(ArrayPrefs::GetFloatArray(S("one"))->GetLength(), 0);   // no elements, no message
    EXPECT_TRUE(log.Get().empty());
    PlayerPrefs::SetString(S("bad"), S("!!!!"));
    // A damaged entry gives zero rather than the caller's (5, 5), since the default stands in for
    // an absent key only.
    EXPECT_EQ(ArrayPrefs::GetVector2(S("bad"), Vector2(5, 5)).x, 0.0f);
}

TEST_F(ArrayPrefsTest, LogStoredKindNamesTheKindOfANonEmptyEntry) {
    ArrayPrefs::SetVector3Array(S("v"), Of<Vector3>({Vector3(1, 2, 3)}));
    // Kind 9 is logged by its number, where the vector entry is logged by its name.
    StoreBytes("odd", {0x09});
    OrvexTest::LogCapture log;
    ArrayPrefs::LogStoredKind(S("absent"));
    EXPECT_TRUE(log.Get().empty());
    ArrayPrefs::LogStoredKind(S("v"));
    ArrayPrefs::LogStoredKind(S("odd"));
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_NE(log.Get()[0].message.find("Vector3"), std::string::npos);
    EXPECT_NE(log.Get()[1].message.find("9"), std::string::npos);
}

}}  // namespace ::ORVEX_FILE_ID
