/*
 * Holds the text as one UTF-16 string, m_Chars, which the editing methods change; appending,
 * inserting, removing and replacing return the builder itself so that calls can be chained. Values
 * of other types are turned into text first, then go through the string overload or, for numbers,
 * through AppendUtf8. Appends, Insert, set_Length and the string Replace hand the new length to
 * CheckLength before they touch m_Chars, so a refused step leaves it as it was. m_Capacity is a
 * figure to report and reserves no storage, while m_MaxCapacity is a limit that is enforced. The
 * registration at the end makes the members known to the script runtime.
 */
#include "Platform/ScriptRuntime/ClassLibrary/StringBuilder.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectText.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <algorithm>

namespace { namespace ORVEX_FILE_ID {
constexpr int64_t kMaxCapacity = INT32_MAX;   // lengths are 32-bit in the runtime
// Reported when no positive capacity has been set, and the starting point for the doubling in
// get_Capacity.
constexpr int32_t kDefaultCapacity = 16;

// Builds the two-line message, text and then parameter name. It does not return, so the callers
// need no else branch after a failed check.
[[noreturn]] void OutOfRange(const char* parameter, const char* message) {
    RaiseSystemException("ArgumentOutOfRangeException", std::string(message) + "\nParameter name: " + parameter);
}

// Borrows the string's units without copying, so the view must not outlive the string. Null gives
// an empty view, which is how appending or inserting null adds nothing and how a null new value in
// Replace removes.
std::u16string_view View(const ScriptRef<ScriptString>& s) {
    return s ? std::u16string_view(s->GetChars(), size_t(s->GetLength())) : std::u16string_view();
}

}}  // namespace ::ORVEX_FILE_ID

namespace System::Text {

// Copies the units into m_Chars and leaves both capacity fields alone, so the getters fall back to
// their defaults.
void StringBuilder::ctor(const ScriptRef<ScriptString>& value) { m_Chars = ORVEX_FILE_ID::View(value); }

void StringBuilder::ctor(int32_t capacity) { ctor(capacity, INT32_MAX); }

// The order of the checks decides which error is seen: a negative capacity is reported before a
// bad maximum, and the two are compared once both are valid by themselves. A capacity of 0 passes
// and later reads as the default.
void StringBuilder::ctor(int32_t capacity, int32_t maxCapacity) {
    if (capacity < 0) ORVEX_FILE_ID::OutOfRange("capacity", "Capacity must be positive.");
    if (maxCapacity < 1) ORVEX_FILE_ID::OutOfRange("maxCapacity", "maxCapacity is less than one.");
    if (capacity > maxCapacity) ORVEX_FILE_ID::OutOfRange("capacity", "Capacity exceeds maximum capacity.");
    m_Capacity = capacity;
    m_MaxCapacity = maxCapacity;
}

// Takes 64 bits because callers add two lengths that may each be near the 32-bit limit; a 32-bit
// sum could wrap to a negative number and pass.
void StringBuilder::CheckLength(int64_t length) const {
    if (length > get_MaxCapacity())
        ORVEX_FILE_ID::OutOfRange("requiredLength", "capacity was less than the current size.");
}

// A stored 0 stands for no maximum of its own and gives the 32-bit limit.
int32_t StringBuilder::get_MaxCapacity() const { return m_MaxCapacity > 0 ? m_MaxCapacity : int32_t(ORVEX_FILE_ID::kMaxCapacity); }

// Works the figure out from the present length at each call, so it can fall again after the text
// is cut.
int32_t StringBuilder::get_Capacity() const {
    // The runtime doubles its buffer as the text grows, from 16 units.
    int64_t capacity = m_Capacity > 0 ? m_Capacity : ORVEX_FILE_ID::kDefaultCapacity;
    while (capacity < int64_t(m_Chars.size())) capacity *= 2;
    // Doubling can pass the maximum, so the result is clamped: 20 units from a capacity of 16 give
    // 32, but 24 when the maximum is 24. The clamp also keeps the cast to 32 bits in range.
    return int32_t(std::min<int64_t>(capacity, get_MaxCapacity()));
}

// Changes the reported figure and the start of later doubling; the text and its storage stay as
// they are.
void StringBuilder::set_Capacity(int32_t value) {
    if (value < get_Length()) ORVEX_FILE_ID::OutOfRange("value", "Capacity must be larger than length");
    if (value > get_MaxCapacity()) ORVEX_FILE_ID::OutOfRange("value", "Capacity exceeds maximum capacity.");
    m_Capacity = value;
}

// The negative check must come first: CheckLength tests the upper limit alone, and a negative
// value cast to size_t would ask for an enormous string.
void StringBuilder::set_Length(int32_t value) {
    if (value < 0) ORVEX_FILE_ID::OutOfRange("value", "Length cannot be less than zero.");
    CheckLength(value);
    m_Chars.resize(size_t(value), u'\0');
}

char16_t StringBuilder::get_Chars(int32_t index) const {
    // An index equal to the length is refused here, while Insert accepts it, because there is no
    // unit to read at the end.
    if (index < 0 || index >= get_Length()) RaiseSystemException("IndexOutOfRangeException", "Index was outside the bounds of the array.");
    return m_Chars[size_t(index)];
}

void StringBuilder::set_Chars(int32_t index, char16_t value) {
    if (index < 0 || index >= get_Length()) RaiseSystemException("IndexOutOfRangeException", "Index was outside the bounds of the array.");
    m_Chars[size_t(index)] = value;
}

// Capitalised as Boolean.ToString writes them in .NET.
ScriptRef<StringBuilder> StringBuilder::Append(bool value) { return Append(ScriptRef<ScriptString>(value ? "True"_s : "False"_s)); }

// Null returns before the conversion to text. The text is made in full before the string overload
// changes m_Chars, so a conversion that raises leaves the builder unchanged.
ScriptRef<StringBuilder> StringBuilder::Append(const ScriptRef<ScriptObject>& value) {
    if (!value) return Chain();
    return Append(ScriptToString(value.Object()));
}

// Has no null check for the format because String::Format makes it. The formatted text is complete
// before anything is appended, so a bad format adds nothing.
ScriptRef<StringBuilder> StringBuilder::AppendFormat(const ScriptRef<ScriptString>& format, const ScriptRef<ScriptArray>& args) {
    return Append(System::String::Format(format, args));
}

// Passes the argument straight to FormatUtf8 without a script array around it. That skips
// String::Format and its null check, so the check is repeated here before format is dereferenced.
ScriptRef<StringBuilder> StringBuilder::AppendFormat(const ScriptRef<ScriptString>& format, const ScriptRef<ScriptObject>& arg0) {
    if (!format) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: format");
    return Append(ScriptString::FromUtf8(System::String::FormatUtf8(format->ToUtf8(), {arg0})));
}

ScriptRef<StringBuilder> StringBuilder::AppendFormat(const ScriptRef<ScriptString>& format, const ScriptRef<ScriptObject>& arg0,
                                                     const ScriptRef<ScriptObject>& arg1) {
    if (!format) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: format");
    return Append(ScriptString::FromUtf8(System::String::FormatUtf8(format->ToUtf8(), {arg0, arg1})));
}

// The line end of this platform.
ScriptRef<StringBuilder> StringBuilder::AppendLine() { return Append(u'\n'); }
// Two appends with a length check each; a null value still yields the line end.
ScriptRef<StringBuilder> StringBuilder::AppendLine(const ScriptRef<ScriptString>& value) { Append(value); return AppendLine(); }

// Empties the text but keeps the capacity and the maximum, so the same limits hold for what
// follows.
ScriptRef<StringBuilder> StringBuilder::Clear() {
    m_Chars.clear();
    return Chain();
}

ScriptRef<StringBuilder> StringBuilder::Append(const ScriptRef<ScriptString>& value) {
    const std::u16string_view text = ORVEX_FILE_ID::View(value);
    // Checked before the append, so going past the maximum raises with the old text intact.
    CheckLength(int64_t(m_Chars.size()) + int64_t(text.size()));
    m_Chars += text;
    return Chain();
}

ScriptRef<StringBuilder> StringBuilder::Append(char16_t value) {
    CheckLength(int64_t(m_Chars.size()) + 1);
    m_Chars += value;
    return Chain();
}

// The empty format asks for the default text, plain decimal digits with a minus sign where needed.
// The last argument is the width in bits.
ScriptRef<StringBuilder> StringBuilder::Append(int32_t value) { return AppendUtf8(FormatInteger(value, "", 32)); }
ScriptRef<StringBuilder> StringBuilder::Append(int64_t value) { return AppendUtf8(FormatInteger(value, "", 64)); }
ScriptRef<StringBuilder> StringBuilder::Append(float value) { return AppendUtf8(FormatSingle(value, "")); }
ScriptRef<StringBuilder> StringBuilder::Append(double value) { return AppendUtf8(FormatDouble(value, "")); }

// Number texts are ASCII, so each byte is one unit.
ScriptRef<StringBuilder> StringBuilder::AppendUtf8(const std::string& text) {
    CheckLength(int64_t(m_Chars.size()) + int64_t(text.size()));
    m_Chars.append(text.begin(), text.end());
    return Chain();
}

ScriptRef<StringBuilder> StringBuilder::Insert(int32_t index, const ScriptRef<ScriptString>& value) {
    // An index equal to the length is valid and puts the text at the end.
    if (index < 0 || index > get_Length())
        RaiseSystemException("ArgumentOutOfRangeException", "Specified argument was out of the range of valid values.\nParameter name: index");
    const std::u16string_view text = ORVEX_FILE_ID::View(value);
    CheckLength(int64_t(m_Chars.size()) + int64_t(text.size()));
    m_Chars.insert(size_t(index), text);
    return Chain();
}

// The length is tested before the start, so when both are negative the error names length.
ScriptRef<StringBuilder> StringBuilder::Remove(int32_t startIndex, int32_t length) {
    if (length < 0) RaiseSystemException("ArgumentOutOfRangeException", "Length cannot be less than zero.\nParameter name: length");
    if (startIndex < 0) RaiseSystemException("ArgumentOutOfRangeException", "StartIndex cannot be less than zero.\nParameter name: startIndex");
    // The sum is made in 64 bits: a start and a length of 2000000000 each would overflow 32 bits
    // and could slip past the comparison.
    if (int64_t(startIndex) + length > get_Length())
        RaiseSystemException("ArgumentOutOfRangeException", "Index was out of range. Must be non-negative and less than the size of the collection.\nParameter name: length");
    m_Chars.erase(size_t(startIndex), size_t(length));
    return Chain();
}

// Replaces from left to right without overlap and does not search the inserted text again: "aaa"
// with "aa" replaced by "b" becomes "ba". The result is built aside and moved in at the end, so an
// exception on the way leaves the builder unchanged.
ScriptRef<StringBuilder> StringBuilder::Replace(const ScriptRef<ScriptString>& oldValue, const ScriptRef<ScriptString>& newValue) {
    if (!oldValue) RaiseSystemException("ArgumentNullException", "Value cannot be null.\nParameter name: oldValue");
    // An empty search text would be found at the same position again and again, and the loop below
    // would not advance.
    if (oldValue->GetLength() == 0) RaiseSystemException("ArgumentException", "The old value cannot be zero length.\nParameter name: oldValue");
    const std::u16string_view from = ORVEX_FILE_ID::View(oldValue);
    const std::u16string_view to = ORVEX_FILE_ID::View(newValue);
    std::u16string result;
    size_t start = 0;
    for (size_t found = m_Chars.find(from); found != std::u16string::npos; found = m_Chars.find(from, start)) {
        result.append(m_Chars, start, found - start);
        // Tested at each match, so a growing replacement is stopped near the maximum and not after
        // the whole result has been built.
        CheckLength(int64_t(result.size()) + int64_t(to.size()));
        result += to;
        start = found + from.size();
    }
    // Counts the tail after the last match; with no match that is the whole text, as start is
    // still 0.
    CheckLength(int64_t(result.size()) + int64_t(m_Chars.size() - start));
    result.append(m_Chars, start, std::u16string::npos);
    m_Chars = std::move(result);
    return Chain();
}

// Swaps units in place; the length cannot change, so no check is needed.
ScriptRef<StringBuilder> StringBuilder::Replace(char16_t oldChar, char16_t newChar) {
    for (char16_t& c : m_Chars)
        if (c == oldChar) c = newChar;
    return Chain();
}

// The length is passed explicitly, so '\0' units, such as those set_Length pads with, stay in the
// text.
ScriptRef<ScriptString> StringBuilder::ToString() const {
    return ScriptString::FromUtf16(m_Chars.data(), get_Length());
}

}  // namespace System::Text

// ORVEX_OVERLOAD picks one overload by its signature, so an entry must match the declared
// parameter types exactly. The names in braces are the parameter names in order. A new public
// member has to be added here as well as in the class.
ORVEX_REGISTER(System::Text::StringBuilder, kCoreLibraryImage, "System.Text", "StringBuilder") {
    using S = ScriptRef<System::Text::StringBuilder>;
    using Str = const ScriptRef<ScriptString>&;
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void())).ctor(ORVEX_OVERLOAD(Public, ctor, void(Str)), {"value"})
     .method(ORVEX_OVERLOAD(Public, Append, S(Str)), {"value"}).method(ORVEX_OVERLOAD(Public, Append, S(char16_t)), {"value"})
     .method(ORVEX_OVERLOAD(Public, Append, S(int32_t)), {"value"}).method(ORVEX_OVERLOAD(Public, Append, S(int64_t)), {"value"})
     .method(ORVEX_OVERLOAD(Public, Append, S(float)), {"value"}).method(ORVEX_OVERLOAD(Public, Append, S(double)), {"value"})
     .method(ORVEX_METHOD(Public, Insert), {"index", "value"}).method(ORVEX_METHOD(Public, Remove), {"startIndex", "length"})
     .method(ORVEX_OVERLOAD(Public, Replace, S(Str, Str)), {"oldValue", "newValue"})
     .method(ORVEX_OVERLOAD(Public, Replace, S(char16_t, char16_t)), {"oldChar", "newChar"})
     .method(ORVEX_METHOD(Public, get_Length)).method(ORVEX_METHOD(Public, ToString))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(int32_t)), {"capacity"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(int32_t, int32_t)), {"capacity", "maxCapacity"})
     .method(ORVEX_OVERLOAD(Public, Append, S(bool)), {"value"})
     .method(ORVEX_OVERLOAD(Public, Append, S(const ScriptRef<ScriptObject>&)), {"value"})
     .method(ORVEX_OVERLOAD(Public, AppendFormat, S(Str, const ScriptRef<ScriptArray>&)), {"format", "args"})
     .method(ORVEX_OVERLOAD(Public, AppendFormat, S(Str, const ScriptRef<ScriptObject>&)), {"format", "arg0"})
     .method(ORVEX_OVERLOAD(Public, AppendFormat, S(Str, const ScriptRef<ScriptObject>&, const ScriptRef<ScriptObject>&)), {"format", "arg0", "arg1"})
     .method(ORVEX_OVERLOAD(Public, AppendLine, S()))
     .method(ORVEX_OVERLOAD(Public, AppendLine, S(Str)), {"value"})
     .method(ORVEX_METHOD(Public, Clear)).method(ORVEX_METHOD(Public, set_Length), {"value"})
     .method(ORVEX_METHOD(Public, get_Capacity)).method(ORVEX_METHOD(Public, set_Capacity), {"value"})
     .method(ORVEX_METHOD(Public, get_MaxCapacity))
     .method(ORVEX_METHOD(Public, get_Chars), {"index"}).method(ORVEX_METHOD(Public, set_Chars), {"index", "value"});
}
