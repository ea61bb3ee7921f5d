/*
 * The string helpers are checked for comparison, number parsing, formatting, splitting, hex
 * conversion and the conversion of platform strings. Most tests compare results with literals. For
 * platform strings, RecordingText stands in as the source and notes which buffer CFStringToString
 * hands it, so the choice between stack and temporary memory can be checked from outside. Expected
 * error messages are caught by a LogCapture.
 */
#include "Runtime/Core/Platform/StringUtilities.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Runtime/Core/Memory/BaseAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace { namespace ORVEX_FILE_ID {

TEST(StringUtilities, ComparisonsAnswerTheDifferenceOfTheFirstDifferingBytes) {
    EXPECT_EQ(StrICmp("ABC", "abc"), 0);
    EXPECT_LT(StrICmp("a", "b"), 0);
    EXPECT_GT(StrICmp("abd", "ABC"), 0);
    // The shorter text ends first, so its terminator, 0, is compared with 'c' and the result is
    // negative.
    EXPECT_LT(StrICmp("ab", "abc"), 0);
    // The exact difference is expected here, 65 - 97 = -32, and not just its sign.
    EXPECT_EQ(StrCmp("ABC", "abc"), 'A' - 'a');
    EXPECT_EQ(StrCmp("abc", "abc"), 0);
    // Bytes compare unsigned.
    EXPECT_GT(StrCmp("\xC3", "a"), 0);
    EXPECT_TRUE(StringStartsWith("mainData", "main"));
    EXPECT_FALSE(StringStartsWith(std::string("ma"), std::string("main")));
    EXPECT_EQ(ToLower("MiXeD 1"), "mixed 1");
}

TEST(StringUtilities, StringToFloatReadsSignDigitsAndFraction) {
    struct Case {
        const char* text;
        float value;
        size_t consumed;
    };
    // The consumed count includes the sign and the decimal point, so "-1.25x" uses 5 characters
    // and "12." uses 3 although no digit follows the point.
    const Case cases[] = {
        {"-1.25x", -1.25f, 5}, {"+3", 3.0f, 2}, {"0.5", 0.5f, 3}, {"12.", 12.0f, 3},
        {"1e5", 1.0f, 1},  // no exponent
        {"abc", 0.0f, 0},
    };
    for (const Case& c : cases) {
        // A start value that no case expects shows that the count is written even when nothing was
        // parsed, as for "abc".
        size_t consumed = 99;
        EXPECT_FLOAT_EQ(StringToFloat(c.text, consumed), c.value) << c.text;
        EXPECT_EQ(consumed, c.consumed) << c.text;
    }
}

TEST(StringUtilities, FormatStringKeepsOutputLongerThanItsBuffer) {
    EXPECT_EQ(FormatString("%s-%d", "level", 3), "level-3");
    EXPECT_EQ(IntToString(-42), "-42");
    // Leading blanks are skipped and reading stops at the first character that is no digit.
    EXPECT_EQ(StringToInt("  -17abc"), -17);
    // The formatted result is 20002 characters long, so a cut at some working buffer's size would
    // show in the comparison.
    const std::string longText(20000, 'q');
    EXPECT_EQ(FormatString("<%s>", longText.c_str()), "<" + longText + ">");
    EXPECT_EQ(ConcatCStrings("ab", "cd"), "abcd");
    EXPECT_EQ(ConcatStrings(std::string("ab"), "cd"), "abcd");
}

TEST(StringUtilities, SplitStringKeepsNonEmptyPiecesWithinTheLength) {
    const char* text = ",a,,bc,d,ignored";
    // The first 9 characters are ",a,,bc,d,", which leaves "ignored" outside the range. The empty
    // pieces at the start and between the double commas are dropped.
    EXPECT_EQ(SplitString(text, 9, ','), (std::vector<std::string>{"a", "bc", "d"}));
    EXPECT_TRUE(SplitString(text, 0, ',').empty());
    // Here the last piece is closed by the end of the length and not by a separator.
    EXPECT_EQ(SplitString("abc", 3, ','), (std::vector<std::string>{"abc"}));
}

TEST(StringUtilities, HexRoundTripsAndRejectsNonDigits) {
    const uint8_t bytes[] = {0x00, 0x7f, 0xA5, 0xff};
    EXPECT_EQ(BytesToHex(bytes, sizeof(bytes)), "007fa5ff");
    uint8_t out[4] = {};
    // The second argument counts the bytes to write, not the digits: 4 bytes take 8 digits.
    ASSERT_TRUE(HexToBytes("007fa5ff", 4, out));
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), std::vector<uint8_t>(bytes, bytes + 4));
    ASSERT_TRUE(HexToBytes("A5Ff", 2, out));
    EXPECT_EQ(out[0], 0xA5);
    EXPECT_EQ(out[1], 0xFF);

    // Both failing calls below report to the log, one message each, and the capture counts them.
    OrvexTest::LogCapture log;
    EXPECT_FALSE(HexToBytes("0g", 1, out));
    EXPECT_FALSE(HexToBytes("ab", 2, out));  // ends early: the terminator is no digit
    EXPECT_EQ(log.Get().size(), 2u);
}

// A platform string that claims a maximum size and records where it was asked to convert: on
// the stack (within the frames just above this call), and how much TempAlloc held meanwhile. The
// allocators' ownership test reads a header before the address, so it is no question to ask of
// a stack address. A sanitizer that catches uses after return moves locals to frames of its own,
// which count as the stack.
class RecordingText final : public PlatformText {
public:
    RecordingText(size_t maximum, bool convertible) : m_Maximum(maximum), m_Convertible(convertible) {}
    size_t GetMaximumUTF8Size() const override { return m_Maximum; }
    bool GetUTF8(char* buffer, size_t size) const override {
        constexpr uintptr_t kNearbyFrames = 256 * 1024;
        // The address of a local marks roughly where the stack is now. The caller's frames lie at
        // higher addresses, so a buffer slightly above this one belongs to them.
        const char here = 0;
        const uintptr_t address = reinterpret_cast<uintptr_t>(buffer);
        const uintptr_t frame = reinterpret_cast<uintptr_t>(&here);
        bufferSize = size;
        onStack = (address > frame && address - frame < kNearbyFrames) || InSanitizerFrame(buffer);
        tempAllocated = TempAllocated();
        // "abc" and its terminator need 4 bytes; a smaller buffer is refused instead of overrun.
        if (!m_Convertible || size < 4) return false;
        std::memcpy(buffer, "abc", 4);
        return true;
    }
    static bool InSanitizerFrame(void* address) {
#if defined(__SANITIZE_ADDRESS__)
        void* fakeStack = __asan_get_current_fake_stack();
        return fakeStack != nullptr && __asan_addr_is_in_fake_stack(fakeStack, address, nullptr, nullptr) != nullptr;
#else
        (void)address;
        return false;
#endif
    }
    static size_t TempAllocated() { return GetMemoryManager().GetAllocator(kMemTempAlloc)->GetAllocatedMemorySize(); }

    // The records are mutable because the interface makes GetUTF8 const, and they describe its
    // latest call.
    mutable size_t bufferSize = 0;
    mutable bool onStack = false;
    mutable size_t tempAllocated = 0;

private:
    size_t m_Maximum;
    bool m_Convertible;
};

// The buffer is 16 bytes larger than the claimed maximum, and the switch comes at 2000 bytes: 1983
// + 16 = 1999 stays on the stack, 1984 + 16 = 2000 goes to TempAlloc.
TEST(StringUtilities, PlatformStringsConvertThroughAStackBufferUnlessTheyMayNeed2000Bytes) {
    const struct {
        size_t maximum;
        bool onStack;
    } cases[] = {{0, true}, {1983, true}, {1984, false}, {100000, false}};
    for (const auto& c : cases) {
        RecordingText text(c.maximum, true);
        // The total is taken before the conversion, compared with the one seen during it, and
        // checked again afterwards, so a block that is not given back fails the test.
        const size_t before = RecordingText::TempAllocated();
        EXPECT_EQ(CFStringToString(&text), "abc") << c.maximum;
        EXPECT_EQ(text.bufferSize, c.maximum + 16) << c.maximum;
        EXPECT_EQ(text.onStack, c.onStack) << c.maximum;
        if (c.onStack) EXPECT_EQ(text.tempAllocated, before) << c.maximum;
        else EXPECT_GE(text.tempAllocated, before + text.bufferSize) << c.maximum;
        EXPECT_EQ(RecordingText::TempAllocated(), before) << c.maximum;
    }
    // The size would be enough here, so the empty result comes from the refused conversion alone.
    RecordingText noUTF8(10, false);
    EXPECT_EQ(CFStringToString(&noUTF8), "");
    EXPECT_EQ(CFStringToString(nullptr), "");
}

}}  // namespace ::ORVEX_FILE_ID
