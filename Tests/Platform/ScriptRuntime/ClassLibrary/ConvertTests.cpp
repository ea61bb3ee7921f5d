/*
 * Checks numeric conversion from boxed script values, Base64 text, and the byte layout and hex
 * text of BitConverter. Inputs are boxed with Box or Text, or packed into byte arrays with
 * ArrayOf, and failures are compared by the name of the raised exception, with an empty name
 * meaning that nothing was raised. A small enum is registered with the script runtime so that enum
 * values can be converted too.
 */
#include "Platform/ScriptRuntime/ClassLibrary/BitConverter.h"
#include "Platform/ScriptRuntime/ClassLibrary/Convert.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace ConvertTestTypes {
// The underlying type is 16 bits wide: -2 shows that the sign survives widening, and 300 would be
// cut to 44 if only one byte were read.
enum class Size : int16_t { Small = -2, Large = 300 };
}
// The constants repeat the enumerator values by hand, so both lists must change together.
ORVEX_REGISTER(ConvertTestTypes::Size, "ConvertTests", "ConvertTests", "Size") { c.constant("Small", -2).constant("Large", 300); }

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::RaisedExceptionName;
namespace C = System::Convert;
namespace B = System::BitConverter;

template <class T> ScriptRef<ScriptObject> Box(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }
ScriptRef<ScriptObject> Text(const char* text) { return ScriptString::FromUtf8(text); }

std::string Bytes(const ScriptRef<ScriptArray>& a) { return std::string(a->Data(), size_t(a->GetLength())); }
ScriptRef<ScriptArray> ArrayOf(const std::string& bytes) {
    ScriptRef<ScriptArray> a = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), int32_t(bytes.size()));
    // An empty string skips the copy, since memcpy needs valid pointers even for zero bytes.
    if (!bytes.empty()) std::memcpy(a->Data(), bytes.data(), bytes.size());
    return a;
}

TEST(Convert, NumbersFromBoxedValues) {
    // The field asInt counts only when intException is empty; the overflow rows carry a 0 that is
    // not compared.
    struct Case { ScriptRef<ScriptObject> value; double asDouble; int32_t asInt; const char* intException; };
    // Null converts to zero. Halves round to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and
    // -2.5 gives -2. Values beyond the int32 range, such as 2^40 or 4000000000, raise instead of
    // wrapping.
    const Case cases[] = {
        {nullptr, 0, 0, ""},
        {Box(int32_t(-7)), -7, -7, ""},
        {Box(uint8_t(200)), 200, 200, ""},
        {Box(int64_t(1) << 40), 1099511627776.0, 0, "OverflowException"},
        {Box(uint32_t(4000000000u)), 4e9, 0, "OverflowException"},
        {Box(2.5f), 2.5, 2, ""},
        {Box(3.5), 3.5, 4, ""},
        {Box(-2.5), -2.5, -2, ""},
        {Box(1e10), 1e10, 0, "OverflowException"},
        {Box(true), 1, 1, ""},
        {Box(ConvertTestTypes::Size::Large), 300, 300, ""},
        {Box(ConvertTestTypes::Size::Small), -2, -2, ""},
        {Text("12"), 12, 12, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(C::ToDouble(c.value), c.asDouble);
        EXPECT_EQ(C::ToSingle(c.value), float(c.asDouble));
        // No row expects -99, so a conversion that returned without assigning would be noticed.
        int32_t asInt = -99;
        EXPECT_EQ(RaisedExceptionName([&] { asInt = C::ToInt32(c.value); }), c.intException) << c.asDouble;
        if (!*c.intException) {
            EXPECT_EQ(asInt, c.asInt) << c.asDouble;
        }
    }
    // A char converts to an integer, its code 65, but not to a floating type.
    EXPECT_EQ(C::ToInt32(Box(u'A')), 65);
    EXPECT_EQ(RaisedExceptionName([] { C::ToDouble(Box(u'A')); }), "InvalidCastException");
    EXPECT_EQ(RaisedExceptionName([] { C::ToSingle(System::Type::Of(ScriptString::StaticClass())); }), "InvalidCastException");
    // Text must be a whole number for ToInt32; "1.5" is refused, not rounded as the double 1.5 is
    // below.
    EXPECT_EQ(RaisedExceptionName([] { C::ToInt32(Text("1.5")); }), "FormatException");
    // 1e39 parses as a number but lies above the largest float, about 3.4e38.
    EXPECT_EQ(RaisedExceptionName([] { C::ToSingle(Text("1e39")); }), "OverflowException");
    EXPECT_EQ(C::ToInt32(0.5), 0);
    EXPECT_EQ(C::ToInt32(1.5), 2);
    EXPECT_EQ(RaisedExceptionName([] { C::ToInt32(std::nan("")); }), "OverflowException");
}

TEST(Convert, Base64RoundTripsAndRefusesBadText) {
    // The length is stored separately because the last row has a zero byte in the middle.
    struct Case { const char* bytes; size_t length; const char* text; };
    // One byte, f or 0x66, splits into the six-bit groups 25 and 32, which are Z and g, and two
    // padding signs fill the group of four. Two bytes need one sign and three bytes none.
    const Case cases[] = {{"", 0, ""}, {"f", 1, "Zg=="}, {"fo", 2, "Zm8="}, {"foo", 3, "Zm9v"}, {"\xFF\xFE\x00\x01", 4, "//4AAQ=="}};
    for (const Case& c : cases) {
        const std::string bytes(c.bytes, c.length);
        EXPECT_EQ(ToUtf8(C::ToBase64String(ArrayOf(bytes))), c.text);
        EXPECT_EQ(Bytes(C::FromBase64String(ScriptString::FromUtf8(c.text))), bytes) << c.text;
    }
    EXPECT_EQ(ToUtf8(C::ToBase64String(ArrayOf("xfoo"), 1, 3)), "Zm9v");
    // Spaces, tabs and line breaks are skipped anywhere, so the groups of four are counted without
    // them.
    EXPECT_EQ(Bytes(C::FromBase64String(ScriptString::FromUtf8(" Zm9v\r\nZm8=\t"))), "foofo");
    // The rows cover missing or excess padding, padding before data, data after padding and
    // characters outside the alphabet. The last one has four characters, so its length is right
    // and U+00E9 alone makes it fail.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v=", "Zg==Zg==", "Zm$v", "=Zm9", "Zm9\xC3\xA9"})
        EXPECT_EQ(RaisedExceptionName([bad] { C::FromBase64String(ScriptString::FromUtf8(bad)); }), "FormatException") << bad;
    EXPECT_EQ(RaisedExceptionName([] { C::FromBase64String(nullptr); }), "ArgumentNullException");
    EXPECT_EQ(RaisedExceptionName([] { C::ToBase64String(nullptr); }), "ArgumentNullException");
    // Offset 1 plus length 2 reaches 3, one past the two bytes.
    EXPECT_EQ(RaisedExceptionName([] { C::ToBase64String(ArrayOf("ab"), 1, 2); }), "ArgumentOutOfRangeException");
}

TEST(BitConverter, LittleEndianBytesAndBack) {
    EXPECT_EQ(Bytes(B::GetBytes(int32_t(0x01020304))), std::string("\x04\x03\x02\x01", 4));
    // 1.0f has the bit pattern 0x3F800000, stored from its lowest byte upwards.
    EXPECT_EQ(Bytes(B::GetBytes(1.0f)), std::string("\x00\x00\x80\x3F", 4));
    EXPECT_EQ(Bytes(B::GetBytes(true)), std::string("\x01", 1));
    EXPECT_EQ(Bytes(B::GetBytes(int16_t(-2))), std::string("\xFE\xFF", 2));
    // The leading zero byte puts the integer at offset 1, so the reads below start at an odd
    // position. The two-byte read there takes 04 03 and gives 0x0304.
    const ScriptRef<ScriptArray> bytes = ArrayOf(std::string("\x00\x04\x03\x02\x01\x00\x00\xF0\x3F", 9));
    EXPECT_EQ(B::ToInt32(bytes, 1), 0x01020304);
    EXPECT_EQ(B::ToUInt16(bytes, 1), 0x0304);
    EXPECT_EQ(B::ToDouble(ArrayOf(std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8)), 0), 1.0);
    EXPECT_EQ(B::ToSingle(B::GetBytes(-2.5f), 0), -2.5f);
    EXPECT_EQ(B::ToInt64(B::GetBytes(INT64_MIN), 0), INT64_MIN);
    EXPECT_FALSE(B::ToBoolean(bytes, 0));
    EXPECT_EQ(B::Int64BitsToDouble(B::DoubleToInt64Bits(-0.25)), -0.25);
    // Two kinds of failure: index 6 lies inside the nine bytes but leaves only three of the four
    // needed, which is an ArgumentException, while 9 and -1 are no valid start and are out of
    // range.
    EXPECT_EQ(RaisedExceptionName([&] { B::ToInt32(bytes, 6); }), "ArgumentException");
    EXPECT_EQ(RaisedExceptionName([&] { B::ToInt32(bytes, 9); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(RaisedExceptionName([&] { B::ToInt32(bytes, -1); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(RaisedExceptionName([] { B::ToInt32(nullptr, 0); }), "ArgumentNullException");
}

TEST(BitConverter, TextIsDashedHexPairs) {
    // Dashes stand only between pairs, and a nibble below 16 keeps its place, so 10 prints as 0A.
    const ScriptRef<ScriptArray> bytes = ArrayOf("\x0A\xFF\x10");
    EXPECT_EQ(ToUtf8(B::ToString(bytes)), "0A-FF-10");
    EXPECT_EQ(ToUtf8(B::ToString(bytes, 1)), "FF-10");
    EXPECT_EQ(ToUtf8(B::ToString(bytes, 1, 1)), "FF");
    EXPECT_EQ(ToUtf8(B::ToString(ArrayOf(""))), "");
    EXPECT_EQ(RaisedExceptionName([&] { B::ToString(bytes, 3); }), "ArgumentOutOfRangeException");
    // Start 1 is valid but three more bytes would end at 4, so the range as a whole is refused
    // with a different exception than the bad start above.
    EXPECT_EQ(RaisedExceptionName([&] { B::ToString(bytes, 1, 3); }), "ArgumentException");
}

}}  // namespace ::ORVEX_FILE_ID
