#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Classes/PlayerCommandLine.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

bool Parse(std::vector<const char*> args, PlayerOptions& options) {
    args.insert(args.begin(), "orvex-player");
    return ParsePlayerCommandLine(static_cast<int>(args.size()), args.data(), options);
}

// The working folder, as the options' paths are made absolute against it.
std::string Below(const std::string& path) { return std::filesystem::current_path().string() + "/" + path; }

TEST(PlayerCommandLine, ReadsEveryOption) {
    PlayerOptions o;
    ASSERT_TRUE(Parse({"--data", "d", "--home", "h", "--window", "--open-links", "--gles", "2", "--device", "dev.txt", "--events", "ev.txt",
                       "--ticks", "30", "--capture", "1,10", "--out", "o", "--audio", "wav:a.wav",
                       "--start-time", "2020-01-01T00:00:00Z", "--seed", "9", "--log", "l.txt"}, o));
    EXPECT_EQ(o.dataFolder, Below("d"));
    EXPECT_EQ(o.homeFolder, Below("h"));
    EXPECT_TRUE(o.window);
    EXPECT_TRUE(o.openLinks);
    EXPECT_EQ(o.glesLevel, 2);
    EXPECT_EQ(o.deviceFile, Below("dev.txt"));
    EXPECT_EQ(o.eventsFile, Below("ev.txt"));
    EXPECT_EQ(o.ticks, 30);
    EXPECT_EQ(o.captureTicks, (std::set<int64_t>{1, 10}));
    EXPECT_EQ(o.outFolder, Below("o"));
    EXPECT_EQ(o.audio, "wav:" + Below("a.wav"));
    EXPECT_TRUE(o.startTimeGiven);
    EXPECT_EQ(o.startTime, 1577836800);
    EXPECT_EQ(o.seed, 9u);
    EXPECT_EQ(o.logFile, Below("l.txt"));
}

// Absolute paths stay as given, apart from a trailing "/" and "." or ".." steps.
TEST(PlayerCommandLine, AbsolutePathsStayAndOthersAreTakenFromTheWorkingFolder) {
    const struct {
        const char* given;
        std::string taken;
    } cases[] = {
        {"/data/Game", "/data/Game"},
        {"/data/Game/", "/data/Game"},
        {"/data/./Old/../Game", "/data/Game"},
        {"Game/../Data", Below("Data")},
        {"./Data/", Below("Data")},
        {"../Data", std::filesystem::current_path().parent_path().string() + "/Data"},
    };
    for (const auto& c : cases) {
        PlayerOptions o;
        ASSERT_TRUE(Parse({"--data", c.given, "--audio", (std::string("wav:") + c.given).c_str()}, o));
        EXPECT_EQ(o.dataFolder, c.taken) << c.given;
        EXPECT_EQ(o.audio, "wav:" + c.taken) << c.given;
    }
    PlayerOptions o;
    ASSERT_TRUE(Parse({"--audio", "sdl"}, o));
    EXPECT_EQ(o.audio, "sdl");
}

TEST(PlayerCommandLine, DefaultsWithNoArguments) {
    PlayerOptions o;
    ASSERT_TRUE(Parse({}, o));
    EXPECT_TRUE(o.dataFolder.empty());
    EXPECT_FALSE(o.window);
    EXPECT_EQ(o.glesLevel, 3);
    EXPECT_EQ(o.ticks, -1);
    EXPECT_EQ(o.audio, "none");
}

TEST(PlayerCommandLine, RefusesBadArgumentsWithAnError) {
    const std::vector<std::vector<const char*>> bad = {
        {"--bogus", "1"}, {"--data"}, {"--gles", "4"}, {"--ticks", "-2"}, {"--ticks", "x"}, {"--seed", "-1"},
        {"--capture", "1,a", "--out", "o"}, {"--capture", "1"}, {"--audio", "wav:"}, {"--audio", "alsa"},
        {"--start-time", "yesterday"},
    };
    for (const std::vector<const char*>& args : bad) {
        OrvexTest::LogCapture log;
        PlayerOptions o;
        o.dataFolder = "kept";
        EXPECT_FALSE(Parse(args, o)) << args[0];
        EXPECT_EQ(o.dataFolder, "kept");
        EXPECT_EQ(log.Get().size(), 1u) << args[0];
    }
}

// The seed is a 64-bit word, so its whole range is taken; a sign, a fraction or a value past it is refused
// with a message that gives the range.
TEST(PlayerCommandLine, TakesEverySeedOfSixtyFourBits) {
    const std::pair<const char*, uint64_t> taken[] = {
        {"0", 0}, {"9223372036854775807", 9223372036854775807ull}, {"9223372036854775808", 9223372036854775808ull},
        {"18446744073709551615", 18446744073709551615ull},
    };
    for (const auto& [text, seed] : taken) {
        PlayerOptions o;
        ASSERT_TRUE(Parse({"--seed", text}, o)) << text;
        EXPECT_EQ(o.seed, seed) << text;
    }
    for (const char* text : {"18446744073709551616", "-1", "+1", "1.5", " 1", ""}) {
        OrvexTest::LogCapture log;
        PlayerOptions o;
        EXPECT_FALSE(Parse({"--seed", text}, o)) << text;
        ASSERT_EQ(log.Get().size(), 1u) << text;
        EXPECT_EQ(log.Get()[0].message, "orvex-player: --seed takes a whole number from 0 to 18446744073709551615") << text;
    }
}

// A name the player does not know is called unknown wherever it stands, so `--help` alone does not
// read as an option short of its value.
TEST(PlayerCommandLine, NamesAnUnknownOptionAsUnknownEvenLast) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--help"}, "orvex-player: unknown option '--help'"},
        {{"--ticks", "5", "-h"}, "orvex-player: unknown option '-h'"},
        {{"--window", "--home"}, "orvex-player: '--home' needs a value"},
        // An empty path read as the option not given: the sample data played in place of the folder.
        {{"--data", "", "--ticks", "5"}, "orvex-player: '--data' needs a value"},
        {{"--home", ""}, "orvex-player: '--home' needs a value"},
        {{"--capture", "3", "--out", ""}, "orvex-player: '--out' needs a value"},
        {{"--events", ""}, "orvex-player: '--events' needs a value"},
    };
    for (const auto& [args, message] : cases) {
        OrvexTest::LogCapture log;
        PlayerOptions o;
        EXPECT_FALSE(Parse(args, o)) << message;
        ASSERT_EQ(log.Get().size(), 1u) << message;
        EXPECT_EQ(log.Get()[0].message, message);
    }
}

// An event file's events are placed on ticks, so a window that plays one runs on the virtual
// clock as a headless run does; a window on its own takes the machine's.
TEST(PlayerCommandLine, GameTimeIsTheVirtualClockUnlessAWindowPlaysWithoutAnEventFile) {
    const struct {
        std::vector<const char*> args;
        bool virtualTime;
    } cases[] = {
        {{}, true},
        {{"--events", "ev.txt"}, true},
        {{"--window", "--events", "ev.txt"}, true},
        {{"--window"}, false},
        {{"--window", "--start-time", "2014-01-01T00:00:00Z", "--seed", "3"}, false},
    };
    for (const auto& c : cases) {
        PlayerOptions o;
        ASSERT_TRUE(Parse(c.args, o));
        EXPECT_EQ(PlaysOnVirtualClock(o), c.virtualTime) << c.args.size();
    }
}

}}  // namespace ::ORVEX_FILE_ID
