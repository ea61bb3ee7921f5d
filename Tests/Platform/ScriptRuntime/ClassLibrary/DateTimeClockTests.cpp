/*
 * Drives DateTime and Environment from a fake script host, so that results don't depend on the
 * machine's clock, zone or user. FixedClock installs wall-clock and zone callbacks for the length
 * of a test and puts the earlier host back when it goes out of scope. The Environment test builds
 * its own host with other callbacks and restores the saved one on its last line. Since the host is
 * shared by the process, each test has to leave it as it was found.
 */
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/ClassLibrary/Environment.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using System::DateTime;
using System::DateTimeKind;

// A host clock at a fixed instant with a fixed zone, restored afterwards.
double g_WallClock = 0;
// The host callbacks read these globals and capture nothing, so only one FixedClock should be
// alive at a time: a second one would change what the first reports.
int32_t g_Offset = 0;
class FixedClock {
public:
    // The member initialiser saves the current host before the body replaces it; the other order
    // would save the fake.
    FixedClock(double seconds, int32_t offsetSeconds) : m_Saved(GetScriptHost()) {
        g_WallClock = seconds;
        g_Offset = offsetSeconds;
        // Starts from an empty host, so only the two callbacks below are set while the clock is
        // active.
        ScriptHost host{};
        host.wallClock = [] { return g_WallClock; };
        // The instant is ignored, so the zone has no daylight saving changes.
        host.utcOffset = [](double) { return g_Offset; };
        SetScriptHost(host);
    }
    // Runs on early returns too, so a failed ASSERT can't leave the fake clock behind.
    ~FixedClock() { SetScriptHost(m_Saved); }
private:
    ScriptHost m_Saved;
};

constexpr double k2012 = 1356000000.5;   // 2012-12-20T10:40:00.5Z

TEST(DateTimeClock, NowAndUtcNowComeFromTheHostWallClock) {
    // The offset is 9000 seconds, so 10:40 UTC is 13:10 local time.
    FixedClock clock(k2012, 2 * 3600 + 30 * 60);
    const DateTime utc = DateTime::get_UtcNow();
    EXPECT_EQ(utc.get_Kind(), DateTimeKind::Utc);
    // Half a second is exact in a double, so the seven printed digits carry no rounding error.
    EXPECT_EQ(utc.ToString("o"), "2012-12-20T10:40:00.5000000Z");
    const DateTime local = DateTime::get_Now();
    EXPECT_EQ(local.get_Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToString("o"), "2012-12-20T13:10:00.5000000+02:30");
    EXPECT_EQ(local.ToUniversalTime()._ticks, utc._ticks);
    EXPECT_EQ(utc.ToLocalTime()._ticks, local._ticks);
    EXPECT_EQ(local.ToLocalTime()._ticks, local._ticks);   // already local
    // Unspecified counts as local going to UTC and as UTC going to local.
    const DateTime plain = DateTime::SpecifyKind(utc, DateTimeKind::Unspecified);
    // The same 10:40 moves both ways: less 2:30 it is 08:10, plus 2:30 it is 13:10.
    EXPECT_EQ(plain.ToUniversalTime().ToString("s"), "2012-12-20T08:10:00");
    EXPECT_EQ(plain.ToLocalTime().ToString("s"), "2012-12-20T13:10:00");
    // Arithmetic keeps the kind; equality ignores it.
    EXPECT_EQ(local.AddHours(1).get_Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.get_Date().get_Kind(), DateTimeKind::Local);
    // Both hold the same ticks, although one is Unspecified and the other Utc.
    EXPECT_TRUE(plain == utc);
}

TEST(DateTimeClock, ConversionsStopAtTheEndsOfTheCalendar) {
    FixedClock clock(0, -3600);
    // One hour west of UTC would move tick 0 below the calendar, so the result is held at 0 and
    // nothing is raised. The next check is the mirror case: going to UTC adds an hour to the last
    // tick and stays there.
    EXPECT_EQ(DateTime::FromTicks(0).ToLocalTime()._ticks, 0);
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::FromTicks(DateTime::kMaxTicks), DateTimeKind::Local).ToUniversalTime()._ticks, DateTime::kMaxTicks);
    EXPECT_EQ(DateTime::get_Now().ToString("yyyy-MM-dd HH:mm:ss zzz"), "1969-12-31 23:00:00 -01:00");
}

TEST(DateTimeClock, FormatsInTheInvariantCulture) {
    FixedClock clock(0, 0);
    const DateTime d = DateTime::SpecifyKind(DateTime::FromParts(2009, 3, 7, 14, 5, 9, 42), DateTimeKind::Utc);
    // A single letter names a standard format, while longer text is a custom pattern; the percent
    // sign turns one letter into a pattern, so "d" gives the full date and "%d" gives 7.
    // Upper-case F drops trailing zeros, so 42 ms print as 042 and not 0420000. Quotes and a
    // backslash keep letters as text.
    const struct { const char* format; const char* text; } cases[] = {
        {"s", "2009-03-07T14:05:09"},
        {"u", "2009-03-07 14:05:09Z"},
        {"o", "2009-03-07T14:05:09.0420000Z"},
        {"d", "03/07/2009"},
        {"D", "Saturday, 07 March 2009"},
        {"t", "14:05"},
        {"T", "14:05:09"},
        {"g", "03/07/2009 14:05"},
        {"G", "03/07/2009 14:05:09"},
        {"r", "Sat, 07 Mar 2009 14:05:09 GMT"},
        {"yyyy-MM-dd HH:mm:ss", "2009-03-07 14:05:09"},
        {"yyyyMMdd_HHmmss.fff", "20090307_140509.042"},
        {"d/M/yy h:m:s tt", "7/3/09 2:5:9 PM"},
        {"%d", "7"},
        {"ddd MMM", "Sat Mar"},
        {"HH:mm:ss.FFFFFFF", "14:05:09.042"},
        {"ss.FFF", "09.042"},
        {"'day' d \\d", "day 7 d"},
        {"K|zzz|zz|z", "Z|+00:00|+00|+0"},
    };
    for (const auto& c : cases) EXPECT_EQ(d.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(DateTime::FromParts(2009, 3, 7).ToString("o"), "2009-03-07T00:00:00.0000000");   // unspecified: no zone
    // A zero fraction under F drops its decimal point as well.
    EXPECT_EQ(DateTime::FromParts(2009, 3, 7, 1, 2, 3).ToString("HH:mm:ss.FFFFFFF"), "01:02:03");
    // Lower-case f keeps its zeros, unlike F above.
    EXPECT_EQ(DateTime::FromParts(2009, 3, 7, 1, 2, 3).ToString("ss.fff"), "03.000");
    // In order: an unknown standard letter, an unclosed quote, eight fraction digits where a tick
    // allows seven, a backslash with nothing after it, and a percent sign with no letter.
    for (const char* bad : {"q", "'open", "ffffffff", "\\", "%"})
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { d.ToString(bad); }), "FormatException") << bad;
}

TEST(Environment, AnswersFromTheHost) {
    // The host is restored by hand at the end, so checks in this test should stay EXPECT: an
    // ASSERT would return before the restore.
    const ScriptHost saved = GetScriptHost();
    ScriptHost host{};
    // 3000.0019 seconds are 3000001.9 milliseconds; the tick count drops the fraction and doesn't
    // round up.
    host.clock = [] { return 3000.0019; };
    // The return value tells whether the variable exists. For PATH it is false, and the script
    // sees a null string, not an empty one.
    host.environmentVariable = [](const char* name, std::string& value) {
        if (std::string(name) != "HOME") return false;
        value = "/home/mobile";
        return true;
    };
    host.systemText = [](ScriptSystemText which) {
        switch (which) {
            case ScriptSystemText::OSVersion: return std::string("Unix 6.0");
            case ScriptSystemText::MachineName: return std::string("iPhone");
            case ScriptSystemText::UserName: return std::string("mobile");
            // Answers the remaining kinds of text; the current directory check below gets its path
            // from here.
            default: return std::string("/home/mobile");
        }
    };
    SetScriptHost(host);
    using System::Environment;
    EXPECT_EQ(Environment::get_TickCount(), 3000001);
    EXPECT_EQ(ToUtf8(Environment::GetEnvironmentVariable(ScriptString::FromUtf8("HOME"))), "/home/mobile");
    EXPECT_FALSE(Environment::GetEnvironmentVariable(ScriptString::FromUtf8("PATH")));
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { Environment::GetEnvironmentVariable(nullptr); }), "ArgumentNullException");
    EXPECT_EQ(ToUtf8(Environment::get_OSVersion()->ToString()), "Unix 6.0");
    EXPECT_EQ(ToUtf8(Environment::get_MachineName()), "iPhone");
    EXPECT_EQ(ToUtf8(Environment::get_UserName()), "mobile");
    EXPECT_EQ(ToUtf8(Environment::get_CurrentDirectory()), "/home/mobile");
    // None of the callbacks set above supplies the line break or the version, so these two don't
    // come from the fake host.
    EXPECT_EQ(ToUtf8(Environment::get_NewLine()), "\n");
    EXPECT_EQ(ToUtf8(Environment::get_Version()->ToString()), "2.0.50727.1433");
    host.clock = [] { return 2147483.648; };   // past 2^31 milliseconds the count turns negative
    SetScriptHost(host);
    // 2147483.648 seconds are 2147483648 milliseconds, one more than INT32_MAX, so the count wraps
    // to the smallest value.
    EXPECT_EQ(Environment::get_TickCount(), INT32_MIN);
    SetScriptHost(saved);
}

}}  // namespace ::ORVEX_FILE_ID
