/*
 * Checks the device clock's virtual time, its seeded random and GUID streams, and the parser for
 * start times. Reset puts a clock back to a known start and seed, and that is what makes a run
 * repeatable. The generator test works on the shared clock, the others on local ones or on none.
 */
#include <gtest/gtest.h>

#include "Platform/Device/DeviceClock.h"
#include "Runtime/Core/Platform/GUID.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

TEST(DeviceClock, VirtualTimeMovesOneRefreshPerAdvance) {
    DeviceClock clock;
    clock.Reset(true, 1000, 7);
    EXPECT_DOUBLE_EQ(clock.TimeSinceStartup(), 0.0);
    // 90 refreshes of 1/60 s make 1.5 s, and the date is the start of 1000 plus that.
    for (int i = 0; i < 90; ++i) clock.AdvanceRefresh();
    EXPECT_DOUBLE_EQ(clock.TimeSinceStartup(), 1.5);
    EXPECT_DOUBLE_EQ(clock.CurrentDate(), 1001.5);
}

TEST(DeviceClock, SameSeedGivesSameStreamsAndGUIDsDifferFromRandoms) {
    DeviceClock a, b, c;
    a.Reset(true, 0, 42);
    b.Reset(true, 0, 42);
    c.Reset(true, 0, 43);
    const uint64_t first = a.NextRandom();
    EXPECT_EQ(first, b.NextRandom());
    EXPECT_NE(first, c.NextRandom());
    uint8_t ga[16], gb[16];
    a.NextGUIDBytes(ga);
    b.NextGUIDBytes(gb);
    EXPECT_EQ(0, memcmp(ga, gb, 16));
    // Reuses gb for the second GUID from a, so ga is now compared with its successor in the same
    // stream.
    a.NextGUIDBytes(gb);
    EXPECT_NE(0, memcmp(ga, gb, 16));
}

TEST(DeviceClock, InstalledGeneratorRepeatsAfterReset) {
    InstallDeviceGUIDGenerator();
    GetDeviceClock().Reset(true, 0, 5);
    uint32_t first[4], again[4];
    GenerateGUID(first);
    GetDeviceClock().Reset(true, 0, 5);
    GenerateGUID(again);
    // The generator is global to the process; left installed, it would feed later tests from this
    // seeded clock.
    SetGUIDGenerator(nullptr);
    EXPECT_EQ(GUIDToString(first), GUIDToString(again));
}

TEST(DeviceClock, ParsesStartTimes) {
    struct Case { const char* text; int64_t seconds; };
    const Case cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2000-02-29T12:30:15Z", 951827415},
        {"2026-12-16T22:52:29", 1797461549},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that a parser leaving it unwritten cannot pass the first case, whose
        // answer is 0.
        int64_t seconds = -1;
        ASSERT_TRUE(ParseISO8601(c.text, seconds)) << c.text;
        EXPECT_EQ(seconds, c.seconds) << c.text;
    }
}

TEST(DeviceClock, RefusesMalformedStartTimes) {
    const char* const bad[] = {"", "2001-02-29T00:00:00Z", "2000-13-01T00:00:00Z", "2000-01-01T24:00:00Z",
                               "2000-01-01 00:00:00Z", "2000-01-01T00:00:00+01", "20000-01-01T00:00:00", "2000-1-01T00:00:00Z"};
    for (const char* text : bad) {
        OrvexTest::LogCapture log;
        int64_t seconds = 0;
        EXPECT_FALSE(ParseISO8601(text, seconds)) << text;
        EXPECT_EQ(log.Get().size(), 1u) << text;
    }
}

}}  // namespace ::ORVEX_FILE_ID
