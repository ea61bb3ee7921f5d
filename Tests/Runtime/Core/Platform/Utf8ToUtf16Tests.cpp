#include "Runtime/Core/Platform/Utf8ToUtf16.h"

#include "Runtime/Core/Platform/DynamicArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct BufferCase {
    std::string bytes;
    bool ok;
    std::vector<uint16_t> units;
};

class Utf8ToUtf16BufferTest : public testing::TestWithParam<BufferCase> {};

TEST_P(Utf8ToUtf16BufferTest, ConvertsLeniently) {
    const BufferCase& c = GetParam();
    std::vector<uint16_t> output(c.bytes.size() + 1, 0xAAAA);
    size_t count = 99;
    EXPECT_EQ(Utf8ToUtf16Buffer(c.bytes.data(), c.bytes.size(), output.data(), count), c.ok);
    output.resize(count);
    EXPECT_EQ(output, c.units);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8ToUtf16BufferTest, testing::Values(
    BufferCase{"abc", true, {0x61, 0x62, 0x63}},
    BufferCase{"ab\xC3", true, {0x61, 0x62}},                       // cut-off sequence at the end
    BufferCase{"a\xFF" "b", false, {}},                              // illegal byte anywhere
    BufferCase{"\xF0\x9F\x98\x80", true, {0xD83D, 0xDE00}},          // U+1F600 as a pair
    BufferCase{"\xED\xA0\x80", false, {}},                           // encoded surrogate is ill formed
    BufferCase{"\xC3\xA9\xE2\x82\xAC", true, {0x00E9, 0x20AC}},
    BufferCase{"\xC0\x80", false, {}},                               // overlong lead
    BufferCase{"", true, {}}));

// Where the strict conversion of `count` bytes into `room` units stops.
struct StrictStop {
    Utf8ConversionResult result;
    ptrdiff_t bytesRead;
    ptrdiff_t unitsWritten;
    bool operator==(const StrictStop&) const = default;
};

StrictStop ConvertStrictly(const uint8_t* bytes, size_t count, size_t room = 8) {
    std::vector<uint16_t> out(room);
    const uint8_t* source = bytes;
    uint16_t* target = out.data();
    const Utf8ConversionResult result = Utf8ToUtf16(source, bytes + count, target, out.data() + room, false);
    return {result, source - bytes, target - out.data()};
}

// After a lead whose second byte has narrower limits (0xED, 0xF4), a byte below the trailing range
// is still not a trailing byte: the text is illegal and the ASCII letter is not swallowed.
TEST(Utf8ToUtf16, ASecondByteBelowTheTrailingRangeIsIllegalAfterEveryLead) {
    const char* const texts[] = {"\xED" "A\x80", "\xED\x4F\x8F\x04", "\xF4" "A\x80\x80", "x\xF4\x7F\xBF\xBF",
                                 "\xE0" "A\x80", "\xE1" "A\x80", "\xF0" "A\x80\x80", "\xF1" "A\x80\x80", "\xC2" "A"};
    for (const char* text : texts) {
        const std::string bytes(text);
        std::vector<uint16_t> output(bytes.size(), 0xAAAA);
        size_t count = 99;
        EXPECT_FALSE(Utf8ToUtf16Buffer(bytes.data(), bytes.size(), output.data(), count)) << bytes;
        EXPECT_EQ(count, 0u) << bytes;
    }
    // The strict form stops at the lead, with what came before it converted.
    const uint8_t bytes[] = {'o', 'k', 0xED, 'A', 0x80};
    EXPECT_EQ(ConvertStrictly(bytes, 5), (StrictStop{kUtf8SourceIllegal, 2, 2}));
}

TEST(Utf8ToUtf16, PairThatDoesNotFitStopsBeforeIt) {
    const uint8_t bytes[] = {'a', 0xF0, 0x9F, 0x98, 0x80};
    EXPECT_EQ(ConvertStrictly(bytes, 5, 2), (StrictStop{kUtf8TargetExhausted, 1, 1}));
}

TEST(Utf8ToUtf16, StringFormSizesTheArrayToTheUnitsWritten) {
    dynamic_array<uint16_t> units;
    EXPECT_TRUE(Utf8ToUtf16String("a\xC3\xA9\xF0\x9F\x98\x80", units));
    EXPECT_EQ(std::vector<uint16_t>(units.begin(), units.end()), (std::vector<uint16_t>{0x61, 0xE9, 0xD83D, 0xDE00}));
    EXPECT_TRUE(Utf8ToUtf16String("", units));
    EXPECT_TRUE(units.empty());
    EXPECT_FALSE(Utf8ToUtf16String("ok\xFF", units));
    EXPECT_TRUE(units.empty());
}

}  // namespace
