// ToString() and ToString(format) of the numbers and of bool, over the invariant formatters.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

// A null format is the default ("G"); a bad one raises FormatException.
namespace System::Int32 {
ScriptRef<ScriptString> ToString(int32_t value, const ScriptRef<ScriptString>& format = nullptr);
}
namespace System::Int64 {
ScriptRef<ScriptString> ToString(int64_t value, const ScriptRef<ScriptString>& format = nullptr);
}
namespace System::UInt32 {
ScriptRef<ScriptString> ToString(uint32_t value, const ScriptRef<ScriptString>& format = nullptr);
}
namespace System::Single {
ScriptRef<ScriptString> ToString(float value, const ScriptRef<ScriptString>& format = nullptr);
}
namespace System::Double {
ScriptRef<ScriptString> ToString(double value, const ScriptRef<ScriptString>& format = nullptr);
}
namespace System::Boolean {
// "True" or "False".
ScriptRef<ScriptString> ToString(bool value);
}
