#include <gtest/gtest.h>

#include "Classes/ShellConversions.h"

namespace { namespace ORVEX_FILE_ID {

TEST(ShellConversions, TextCrossesOnlyAsValidUtf8) {
    const std::string valid = "Gr\xC3\xBC\xC3\x9F" "e";
    const std::string broken = "a\xC3";
    EXPECT_EQ(PlatformStringToEngineString(&valid), valid);
    EXPECT_EQ(PlatformStringToEngineString(&broken), "");
    EXPECT_EQ(PlatformStringToEngineString(nullptr), "");
    EXPECT_EQ(EngineTextToPlatformString(valid.c_str()), valid);
    EXPECT_EQ(EngineTextToPlatformString("\xFF"), "");
    EXPECT_EQ(EngineTextToPlatformString(static_cast<const char*>(nullptr)), "");
    const char* text = "abc";
    EXPECT_EQ(EngineTextToPlatformString(&text), "abc");
    EXPECT_EQ(EngineTextToPlatformString(static_cast<const char* const*>(nullptr)), "");
}

TEST(ShellConversions, InstanceIDsWithoutAnObjectGiveNull) {
    for (int id : {0, 2, -12}) EXPECT_EQ(InstanceIDToObject(id), nullptr) << id;
}

}}  // namespace ::ORVEX_FILE_ID
