#include <gtest/gtest.h>

#include "Runtime/Core/Platform/CommandLine.h"

namespace { namespace ORVEX_FILE_ID {

// Restores an empty command line after each test.
class CommandLineTest : public testing::Test {
protected:
    void TearDown() override { SetCommandLine(0, nullptr); }
};

TEST_F(CommandLineTest, SwitchesMatchInAnyLetterCase) {
    const char* const argv[] = {"player", "-BatchMode", "-x"};
    SetCommandLine(3, argv);
    EXPECT_TRUE(HasCommandLineArgument("batchmode"));
    EXPECT_FALSE(HasCommandLineArgument("automated"));
    EXPECT_FALSE(HasCommandLineArgument("player"));
    EXPECT_FALSE(IsInteractiveSession());
    const char* const automated[] = {"player", "-AUTOMATED"};
    SetCommandLine(2, automated);
    EXPECT_FALSE(IsInteractiveSession());
    SetCommandLine(1, argv);
    EXPECT_TRUE(IsInteractiveSession());
}

TEST_F(CommandLineTest, ValuesRunToTheNextSwitch) {
    const char* const argv[] = {"player", "-fmoddebuglevel", "3", "-x", "-files", "a", "b", "-last"};
    SetCommandLine(8, argv);
    EXPECT_EQ(GetCommandLineValues("fmoddebuglevel"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(GetFirstCommandLineValue("FMODDEBUGLEVEL"), "3");
    EXPECT_EQ(GetCommandLineValues("files"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(GetCommandLineValues("last").empty());
    EXPECT_TRUE(GetCommandLineValues("missing").empty());
    EXPECT_EQ(GetFirstCommandLineValue("x"), "");
}

}}  // namespace ::ORVEX_FILE_ID
