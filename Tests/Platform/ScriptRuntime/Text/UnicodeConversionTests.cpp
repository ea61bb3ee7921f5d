/*
 * Checks the UTF-16 and UTF-8 converters on valid text, on lone surrogates and on ill-formed
 * bytes, looking at the result code and at how far the pointers moved.
 */
#include "Platform/ScriptRuntime/Text/UnicodeConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Orvex::Text::ConversionResult;

std::string ToUtf8(const std::vector<uint16_t>& units, bool lenient, ConversionResult& result) {
    // Four bytes for each unit always suffice: a single unit needs at most three, and a surrogate
    // pair needs four for its two units.
    std::string out(units.size() * 4, '\0');
    const uint16_t* s = units.data();
    uint8_t* t = reinterpret_cast<uint8_t*>(out.data());
    result = Orvex::Text::ConvertUtf16ToUtf8(s, s + units.size(), t, t + out.size(), lenient);
    // The converter moves t past the last byte it wrote, which gives the length.
    out.resize(static_cast<size_t>(t - reinterpret_cast<uint8_t*>(out.data())));
    return out;
}

TEST(UnicodeConversion, Utf16ToUtf8EncodesEveryLength) {
    ConversionResult r;
    EXPECT_EQ(ToUtf8({0x41, 0xE9, 0x20AC, 0xD83D, 0xDE00}, false, r), "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(r, ConversionResult::Ok);
}

TEST(UnicodeConversion, LoneSurrogatesAreReplacedOnlyWhenLenient) {
    ConversionResult r;
    // The literal is split because B is a hex digit and would otherwise be read as part of the
    // \xBD escape.
    EXPECT_EQ(ToUtf8({0x41, 0xDC00, 0x42}, true, r), "A\xEF\xBF\xBD" "B");
    EXPECT_EQ(r, ConversionResult::Ok);
    EXPECT_EQ(ToUtf8({0x41, 0xDC00, 0x42}, false, r), "A");
    EXPECT_EQ(r, ConversionResult::SourceIllegal);
    // A high surrogate at the very end could still be the first half of a pair, so the result is
    // exhausted input, not illegal input.
    EXPECT_EQ(ToUtf8({0x41, 0xD800}, false, r), "A");
    EXPECT_EQ(r, ConversionResult::SourceExhausted);
}

TEST(UnicodeConversion, StrictUtf8RefusesSurrogateCodePoints) {
    // 0xED 0xA0 0x80 is ill formed before the code point is looked at.
    const uint8_t bytes[] = {0xED, 0xA0, 0x80};
    uint16_t out[4];
    const uint8_t* s = bytes;
    uint16_t* t = out;
    EXPECT_EQ(Orvex::Text::ConvertUtf8ToUtf16(s, bytes + 3, t, out + 4, true), ConversionResult::SourceIllegal);
    // On failure the source pointer stays at the start of the refused sequence.
    EXPECT_EQ(s, bytes);
}

}  // namespace
