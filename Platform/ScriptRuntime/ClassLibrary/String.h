// The members of System.String. Instance members take the string as their first argument;
// a null string there raises NullReferenceException, as a call on null does.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <initializer_list>
#include <string_view>

namespace System {

enum class StringComparison : int32_t {
    CurrentCulture, CurrentCultureIgnoreCase, InvariantCulture, InvariantCultureIgnoreCase, Ordinal, OrdinalIgnoreCase
};
enum class StringSplitOptions : int32_t { None, RemoveEmptyEntries };

using StringArray = ScriptArrayOf<ScriptRef<ScriptString>>;
using CharArray = ScriptArrayOf<char16_t>;

namespace String {
using Str = ScriptRef<ScriptString>;

ScriptString* get_Empty();
bool IsNullOrEmpty(const Str& value);

// Each value by its text, null as "".
Str Concat(const ScriptRef<ScriptObject>& a, const ScriptRef<ScriptObject>& b);
Str Concat(const ScriptRef<ScriptObject>& a, const ScriptRef<ScriptObject>& b, const ScriptRef<ScriptObject>& c);
Str Concat(const ScriptRef<ScriptObject>& a, const ScriptRef<ScriptObject>& b, const ScriptRef<ScriptObject>& c,
           const ScriptRef<ScriptObject>& d);
// ArgumentNullException for a null array.
Str Concat(const ScriptRef<ScriptArray>& values);
// Null elements join as ""; ArgumentNullException for a null array.
Str Join(const Str& separator, const ScriptRef<StringArray>& values);

Str New(char16_t c, int32_t count);

// ArgumentNullException for a null value; ArgumentOutOfRangeException for a start outside the string.
bool Contains(const Str& self, const Str& value);
int32_t IndexOf(const Str& self, char16_t value, int32_t startIndex = 0);
int32_t IndexOf(const Str& self, const Str& value, int32_t startIndex = 0, StringComparison comparison = StringComparison::CurrentCulture);
int32_t IndexOf(const Str& self, const Str& value, StringComparison comparison);
// Searches backwards from startIndex (the last unit by default).
int32_t LastIndexOf(const Str& self, char16_t value);
int32_t LastIndexOf(const Str& self, char16_t value, int32_t startIndex);
int32_t LastIndexOf(const Str& self, const Str& value, StringComparison comparison = StringComparison::CurrentCulture);
bool StartsWith(const Str& self, const Str& value, StringComparison comparison = StringComparison::CurrentCulture);
bool EndsWith(const Str& self, const Str& value, StringComparison comparison = StringComparison::CurrentCulture);

// Null sorts before every string. Culture comparison orders letters alphabetically with
// lower case first where only case differs; ordinal compares UTF-16 units.
int32_t Compare(const Str& a, const Str& b, StringComparison comparison = StringComparison::CurrentCulture);
int32_t Compare(const Str& a, const Str& b, bool ignoreCase);
int32_t CompareOrdinal(const Str& a, const Str& b);
int32_t CompareTo(const Str& self, const Str& other);

// A null or empty separator list splits at white space.
ScriptRef<StringArray> Split(const Str& self, const ScriptRef<CharArray>& separator,
                             StringSplitOptions options = StringSplitOptions::None);
ScriptRef<StringArray> Split(const Str& self, std::initializer_list<char16_t> separator,
                             StringSplitOptions options = StringSplitOptions::None);
ScriptRef<StringArray> Split(const Str& self, const ScriptRef<StringArray>& separator, StringSplitOptions options);

Str Substring(const Str& self, int32_t startIndex);
Str Substring(const Str& self, int32_t startIndex, int32_t length);
Str Insert(const Str& self, int32_t startIndex, const Str& value);
Str Remove(const Str& self, int32_t startIndex);
Str Remove(const Str& self, int32_t startIndex, int32_t count);
Str Replace(const Str& self, char16_t oldChar, char16_t newChar);
// ArgumentNullException for a null and ArgumentException for an empty old value; a null new value removes.
Str Replace(const Str& self, const Str& oldValue, const Str& newValue);

// Without characters (null or empty), the runtime's white-space set is trimmed.
Str Trim(const Str& self, const ScriptRef<CharArray>& trimChars = nullptr);
Str Trim(const Str& self, std::initializer_list<char16_t> trimChars);
Str TrimStart(const Str& self, const ScriptRef<CharArray>& trimChars = nullptr);
Str TrimEnd(const Str& self, const ScriptRef<CharArray>& trimChars = nullptr);
Str PadLeft(const Str& self, int32_t totalWidth, char16_t paddingChar = u' ');
Str PadRight(const Str& self, int32_t totalWidth, char16_t paddingChar = u' ');

Str ToUpper(const Str& self);
Str ToLower(const Str& self);
Str ToUpperInvariant(const Str& self);
Str ToLowerInvariant(const Str& self);
}  // namespace String
}  // namespace System

// The units of a string; empty for null.
std::u16string_view UnitsOf(const ScriptRef<ScriptString>& s);
ScriptRef<ScriptString> StringFromUnits(std::u16string_view units);
// The runtime's white space for Trim.
bool IsTrimWhiteSpace(char16_t c);
