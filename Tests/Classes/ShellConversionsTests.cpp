/*
 * Checks that text passes between engine UTF-8 and platform UTF-16 only when all of it is well
 * formed, with bad or null input giving an empty result.
 */
#include <gtest/gtest.h>

#include "Classes/ShellConversions.h"

namespace { namespace ORVEX_FILE_ID {

TEST(ShellConversions, TextCrossesOnlyAsValidUtf8) {
    // The literal is split before "e" because a hex escape takes in all the hex digits that
    // follow, so "\x9Fe" would be one oversized escape.
    const std::string valid = "Gr\xC3\xBC\xC3\x9F" "e";
    const DeviceString platform(u"Gr\u00FC\u00DFe");
    const DeviceString broken(std::u16string{u'a', char16_t(0xD800)});  // a lone surrogate
    EXPECT_EQ(PlatformStringToEngineString(&platform), valid);
    EXPECT_EQ(PlatformStringToEngineString(&broken), "");
    EXPECT_EQ(PlatformStringToEngineString(nullptr), "");
    EXPECT_EQ(EngineTextToPlatformString(valid.c_str()).GetUnits(), platform.GetUnits());
    EXPECT_TRUE(EngineTextToPlatformString("\xFF").IsEmpty());
    // C3 opens a two-byte sequence that never ends; the good "a" is dropped with it.
    EXPECT_TRUE(EngineTextToPlatformString("a\xC3").IsEmpty());
    EXPECT_TRUE(EngineTextToPlatformString(static_cast<const char*>(nullptr)).IsEmpty());
    const char* text = "abc";
    EXPECT_EQ(EngineTextToPlatformString(&text).GetUnits(), u"abc");
    EXPECT_TRUE(EngineTextToPlatformString(static_cast<const char* const*>(nullptr)).IsEmpty());
}

TEST(ShellConversions, InstanceIDsWithoutAnObjectGiveNull) {
    for (int id : {0, 2, -12}) EXPECT_EQ(InstanceIDToObject(id), nullptr) << id;
}

}}  // namespace ::ORVEX_FILE_ID
