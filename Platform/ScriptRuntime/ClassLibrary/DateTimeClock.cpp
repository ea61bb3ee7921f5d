// DateTime's clock: the host's wall clock and its local-time offset.
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <cmath>

namespace { namespace ORVEX_FILE_ID {
using System::DateTime;
using System::TimeSpan;

double UtcSeconds(int64_t ticks) { return double(ticks - DateTime::kUnixEpochTicks) / double(TimeSpan::kTicksPerSecond); }

// Out of the calendar, a conversion stops at its ends, as the runtime's does.
DateTime Clamped(int64_t ticks, System::DateTimeKind kind) {
    return DateTime{ticks < 0 ? 0 : ticks > DateTime::kMaxTicks ? DateTime::kMaxTicks : ticks, kind};
}
}}  // namespace ::ORVEX_FILE_ID

namespace System {

DateTime DateTime::get_UtcNow() {
    const double seconds = GetScriptHost().wallClock();
    // Whole seconds and the fraction apart: the epoch's tick count is beyond a double's precision.
    const double whole = std::floor(seconds);
    if (!std::isfinite(whole) || std::fabs(whole) > double(kMaxTicks / TimeSpan::kTicksPerSecond))
        return ORVEX_FILE_ID::Clamped(whole > 0 ? kMaxTicks : 0, DateTimeKind::Utc);
    const int64_t fraction = static_cast<int64_t>(std::floor((seconds - whole) * double(TimeSpan::kTicksPerSecond) + 0.5));
    return ORVEX_FILE_ID::Clamped(kUnixEpochTicks + static_cast<int64_t>(whole) * TimeSpan::kTicksPerSecond + fraction, DateTimeKind::Utc);
}

DateTime DateTime::get_Now() { return get_UtcNow().ToLocalTime(); }

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    const int64_t offset = int64_t(GetScriptHost().utcOffset(ORVEX_FILE_ID::UtcSeconds(_ticks))) * TimeSpan::kTicksPerSecond;
    return ORVEX_FILE_ID::Clamped(_ticks + offset, DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The offset in force at that local time: taken at the time read as UTC, then corrected once.
    const ScriptHost& host = GetScriptHost();
    int64_t offset = int64_t(host.utcOffset(ORVEX_FILE_ID::UtcSeconds(_ticks))) * TimeSpan::kTicksPerSecond;
    offset = int64_t(host.utcOffset(ORVEX_FILE_ID::UtcSeconds(_ticks - offset))) * TimeSpan::kTicksPerSecond;
    return ORVEX_FILE_ID::Clamped(_ticks - offset, DateTimeKind::Utc);
}

}  // namespace System

ORVEX_REGISTER(System::DateTimeKind, kCoreLibraryImage, "System", "DateTimeKind") {
    c.constant("Unspecified", 0).constant("Utc", 1).constant("Local", 2);
}
