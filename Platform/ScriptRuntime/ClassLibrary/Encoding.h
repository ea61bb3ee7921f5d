// System.Text.Encoding: UTF8 (invalid bytes read as U+FFFD) and ASCII ('?' for what it lacks).
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::Text {
class Encoding {
public:
    enum class Kind { Utf8, Ascii };
    static ScriptRef<ScriptArray> GetBytes(Kind kind, const ScriptRef<ScriptString>& text);
    static ScriptRef<ScriptString> GetString(Kind kind, const ScriptRef<ScriptArray>& bytes);
};
}  // namespace System::Text
