// System.TimeSpan: a signed count of 100-nanosecond ticks.
#pragma once
#include <cstdint>
#include <string>

namespace System {

// A plain value with a single field, so TimeSpan{n} sets the ticks directly with no check. A
// variable declared without an initializer holds an indeterminate count, while TimeSpan{} is zero.
struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10000;
    static constexpr int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
    static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
    // Works out at 864000000000 ticks. The constants are 64-bit because this is already far past
    // the int32_t range.
    static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

    int64_t _ticks;

    // ArgumentOutOfRangeException when the parts overflow the tick count.
    static TimeSpan FromParts(int32_t hours, int32_t minutes, int32_t seconds);
    // The argument count picks the overload: three values start at hours, while four or five start
    // at days, so FromParts(1, 2, 3) is 1 h 2 min 3 s but FromParts(1, 2, 3, 4) is 1 day 2 h 3 min
    // 4 s.
    static TimeSpan FromParts(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);
    // Rounded to whole milliseconds; OverflowException out of range, ArgumentException for NaN.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    // Takes the count as it is: no rounding to milliseconds and no range to exceed.
    static TimeSpan FromTicks(int64_t ticks) { return TimeSpan{ticks}; }

    int64_t get_Ticks() const { return _ticks; }
    // The largest day count is 10675199, so the cast cannot lose anything.
    int32_t get_Days() const { return static_cast<int32_t>(_ticks / kTicksPerDay); }
    // This and the smaller parts are what is left after the larger units, truncated toward zero
    // and carrying the sign: -90 minutes gives Hours -1 and Minutes -30.
    int32_t get_Hours() const { return static_cast<int32_t>((_ticks / kTicksPerHour) % 24); }
    int32_t get_Minutes() const { return static_cast<int32_t>((_ticks / kTicksPerMinute) % 60); }
    int32_t get_Seconds() const { return static_cast<int32_t>((_ticks / kTicksPerSecond) % 60); }
    int32_t get_Milliseconds() const { return static_cast<int32_t>((_ticks / kTicksPerMillisecond) % 1000); }
    double get_TotalDays() const;
    double get_TotalHours() const;
    double get_TotalMinutes() const;
    double get_TotalSeconds() const;
    double get_TotalMilliseconds() const;

    // OverflowException when the result leaves the tick range.
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    TimeSpan Duration() const;
    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    // The arithmetic operators forward to the named methods and so raise the same
    // OverflowException.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
    friend TimeSpan operator-(TimeSpan a) { return a.Negate(); }
    friend bool operator==(TimeSpan a, TimeSpan b) { return a._ticks == b._ticks; }
    friend auto operator<=>(TimeSpan a, TimeSpan b) { return a._ticks <=> b._ticks; }
};

}  // namespace System
