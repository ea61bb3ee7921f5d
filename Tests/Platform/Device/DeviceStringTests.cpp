#include "Platform/Device/DeviceString.h"

#include <gtest/gtest.h>

#include <string>

namespace { namespace ORVEX_FILE_ID {

TEST(DeviceString, ConvertsToUTF8WithinItsMaximumAndRefusesWhatHasNoUTF8Form) {
    // "a", "ü", "€" and one character outside the basic plane (a surrogate pair).
    const DeviceString text(u"a\u00FC\u20AC\U0001F600");
    const std::string utf8 = "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80";
    EXPECT_EQ(text.GetMaximumUTF8Size(), 15u);
    EXPECT_EQ(CFStringToString(&text), utf8);
    char exact[11];
    EXPECT_TRUE(text.GetUTF8(exact, sizeof(exact)));
    EXPECT_EQ(std::string(exact), utf8);
    char small[10];
    EXPECT_FALSE(text.GetUTF8(small, sizeof(small)));  // no room for the terminating zero

    for (const std::u16string& broken : {std::u16string{char16_t(0xDC00)}, std::u16string{u'x', char16_t(0xD83D)}}) {
        const DeviceString lone(broken);
        EXPECT_EQ(CFStringToString(&lone), "");
    }
    const DeviceString empty;
    EXPECT_EQ(CFStringToString(&empty), "");
}

TEST(DeviceString, MadeFromUTF8OnlyWhenTheTextIsValid) {
    EXPECT_EQ(DeviceString::FromUTF8("a\xC3\xBC\xF0\x9F\x98\x80").GetUnits(), u"a\u00FC\U0001F600");
    for (const char* invalid : {"\xFF", "a\xC3", "\xED\xA0\x80"}) EXPECT_TRUE(DeviceString::FromUTF8(invalid).IsEmpty()) << invalid;
    EXPECT_TRUE(DeviceString::FromUTF8(nullptr).IsEmpty());
    // A long text goes through the engine's TempAlloc buffer and comes back whole.
    const std::string longText(3000, 'q');
    const DeviceString longString = DeviceString::FromUTF8(longText.c_str());
    EXPECT_EQ(CFStringToString(&longString), longText);
}

}}  // namespace ::ORVEX_FILE_ID
