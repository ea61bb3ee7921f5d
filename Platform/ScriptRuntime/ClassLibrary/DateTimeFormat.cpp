// DateTime.ToString(format) in the invariant culture: a pattern scanned into runs of one
// specifier letter, quoted and escaped literals, and the standard one-letter formats.
#include "Platform/ScriptRuntime/ClassLibrary/DateTime.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <cstdio>
#include <cstdlib>

namespace { namespace ORVEX_FILE_ID {

using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

// Indexed by the DayOfWeek value, so Sunday stays first. Month names start at index 0, hence the
// month - 1 in Field. Short forms are the first three letters of either.
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[] = {"January", "February", "March", "April", "May", "June", "July",
                                       "August", "September", "October", "November", "December"};

[[noreturn]] void RaiseBadFormat() { RaiseSystemException("FormatException", "Input string was not in the correct format."); }

// The pattern of a standard format letter; null when the letter is none.
const char* StandardPattern(char letter) {
    // Letters that must appear as text are quoted, since FormatPattern scans these patterns like
    // any other: without quotes the M in GMT would print the month.
    switch (letter) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'm': case 'M': return "MMMM dd";
        case 'o': case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r': case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y': case 'Y': return "yyyy MMMM";
        default: return nullptr;
    }
}

// The width is a minimum, so a longer number is not cut: 12 with width 1 stays "12", and 5 with
// width 2 gives "05".
std::string Padded(int64_t value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%0*lld", width, static_cast<long long>(value));
    return buffer;
}

// The local offset of a local or unspecified time, as "+hh:mm" parts.
int32_t OffsetMinutes(const DateTime& d) {
    if (d._kind == DateTimeKind::Utc) return 0;
    const DateTime utc = d.ToUniversalTime();
    return static_cast<int32_t>((d._ticks - utc._ticks) / TimeSpan::kTicksPerMinute);
}

std::string Offset(const DateTime& d, int count) {
    const int32_t minutes = OffsetMinutes(d);
    // The sign is split off first so that the division and remainder work on a positive number.
    // For -90 minutes, a count of 1 gives "-1", 2 gives "-01" and 3 gives "-01:30".
    const int32_t a = std::abs(minutes);
    std::string text = minutes < 0 ? "-" : "+";
    if (count == 1) return text + std::to_string(a / 60);
    text += Padded(a / 60, 2);
    return count == 2 ? text : text + ":" + Padded(a % 60, 2);
}

std::string Fraction(const DateTime& d, int count, bool trimZeros) {
    // The ticks within the second are padded to seven digits before cutting, so leading zeros
    // survive and the rest is dropped without rounding: 0012345 with a count of 3 gives "001".
    std::string digits = Padded(d._ticks % TimeSpan::kTicksPerSecond, 7).substr(0, size_t(count));
    // When all digits are zero the search returns npos, and npos + 1 wraps to 0, so the whole
    // string is erased. FormatPattern depends on that empty result.
    if (trimZeros) digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// One run of a specifier letter.
std::string Field(const DateTime& d, char letter, int count) {
    switch (letter) {
        case 'd':
            if (count <= 2) return Padded(d.get_Day(), count);
            if (count == 3) return std::string(kDayNames[int(d.get_DayOfWeek())]).substr(0, 3);
            return kDayNames[int(d.get_DayOfWeek())];
        case 'M':
            if (count <= 2) return Padded(d.get_Month(), count);
            if (count == 3) return std::string(kMonthNames[d.get_Month() - 1]).substr(0, 3);
            return kMonthNames[d.get_Month() - 1];
        // One or two letters show the year within its century: 2005 gives "5" for y and "05" for
        // yy. Longer runs show the full year padded to the run's length.
        case 'y': return count == 2 ? Padded(d.get_Year() % 100, 2) : count == 1 ? std::to_string(d.get_Year() % 100) : Padded(d.get_Year(), count);
        // The 12-hour clock has no hour 0: both 0 and 12 show as 12, and 13 shows as 1.
        case 'h': return Padded(d.get_Hour() % 12 == 0 ? 12 : d.get_Hour() % 12, count > 2 ? 2 : count);
        case 'H': return Padded(d.get_Hour(), count > 2 ? 2 : count);
        case 'm': return Padded(d.get_Minute(), count > 2 ? 2 : count);
        case 's': return Padded(d.get_Second(), count > 2 ? 2 : count);
        case 'f': case 'F':
            // A tick is the seventh decimal of a second, so there are no further digits to show.
            if (count > 7) RaiseBadFormat();
            return Fraction(d, count, letter == 'F');
        case 't': return std::string(d.get_Hour() < 12 ? "AM" : "PM").substr(0, count == 1 ? 1 : 2);
        case 'z': return Offset(d, count > 3 ? 3 : count);
        // Unspecified writes nothing, so a round-trip text ("o") tells the three kinds apart: "Z",
        // an offset such as "+02:00", or no suffix.
        case 'K': return d._kind == DateTimeKind::Utc ? "Z" : d._kind == DateTimeKind::Local ? Offset(d, 3) : "";
        case 'g': return "A.D.";
        default: return std::string(size_t(count), letter);
    }
}

bool IsSpecifier(char c) { return std::string_view("dMyhHmsfFtzKg").find(c) != std::string_view::npos; }

std::string FormatPattern(const DateTime& d, const std::string& pattern) {
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            // Only the same quote character closes the literal, so the other kind can stand inside
            // it.
            const size_t end = pattern.find(c, i + 1);
            if (end == std::string::npos) RaiseBadFormat();
            out += pattern.substr(i + 1, end - i - 1);
            i = end + 1;
        } else if (c == '\\') {
            // A backslash needs a character to escape; as the last one in the pattern it is an
            // error.
            if (i + 1 >= pattern.size()) RaiseBadFormat();
            out += pattern[i + 1];
            i += 2;
        } else if (c == '%') {
            // Makes a lone specifier a custom pattern ("%d").
            if (i + 1 >= pattern.size() || pattern[i + 1] == '%') RaiseBadFormat();
            // Only the sign is skipped; the specifier after it is handled in the next round.
            ++i;
        } else if (IsSpecifier(c)) {
            size_t run = i;
            while (run < pattern.size() && pattern[run] == c) ++run;
            // The length of the run selects the form: "d" is the bare day, "dd" the padded day,
            // "ddd" the short name and "dddd" the full one.
            const std::string field = Field(d, c, static_cast<int>(run - i));
            // A zero fraction shown with F takes its decimal point away with it.
            if (c == 'F' && field.empty() && !out.empty() && out.back() == '.') out.pop_back();
            out += field;
            i = run;
        } else {
            out += c;   // ':' and '/' are the invariant culture's own separators
            ++i;
        }
    }
    return out;
}

}}  // namespace ::ORVEX_FILE_ID

namespace System {

std::string DateTime::ToString(const std::string& format) const {
    using namespace ORVEX_FILE_ID;
    if (format.empty()) return ToString();
    // A single character is always looked up as a standard format, so "d" is the whole short date,
    // while "%d" has two characters and gives just the day.
    if (format.size() == 1) {
        const char* pattern = StandardPattern(format[0]);
        if (!pattern) RaiseBadFormat();
        // "r" and "u" show universal time.
        const bool universal = format[0] == 'r' || format[0] == 'R' || format[0] == 'u';
        // Only a Local time is converted. Utc needs no change, and an Unspecified time is printed
        // as it stands, although ToUniversalTime would treat it as local.
        return FormatPattern(universal && _kind == DateTimeKind::Local ? ToUniversalTime() : *this, pattern);
    }
    return FormatPattern(*this, format);
}

}  // namespace System
