/*
 * Checks the script regular expression class against the patterns the game uses, then against its
 * single constructs and its refusals. Matching, replacing and splitting are compared by their
 * exact results, through instances and through the static calls that take the pattern as an
 * argument. Patterns outside the supported set must raise when the Regex is constructed, so a
 * wrong pattern cannot quietly match something else.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Regex.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

using System::Text::RegularExpressions::Regex;
using OrvexTest::RaisedExceptionName;
using Str = ScriptRef<ScriptString>;

Str T(const char* text) { return text ? ScriptString::FromUtf8(text) : Str(); }

std::vector<std::string> Texts(const ScriptRef<System::StringArray>& parts) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < parts->GetLength(); ++i) out.push_back(ToUtf8(parts->Get(i)));
    return out;
}

// The game's patterns: the store's digits check, the interval field's clean-up, the path-data
// segments and the member path check.
constexpr const char* kDigitsPattern = "^[0-9]+$";
// Inside brackets the dot is a plain character. A minus sign is not in the set, so it is removed
// too.
constexpr const char* kNotNumberPattern = "[^0-9.]";
// A lookahead consumes nothing, so Split cuts before the letter and keeps it. The letter e is not
// in the set, which leaves a number such as 1e-5 in one piece.
constexpr const char* kPathSegmentPattern = "(?=[MmLlHhVvCcSsQqTtAaZz])";
constexpr const char* kBadPathCharacterPattern = "[^\\w.\\[\\]]";

TEST(Regex, TheDigitsPatternMatchesWholeNumbersOnly) {
    struct Case { const char* text; bool matches; };
    // "1\n" matches because $ also accepts the position before a final newline.
    const Case cases[] = {{"123", true}, {"0", true}, {"", false}, {"12a", false}, {"a12", false}, {" 1", false},
                          {"1\n", true}, {"-1", false}, {"\xD9\xA3", false}};
    auto regex = New<Regex>(T(kDigitsPattern));
    for (const Case& c : cases) {
        EXPECT_EQ(regex->IsMatch(T(c.text)), c.matches) << c.text;
        EXPECT_EQ(Regex::IsMatch(T(c.text), T(kDigitsPattern)), c.matches) << c.text;
    }
}

TEST(Regex, ReplaceRemovesEveryMatch) {
    EXPECT_EQ(ToUtf8(Regex::Replace(T("1.5s ec"), T(kNotNumberPattern), T(""))), "1.5");
    EXPECT_EQ(ToUtf8(Regex::Replace(T("abc"), T(kNotNumberPattern), T(""))), "");
    EXPECT_EQ(ToUtf8(Regex::Replace(T("2.25"), T(kNotNumberPattern), T(""))), "2.25");
    // $0 and $& both insert the whole match, and $$ gives one dollar sign.
    EXPECT_EQ(ToUtf8(Regex::Replace(T("a1b"), T("[0-9]"), T("<$0|$&|$$>"))), "a<1|1|$>b");
    // Empty matches count too: one before b, then "aaa", then an empty one before c and one at the
    // end, which makes four dashes.
    EXPECT_EQ(ToUtf8(Regex::Replace(T("baaac"), T("a*"), T("-"))), "-b--c-");
}

TEST(Regex, SplitBeforeEachPathCommand) {
    struct Case { const char* text; std::vector<std::string> parts; };
    const Case cases[] = {
        {"M10,20L30-40z", {"", "M10,20", "L30-40", "z"}},
        {"m1 2c3 4 5 6 7 8", {"", "m1 2", "c3 4 5 6 7 8"}},
        {"1e-5", {"1e-5"}},
        {"", {""}},
    };
    auto regex = New<Regex>(T(kPathSegmentPattern));
    // The match at position 0 has an empty piece before it, which is why texts that begin with a
    // command start with "".
    for (const Case& c : cases) EXPECT_EQ(Texts(regex->Split(T(c.text))), c.parts) << c.text;
    EXPECT_EQ(Texts(Regex::Split(T("a,b,,c"), T(","))), (std::vector<std::string>{"a", "b", "", "c"}));
}

TEST(Regex, TheMemberPathCheckFindsCharactersOutsideTheSet) {
    struct Case { const char* text; bool bad; };
    const Case cases[] = {{"transform.position", false}, {"items[2].name_1", false}, {"a b", true}, {"a/b", true},
                          {"x;y", true}, {"", false}, {"\xC3\xA9t\xC3\xA9", false}};
    for (const Case& c : cases) EXPECT_EQ(Regex::IsMatch(T(c.text), T(kBadPathCharacterPattern)), c.bad) << c.text;
}

TEST(Regex, MatcherConstructs) {
    struct Case { const char* pattern; const char* text; bool matches; };
    // Covers edge cases of sets: a hyphen at the end of a set and a "]" right after the opening
    // bracket are plain characters.
    const Case cases[] = {
        {"ab?c", "ac", true}, {"ab?c", "abbc", false}, {"a+b", "xaaab", true}, {"^a*$", "", true},
        {"\\d\\s\\w", "1 _", true}, {"[\\d,]+$", "1,2", true}, {"[a-c-]", "-", true}, {"[]x]", "]", true},
        {"a(?!b)", "ab", false}, {"a(?!b)", "ac", true}, {"\\.", "a", false}, {"\\$", "$", true}, {"[^\\s]", "  ", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Regex::IsMatch(T(c.text), T(c.pattern)), c.matches) << c.pattern << " on " << c.text;
    // Stacked quantifiers that fail would backtrack without end if failed states were not remembered.
    EXPECT_FALSE(Regex::IsMatch(T(std::string(300, 'a').c_str()), T("a*a*a*a*a*a*a*a*a*a*a*a*b")));
}

TEST(Regex, RefusesPatternsOutsideItsConstructs) {
    // Several of these are ordinary in other regex engines, such as alternation, groups and
    // counted repeats; here they must raise rather than be read as literal text.
    for (const char* pattern : {"a|b", "(ab)", "a{2}", "a.b", "\\bword", "[a", "a)", "*a", "a**", "a+?", "[z-a]", "(?=a", "\\",
                                "(?<=a)b", "^+", "[\\d-z]", "[[a]]"})
        EXPECT_EQ(RaisedExceptionName([pattern] { New<Regex>(T(pattern)); }), "ArgumentException") << pattern;
    EXPECT_EQ(RaisedExceptionName([] { New<Regex>(Str()); }), "ArgumentNullException");
    // Plain letters only, so it is the length of 300 that gets this pattern refused.
    EXPECT_EQ(RaisedExceptionName([] { New<Regex>(T(std::string(300, 'a').c_str())); }), "ArgumentException");
    auto regex = New<Regex>(T("a"));
    // A null text or replacement raises, whereas the empty strings used above are valid input.
    EXPECT_EQ(RaisedExceptionName([&] { regex->IsMatch(Str()); }), "ArgumentNullException");
    EXPECT_EQ(RaisedExceptionName([&] { regex->Replace(T("a"), Str()); }), "ArgumentNullException");
    EXPECT_EQ(ToUtf8(regex->ToString()), "a");
}

}}  // namespace ::ORVEX_FILE_ID
