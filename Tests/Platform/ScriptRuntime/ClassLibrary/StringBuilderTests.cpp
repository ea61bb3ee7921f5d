/*
 * Drives the script runtime's StringBuilder through direct C++ calls and, in one test, through its
 * metadata with Invoke, checking text, length, capacity and the names of raised exceptions. Edits
 * return the builder they changed, so calls chain. Most tests start a builder from UTF-8 text,
 * change it and compare ToString converted back to UTF-8. Several tests keep using one builder
 * after refused calls, so a refused edit has to leave the text as it was for the later checks to
 * hold.
 */
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringBuilder.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace { namespace ORVEX_FILE_ID {

using System::Text::StringBuilder;
using Builder = ScriptRef<StringBuilder>;

ScriptRef<ScriptString> S(const char* text) { return ScriptString::FromUtf8(text); }

// One row of the edit table: edit changes a builder that already holds start, and name labels a
// failure.
struct EditCase {
    const char* name;
    const char* start;
    std::function<void(StringBuilder&)> edit;
    const char* expected;
};

TEST(StringBuilder, EditsGiveTheRuntimesText) {
    // The sum 0.1 + 0.2 is 0.30000000000000004 as a double, and rounding to 15 digits gives "0.3".
    // An index equal to the length is valid for Insert, and for Remove with a count of 0. Replace
    // goes on after the text it matched: in "aaa" the first "aa" becomes "a", the scan resumes at
    // index 2 and the last "a" stays, giving "aa"; scanning the result again would give "a".
    const EditCase cases[] = {
        {"strings", "", [](StringBuilder& b) { b.Append(S("ab"))->Append(S("cd")); }, "abcd"},
        {"null string", "x", [](StringBuilder& b) { b.Append(ScriptRef<ScriptString>()); }, "x"},
        {"chars", "", [](StringBuilder& b) { b.Append(u'a')->Append(u'\u00e9'); }, "a\u00e9"},
        {"ints", "", [](StringBuilder& b) { b.Append(int32_t(-42))->Append(u',')->Append(INT64_MIN); }, "-42,-9223372036854775808"},
        {"float has 7 digits", "", [](StringBuilder& b) { b.Append(0.1f + 0.2f); }, "0.3"},
        {"double has 15 digits", "", [](StringBuilder& b) { b.Append(0.1 + 0.2); }, "0.3"},
        {"float large", "", [](StringBuilder& b) { b.Append(1.0e10f); }, "1E+10"},
        {"double NaN", "", [](StringBuilder& b) { b.Append(std::numeric_limits<double>::quiet_NaN()); }, "NaN"},
        {"insert at start", "world", [](StringBuilder& b) { b.Insert(0, S("hello ")); }, "hello world"},
        {"insert at end", "ab", [](StringBuilder& b) { b.Insert(2, S("c")); }, "abc"},
        {"insert null", "ab", [](StringBuilder& b) { b.Insert(1, nullptr); }, "ab"},
        {"remove middle", "abcdef", [](StringBuilder& b) { b.Remove(1, 3); }, "aef"},
        {"remove to end", "abcdef", [](StringBuilder& b) { b.Remove(4, 2); }, "abcd"},
        {"remove nothing", "abc", [](StringBuilder& b) { b.Remove(3, 0); }, "abc"},
        {"replace all", "a-b-c", [](StringBuilder& b) { b.Replace(S("-"), S("--")); }, "a--b--c"},
        {"replace does not rescan", "aaa", [](StringBuilder& b) { b.Replace(S("aa"), S("a")); }, "aa"},
        {"replace with null removes", "a.b.", [](StringBuilder& b) { b.Replace(S("."), nullptr); }, "ab"},
        {"replace missing", "abc", [](StringBuilder& b) { b.Replace(S("x"), S("y")); }, "abc"},
        {"replace chars", "banana", [](StringBuilder& b) { b.Replace(u'a', u'o'); }, "bonono"},
    };
    for (const EditCase& c : cases) {
        Builder b = New<StringBuilder>(S(c.start));
        c.edit(*b);
        EXPECT_EQ(ToUtf8(b->ToString()), c.expected) << c.name;
        // Both lengths count UTF-16 units, not UTF-8 bytes: the "chars" row has length 2, though
        // its expected text is three bytes long.
        EXPECT_EQ(b->get_Length(), b->ToString()->GetLength()) << c.name;
    }
}

TEST(StringBuilder, RefusesBadRangesAndOldValues) {
    Builder b = New<StringBuilder>(S("abc"));
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { b->Insert(4, S("x")); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { b->Insert(-1, S("x")); }), "ArgumentOutOfRangeException");
    // The start is valid, but 2 + 2 passes the length of 3.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { b->Remove(2, 2); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { b->Remove(-1, 1); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { b->Remove(0, -1); }), "ArgumentOutOfRangeException");
    // The sum of these two does not fit in 32 bits and would wrap to -2, so a range check that
    // compares a wrapped start + count with the length would let the call through.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { b->Remove(INT32_MAX, INT32_MAX); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { b->Replace(nullptr, S("x")); }), "ArgumentNullException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { b->Replace(S(""), S("x")); }), "ArgumentException");
    // None of the refused calls above may have changed part of the text before raising.
    EXPECT_EQ(ToUtf8(b->ToString()), "abc");
}

TEST(StringBuilder, IsRegisteredAndChainsThroughInvoke) {
    ScriptClass* k = Domain::Get()->FindClass("System.Text", "StringBuilder");
    ASSERT_EQ(k, StringBuilder::StaticClass());
    Builder b = New<StringBuilder>();
    ScriptRef<ScriptString> text = S("hi");
    // A string argument is passed as the object pointer itself. The array holds a raw pointer, so
    // text must stay in scope until Invoke returns.
    void* args[] = {text.Get()};
    ScriptRef<ScriptObject> exception;
    const ScriptMethod* append = nullptr;
    // Append has several overloads, so the name alone is not enough: the loop picks the one with a
    // single String parameter. ToString below is found by name.
    for (const auto& m : k->methods)
        if (m->name == "Append" && m->params.size() == 1 && m->params[0].kind == ScriptKind::String) append = m.get();
    ASSERT_NE(append, nullptr);
    ScriptRef<ScriptObject> result = Invoke(append, b.Get(), args, &exception);
    EXPECT_FALSE(exception);
    // Append returns its receiver, not a copy, which is what lets script code chain calls.
    EXPECT_EQ(result.Get(), b.Get());
    ScriptRef<ScriptObject> shown = Invoke(k->FindMethod("ToString"), b.Get(), nullptr, &exception);
    EXPECT_EQ(ToUtf8(ScriptRef<ScriptString>::FromObject(shown.Get())), "hi");
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// T picks the boxed class, so the literal's type matters: 2.5f boxes a float, and int32_t(7) an
// integer that accepts the D2 format.
template <class T> ScriptRef<ScriptObject> BoxOf(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }

TEST(StringBuilder, AppendsValuesFormatsAndLines) {
    Builder b = New<StringBuilder>();
    // Booleans print as "True" and "False", and a null object adds nothing, so this line gives
    // "True 2.5!".
    b->Append(true)->Append(u' ')->Append(BoxOf(2.5f))->Append(ScriptRef<ScriptObject>())->Append("!"_s);
    // The line end is a single "\n", with no "\r" before it.
    b->AppendLine()->AppendLine(S("x"))->AppendFormat(S("{0}-{1:D2}"), BoxOf(false), BoxOf(int32_t(7)));
    // An object argument is placed by its own text, here the inner builder's contents.
    b->AppendFormat(S("[{0}]"), ScriptRef<ScriptObject>(New<StringBuilder>(S("inner"))));
    EXPECT_EQ(ToUtf8(b->ToString()), "True 2.5!\nx\nFalse-07[inner]");
    // Index 1 needs a second argument, and just one is given.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { b->AppendFormat(S("{1}"), BoxOf(1)); }), "FormatException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { b->AppendFormat(nullptr, BoxOf(1)); }), "ArgumentNullException");
}

TEST(StringBuilder, LengthCharsAndClear) {
    Builder b = New<StringBuilder>(S("hello"));
    b->set_Length(2);
    EXPECT_EQ(ToUtf8(b->ToString()), "he");
    // Growing the length from 2 to 4 fills the new places with zero characters; the "llo" cut off
    // before does not come back.
    b->set_Length(4);
    EXPECT_EQ(b->get_Chars(3), u'\0');
    b->set_Chars(0, u'H');
    EXPECT_EQ(b->get_Chars(0), u'H');
    // Index 4 equals the length, one past the last character. Character access raises
    // IndexOutOfRangeException, while a bad length raises ArgumentOutOfRangeException.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { b->get_Chars(4); }), "IndexOutOfRangeException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { b->set_Chars(-1, u'x'); }), "IndexOutOfRangeException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { b->set_Length(-1); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(b->Clear()->get_Length(), 0);
    // A cleared builder stays usable and shows none of its earlier text.
    EXPECT_EQ(ToUtf8(b->Append(S("again"))->ToString()), "again");
}

TEST(StringBuilder, CapacityAndMaximumCapacity) {
    // The first argument is the starting capacity, the second the limit that growth may not pass.
    Builder limited = New<StringBuilder>(int32_t(2), int32_t(4));
    EXPECT_EQ(limited->get_Capacity(), 2);
    EXPECT_EQ(limited->get_MaxCapacity(), 4);
    // Four characters do not fit in a capacity of 2, so the buffer grows, here exactly to the
    // limit.
    limited->Append(S("abcd"));
    EXPECT_EQ(limited->get_Capacity(), 4);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { limited->Append(u'e'); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { limited->set_Length(5); }), "ArgumentOutOfRangeException");
    // Growth inside Replace is held to the limit too: "abcd" would become "xxbcd", five
    // characters.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { limited->Replace(S("a"), S("xx")); }), "ArgumentOutOfRangeException");
    // The capacity may not drop below the current length of 4.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { limited->set_Capacity(3); }), "ArgumentOutOfRangeException");
    EXPECT_EQ(ToUtf8(limited->ToString()), "abcd");
    EXPECT_EQ(New<StringBuilder>()->get_Capacity(), 16);
    EXPECT_EQ(New<StringBuilder>(int32_t(100))->get_Capacity(), 100);
    struct Case { int32_t capacity, maxCapacity; };
    // The rows are a negative capacity, a maximum of 0, and a capacity above its maximum.
    for (const Case& c : {Case{-1, 10}, Case{0, 0}, Case{5, 4}})
        EXPECT_EQ(OrvexTest::RaisedExceptionName([c] { New<StringBuilder>(c.capacity, c.maxCapacity); }), "ArgumentOutOfRangeException")
            << c.capacity << " " << c.maxCapacity;
}

}}  // namespace ::ORVEX_FILE_ID
