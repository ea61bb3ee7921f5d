/*
 * Converts between calendar dates and a tick count from 0001-01-01, and does range-checked
 * arithmetic on that count. DateToTicks and TimeToTicks validate parts and build ticks;
 * GetDatePart goes the other way by peeling off 400-, 100-, 4- and 1-year cycles. The Add methods
 * that take a double all go through AddScaled to AddTicks, which keeps the result inside the
 * calendar and preserves the kind. Values made from parts or raw ticks start with an Unspecified
 * kind.
 */
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cstdio>

namespace { namespace ORVEX_FILE_ID {
using System::DateTime;
using System::TimeSpan;
// Entry m is the number of days before month m + 1, so days[month] - days[month - 1] is a month's
// length and the last entry is the length of the year.
constexpr int32_t kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int32_t kDaysPer400Years = 146097;
constexpr int32_t kDaysPer100Years = 36524;
constexpr int32_t kDaysPer4Years = 1461;
// kMaxTicks is the last tick of the range, so adding one gives a whole number of milliseconds.
// AddScaled uses it as an exclusive bound in both directions.
constexpr int64_t kMillisecondsTo10000 = (DateTime::kMaxTicks + 1) / TimeSpan::kTicksPerMillisecond;

[[noreturn]] void RaiseOutOfRange(const char* message) { RaiseSystemException("ArgumentOutOfRangeException", message); }

int64_t DateToTicks(int32_t year, int32_t month, int32_t day) {
    // Year and month are checked first because IsLeapYear raises its own message for a bad year
    // and the month indexes the table below.
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        RaiseOutOfRange("Year, Month, and Day parameters describe an un-representable DateTime.");
    const int32_t* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1])
        RaiseOutOfRange("Year, Month, and Day parameters describe an un-representable DateTime.");
    const int64_t y = year - 1;
    // Whole years before this one, with their leap days, plus the days before this date in its
    // year. For 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 + 0 + 1 - 1 = 719162 days, which
    // matches kUnixEpochTicks.
    return (y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1) * TimeSpan::kTicksPerDay;
}

int64_t TimeToTicks(int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
    // A second of 60 is refused, so leap seconds cannot be expressed.
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60)
        RaiseOutOfRange("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    if (millisecond < 0 || millisecond >= 1000)
        RaiseOutOfRange("Valid values are between 0 and 999, inclusive.\nParameter name: millisecond");
    return ((int64_t(hour) * 3600 + int64_t(minute) * 60 + second) * 1000 + millisecond) * TimeSpan::kTicksPerMillisecond;
}

DateTime Checked(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::kMaxTicks)
        RaiseOutOfRange("The added or subtracted value results in an un-representable DateTime.\nParameter name: value");
    return DateTime{ticks};
}
}}  // namespace ::ORVEX_FILE_ID

namespace System {

DateTime DateTime::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks)
        ORVEX_FILE_ID::RaiseOutOfRange("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.\nParameter name: ticks");
    return DateTime{ticks};
}

DateTime DateTime::FromParts(int32_t year, int32_t month, int32_t day) { return DateTime{ORVEX_FILE_ID::DateToTicks(year, month, day)}; }

DateTime DateTime::FromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
    using namespace ORVEX_FILE_ID;
    // No further check is needed: both parts are validated, and the time adds less than one day to
    // a date that ends at 9999-12-31.
    return DateTime{DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)};
}

bool DateTime::IsLeapYear(int32_t year) {
    if (year < 1 || year > 9999) ORVEX_FILE_ID::RaiseOutOfRange("Year must be between 1 and 9999.\nParameter name: year");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    using namespace ORVEX_FILE_ID;
    // Checked before the month is used as an index. The year is left to IsLeapYear, so when both
    // are bad the month is the one reported.
    if (month < 1 || month > 12) RaiseOutOfRange("Month must be between one and twelve.\nParameter name: month");
    const int32_t* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

int32_t DateTime::GetDatePart(DatePart part) const {
    using namespace ORVEX_FILE_ID;
    int32_t n = static_cast<int32_t>(_ticks / TimeSpan::kTicksPerDay);
    const int32_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int32_t y100 = n / kDaysPer100Years;
    // A 400-year cycle has one day more than four 100-year cycles. For 0400-12-31, n is 146096 and
    // the division gives 4; holding it at 3 leaves n at 36524, inside the fourth century.
    if (y100 == 4) y100 = 3;   // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int32_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int32_t y1 = n / 365;
    // Continuing that date, y4 is 24 and n is 1460, which divides to 4. Held at 3, the year is 300
    // + 96 + 3 + 1 = 400, and the day of the year comes out as 366.
    if (y1 == 4) y1 = 3;       // the last day of a leap year
    if (part == DatePart::Year) return y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    n -= y1 * 365;
    if (part == DatePart::DayOfYear) return n + 1;
    // The fourth year of a group is a leap year unless it closes a century (y4 is 24), and even
    // then if that century closes the 400 years. So 2000 is a leap year and 1900 is not.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int32_t* days = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 31 days, so dividing by 32 never guesses too late a month, and the
    // loop only has to move forward. On 1 March of a common year n is 59: the guess is 2, and
    // since 59 >= days[2] it becomes 3.
    int32_t month = (n >> 5) + 1;
    while (n >= days[month]) ++month;
    if (part == DatePart::Month) return month;
    return n - days[month - 1] + 1;
}

int32_t DateTime::get_Year() const { return GetDatePart(DatePart::Year); }
int32_t DateTime::get_Month() const { return GetDatePart(DatePart::Month); }
int32_t DateTime::get_Day() const { return GetDatePart(DatePart::Day); }
int32_t DateTime::get_DayOfYear() const { return GetDatePart(DatePart::DayOfYear); }

DateTime DateTime::AddTicks(int64_t value) const {
    // Comparing against the room left on each side avoids adding first, which could overflow
    // int64_t. Checked(-1) is there only to raise the exception.
    if (value > kMaxTicks - _ticks || value < -_ticks) return ORVEX_FILE_ID::Checked(-1);
    return DateTime{_ticks + value, _kind};
}

// Rounds half away from zero to whole milliseconds, as the runtime does.
DateTime DateTime::AddScaled(double value, int64_t scale) const {
    using namespace ORVEX_FILE_ID;
    // The cast further down truncates toward zero, so the half is added with the value's sign: 2.5
    // ms becomes 3 and -2.5 ms becomes -3.
    const double milliseconds = value * double(scale) + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated range so that NaN, which fails every comparison, is refused too. It
    // also keeps the cast and the multiplication below within int64_t.
    if (!(milliseconds > -double(kMillisecondsTo10000) && milliseconds < double(kMillisecondsTo10000)))
        RaiseOutOfRange("Value to add was out of range.\nParameter name: value");
    return AddTicks(static_cast<int64_t>(milliseconds) * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::AddDays(double value) const { return AddScaled(value, 86400000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3600000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60000); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1000); }
DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1); }

DateTime DateTime::Subtract(TimeSpan value) const {
    // The same overflow-free test as in AddTicks with the sign turned round: a large positive
    // value would pass the start of the calendar, a large negative one its end.
    if (value._ticks > _ticks || value._ticks < _ticks - kMaxTicks) return ORVEX_FILE_ID::Checked(-1);
    return DateTime{_ticks - value._ticks, _kind};
}

std::string DateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%02d/%02d/%04d %02d:%02d:%02d", get_Month(), get_Day(), get_Year(), get_Hour(), get_Minute(),
                  get_Second());
    return buffer;
}

}  // namespace System

ORVEX_REGISTER(System::DayOfWeek, kCoreLibraryImage, "System", "DayOfWeek") {
    // The numbers must match the enum, because get_DayOfWeek casts to it: day 0 gives (0 + 1) % 7
    // = 1, a Monday.
    c.constant("Sunday", 0).constant("Monday", 1).constant("Tuesday", 2).constant("Wednesday", 3)
     .constant("Thursday", 4).constant("Friday", 5).constant("Saturday", 6);
}
ORVEX_REGISTER(System::DateTime, kCoreLibraryImage, "System", "DateTime") {
    c.field(ORVEX_FIELD(Private, _ticks)).field(ORVEX_FIELD(Private, _kind))
     .method(ORVEX_STATIC_METHOD(Public, get_Now)).method(ORVEX_STATIC_METHOD(Public, get_UtcNow))
     .method(ORVEX_STATIC_METHOD(Public, IsLeapYear), {"year"}).method(ORVEX_STATIC_METHOD(Public, DaysInMonth), {"year", "month"});
}
