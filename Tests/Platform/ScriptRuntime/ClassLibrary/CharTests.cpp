#include "Platform/ScriptRuntime/ClassLibrary/Char.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <gtest/gtest.h>

namespace { namespace ORVEX_FILE_ID {

namespace C = System::Char;

TEST(Char, ClassesComeFromTheUnicodeCategories) {
    struct Case { char16_t c; bool digit, letter, white, upper, lower; };
    const Case cases[] = {
        {u'7', true, false, false, false, false},
        {u'\u0663', true, false, false, false, false},   // Arabic-Indic three
        {u'\u00BD', false, false, false, false, false},  // one half: a number, not a digit
        {u'A', false, true, false, true, false},
        {u'\u00E9', false, true, false, false, true},
        {u'\u4E2D', false, true, false, false, false},
        {u'\u01C5', false, true, false, false, false},   // title case
        {u' ', false, false, true, false, false},
        {u'\t', false, false, true, false, false},
        {u'\u0085', false, false, true, false, false},
        {u'\u00A0', false, false, true, false, false},
        {u'\u2028', false, false, true, false, false},
        {u'\u200B', false, false, false, false, false},  // zero-width space is a format character
        {u'_', false, false, false, false, false},
        {char16_t(0xD800), false, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(C::IsDigit(c.c), c.digit) << int(c.c);
        EXPECT_EQ(C::IsLetter(c.c), c.letter) << int(c.c);
        EXPECT_EQ(C::IsLetterOrDigit(c.c), c.letter || c.digit) << int(c.c);
        EXPECT_EQ(C::IsWhiteSpace(c.c), c.white) << int(c.c);
        EXPECT_EQ(C::IsUpper(c.c), c.upper) << int(c.c);
        EXPECT_EQ(C::IsLower(c.c), c.lower) << int(c.c);
    }
}

TEST(Char, CaseMappings) {
    EXPECT_EQ(C::ToUpper(u'a'), u'A');
    EXPECT_EQ(C::ToUpper(u'\u00FF'), u'\u0178');
    EXPECT_EQ(C::ToLower(u'\u0130'), u'i');
    EXPECT_EQ(C::ToUpper(u'\u00DF'), u'\u00DF');   // no single-unit upper case
    EXPECT_EQ(C::ToLowerInvariant(u'\u0416'), u'\u0436');
    EXPECT_EQ(C::ToUpperInvariant(u'1'), u'1');
}

TEST(Char, ConvertFromUtf32RefusesSurrogatesAndOutOfRangeValues) {
    EXPECT_EQ(ToUtf8(C::ConvertFromUtf32(0x41)), "A");
    EXPECT_EQ(ToUtf8(C::ConvertFromUtf32(0x1F600)), "\xF0\x9F\x98\x80");
    EXPECT_EQ(C::ConvertFromUtf32(0x10FFFF)->GetLength(), 2);
    for (int32_t bad : {0xD800, 0xDFFF, 0x110000, -1})
        EXPECT_EQ(OrvexTest::RaisedExceptionName([bad] { C::ConvertFromUtf32(bad); }), "ArgumentOutOfRangeException") << bad;
}

}}  // namespace ::ORVEX_FILE_ID
