/*
 * Checks how the runtime turns enum values into names, numbers, array elements and boxed objects,
 * and back. Two registered enums feed the tests: an int one without flags and a byte one marked as
 * flags, so the same calls show range limits as well as the joining of names. The helpers find the
 * runtime class registered for a C++ enum and box values with it, so what the tests read back are
 * the constants given at registration. Failures are compared by exception class name, with an
 * empty name where nothing is raised.
 */
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayMethods.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <gtest/gtest.h>

#include <functional>

namespace EnumTestTypes {
// The gap between 1 and 5 leaves numbers such as 3 without a name, which the text test relies on.
enum class Color : int32_t { Red = 0, Green = 1, Blue = 5 };
// Read, Write and Run are single bits and ReadWrite is 1 | 2 = 3, so one value can be spelled by a
// combined name or by its parts. The first bit without a name is 8.
enum class Access : uint8_t { None = 0, Read = 1, Write = 2, ReadWrite = 3, Run = 4 };
}  // namespace EnumTestTypes

// The names and numbers are written out by hand and must agree with the C++ enum. Their order here
// is the order that GetNames is expected to return.
ORVEX_REGISTER(EnumTestTypes::Color, "EnumTests", "EnumTests", "Color") { c.constant("Red", 0).constant("Green", 1).constant("Blue", 5); }
ORVEX_REGISTER(EnumTestTypes::Access, "EnumTests", "EnumTests", "Access") {
    // The attribute is what lets 5 show as "Read, Run". Color lacks it, so a Color that equals no
    // constant shows as its number.
    c.attribute<System::FlagsAttribute>();
    c.constant("None", 0).constant("Read", 1).constant("Write", 2).constant("ReadWrite", 3).constant("Run", 4);
}

namespace { namespace ORVEX_FILE_ID {

using EnumTestTypes::Access;
using EnumTestTypes::Color;
using OrvexTest::RaisedExceptionName;
using Str = ScriptRef<ScriptString>;

// A null pointer gives a null reference, not an empty string, since the two count as different
// input.
Str T(const char* text) { return text ? ScriptString::FromUtf8(text) : Str(); }
template <class E> ScriptRef<System::Type> TypeOf() { return System::Type::Of(Orvex::Script::ClassOfType<E>()); }
// The value is a by-value parameter so that it has an address to box from. E also picks the box's
// class: Box<int32_t>(1) makes a boxed int, Box(Color::Green) a boxed Color with the same bits.
template <class E> ScriptRef<ScriptObject> Box(E value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<E>(), &value); }

TEST(Enum, ParseNamesListsAndNumbers) {
    // The type is held as a function to call, so the runtime type is looked up when a case runs
    // and not when the table is built. The expected number counts only where the exception name is
    // empty.
    struct Case { ScriptRef<System::Type> (*type)(); const char* text; bool ignoreCase; int64_t expected; const char* exception; };
    constexpr auto color = &TypeOf<Color>;
    constexpr auto access = &TypeOf<Access>;   // a byte enum
    // Names are trimmed and match by case unless told otherwise, and a list is joined with OR, so
    // "Red, Blue" is 0 | 5 = 5 even for an enum without flags. A number needs no matching
    // constant, as "7" shows, but it must fit the underlying type: 255 fits a byte and 256 does
    // not.
    const Case cases[] = {
        {color, "Blue", false, 5, ""},
        {color, " Green ", false, 1, ""},
        {color, "green", false, 0, "ArgumentException"},
        {color, "blue", true, 5, ""},
        {color, "blue", false, 0, "ArgumentException"},
        {color, "7", false, 7, ""},
        {color, "-1", false, -1, ""},
        {color, "Red, Blue", false, 5, ""},
        {color, "Purple", false, 0, "ArgumentException"},
        {color, "  ", false, 0, "ArgumentException"},
        {color, "Red,", false, 0, "ArgumentException"},
        // A number past the underlying type's range is no value of the enum, where its low bytes made one.
        {color, "2147483648", false, 0, "OverflowException"},
        {color, "-2147483648", false, INT32_MIN, ""},
        {access, "255", false, 255, ""},
        {access, "256", false, 0, "OverflowException"},
        {access, "260", false, 0, "OverflowException"},
        {access, "-1", false, 0, "OverflowException"},
        {access, "-0", false, 0, ""},
        {access, "99999999999999999999", false, 0, "OverflowException"},
    };
    for (const Case& c : cases) {
        // No case expects -100, so a Parse that returned without setting a value could not pass by
        // chance.
        int64_t value = -100;
        EXPECT_EQ(RaisedExceptionName([&] { value = System::Enum::ToInt64(System::Enum::Parse(c.type(), T(c.text), c.ignoreCase)); }),
                  c.exception) << c.text;
        if (!*c.exception) {
            EXPECT_EQ(value, c.expected) << c.text;
        }
    }
    // Read | Run is 1 | 4 = 5, which no constant has. The result must still be a box of the enum's
    // own class and not of a plain byte.
    ScriptRef<ScriptObject> both = System::Enum::Parse(TypeOf<Access>(), T("Read, Run"), false);
    EXPECT_EQ(both->GetClass(), Orvex::Script::ClassOfType<Access>());
    EXPECT_EQ(System::Enum::ToInt64(both), 5);
    EXPECT_EQ(RaisedExceptionName([] { System::Enum::Parse(TypeOf<Color>(), Str()); }), "ArgumentNullException");
    EXPECT_EQ(RaisedExceptionName([] { System::Enum::Parse(nullptr, T("Red")); }), "ArgumentNullException");
    // String is a valid type but no enum, which is a different error from the null type above.
    EXPECT_EQ(RaisedExceptionName([] { System::Enum::Parse(System::Type::Of(ScriptString::StaticClass()), T("Red")); }),
              "ArgumentException");
}

TEST(Enum, TextIsTheNameTheFlagNamesOrTheNumber) {
    struct Case { ScriptRef<ScriptObject> value; const char* expected; };
    // An exact constant wins, so 3 is "ReadWrite" and not "Read, Write". Otherwise flags are split
    // with larger constants first: 7 is 3 | 4, hence "ReadWrite, Run". Where bits remain that no
    // constant covers, as in 8, the whole value shows as a number.
    const Case cases[] = {
        {Box(Color::Blue), "Blue"},
        {Box(Color(3)), "3"},
        {Box(Access::ReadWrite), "ReadWrite"},
        {Box(Access(7)), "ReadWrite, Run"},
        {Box(Access(5)), "Read, Run"},
        {Box(Access(8)), "8"},
        {Box(Access(0)), "None"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(System::Enum::ToString(c.value)), c.expected);
        // The general object-to-text route must give the same text as the enum's own method.
        EXPECT_EQ(ToUtf8(ScriptToString(c.value.Object())), c.expected);
    }
    // The "D" format asks for the number even where the value has a name.
    EXPECT_EQ(FormatScriptValue(Box(Color::Blue).Object(), "D"), "5");
    EXPECT_EQ(System::String::FormatUtf8("{0}!", {Box(Color::Green)}), "Green!");
}

TEST(Enum, NamesAndValuesInDeclarationOrder) {
    auto names = System::Enum::GetNames(TypeOf<Color>());
    ASSERT_EQ(names->GetLength(), 3);
    EXPECT_EQ(ToUtf8(names->Get(0)), "Red");
    EXPECT_EQ(ToUtf8(names->Get(2)), "Blue");
    ScriptRef<ScriptArray> values = System::Enum::GetValues(TypeOf<Access>());
    // The array holds elements of the enum's class, so At<Access> reads them directly. Index 3 is
    // the fourth constant registered, which is ReadWrite.
    EXPECT_EQ(values->GetElementClass(), Orvex::Script::ClassOfType<Access>());
    ASSERT_EQ(values->GetLength(), 5);
    EXPECT_EQ(values->At<Access>(3), Access::ReadWrite);
    EXPECT_EQ(values->At<Access>(4), Access::Run);
    EXPECT_EQ(RaisedExceptionName([] { System::Enum::ToInt64(ScriptString::FromUtf8("x")); }), "InvalidCastException");
}

// An enum array and an array of its underlying integer copy into each other; another width does not.
TEST(Enum, ArraysCopyToAndFromTheirUnderlyingInteger) {
    auto colors = ScriptArrayOf<Color>::Create(3);
    (*colors)[0] = Color::Blue;
    (*colors)[2] = Color::Green;
    auto ints = ScriptArrayOf<int32_t>::Create(3);
    // Gives an untyped reference to the same array object, so a copy through it shows up in the
    // typed array.
    const auto raw = [](const auto& array) { return ScriptRef<ScriptArray>::FromObject(array.Object()); };
    // The elements move over as their numbers: Blue arrives as 5 and Green as 1.
    System::Array::Copy(raw(colors), raw(ints), 3);
    EXPECT_EQ((*ints)[0], 5);
    EXPECT_EQ((*ints)[2], 1);
    (*ints)[1] = 5;
    System::Array::Copy(raw(ints), 1, raw(colors), 0, 1);
    EXPECT_EQ((*colors)[0], Color::Blue);
    // One-byte elements do not go into four-byte ones, although each value would fit. The copy is
    // refused by element type, before values matter.
    EXPECT_EQ(RaisedExceptionName([&] { System::Array::Copy(raw(ScriptArrayOf<Access>::Create(3)), raw(ints), 3); }),
              "ArrayTypeMismatchException");
    EXPECT_EQ(RaisedExceptionName([&] { System::Array::Copy(raw(ScriptArrayOf<int64_t>::Create(3)), raw(colors), 3); }),
              "ArrayTypeMismatchException");
}

TEST(Enum, UnboxesAsItsUnderlyingIntegerAndBack) {
    EXPECT_EQ(Unbox<int32_t>(Box(Color::Blue)), 5);
    // A plain boxed int unboxes as the enum too, by its number alone: 1 becomes Green.
    EXPECT_EQ(Unbox<Color>(Box<int32_t>(1)), Color::Green);
    EXPECT_EQ(Unbox<uint8_t>(Box(Access::ReadWrite)), 3);
    EXPECT_EQ(Unbox<Access>(Box<uint8_t>(4)), Access::Run);
    // Only the underlying type itself: another width or signedness is no cast.
    const std::pair<const char*, std::function<void()>> refused[] = {
        {"int enum as long", [] { Unbox<int64_t>(Box(Color::Red)); }},
        {"int enum as uint", [] { Unbox<uint32_t>(Box(Color::Red)); }},
        {"byte enum as int", [] { Unbox<int32_t>(Box(Access::Read)); }},
        {"int as byte enum", [] { Unbox<Access>(Box<int32_t>(1)); }},
        {"int enum as byte enum", [] { Unbox<Access>(Box(Color::Green)); }},
        {"string as int enum", [] { Unbox<Color>(ScriptString::FromUtf8("1")); }},
    };
    // The values are small enough to fit the target types, so it is the type of the box that gets
    // refused and not the number. The name tells which case failed.
    for (const auto& [name, unbox] : refused) EXPECT_EQ(RaisedExceptionName(unbox), "InvalidCastException") << name;
}

}}  // namespace ::ORVEX_FILE_ID
