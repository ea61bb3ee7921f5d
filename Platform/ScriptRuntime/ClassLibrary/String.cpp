/*
 * Carries out the script string operations on UTF-16 code units. The public functions check their
 * arguments, borrow the characters as views through Self, Argument or UnitsOf, and leave shared
 * work such as comparing, searching, splitting, trimming and padding to the helpers at the top.
 * Newly built text goes back through StringFromUnits, which enforces the length limit. Text
 * searches that take a StringComparison meet in SameUnits, so they agree on what counts as equal.
 * A view owns nothing, so the string behind it must stay alive while the view is used.
 */
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/ClassLibrary/Char.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectText.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Text/UnicodeTables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

using System::StringComparison;
using Str = ScriptRef<ScriptString>;

[[noreturn]] void OutOfRange(const char* parameter, const char* message) {
    RaiseSystemException("ArgumentOutOfRangeException", std::string(message) + "\nParameter name: " + parameter);
}
[[noreturn]] void NullArgument(const char* parameter) {
    RaiseSystemException("ArgumentNullException", std::string("Argument cannot be null.\nParameter name: ") + parameter);
}

// The string a call is made on: a call on null raises NullReferenceException.
std::u16string_view Self(const Str& self) {
    if (!self) Orvex::Script::ThrowNullReference();
    return UnitsOf(self);
}
// Null here is an argument error that names the parameter, whereas Self treats null as a call on a
// missing object.
std::u16string_view Argument(const Str& value, const char* parameter) {
    if (!value) NullArgument(parameter);
    return UnitsOf(value);
}

bool IgnoresCase(StringComparison c) {
    return c == StringComparison::CurrentCultureIgnoreCase || c == StringComparison::InvariantCultureIgnoreCase ||
           c == StringComparison::OrdinalIgnoreCase;
}
bool IsOrdinal(StringComparison c) { return c == StringComparison::Ordinal || c == StringComparison::OrdinalIgnoreCase; }

// An enum variable can hold integers outside its named values, so the range is tested on the
// integer. This relies on OrdinalIgnoreCase being the highest value.
void CheckComparison(StringComparison c) {
    if (int32_t(c) < 0 || int32_t(c) > int32_t(StringComparison::OrdinalIgnoreCase))
        RaiseSystemException("ArgumentException", "The string comparison type passed in is currently not supported.\nParameter name: comparisonType");
}

int Sign(int value) { return (value > 0) - (value < 0); }

// Ordinal comparison ignoring case compares the upper-case forms.
int CompareOrdinalUnits(std::u16string_view a, std::u16string_view b, bool ignoreCase) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int x = ignoreCase ? Orvex::Text::ToUpperUnit(a[i]) : a[i];
        const int y = ignoreCase ? Orvex::Text::ToUpperUnit(b[i]) : b[i];
        // The raw difference is returned, not just its sign: "a" against "c" gives 97 - 99 = -2.
        // Callers that need -1, 0 or 1 pass it through Sign.
        if (x != y) return x - y;
    }
    // Reached only when the shared prefix is equal, so the shorter string sorts first: "ab"
    // against "abcd" gives -2.
    return int(a.size()) - int(b.size());
}

// Culture order: symbols and punctuation, then digits, then letters, letters compared without
// case; where only case differs, lower case sorts first.
int PrimaryWeight(char16_t c) {
    using Orvex::Text::UnicodeCategory;
    const UnicodeCategory k = Orvex::Text::GetUnicodeCategory(c);
    // The first test depends on the letter categories being numbered up to OtherLetter, ahead of
    // the others.
    const int group = k <= UnicodeCategory::OtherLetter ? 2 : k == UnicodeCategory::DecimalDigitNumber ? 1 : 0;
    // The group sits above the 16 bits of the unit and so outweighs it: '_' gives 0x0005F, '7'
    // gives 0x10037 and 'B' gives 0x20062, the same as 'b'.
    return group << 16 | Orvex::Text::ToLowerUnit(c);
}

// Works in three passes of falling importance: weights without case, then length, then case.
// Because length is settled before case, "A" sorts before "ab" even though 'a' alone sorts before
// 'A'.
int CompareCultureUnits(std::u16string_view a, std::u16string_view b, bool ignoreCase) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int x = PrimaryWeight(a[i]), y = PrimaryWeight(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    if (ignoreCase) return 0;
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        // The weights already matched, so the first unequal pair differs only in case. A unit that
        // changes when upper-cased is the lower-case one: "a" against "A" gives -1.
        const bool lowerA = Orvex::Text::ToUpperUnit(a[i]) != a[i];
        return lowerA ? -1 : 1;
    }
    return 0;
}

int CompareUnits(std::u16string_view a, std::u16string_view b, StringComparison comparison) {
    CheckComparison(comparison);
    // Sign brings the ordinal result into the same -1, 0, 1 range that the culture comparison
    // returns.
    return IsOrdinal(comparison) ? Sign(CompareOrdinalUnits(a, b, IgnoresCase(comparison)))
                                 : CompareCultureUnits(a, b, IgnoresCase(comparison));
}

// Strings of unequal length never match, under any comparison, so a match covers exactly as many
// units as the value sought. Find and its callers rely on this to cut candidates of fixed size.
bool SameUnits(std::u16string_view a, std::u16string_view b, StringComparison comparison) {
    return a.size() == b.size() && CompareUnits(a, b, comparison) == 0;
}

// Expects start to be at most text.size(). An empty value matches at start itself, even at the
// very end of the text.
int32_t Find(std::u16string_view text, std::u16string_view value, size_t start, StringComparison comparison) {
    CheckComparison(comparison);
    if (value.empty()) return int32_t(start);
    // The bound is written as a sum because text.size() - value.size() would wrap around, being
    // unsigned, when the value is the longer one.
    for (size_t i = start; i + value.size() <= text.size(); ++i)
        if (SameUnits(text.substr(i, value.size()), value, comparison)) return int32_t(i);
    return -1;
}

// separatorAt(i) returns the length of the separator beginning at i, or 0 for none. Scanning
// resumes after each separator, so matches never overlap: "aXXXb" split at "XX" gives "a" and
// "Xb". The parts are views into text and must be used while it lives.
std::vector<std::u16string_view> SplitUnits(std::u16string_view text, auto&& separatorAt, bool removeEmpty) {
    std::vector<std::u16string_view> parts;
    size_t start = 0, i = 0;
    while (i < text.size()) {
        const size_t length = separatorAt(i);
        if (length == 0) { ++i; continue; }
        parts.push_back(text.substr(start, i - start));
        i += length;
        start = i;
    }
    // The tail is added even when empty, so "a," gives "a" and "", and empty text gives one empty
    // part. With removeEmpty, empty text therefore gives no parts at all.
    parts.push_back(text.substr(start));
    if (removeEmpty) std::erase_if(parts, [](std::u16string_view p) { return p.empty(); });
    return parts;
}

ScriptRef<System::StringArray> ToArray(const std::vector<std::u16string_view>& parts) {
    auto array = System::StringArray::Create(int32_t(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i) array->Set(int32_t(i), StringFromUnits(parts[i]));
    return array;
}

ScriptRef<System::StringArray> SplitAtChars(const Str& self, std::u16string_view separators, System::StringSplitOptions options) {
    const std::u16string_view text = Self(self);
    auto at = [&](size_t i) -> size_t {
        const char16_t c = text[i];
        // No separators means splitting at white space. The bool becomes a length of 1 or 0, as
        // does the result of the lookup below.
        if (separators.empty()) return System::Char::IsWhiteSpace(c);
        return separators.find(c) != std::u16string_view::npos;
    };
    return ToArray(SplitUnits(text, at, options == System::StringSplitOptions::RemoveEmptyEntries));
}

// A null array reads as an empty set, which splitting and trimming both take as a request for
// white space.
std::u16string_view CharsOf(const ScriptRef<System::CharArray>& chars) {
    if (!chars) return {};
    return std::u16string_view(reinterpret_cast<const char16_t*>(chars->Array()->Data()), size_t(chars->GetLength()));
}

// The values are bits, so kBoth (3) passes both side tests in TrimUnits.
enum TrimSide { kStart = 1, kEnd = 2, kBoth = 3 };
Str TrimUnits(const Str& self, std::u16string_view chars, int sides) {
    const std::u16string_view text = Self(self);
    auto trimmed = [&](char16_t c) { return chars.empty() ? IsTrimWhiteSpace(c) : chars.find(c) != std::u16string_view::npos; };
    size_t begin = 0, end = text.size();
    if (sides & kStart) while (begin < end && trimmed(text[begin])) ++begin;
    // Stopping at begin keeps the range valid when everything is trimmed: for three spaces begin
    // is already 3, this loop does nothing, and the result is empty.
    if (sides & kEnd) while (end > begin && trimmed(text[end - 1])) --end;
    // Nothing was trimmed, so the same string object is returned and no new one is built.
    if (begin == 0 && end == text.size()) return self;
    return StringFromUnits(text.substr(begin, end - begin));
}

Str Pad(const Str& self, int32_t totalWidth, char16_t padding, bool left) {
    const std::u16string_view text = Self(self);
    if (totalWidth < 0) OutOfRange("totalWidth", "Non-negative number required.");
    // The width is a minimum total length, so a string already that long comes back unchanged.
    // "abc" with width 5 gets two padding units; with width 2 it gets none.
    if (size_t(totalWidth) <= text.size()) return self;
    const std::u16string fill(size_t(totalWidth) - text.size(), padding);
    return StringFromUnits(left ? fill + std::u16string(text) : std::u16string(text) + fill);
}

// Each unit maps to exactly one unit, so the length cannot change and no mapping can expand into
// several characters.
Str MapUnits(const Str& self, char16_t (*map)(char16_t)) {
    std::u16string units(Self(self));
    for (char16_t& c : units) c = map(c);
    return StringFromUnits(units);
}

Str ConcatTexts(std::initializer_list<ScriptObject*> values) {
    std::u16string units;
    // The units are appended in the same expression that obtains the string, so the view is not
    // kept beyond it.
    for (ScriptObject* v : values) units += UnitsOf(ScriptToString(v));
    return StringFromUnits(units);
}

}}  // namespace ::ORVEX_FILE_ID

// Null reads as empty text here. Join and Replace depend on that for optional strings, while
// operations that must reject null go through Self or Argument first.
std::u16string_view UnitsOf(const ScriptRef<ScriptString>& s) {
    return s ? std::u16string_view(s->GetChars(), size_t(s->GetLength())) : std::u16string_view();
}

ScriptRef<ScriptString> StringFromUnits(std::u16string_view units) {
    // Script lengths are int32_t, so an oversized result must be caught before the cast below
    // narrows it.
    if (units.size() > size_t(INT32_MAX)) RaiseSystemException("OutOfMemoryException", "Insufficient memory to continue the execution of the program.");
    return ScriptString::FromUtf16(units.data(), int32_t(units.size()));
}

// A fixed list used for trimming only; splitting asks Char::IsWhiteSpace instead, so a change here
// does not affect Split.
bool IsTrimWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) ||
           c == 0x2028 || c == 0x2029 || c == 0x3000 || c == 0xFEFF;
}

namespace System::String {
using namespace ORVEX_FILE_ID;

ScriptString* get_Empty() { return ""_s; }
bool IsNullOrEmpty(const Str& value) { return !value || value->GetLength() == 0; }

Str Concat(const ScriptRef<ScriptObject>& a, const ScriptRef<ScriptObject>& b) { return ConcatTexts({a.Object(), b.Object()}); }
Str Concat(const ScriptRef<ScriptObject>& a, const ScriptRef<ScriptObject>& b, const ScriptRef<ScriptObject>& c) {
    return ConcatTexts({a.Object(), b.Object(), c.Object()});
}
Str Concat(const ScriptRef<ScriptObject>& a, const ScriptRef<ScriptObject>& b, const ScriptRef<ScriptObject>& c,
           const ScriptRef<ScriptObject>& d) {
    return ConcatTexts({a.Object(), b.Object(), c.Object(), d.Object()});
}

Str Concat(const ScriptRef<ScriptArray>& values) {
    if (!values) NullArgument("values");
    std::u16string units;
    for (int32_t i = 0; i < values->GetLength(); ++i) units += UnitsOf(ScriptToString(values->GetReference(i).Object()));
    return StringFromUnits(units);
}

Str Join(const Str& separator, const ScriptRef<StringArray>& values) {
    if (!values) NullArgument("value");
    std::u16string units;
    for (int32_t i = 0; i < values->GetLength(); ++i) {
        // The separator goes before every element but the first. Null elements add nothing yet
        // keep their separators: "a", null, "b" joined with "," gives "a,,b".
        if (i) units += UnitsOf(separator);
        units += UnitsOf(values->Get(i));
    }
    return StringFromUnits(units);
}

Str New(char16_t c, int32_t count) {
    if (count < 0) OutOfRange("count", "Non-negative number required.");
    return StringFromUnits(std::u16string(size_t(count), c));
}

// An empty value is found at index 0, so the answer is then true.
bool Contains(const Str& self, const Str& value) {
    return Find(Self(self), Argument(value, "value"), 0, StringComparison::Ordinal) >= 0;
}

int32_t IndexOf(const Str& self, char16_t value, int32_t startIndex) {
    const std::u16string_view text = Self(self);
    // A start equal to the length is allowed and searches nothing, giving -1.
    if (startIndex < 0 || size_t(startIndex) > text.size()) OutOfRange("startIndex", "Index was out of range. Must be non-negative and less than the size of the collection.");
    const size_t found = text.find(value, size_t(startIndex));
    return found == std::u16string_view::npos ? -1 : int32_t(found);
}

int32_t IndexOf(const Str& self, const Str& value, int32_t startIndex, StringComparison comparison) {
    const std::u16string_view text = Self(self);
    const std::u16string_view sought = Argument(value, "value");
    if (startIndex < 0 || size_t(startIndex) > text.size()) OutOfRange("startIndex", "Index was out of range. Must be non-negative and less than the size of the collection.");
    return Find(text, sought, size_t(startIndex), comparison);
}

int32_t IndexOf(const Str& self, const Str& value, StringComparison comparison) { return IndexOf(self, value, 0, comparison); }

int32_t LastIndexOf(const Str& self, char16_t value) {
    const std::u16string_view text = Self(self);
    // Empty text is answered here because its last index would be -1.
    return text.empty() ? -1 : LastIndexOf(self, value, int32_t(text.size()) - 1);
}

int32_t LastIndexOf(const Str& self, char16_t value, int32_t startIndex) {
    const std::u16string_view text = Self(self);
    // Empty text accepts -1 and 0 as starting points, which the range check below would reject.
    if (text.empty() && (startIndex == -1 || startIndex == 0)) return -1;
    if (startIndex < 0 || size_t(startIndex) >= text.size()) OutOfRange("startIndex", "Index was out of range. Must be non-negative and less than the size of the collection.");
    // The search runs backwards from startIndex, with that position included.
    const size_t found = text.rfind(value, size_t(startIndex));
    return found == std::u16string_view::npos ? -1 : int32_t(found);
}

int32_t LastIndexOf(const Str& self, const Str& value, StringComparison comparison) {
    const std::u16string_view text = Self(self);
    const std::u16string_view sought = Argument(value, "value");
    CheckComparison(comparison);
    if (sought.empty()) return text.empty() ? 0 : int32_t(text.size()) - 1;
    // The counter starts one above the last possible position because the condition decrements
    // before the body runs. For 5 units and a value of 2, i starts at 4 and the body sees 3 down
    // to 0. A longer value starts at 0 and skips the loop.
    for (size_t i = text.size() >= sought.size() ? text.size() - sought.size() + 1 : 0; i-- > 0;)
        if (SameUnits(text.substr(i, sought.size()), sought, comparison)) return int32_t(i);
    return -1;
}

bool StartsWith(const Str& self, const Str& value, StringComparison comparison) {
    const std::u16string_view text = Self(self);
    const std::u16string_view prefix = Argument(value, "value");
    // Checked up front because a prefix longer than the text ends the test below before any
    // comparison would validate the value.
    CheckComparison(comparison);
    return prefix.size() <= text.size() && SameUnits(text.substr(0, prefix.size()), prefix, comparison);
}

bool EndsWith(const Str& self, const Str& value, StringComparison comparison) {
    const std::u16string_view text = Self(self);
    const std::u16string_view suffix = Argument(value, "value");
    CheckComparison(comparison);
    return suffix.size() <= text.size() && SameUnits(text.substr(text.size() - suffix.size()), suffix, comparison);
}

int32_t Compare(const Str& a, const Str& b, StringComparison comparison) {
    // Comes before the null handling so that an invalid comparison raises even when a string is
    // null.
    CheckComparison(comparison);
    // Null sorts before every string, the empty one included, and two nulls are equal.
    if (!a || !b) return a ? 1 : b ? -1 : 0;
    return CompareUnits(UnitsOf(a), UnitsOf(b), comparison);
}

int32_t Compare(const Str& a, const Str& b, bool ignoreCase) {
    return Compare(a, b, ignoreCase ? StringComparison::CurrentCultureIgnoreCase : StringComparison::CurrentCulture);
}

int32_t CompareOrdinal(const Str& a, const Str& b) {
    if (!a || !b) return a ? 1 : b ? -1 : 0;
    // Keeps the raw difference, so the result may lie outside -1 to 1, unlike Compare with
    // Ordinal.
    return CompareOrdinalUnits(UnitsOf(a), UnitsOf(b), false);
}

int32_t CompareTo(const Str& self, const Str& other) {
    // Called only for its null check: Compare accepts null on either side, but a method call on
    // null must raise.
    Self(self);
    return Compare(self, other, StringComparison::CurrentCulture);
}

ScriptRef<StringArray> Split(const Str& self, const ScriptRef<CharArray>& separator, StringSplitOptions options) {
    return SplitAtChars(self, CharsOf(separator), options);
}

ScriptRef<StringArray> Split(const Str& self, std::initializer_list<char16_t> separator, StringSplitOptions options) {
    return SplitAtChars(self, std::u16string_view(separator.begin(), separator.size()), options);
}

ScriptRef<StringArray> Split(const Str& self, const ScriptRef<StringArray>& separator, StringSplitOptions options) {
    const std::u16string_view text = Self(self);
    std::vector<Str> separators;
    // Null and empty entries are dropped. An empty separator would match everywhere with length 0,
    // which SplitUnits reads as no match. If nothing remains, white space separates.
    if (separator)
        for (int32_t i = 0; i < separator->GetLength(); ++i)
            if (Str s = separator->Get(i); s && s->GetLength() > 0) separators.push_back(s);
    if (separators.empty()) return SplitAtChars(self, {}, options);
    // At each place the first listed separator that matches wins.
    auto at = [&](size_t i) -> size_t {
        for (const Str& s : separators) {
            const std::u16string_view sep = UnitsOf(s);
            // Near the end substr returns a shorter piece, which cannot equal sep. With "ab"
            // listed before "abc", the text "xabcd" splits into "x" and "cd".
            if (text.substr(i, sep.size()) == sep) return sep.size();
        }
        return 0;
    };
    return ToArray(SplitUnits(text, at, options == StringSplitOptions::RemoveEmptyEntries));
}

Str Substring(const Str& self, int32_t startIndex) {
    const std::u16string_view text = Self(self);
    // Checked before the subtraction below, so the derived length is never negative. A start equal
    // to the length gives an empty string.
    if (startIndex < 0 || size_t(startIndex) > text.size()) OutOfRange("startIndex", "Cannot exceed length of string.");
    return Substring(self, startIndex, int32_t(text.size()) - startIndex);
}

Str Substring(const Str& self, int32_t startIndex, int32_t length) {
    const std::u16string_view text = Self(self);
    if (startIndex < 0) OutOfRange("startIndex", "Cannot be negative.");
    if (length < 0) OutOfRange("length", "Cannot be negative.");
    if (size_t(startIndex) > text.size()) OutOfRange("startIndex", "Cannot exceed length of string.");
    // The sum is taken in 64 bits because two large int32_t values could overflow and slip past
    // the test.
    if (int64_t(startIndex) + length > int64_t(text.size())) OutOfRange("length", "startIndex + length > this.length");
    if (startIndex == 0 && size_t(length) == text.size()) return self;
    return StringFromUnits(text.substr(size_t(startIndex), size_t(length)));
}

Str Insert(const Str& self, int32_t startIndex, const Str& value) {
    const std::u16string_view text = Self(self);
    const std::u16string_view inserted = Argument(value, "value");
    // A start equal to the length is valid and appends the value.
    if (startIndex < 0 || size_t(startIndex) > text.size()) OutOfRange("startIndex", "Index must be within the bounds of the string.");
    std::u16string units(text);
    units.insert(size_t(startIndex), inserted);
    return StringFromUnits(units);
}

Str Remove(const Str& self, int32_t startIndex) {
    const std::u16string_view text = Self(self);
    if (startIndex < 0) OutOfRange("startIndex", "StartIndex can not be less than zero.");
    // Unlike Substring, a start equal to the length raises, except for 0 on empty text, which
    // returns an empty string.
    if (size_t(startIndex) >= text.size() && !(text.empty() && startIndex == 0))
        OutOfRange("startIndex", "StartIndex must be less than the length of the string.");
    return StringFromUnits(text.substr(0, size_t(startIndex)));
}

Str Remove(const Str& self, int32_t startIndex, int32_t count) {
    const std::u16string_view text = Self(self);
    if (startIndex < 0) OutOfRange("startIndex", "Cannot be negative.");
    if (count < 0) OutOfRange("count", "Cannot be negative.");
    // Widened to 64 bits for the same overflow reason as in Substring; a count of 0 at the very
    // end is accepted.
    if (int64_t(startIndex) + count > int64_t(text.size())) OutOfRange("count", "startIndex + count > this.length");
    std::u16string units(text);
    units.erase(size_t(startIndex), size_t(count));
    return StringFromUnits(units);
}

Str Replace(const Str& self, char16_t oldChar, char16_t newChar) {
    std::u16string units(Self(self));
    std::replace(units.begin(), units.end(), oldChar, newChar);
    return StringFromUnits(units);
}

Str Replace(const Str& self, const Str& oldValue, const Str& newValue) {
    const std::u16string_view text = Self(self);
    const std::u16string_view from = Argument(oldValue, "oldValue");
    // An empty search text would match at each step without moving start forward, so the loop
    // below would never finish.
    if (from.empty()) RaiseSystemException("ArgumentException", "String cannot be of zero length.\nParameter name: oldValue");
    const std::u16string_view to = UnitsOf(newValue);
    std::u16string units;
    size_t start = 0;
    // Searching resumes after the matched text in the original, so inserted text is never searched
    // again. Replacing "aa" with "b" in "aaa" matches at 0, moves start to 2 and yields "ba". A
    // null newValue is empty and deletes the matches.
    for (size_t found = text.find(from); found != std::u16string_view::npos; found = text.find(from, start)) {
        units.append(text.substr(start, found - start));
        units.append(to);
        start = found + from.size();
    }
    // A match moves start by at least one unit, since from is not empty, so 0 here means that none
    // was found.
    if (start == 0) return self;
    units.append(text.substr(start));
    return StringFromUnits(units);
}

Str Trim(const Str& self, const ScriptRef<CharArray>& trimChars) { return TrimUnits(self, CharsOf(trimChars), kBoth); }
Str Trim(const Str& self, std::initializer_list<char16_t> trimChars) {
    return TrimUnits(self, std::u16string_view(trimChars.begin(), trimChars.size()), kBoth);
}
Str TrimStart(const Str& self, const ScriptRef<CharArray>& trimChars) { return TrimUnits(self, CharsOf(trimChars), kStart); }
Str TrimEnd(const Str& self, const ScriptRef<CharArray>& trimChars) { return TrimUnits(self, CharsOf(trimChars), kEnd); }

Str PadLeft(const Str& self, int32_t totalWidth, char16_t paddingChar) { return Pad(self, totalWidth, paddingChar, true); }
Str PadRight(const Str& self, int32_t totalWidth, char16_t paddingChar) { return Pad(self, totalWidth, paddingChar, false); }

// The invariant mappings serve every culture here.
Str ToUpper(const Str& self) { return MapUnits(self, &Orvex::Text::ToUpperUnit); }
Str ToLower(const Str& self) { return MapUnits(self, &Orvex::Text::ToLowerUnit); }
Str ToUpperInvariant(const Str& self) { return MapUnits(self, &Orvex::Text::ToUpperUnit); }
Str ToLowerInvariant(const Str& self) { return MapUnits(self, &Orvex::Text::ToLowerUnit); }

}  // namespace System::String

// Script sees these literal numbers, which are written out separately from the C++ enum; a change
// to one must be carried to the other.
ORVEX_REGISTER(System::StringComparison, kCoreLibraryImage, "System", "StringComparison") {
    c.constant("CurrentCulture", 0).constant("CurrentCultureIgnoreCase", 1).constant("InvariantCulture", 2)
     .constant("InvariantCultureIgnoreCase", 3).constant("Ordinal", 4).constant("OrdinalIgnoreCase", 5);
}
ORVEX_REGISTER(System::StringSplitOptions, kCoreLibraryImage, "System", "StringSplitOptions") {
    c.constant("None", 0).constant("RemoveEmptyEntries", 1);
}
