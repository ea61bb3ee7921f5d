/*
 * Builds, combines and prints durations held as a signed 64-bit tick count. Construction from
 * parts or from a double goes through whole milliseconds, is checked against the millisecond
 * limits and is then scaled to ticks. Arithmetic works on ticks directly and raises instead of
 * wrapping. The two construction paths raise different exceptions for a value out of range:
 * ArgumentOutOfRangeException for parts, OverflowException for doubles.
 */
#include "Platform/ScriptRuntime/ClassLibrary/TimeSpan.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cmath>
#include <cstdio>

namespace { namespace ORVEX_FILE_ID {
using System::TimeSpan;
// Division truncates toward zero, so the limits are 922337203685477 and its negative; multiplying
// either back to ticks still fits in 64 bits.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::kTicksPerMillisecond;
constexpr int64_t kMinMilliseconds = INT64_MIN / TimeSpan::kTicksPerMillisecond;
constexpr const char* kTooLong = "TimeSpan overflowed because the duration is too long.";

TimeSpan FromMillisecondsChecked(int64_t totalMilliseconds) {
    // The check comes before the multiplication because signed overflow is undefined and could not
    // be detected reliably afterwards.
    if (totalMilliseconds > kMaxMilliseconds || totalMilliseconds < kMinMilliseconds)
        RaiseSystemException("ArgumentOutOfRangeException", kTooLong);
    return TimeSpan{totalMilliseconds * TimeSpan::kTicksPerMillisecond};
}

// Rounds half away from zero to whole milliseconds, as the runtime does.
TimeSpan Interval(double value, double scale) {
    // NaN has to be caught first: each comparison with it is false, so it would pass the range
    // check below and reach the integer cast.
    if (std::isnan(value)) RaiseSystemException("ArgumentException", "TimeSpan does not accept floating point Not-a-Number values.");
    // Adding a signed half and then truncating does the rounding: 2.5 ms becomes 3.0 and gives 3,
    // -2.5 gives -3, and 0.4 becomes 0.9 and gives 0.
    const double milliseconds = value * scale + (value >= 0 ? 0.5 : -0.5);
    // Infinities end here too. The test is made on the double because casting an out-of-range
    // double to int64_t is undefined.
    if (milliseconds > double(kMaxMilliseconds) || milliseconds < double(kMinMilliseconds)) RaiseSystemException("OverflowException", kTooLong);
    return TimeSpan{static_cast<int64_t>(milliseconds) * TimeSpan::kTicksPerMillisecond};
}
}}  // namespace ::ORVEX_FILE_ID

namespace System {

TimeSpan TimeSpan::FromParts(int32_t hours, int32_t minutes, int32_t seconds) {
    // Widening hours and minutes first keeps the sum exact for any int32_t input, so the range
    // check sees the true total. For example, 1, 30, 0 gives 5400 s, 5400000 ms and 54000000000
    // ticks.
    return ORVEX_FILE_ID::FromMillisecondsChecked((int64_t(hours) * 3600 + int64_t(minutes) * 60 + seconds) * 1000);
}

TimeSpan TimeSpan::FromParts(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
    // Parts may be negative or beyond their usual range, since they are simply summed: 1 day and
    // -1 hour gives 23 hours.
    const int64_t total = (int64_t(days) * 86400 + int64_t(hours) * 3600 + int64_t(minutes) * 60 + seconds) * 1000 + milliseconds;
    return ORVEX_FILE_ID::FromMillisecondsChecked(total);
}

TimeSpan TimeSpan::FromDays(double value) { return ORVEX_FILE_ID::Interval(value, 86400000.0); }
TimeSpan TimeSpan::FromHours(double value) { return ORVEX_FILE_ID::Interval(value, 3600000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return ORVEX_FILE_ID::Interval(value, 60000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return ORVEX_FILE_ID::Interval(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return ORVEX_FILE_ID::Interval(value, 1.0); }

// The total getters convert the whole duration to one unit with its fraction, so 36 hours gives
// 1.5 days. Tick counts beyond 2^53 may lose their lowest digits in the double.
double TimeSpan::get_TotalDays() const { return double(_ticks) * (1.0 / double(kTicksPerDay)); }
double TimeSpan::get_TotalHours() const { return double(_ticks) * (1.0 / double(kTicksPerHour)); }
double TimeSpan::get_TotalMinutes() const { return double(_ticks) * (1.0 / double(kTicksPerMinute)); }
double TimeSpan::get_TotalSeconds() const { return double(_ticks) * (1.0 / double(kTicksPerSecond)); }
double TimeSpan::get_TotalMilliseconds() const {
    const double total = double(_ticks) * (1.0 / double(kTicksPerMillisecond));
    using namespace ORVEX_FILE_ID;
    // The extreme tick counts hold a part of a millisecond beyond the whole-millisecond limits;
    // clamping keeps the result within the range that Interval accepts.
    return total > double(kMaxMilliseconds) ? double(kMaxMilliseconds) : total < double(kMinMilliseconds) ? double(kMinMilliseconds) : total;
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t result;
    // The builtin returns true when the exact sum does not fit, so result is used only when it is
    // correct.
    if (__builtin_add_overflow(_ticks, other._ticks, &result)) RaiseSystemException("OverflowException", ORVEX_FILE_ID::kTooLong);
    return TimeSpan{result};
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t result;
    if (__builtin_sub_overflow(_ticks, other._ticks, &result)) RaiseSystemException("OverflowException", ORVEX_FILE_ID::kTooLong);
    return TimeSpan{result};
}

TimeSpan TimeSpan::Negate() const {
    // INT64_MIN has no positive counterpart in 64 bits, so it is the one value that cannot be
    // negated.
    if (_ticks == INT64_MIN) RaiseSystemException("OverflowException", "Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan{-_ticks};
}

TimeSpan TimeSpan::Duration() const {
    if (_ticks == INT64_MIN)
        RaiseSystemException("OverflowException", "The duration cannot be returned for TimeSpan.MinValue because the absolute value of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan{_ticks < 0 ? -_ticks : _ticks};
}

std::string TimeSpan::ToString() const {
    int64_t days = _ticks / kTicksPerDay;
    int64_t time = _ticks % kTicksPerDay;   // |time| < one day, so negating it cannot overflow
    // The sign is taken from the full count, since days is 0 for a short negative span: minus one
    // hour must print as "-01:00:00".
    std::string out = _ticks < 0 ? "-" : "";
    // Division and remainder both carry the sign of _ticks, so both are flipped. Minus 36 hours
    // splits into -1 day and -12 hours and prints as "-1.12:00:00".
    if (_ticks < 0) { days = -days; time = -time; }
    char buffer[64];
    if (days != 0) { std::snprintf(buffer, sizeof(buffer), "%lld.", (long long)days); out += buffer; }
    std::snprintf(buffer, sizeof(buffer), "%02d:%02d:%02d", int(time / kTicksPerHour), int(time / kTicksPerMinute % 60),
                  int(time / kTicksPerSecond % 60));
    out += buffer;
    if (const int64_t fraction = time % kTicksPerSecond; fraction != 0) {
        // A second has 10^7 ticks, so seven zero-padded digits keep the place value: 1 tick prints
        // ".0000001" and half a second ".5000000".
        std::snprintf(buffer, sizeof(buffer), ".%07lld", (long long)fraction);
        out += buffer;
    }
    return out;
}

}  // namespace System

ORVEX_REGISTER(System::TimeSpan, kCoreLibraryImage, "System", "TimeSpan") {
    c.field(ORVEX_FIELD(Private, _ticks))
     .method(ORVEX_STATIC_METHOD(Public, FromDays), {"value"}).method(ORVEX_STATIC_METHOD(Public, FromHours), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, FromMinutes), {"value"}).method(ORVEX_STATIC_METHOD(Public, FromSeconds), {"value"})
     .method(ORVEX_STATIC_METHOD(Public, FromMilliseconds), {"value"}).method(ORVEX_STATIC_METHOD(Public, FromTicks), {"value"});
}
