// System.DateTime: ticks since 0001-01-01 00:00 in the proleptic Gregorian calendar.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/TimeSpan.h"

namespace System {

enum class DayOfWeek : int32_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    static constexpr int64_t kMaxTicks = 3155378975999999999;   // 9999-12-31 23:59:59.9999999

    static constexpr int64_t kUnixEpochTicks = 621355968000000000;   // 1970-01-01 00:00

    int64_t _ticks;
    DateTimeKind _kind = DateTimeKind::Unspecified;   // kept by arithmetic; equality and order ignore it

    // The host's wall clock: UtcNow in Utc, Now in the host's local time.
    static DateTime get_UtcNow();
    static DateTime get_Now();

    // ArgumentOutOfRangeException for ticks or parts outside the calendar.
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromParts(int32_t year, int32_t month, int32_t day);
    static DateTime FromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                              int32_t millisecond = 0);
    static bool IsLeapYear(int32_t year);
    static int32_t DaysInMonth(int32_t year, int32_t month);

    int64_t get_Ticks() const { return _ticks; }
    int32_t get_Year() const;
    int32_t get_Month() const;
    int32_t get_Day() const;
    int32_t get_DayOfYear() const;
    DayOfWeek get_DayOfWeek() const { return static_cast<DayOfWeek>((_ticks / TimeSpan::kTicksPerDay + 1) % 7); }
    int32_t get_Hour() const { return static_cast<int32_t>((_ticks / TimeSpan::kTicksPerHour) % 24); }
    int32_t get_Minute() const { return static_cast<int32_t>((_ticks / TimeSpan::kTicksPerMinute) % 60); }
    int32_t get_Second() const { return static_cast<int32_t>((_ticks / TimeSpan::kTicksPerSecond) % 60); }
    int32_t get_Millisecond() const { return static_cast<int32_t>((_ticks / TimeSpan::kTicksPerMillisecond) % 1000); }
    DateTime get_Date() const { return DateTime{_ticks - _ticks % TimeSpan::kTicksPerDay, _kind}; }
    DateTimeKind get_Kind() const { return _kind; }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime{value._ticks, kind}; }
    // An Unspecified time counts as local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    TimeSpan get_TimeOfDay() const { return TimeSpan{_ticks % TimeSpan::kTicksPerDay}; }

    // ArgumentOutOfRangeException when the result leaves the calendar.
    DateTime Add(TimeSpan value) const { return AddTicks(value._ticks); }
    DateTime AddTicks(int64_t value) const;
    DateTime AddDays(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMilliseconds(double value) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan{_ticks - other._ticks}; }
    DateTime Subtract(TimeSpan value) const;
    // "MM/dd/yyyy HH:mm:ss", the invariant culture's general form.
    std::string ToString() const;
    // The invariant culture's standard formats ("o", "s", "u", "d", "D", "t", "T", "g", "G", "f",
    // "F", "r") and custom patterns ("yyyy-MM-dd HH:mm:ss.fff"); FormatException for a bad one.
    std::string ToString(const std::string& format) const;

    friend DateTime operator+(DateTime d, TimeSpan t) { return d.Add(t); }
    friend DateTime operator-(DateTime d, TimeSpan t) { return d.Subtract(t); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
    friend bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend auto operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

private:
    enum class DatePart { Year, Month, Day, DayOfYear };
    int32_t GetDatePart(DatePart part) const;
    DateTime AddScaled(double value, int64_t scale) const;
};

}  // namespace System
