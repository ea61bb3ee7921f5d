// int.Parse and int.TryParse with the invariant culture: optional white space around an
// optional sign and decimal digits.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace System::Int32 {
// ArgumentNullException for null, FormatException for other text, OverflowException outside the range.
int32_t Parse(const ScriptRef<ScriptString>& s);
// False (and 0) wherever Parse would raise.
bool TryParse(const ScriptRef<ScriptString>& s, int32_t& result);
}  // namespace System::Int32
