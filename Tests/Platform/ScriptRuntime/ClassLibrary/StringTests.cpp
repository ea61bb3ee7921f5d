/*
 * Checks the runtime's string functions, which take the managed string as their first argument and
 * return new strings, positions or arrays of parts. Literals are turned into managed strings on
 * the way in, and results are turned back into UTF-8 for comparison. Positions and lengths count
 * UTF-16 units, so non-ASCII text is written as UTF-8 byte escapes and compared after conversion.
 * Failing calls are run through RaisedExceptionName, which yields the name of the exception class.
 */
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringBuilder.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

namespace S = System::String;
using System::StringComparison;
using System::StringSplitOptions;
using OrvexTest::RaisedExceptionName;
using Str = ScriptRef<ScriptString>;

Str T(const char* text) { return ScriptString::FromUtf8(text); }

// Copies the parts of a split into standard strings, so that a whole result can be compared with
// one expected list and printed on failure.
std::vector<std::string> Texts(const ScriptRef<System::StringArray>& parts) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < parts->GetLength(); ++i) out.push_back(ToUtf8(parts->Get(i)));
    return out;
}

// Inside this template T is the type parameter and hides the function T above.
template <class T> ScriptRef<ScriptObject> BoxOf(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }

TEST(String, ConcatTakesAnyValueByItsTextAndNullAsEmpty) {
    EXPECT_EQ(ToUtf8(S::Concat(T("a"), nullptr)), "a");
    EXPECT_EQ(ToUtf8(S::Concat(T("x="), BoxOf(1.5f), T(" n="))), "x=1.5 n=");
    // char16_t boxes as a character, so u'z' joins as "z" and not as a number.
    EXPECT_EQ(ToUtf8(S::Concat(BoxOf(int32_t(-3)), BoxOf(true), nullptr, BoxOf(u'z'))), "-3Truez");
    auto builder = New<System::Text::StringBuilder>(T("sb"));
    // A builder is accepted like other objects and joins by its current text.
    EXPECT_EQ(ToUtf8(S::Concat(builder, T("!"))), "sb!");
    ScriptRef<ScriptArray> values = ScriptArray::Create(ScriptObject::StaticClass(), 3);
    // Slot 1 is left unset and so is null, which adds nothing: "a" and "2.25" join directly.
    values->SetReference(0, T("a"));
    values->SetReference(2, BoxOf(2.25));
    EXPECT_EQ(ToUtf8(S::Concat(values)), "a2.25");
    // A null element is allowed, but a null array is refused.
    EXPECT_EQ(RaisedExceptionName([] { S::Concat(ScriptRef<ScriptArray>()); }), "ArgumentNullException");
}

TEST(String, SplitKeepsOrRemovesEmptyEntries) {
    struct Case { const char* text; std::u16string separators; StringSplitOptions options; std::vector<std::string> parts; };
    // A separator at the start or end of the text leaves an empty part on its outer side: ",a;b,"
    // gives four parts. One literal is broken before "d" because a \x escape takes in each hex
    // digit that follows it. The bytes before the break are an em space, which splits like a blank
    // or a tab.
    const Case cases[] = {
        {"a,,b", u",", StringSplitOptions::None, {"a", "", "b"}},
        {"a,,b", u",", StringSplitOptions::RemoveEmptyEntries, {"a", "b"}},
        {",a;b,", u",;", StringSplitOptions::None, {"", "a", "b", ""}},
        {"", u",", StringSplitOptions::None, {""}},
        {"", u",", StringSplitOptions::RemoveEmptyEntries, {}},
        {"a b\tc\xE2\x80\x83" "d", u"", StringSplitOptions::None, {"a", "b", "c", "d"}},
        {"abc", u",", StringSplitOptions::None, {"abc"}},
    };
    for (const Case& c : cases) {
        // The separators form a set of single characters, so u",;" splits at either one.
        auto separators = System::CharArray::Create(int32_t(c.separators.size()));
        for (size_t i = 0; i < c.separators.size(); ++i) (*separators)[int32_t(i)] = c.separators[i];
        EXPECT_EQ(Texts(S::Split(T(c.text), separators, c.options)), c.parts) << c.text;
    }
    // With a null separator array the text splits at white space.
    EXPECT_EQ(Texts(S::Split(T("x y"), ScriptRef<System::CharArray>())), (std::vector<std::string>{"x", "y"}));
}

TEST(String, SplitAtStringsTakesTheFirstListedSeparatorThatMatches) {
    // The order of the list matters. At index 1 of "1ab2a3abab4" both "ab" and "a" match, and "ab"
    // wins because it comes first; with "a" first, the "b" would stay in the next part. The lone
    // "a" before the 3 falls to the second separator, and the two adjacent "ab" leave an empty
    // part between them.
    auto separators = System::StringArray::Create(3);
    separators->Set(0, T("ab"));
    separators->Set(1, T("a"));
    separators->Set(2, T(""));
    EXPECT_EQ(Texts(S::Split(T("1ab2a3abab4"), separators, StringSplitOptions::None)),
              (std::vector<std::string>{"1", "2", "3", "", "4"}));
    EXPECT_EQ(Texts(S::Split(T("1ab2a3abab4"), separators, StringSplitOptions::RemoveEmptyEntries)),
              (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(String, SearchesWithStartIndexAndComparison) {
    // Positions used below: "Hello" starts at 0, the comma is at 5, "hello" starts at 7, and the
    // length is 12.
    const Str s = T("Hello, hello");
    EXPECT_EQ(S::IndexOf(s, u'l'), 2);
    EXPECT_EQ(S::IndexOf(s, u'l', 5), 9);
    // A start equal to the length is valid and finds nothing. A start beyond it raises, as the
    // "index of past end" row of the next test shows.
    EXPECT_EQ(S::IndexOf(s, u'l', 12), -1);
    EXPECT_EQ(S::IndexOf(s, T("hello")), 7);
    EXPECT_EQ(S::IndexOf(s, T("HELLO"), StringComparison::OrdinalIgnoreCase), 0);
    // Starting at 1 passes over the match at 0, so the second word is found.
    EXPECT_EQ(S::IndexOf(s, T("HELLO"), 1, StringComparison::OrdinalIgnoreCase), 7);
    EXPECT_EQ(S::IndexOf(s, T(""), 4), 4);
    EXPECT_EQ(S::LastIndexOf(s, u'l'), 10);
    // The search runs backward from index 8, so the "l" at 9 and 10 are out of reach and the one
    // at 3 is found.
    EXPECT_EQ(S::LastIndexOf(s, u'l', 8), 3);
    EXPECT_EQ(S::LastIndexOf(s, T("ello")), 8);
    EXPECT_EQ(S::LastIndexOf(s, T("HELLO"), StringComparison::OrdinalIgnoreCase), 7);
    EXPECT_EQ(S::LastIndexOf(T(""), u'x'), -1);
    EXPECT_TRUE(S::Contains(s, T("o, h")));
    // Contains compares exact characters, and the text has just lower-case "o".
    EXPECT_FALSE(S::Contains(s, T("O")));
    EXPECT_TRUE(S::StartsWith(s, T("hello"), StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(S::StartsWith(s, T("hello"), StringComparison::Ordinal));
    EXPECT_TRUE(S::StartsWith(s, T("")));
    EXPECT_TRUE(S::EndsWith(s, T("llo")));
    // The ending is longer than the text, which is a plain mismatch and not an error.
    EXPECT_FALSE(S::EndsWith(T("lo"), T("llo")));
}

TEST(String, BadArgumentsRaiseTheRuntimesExceptions) {
    // body is a plain function pointer, so the lambdas in the table cannot capture; they build
    // their own strings.
    struct Case { const char* what; void (*body)(); const char* exception; };
    // The first argument stands for the object the method is called on, so null there raises
    // NullReferenceException, while null for a later argument raises ArgumentNullException. Remove
    // refuses a start equal to the length, although Substring accepts one. The value 9 names no
    // comparison kind and is refused instead of falling back to a default.
    const Case cases[] = {
        {"pad left -1", [] { S::PadLeft(T("x"), -1); }, "ArgumentOutOfRangeException"},
        {"pad right -1", [] { S::PadRight(T("x"), -1); }, "ArgumentOutOfRangeException"},
        {"index of past end", [] { S::IndexOf(T("ab"), u'a', 3); }, "ArgumentOutOfRangeException"},
        {"index of null", [] { S::IndexOf(T("ab"), Str()); }, "ArgumentNullException"},
        {"contains null", [] { S::Contains(T("ab"), Str()); }, "ArgumentNullException"},
        {"call on null", [] { S::Contains(Str(), T("a")); }, "NullReferenceException"},
        {"substring past end", [] { S::Substring(T("ab"), 1, 2); }, "ArgumentOutOfRangeException"},
        {"substring negative", [] { S::Substring(T("ab"), -1); }, "ArgumentOutOfRangeException"},
        {"insert past end", [] { S::Insert(T("ab"), 3, T("x")); }, "ArgumentOutOfRangeException"},
        {"insert null", [] { S::Insert(T("ab"), 0, Str()); }, "ArgumentNullException"},
        {"remove at end", [] { S::Remove(T("ab"), 2); }, "ArgumentOutOfRangeException"},
        {"remove too many", [] { S::Remove(T("ab"), 1, 2); }, "ArgumentOutOfRangeException"},
        {"replace empty", [] { S::Replace(T("ab"), T(""), T("x")); }, "ArgumentException"},
        {"replace null", [] { S::Replace(T("ab"), Str(), T("x")); }, "ArgumentNullException"},
        {"repeat negative", [] { S::New(u'x', -1); }, "ArgumentOutOfRangeException"},
        {"join null", [] { S::Join(T(","), nullptr); }, "ArgumentNullException"},
        {"unknown comparison", [] { S::Compare(T("a"), T("b"), StringComparison(9)); }, "ArgumentException"},
    };
    for (const Case& c : cases) EXPECT_EQ(RaisedExceptionName(c.body), c.exception) << c.what;
}

TEST(String, EditsGiveNewStrings) {
    EXPECT_EQ(ToUtf8(S::Substring(T("hello"), 1, 3)), "ell");
    EXPECT_EQ(ToUtf8(S::Substring(T("hello"), 5)), "");
    EXPECT_EQ(ToUtf8(S::Insert(T("hlo"), 1, T("el"))), "hello");
    EXPECT_EQ(ToUtf8(S::Remove(T("hello"), 2)), "he");
    EXPECT_EQ(ToUtf8(S::Remove(T("hello"), 1, 3)), "ho");
    EXPECT_EQ(ToUtf8(S::Replace(T("a.b.c"), u'.', u'/')), "a/b/c");
    // After the match at 0 the scan goes on at index 2, so the last "a" is left over.
    EXPECT_EQ(ToUtf8(S::Replace(T("aaa"), T("aa"), T("b"))), "ba");
    // A null replacement deletes the matches.
    EXPECT_EQ(ToUtf8(S::Replace(T("a-b-c"), T("-"), Str())), "abc");
    EXPECT_EQ(ToUtf8(S::PadLeft(T("7"), 3, u'0')), "007");
    // A width below the current length leaves the text whole; padding does not cut.
    EXPECT_EQ(ToUtf8(S::PadRight(T("ab"), 1)), "ab");
    EXPECT_EQ(ToUtf8(S::PadRight(T("ab"), 4)), "ab  ");
    EXPECT_EQ(ToUtf8(S::New(u'=', 3)), "===");
    EXPECT_EQ(S::New(u'=', 0)->GetLength(), 0);
    // Slot 1 stays null. Join counts it as an empty part and keeps both separators around it,
    // giving "a, , c". A null separator joins the parts with nothing between them.
    auto parts = System::StringArray::Create(3);
    parts->Set(0, T("a"));
    parts->Set(2, T("c"));
    EXPECT_EQ(ToUtf8(S::Join(T(", "), parts)), "a, , c");
    EXPECT_EQ(ToUtf8(S::Join(Str(), parts)), "ac");
    EXPECT_TRUE(S::IsNullOrEmpty(Str()));
    EXPECT_TRUE(S::IsNullOrEmpty(S::get_Empty()));
    EXPECT_FALSE(S::IsNullOrEmpty(T(" ")));
}

TEST(String, TrimUsesTheRuntimesWhiteSpaceOrTheGivenCharacters) {
    // Besides blanks, tabs and line ends, the default set takes in the no-break space, the
    // ideographic space, and also the zero width space and the byte order mark, which Unicode does
    // not class as white space.
    EXPECT_EQ(ToUtf8(S::Trim(T(" \t\r\n\xC2\xA0\xE2\x80\x8B\xEF\xBB\xBFx y\xE3\x80\x80 "))), "x y");
    // Trimming stops at the first character outside the set from either end, so the inner "-"
    // stays.
    EXPECT_EQ(ToUtf8(S::Trim(T("--x-y--"), {u'-'})), "x-y");
    // The array is a set of characters, not a sequence. From the end of "1.500" both zeros go and
    // the 5 stops the trim, so the "." is kept although it is in the set.
    auto chars = System::CharArray::Create(2);
    (*chars)[0] = u'0';
    (*chars)[1] = u'.';
    EXPECT_EQ(ToUtf8(S::TrimEnd(T("1.500"), chars)), "1.5");
    EXPECT_EQ(ToUtf8(S::TrimStart(T("007"), chars)), "7");
    EXPECT_EQ(ToUtf8(S::TrimStart(T("  a  "))), "a  ");
    EXPECT_EQ(ToUtf8(S::TrimEnd(T("  a  "))), "  a");
    EXPECT_EQ(S::Trim(T("   "))->GetLength(), 0);
}

TEST(String, CompareInEverySixKind) {
    struct Case { const char* a; const char* b; StringComparison kind; int sign; };
    // Ordinal kinds compare unit values, so "a" (0x61) comes after "B" (0x42) until case is
    // ignored. Culture kinds order by letter first and use case to break a tie, lower case before
    // upper. Digits are compared one by one and not as numbers, so "item10" comes before "item9".
    // The last row shows that ignoring case reaches beyond ASCII.
    const Case cases[] = {
        {"a", "B", StringComparison::OrdinalIgnoreCase, -1},
        {"a", "B", StringComparison::Ordinal, 1},
        {"a", "B", StringComparison::CurrentCulture, -1},
        {"a", "B", StringComparison::InvariantCulture, -1},
        {"a", "A", StringComparison::CurrentCulture, -1},
        {"A", "a", StringComparison::InvariantCulture, 1},
        {"a", "A", StringComparison::CurrentCultureIgnoreCase, 0},
        {"abc", "ABD", StringComparison::InvariantCultureIgnoreCase, -1},
        {"Apple", "apple", StringComparison::OrdinalIgnoreCase, 0},
        {"ab", "abc", StringComparison::Ordinal, -1},
        {"Zeta", "alpha", StringComparison::CurrentCulture, 1},
        {"item10", "item9", StringComparison::CurrentCulture, -1},
        {"_a", "a", StringComparison::CurrentCulture, -1},
        {"9", "a", StringComparison::InvariantCulture, -1},
        {"\xC3\xA9", "\xC3\x89", StringComparison::OrdinalIgnoreCase, 0},
    };
    // Compare promises a sign and not a size, so results are reduced to -1, 0 or 1 before they are
    // checked.
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const Case& c : cases)
        EXPECT_EQ(sign(S::Compare(T(c.a), T(c.b), c.kind)), c.sign) << c.a << " " << c.b << " kind " << int(c.kind);
    EXPECT_LT(S::Compare(Str(), T("")), 0);
    // Null sorts before a string and equals another null, so comparing does not raise for it.
    EXPECT_EQ(S::Compare(Str(), Str()), 0);
    EXPECT_EQ(S::Compare(T("a"), T("A"), true), 0);
    EXPECT_GT(S::CompareOrdinal(T("a"), T("B")), 0);
    EXPECT_LT(S::CompareOrdinal(Str(), T("B")), 0);
    EXPECT_GT(S::CompareTo(T("b"), T("a")), 0);
    EXPECT_GT(S::CompareTo(T("b"), Str()), 0);
}

TEST(String, CaseMappingFollowsTheUnicodeTable) {
    // Mapping is one character to one character: the German sharp s stays as it is instead of
    // becoming "SS", and the length does not change. The literals are broken before "e" and "E"
    // because those letters would be read as part of the \x escape.
    EXPECT_EQ(ToUtf8(S::ToUpper(T("stra\xC3\x9F" "e \xC3\xA9\xCE\xB1\xD0\xB6"))), "STRA\xC3\x9F" "E \xC3\x89\xCE\x91\xD0\x96");
    // The capital sigma maps to the ordinary small sigma, not to the form used at the end of a
    // word.
    EXPECT_EQ(ToUtf8(S::ToLower(T("\xC3\x89T\xC3\x89 \xCE\xA3"))), "\xC3\xA9t\xC3\xA9 \xCF\x83");
    EXPECT_EQ(ToUtf8(S::ToUpperInvariant(T("abc1"))), "ABC1");
    EXPECT_EQ(ToUtf8(S::ToLowerInvariant(T("ABC1"))), "abc1");
}

TEST(String, LoneSurrogatesPassThroughWithoutHarm) {
    const char16_t units[] = {u'a', char16_t(0xD800), u',', char16_t(0xDC00)};
    const Str s = ScriptString::FromUtf16(units, 4);
    auto parts = S::Split(s, {u','});
    ASSERT_EQ(parts->GetLength(), 2);
    // The first part keeps "a" and the lone surrogate as two units.
    EXPECT_EQ(parts->Get(0)->GetLength(), 2);
    EXPECT_EQ(S::ToUpper(s)->GetChars()[1], char16_t(0xD800));
    // Conversion to UTF-8 writes U+FFFD for each of the two lone surrogates; the managed string
    // itself keeps them.
    EXPECT_EQ(ToUtf8(S::Concat(s, T("!"))), "a\xEF\xBF\xBD,\xEF\xBF\xBD!");
    // Invalid UTF-8 makes no string, which joins as "".
    EXPECT_EQ(ToUtf8(S::Concat(ScriptString::FromUtf8("\xFF\xFE"), T("a"), ScriptString::FromUtf8("\xC3"))), "a");
    // Comparing equal to a null string shows that FromUtf8 returned null for the bad byte.
    EXPECT_EQ(S::Compare(ScriptString::FromUtf8("\x80"), Str()), 0);
}

}}  // namespace ::ORVEX_FILE_ID
