/*
 * Checks TimeSpan and DateTime arithmetic, calendar parts, text and range limits, and then their
 * use as boxed script values. Both types hold a count of 100-nanosecond ticks in _ticks, so
 * expected values are given as ticks where exactness matters: 10000000 make one second. A DateTime
 * counts from the start of year 1 and must stay between 0 and kMaxTicks, while a TimeSpan may use
 * the whole signed 64-bit range. The last two tests reach the types through the script metadata,
 * by name lookup, Invoke and string formatting.
 */
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <functional>
#include <limits>
#include <string>

namespace { namespace ORVEX_FILE_ID {

using System::DateTime;
using System::DayOfWeek;
using System::TimeSpan;

TEST(TimeSpan, ComponentsTotalsAndTextFollowTheTicks) {
    struct Case { TimeSpan span; int32_t days, hours, minutes, seconds, milliseconds; const char* text; };
    // FromParts takes hours, minutes and seconds, or days first when there are four or five
    // arguments. Parts carry over, so 25 hours become one day and one hour. In a negative span the
    // parts are zero or negative, but the text has a single minus sign. The fraction appears only
    // when it isn't zero, and then with seven digits. The INT64_MIN row needs care, as its ticks
    // have no positive counterpart to print from.
    const Case cases[] = {
        {TimeSpan{0}, 0, 0, 0, 0, 0, "00:00:00"},
        {TimeSpan::FromParts(1, 2, 3), 0, 1, 2, 3, 0, "01:02:03"},
        {TimeSpan::FromParts(3, 4, 5, 6, 7), 3, 4, 5, 6, 7, "3.04:05:06.0070000"},
        {TimeSpan::FromParts(0, 25, 0, 0), 1, 1, 0, 0, 0, "1.01:00:00"},
        {TimeSpan{-TimeSpan::FromParts(1, 2, 3, 4, 5)._ticks}, -1, -2, -3, -4, -5, "-1.02:03:04.0050000"},
        {TimeSpan{1}, 0, 0, 0, 0, 0, "00:00:00.0000001"},
        {TimeSpan::FromSeconds(-0.5), 0, 0, 0, 0, -500, "-00:00:00.5000000"},
        {TimeSpan{INT64_MAX}, 10675199, 2, 48, 5, 477, "10675199.02:48:05.4775807"},
        {TimeSpan{INT64_MIN}, -10675199, -2, -48, -5, -477, "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.get_Days(), c.days) << c.text;
        EXPECT_EQ(c.span.get_Hours(), c.hours) << c.text;
        EXPECT_EQ(c.span.get_Minutes(), c.minutes) << c.text;
        EXPECT_EQ(c.span.get_Seconds(), c.seconds) << c.text;
        EXPECT_EQ(c.span.get_Milliseconds(), c.milliseconds) << c.text;
        EXPECT_EQ(c.span.ToString(), c.text);
    }
    // The Total getters express the whole span in one unit, fractions included: 90 minutes are 1.5
    // total hours, whereas get_Hours returns just the hours part.
    const TimeSpan ninety = TimeSpan::FromMinutes(90);
    EXPECT_DOUBLE_EQ(ninety.get_TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(ninety.get_TotalSeconds(), 5400.0);
    EXPECT_DOUBLE_EQ(ninety.get_TotalMilliseconds(), 5400000.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).get_TotalDays(), 1.5);
    EXPECT_EQ(TimeSpan::FromDays(1)._ticks, TimeSpan::kTicksPerDay);
}

TEST(TimeSpan, RoundsFloatingPartsToMillisecondsAndRefusesOverflow) {
    // The value is rounded to whole milliseconds before it becomes ticks: 1000.4 ms gives 1000 and
    // 10000000 ticks. The half in 1000.5 ms goes up to 1001, not to the even 1000, so this differs
    // from the rounding in Convert.ToInt32.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0004)._ticks, 10000000);
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005)._ticks, 10010000);
    // -1000.6 ms rounds to -1001, the nearest value; cutting off the fraction would give -1000.
    EXPECT_EQ(TimeSpan::FromSeconds(-1.0006)._ticks, -10010000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.4)._ticks, 0);
    EXPECT_EQ((TimeSpan::FromHours(1) + TimeSpan::FromMinutes(30)).ToString(), "01:30:00");
    EXPECT_EQ((TimeSpan::FromHours(1) - TimeSpan::FromHours(3)).ToString(), "-02:00:00");
    EXPECT_EQ(TimeSpan{-5}.Duration()._ticks, 5);
    // NaN is a bad argument, while infinity and huge values count as overflow.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()); }), "ArgumentException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { TimeSpan::FromDays(1e300); }), "OverflowException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { TimeSpan::FromDays(-std::numeric_limits<double>::infinity()); }), "OverflowException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { TimeSpan{INT64_MAX} + TimeSpan{1}; }), "OverflowException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { TimeSpan{INT64_MIN} - TimeSpan{1}; }), "OverflowException");
    // The positive range ends one tick earlier than the negative one, so INT64_MIN can't be
    // negated. Duration fails for the same reason.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { TimeSpan{INT64_MIN}.Negate(); }), "OverflowException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { TimeSpan{INT64_MIN}.Duration(); }), "OverflowException");
    // Parts that don't fit raise ArgumentOutOfRangeException here, not the OverflowException of
    // the operators and the floating factories. The days alone exceed the limit of 10675199.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([] { TimeSpan::FromParts(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX); }), "ArgumentOutOfRangeException");
}

TEST(DateTime, CalendarPartsMatchTheGregorianCalendar) {
    // The default text leaves out milliseconds, so rows with a fraction check it only through
    // ticks and get_Millisecond.
    struct Case { int32_t year, month, day, hour, minute, second, millisecond; int64_t ticks; DayOfWeek weekday; int32_t dayOfYear; const char* text; };
    // The rows sit where leap rules show. Day 60 is 29 February in 2000, 31 + 29, but 1 March in
    // 1900, 31 + 28 + 1, because a century year is a leap year only when divisible by 400. In the
    // last row 999 ms still leaves 9999 ticks up to the end of the calendar, since one millisecond
    // has 10000 ticks.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1, "01/01/0001 00:00:00"},
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000, DayOfWeek::Thursday, 1, "01/01/1970 00:00:00"},
        {2000, 2, 29, 12, 30, 45, 250, 630874242452500000, DayOfWeek::Tuesday, 60, "02/29/2000 12:30:45"},
        {2000, 12, 31, 23, 59, 59, 0, 631139039990000000, DayOfWeek::Sunday, 366, "12/31/2000 23:59:59"},
        {1900, 3, 1, 0, 0, 0, 0, 599317056000000000, DayOfWeek::Thursday, 60, "03/01/1900 00:00:00"},
        {2026, 12, 16, 23, 31, 5, 9, 639330606650090000, DayOfWeek::Wednesday, 350, "12/16/2026 23:31:05"},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::kMaxTicks - 9999, DayOfWeek::Friday, 365, "12/31/9999 23:59:59"},
    };
    for (const Case& c : cases) {
        // Goes from parts to ticks and back, so an error in one direction shows even if the other
        // is right.
        const DateTime d = DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(d._ticks, c.ticks) << c.text;
        EXPECT_EQ(d.get_Year(), c.year) << c.text;
        EXPECT_EQ(d.get_Month(), c.month) << c.text;
        EXPECT_EQ(d.get_Day(), c.day) << c.text;
        EXPECT_EQ(d.get_Hour(), c.hour) << c.text;
        EXPECT_EQ(d.get_Minute(), c.minute) << c.text;
        EXPECT_EQ(d.get_Second(), c.second) << c.text;
        EXPECT_EQ(d.get_Millisecond(), c.millisecond) << c.text;
        EXPECT_EQ(d.get_DayOfWeek(), c.weekday) << c.text;
        EXPECT_EQ(d.get_DayOfYear(), c.dayOfYear) << c.text;
        EXPECT_EQ(d.ToString(), c.text);
        // The date part is the same day at midnight, so it equals a value built without a time.
        EXPECT_EQ(d.get_Date(), DateTime::FromParts(c.year, c.month, c.day)) << c.text;
    }
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
}

TEST(DateTime, AddsAndSubtractsWithinTheCalendar) {
    // The start is 28 February 2024 at 22:00, two hours before the leap day begins. Adding three
    // hours lands on the 29th, and adding two days passes over it to 1 March.
    const DateTime leapDay = DateTime::FromParts(2024, 2, 28, 22, 0, 0);
    EXPECT_EQ((leapDay + TimeSpan::FromHours(3)).ToString(), "02/29/2024 01:00:00");
    EXPECT_EQ(leapDay.AddDays(2).ToString(), "03/01/2024 22:00:00");
    EXPECT_EQ(leapDay.AddMinutes(-90).ToString(), "02/28/2024 20:30:00");
    // 0.0015 seconds are 1.5 ms and become 2, while 1.4 ms in the next check becomes 1.
    EXPECT_EQ(leapDay.AddSeconds(0.0015).get_Millisecond(), 2);   // rounded to whole milliseconds
    EXPECT_EQ(leapDay.AddMilliseconds(1.4).get_Millisecond(), 1);
    // 365 days back gives the same date in 2023, because 29 February 2024 lies after the start and
    // isn't crossed.
    EXPECT_EQ(leapDay.AddHours(-24 * 365).ToString(), "02/28/2023 22:00:00");
    // The whole of leap year 2024 lies between the two dates, hence 366 days.
    const TimeSpan gap = DateTime::FromParts(2025, 1, 1) - DateTime::FromParts(2024, 1, 1);
    EXPECT_EQ(gap.ToString(), "366.00:00:00");
    // An earlier date minus a later one gives a negative span: one day and six hours.
    EXPECT_EQ((DateTime::FromParts(2024, 1, 1) - DateTime::FromParts(2024, 1, 2, 6, 0, 0)).ToString(), "-1.06:00:00");
    EXPECT_EQ((leapDay - TimeSpan::FromDays(1)).get_Day(), 27);
    EXPECT_EQ(leapDay.get_TimeOfDay().ToString(), "22:00:00");
}

TEST(DateTime, RefusesDatesOutsideTheCalendar) {
    // The last valid tick, captured by two of the cases below, so that adding a single tick
    // already leaves the calendar.
    const DateTime last = DateTime::FromTicks(DateTime::kMaxTicks);
    // Covers bad parts, ticks just outside both ends and steps that leave the calendar. Some sums
    // don't even fit in 64 bits, such as the last tick plus INT64_MAX, or tick 0 minus INT64_MIN;
    // these must be refused too and not wrap round into a valid date. NaN gives the same exception
    // here, unlike in TimeSpan.FromSeconds. std::function lets lambdas with and without captures
    // share one array.
    const std::function<void()> bad[] = {
        [] { DateTime::FromParts(0, 1, 1); },
        [] { DateTime::FromParts(10000, 1, 1); },
        [] { DateTime::FromParts(2023, 2, 29); },
        [] { DateTime::FromParts(2024, 13, 1); },
        [] { DateTime::FromParts(2024, 1, 0); },
        [] { DateTime::FromParts(2024, 1, 1, 24, 0, 0); },
        [] { DateTime::FromParts(2024, 1, 1, 0, 60, 0); },
        [] { DateTime::FromParts(2024, 1, 1, 0, 0, 0, 1000); },
        [] { DateTime::FromTicks(-1); },
        [] { DateTime::FromTicks(DateTime::kMaxTicks + 1); },
        [&] { last.AddTicks(1); },
        [&] { last + TimeSpan{INT64_MAX}; },
        [] { DateTime{0} - TimeSpan{1}; },
        [] { DateTime{0} - TimeSpan{INT64_MIN}; },
        [] { DateTime{0}.AddDays(-1); },
        [] { DateTime{0}.AddDays(1e20); },
        [] { DateTime{0}.AddSeconds(std::numeric_limits<double>::quiet_NaN()); },
        [] { DateTime::DaysInMonth(2024, 0); },
    };
    // The cases have no text of their own, so the index identifies a failing one.
    for (size_t i = 0; i < std::size(bad); ++i) EXPECT_EQ(OrvexTest::RaisedExceptionName(bad[i]), "ArgumentOutOfRangeException") << i;
}

TEST(DateTime, TypesAreRegisteredAsValueTypes) {
    ScriptClass* span = Domain::Get()->FindClass("System", "TimeSpan");
    ScriptClass* date = Domain::Get()->FindClass("System", "DateTime");
    // The lookups may give null, and the flags are read through these pointers, so the test must
    // stop here if a class isn't found.
    ASSERT_NE(span, nullptr);
    ASSERT_NE(date, nullptr);
    EXPECT_TRUE(span->isValueType && date->isValueType);
    ScriptClass* weekday = Domain::Get()->FindClass("System", "DayOfWeek");
    ASSERT_NE(weekday, nullptr);
    EXPECT_TRUE(weekday->isEnum);
    double seconds = 2.5;
    // The argument array points at the double itself, and the null instance in the call below fits
    // a static method.
    void* args[] = {&seconds};
    ScriptRef<ScriptObject> exception;
    ScriptRef<ScriptObject> boxed = Invoke(span->FindMethod("FromSeconds"), nullptr, args, &exception);
    EXPECT_FALSE(exception);
    // The returned struct comes back boxed and has to be unboxed before its ticks can be read; 2.5
    // seconds are 25000000 ticks.
    EXPECT_EQ(Unbox<TimeSpan>(boxed)._ticks, 25000000);
}

// A boxed date or time span (a String.Format argument, a concatenated value, a logged object)
// shows its own text, a date taking the format of its placeholder.
TEST(DateTime, BoxedDatesAndTimeSpansShowTheirText) {
    const DateTime date = DateTime::FromParts(2020, 1, 2, 3, 4, 5);
    const TimeSpan span = TimeSpan::FromParts(1, 2, 3, 4, 5);
    // The class given to BoxValue must match the type behind the pointer, so both are taken from
    // the same C++ type.
    const ScriptRef<ScriptObject> boxedDate = Orvex::Script::BoxValue(Orvex::Script::ClassOfType<DateTime>(), &date);
    const ScriptRef<ScriptObject> boxedSpan = Orvex::Script::BoxValue(Orvex::Script::ClassOfType<TimeSpan>(), &span);
    EXPECT_EQ(ToUtf8(boxedDate->ToString()), date.ToString());
    EXPECT_EQ(ToUtf8(boxedSpan->ToString()), "1.02:03:04.0050000");
    // The part after the colon goes to the date as its pattern, while the span has no format and
    // prints its usual text.
    EXPECT_EQ(System::String::FormatUtf8("{0:yyyy-MM-dd} after {1}", {boxedDate, boxedSpan}), "2020-01-02 after 1.02:03:04.0050000");
    // Without a format the date falls back to its general text, and for a span the c format gives
    // the same result as none.
    EXPECT_EQ(System::String::FormatUtf8("{0}|{1:c}", {boxedDate, boxedSpan}), "01/02/2020 03:04:05|1.02:03:04.0050000");
}

}}  // namespace ::ORVEX_FILE_ID
