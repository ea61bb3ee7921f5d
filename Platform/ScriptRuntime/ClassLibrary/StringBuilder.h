// System.Text.StringBuilder: a mutable run of UTF-16 units.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <string>

namespace System::Text {

class StringBuilder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StringBuilder);
public:
    void ctor() {}
    void ctor(const ScriptRef<ScriptString>& value);

    // Appending null appends nothing; numbers use their default (invariant) text.
    ScriptRef<StringBuilder> Append(const ScriptRef<ScriptString>& value);
    ScriptRef<StringBuilder> Append(char16_t value);
    ScriptRef<StringBuilder> Append(int32_t value);
    ScriptRef<StringBuilder> Append(int64_t value);
    ScriptRef<StringBuilder> Append(float value);
    ScriptRef<StringBuilder> Append(double value);
    // ArgumentOutOfRangeException for an index outside 0..Length.
    ScriptRef<StringBuilder> Insert(int32_t index, const ScriptRef<ScriptString>& value);
    // ArgumentOutOfRangeException for a range outside the text.
    ScriptRef<StringBuilder> Remove(int32_t startIndex, int32_t length);
    // ArgumentNullException for a null and ArgumentException for an empty old value; a null new value removes.
    ScriptRef<StringBuilder> Replace(const ScriptRef<ScriptString>& oldValue, const ScriptRef<ScriptString>& newValue);
    ScriptRef<StringBuilder> Replace(char16_t oldChar, char16_t newChar);
    int32_t get_Length() const { return static_cast<int32_t>(m_Chars.size()); }
    ScriptRef<ScriptString> ToString() const;

private:
    ScriptRef<StringBuilder> AppendUtf8(const std::string& text);
    ScriptRef<StringBuilder> Chain() { return ScriptRef<StringBuilder>::FromObject(this); }
    std::u16string m_Chars;
};

}  // namespace System::Text
