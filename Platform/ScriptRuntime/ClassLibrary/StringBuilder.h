// System.Text.StringBuilder: a mutable run of UTF-16 units.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <string>

namespace System::Text {

class StringBuilder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StringBuilder);
public:
    void ctor() {}
    void ctor(const ScriptRef<ScriptString>& value);
    // ArgumentOutOfRangeException for a negative capacity, a maximum below 1 or below the capacity.
    void ctor(int32_t capacity);
    void ctor(int32_t capacity, int32_t maxCapacity);

    // Appending null appends nothing; numbers use their default (invariant) text.
    ScriptRef<StringBuilder> Append(const ScriptRef<ScriptString>& value);
    ScriptRef<StringBuilder> Append(char16_t value);
    ScriptRef<StringBuilder> Append(int32_t value);
    ScriptRef<StringBuilder> Append(int64_t value);
    ScriptRef<StringBuilder> Append(float value);
    ScriptRef<StringBuilder> Append(double value);
    ScriptRef<StringBuilder> Append(bool value);
    // A raw pointer would otherwise convert to bool: strings append as text, others do not compile.
    ScriptRef<StringBuilder> Append(ScriptString* value) { return Append(ScriptRef<ScriptString>(value)); }
    template <class T> ScriptRef<StringBuilder> Append(T* value) = delete;
    // The value's text; null appends nothing.
    ScriptRef<StringBuilder> Append(const ScriptRef<ScriptObject>& value);
    // Composite formatting as String.Format does it.
    ScriptRef<StringBuilder> AppendFormat(const ScriptRef<ScriptString>& format, const ScriptRef<ScriptArray>& args);
    ScriptRef<StringBuilder> AppendFormat(const ScriptRef<ScriptString>& format, const ScriptRef<ScriptObject>& arg0);
    ScriptRef<StringBuilder> AppendFormat(const ScriptRef<ScriptString>& format, const ScriptRef<ScriptObject>& arg0,
                                          const ScriptRef<ScriptObject>& arg1);
    ScriptRef<StringBuilder> AppendLine();
    ScriptRef<StringBuilder> AppendLine(const ScriptRef<ScriptString>& value);
    ScriptRef<StringBuilder> Clear();
    // ArgumentOutOfRangeException for an index outside 0..Length.
    ScriptRef<StringBuilder> Insert(int32_t index, const ScriptRef<ScriptString>& value);
    // ArgumentOutOfRangeException for a range outside the text.
    ScriptRef<StringBuilder> Remove(int32_t startIndex, int32_t length);
    // ArgumentNullException for a null and ArgumentException for an empty old value; a null new value removes.
    ScriptRef<StringBuilder> Replace(const ScriptRef<ScriptString>& oldValue, const ScriptRef<ScriptString>& newValue);
    ScriptRef<StringBuilder> Replace(char16_t oldChar, char16_t newChar);
    int32_t get_Length() const { return static_cast<int32_t>(m_Chars.size()); }
    // Cuts the text or pads it with '\0'; ArgumentOutOfRangeException outside 0..MaxCapacity.
    void set_Length(int32_t value);
    int32_t get_Capacity() const;
    // ArgumentOutOfRangeException below the length or above the maximum.
    void set_Capacity(int32_t value);
    int32_t get_MaxCapacity() const;
    // IndexOutOfRangeException outside the text.
    char16_t get_Chars(int32_t index) const;
    void set_Chars(int32_t index, char16_t value);
    ScriptRef<ScriptString> ToString() const;

private:
    ScriptRef<StringBuilder> AppendUtf8(const std::string& text);
    ScriptRef<StringBuilder> Chain() { return ScriptRef<StringBuilder>::FromObject(this); }
    // ArgumentOutOfRangeException past the maximum capacity.
    void CheckLength(int64_t length) const;
    std::u16string m_Chars;
    int32_t m_Capacity;
    int32_t m_MaxCapacity;   // 0 until a constructor sets one: the runtime's limit
};

}  // namespace System::Text
