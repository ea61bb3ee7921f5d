// The members of System.Char, over the Unicode category table.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::Char {
bool IsDigit(char16_t c);
bool IsLetter(char16_t c);
bool IsLetterOrDigit(char16_t c);
// The separators of the table, and the controls U+0009-U+000D and U+0085.
bool IsWhiteSpace(char16_t c);
bool IsUpper(char16_t c);
bool IsLower(char16_t c);
// A high surrogate followed by a low one: the two units of one character.
bool IsSurrogatePair(char16_t high, char16_t low);
char16_t ToUpper(char16_t c);
char16_t ToLower(char16_t c);
char16_t ToUpperInvariant(char16_t c);
char16_t ToLowerInvariant(char16_t c);
// ArgumentOutOfRangeException outside U+0000-U+10FFFF and for a surrogate code point.
ScriptRef<ScriptString> ConvertFromUtf32(int32_t utf32);
}  // namespace System::Char
