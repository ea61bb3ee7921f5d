#include "Platform/ScriptRuntime/ClassLibrary/StringBuilder.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int64_t kMaxCapacity = INT32_MAX;   // lengths are 32-bit in the runtime

std::u16string_view View(const ScriptRef<ScriptString>& s) {
    return s ? std::u16string_view(s->GetChars(), size_t(s->GetLength())) : std::u16string_view();
}

void CheckGrowth(size_t current, size_t added) {
    if (int64_t(current) + int64_t(added) > kMaxCapacity)
        RaiseSystemException("ArgumentOutOfRangeException", "capacity was less than the current size.\nParameter name: requiredLength");
}
}}  // namespace ::ORVEX_FILE_ID

namespace System::Text {

void StringBuilder::ctor(const ScriptRef<ScriptString>& value) { m_Chars = ORVEX_FILE_ID::View(value); }

ScriptRef<StringBuilder> StringBuilder::Append(const ScriptRef<ScriptString>& value) {
    const std::u16string_view text = ORVEX_FILE_ID::View(value);
    ORVEX_FILE_ID::CheckGrowth(m_Chars.size(), text.size());
    m_Chars += text;
    return Chain();
}

ScriptRef<StringBuilder> StringBuilder::Append(char16_t value) {
    ORVEX_FILE_ID::CheckGrowth(m_Chars.size(), 1);
    m_Chars += value;
    return Chain();
}

ScriptRef<StringBuilder> StringBuilder::Append(int32_t value) { return AppendUtf8(FormatInteger(value, "", 32)); }
ScriptRef<StringBuilder> StringBuilder::Append(int64_t value) { return AppendUtf8(FormatInteger(value, "", 64)); }
ScriptRef<StringBuilder> StringBuilder::Append(float value) { return AppendUtf8(FormatSingle(value, "")); }
ScriptRef<StringBuilder> StringBuilder::Append(double value) { return AppendUtf8(FormatDouble(value, "")); }

// Number texts are ASCII, so each byte is one unit.
ScriptRef<StringBuilder> StringBuilder::AppendUtf8(const std::string& text) {
    ORVEX_FILE_ID::CheckGrowth(m_Chars.size(), text.size());
    m_Chars.append(text.begin(), text.end());
    return Chain();
}

ScriptRef<StringBuilder> StringBuilder::Insert(int32_t index, const ScriptRef<ScriptString>& value) {
    if (index < 0 || index > get_Length())
        RaiseSystemException("ArgumentOutOfRangeException", "Specified argument was out of the range of valid values.\nParameter name: index");
    const std::u16string_view text = ORVEX_FILE_ID::View(value);
    ORVEX_FILE_ID::CheckGrowth(m_Chars.size(), text.size());
    m_Chars.insert(size_t(index), text);
    return Chain();
}

ScriptRef<StringBuilder> StringBuilder::Remove(int32_t startIndex, int32_t length) {
    if (length < 0) RaiseSystemException("ArgumentOutOfRangeException", "Length cannot be less than zero.\nParameter name: length");
    if (startIndex < 0) RaiseSystemException("ArgumentOutOfRangeException", "StartIndex cannot be less than zero.\nParameter name: startIndex");
    if (int64_t(startIndex) + length > get_Length())
        RaiseSystemException("ArgumentOutOfRangeException", "Index was out of range. Must be non-negative and less than the size of the collection.\nParameter name: length");
    m_Chars.erase(size_t(startIndex), size_t(length));
    return Chain();
}

ScriptRef<StringBuilder> StringBuilder::Replace(const ScriptRef<ScriptString>& oldValue, const ScriptRef<ScriptString>& newValue) {
    if (!oldValue) RaiseSystemException("ArgumentNullException", "Value cannot be null.\nParameter name: oldValue");
    if (oldValue->GetLength() == 0) RaiseSystemException("ArgumentException", "The old value cannot be zero length.\nParameter name: oldValue");
    const std::u16string_view from = ORVEX_FILE_ID::View(oldValue);
    const std::u16string_view to = ORVEX_FILE_ID::View(newValue);
    std::u16string result;
    size_t start = 0;
    for (size_t found = m_Chars.find(from); found != std::u16string::npos; found = m_Chars.find(from, start)) {
        result.append(m_Chars, start, found - start);
        ORVEX_FILE_ID::CheckGrowth(result.size(), to.size());
        result += to;
        start = found + from.size();
    }
    ORVEX_FILE_ID::CheckGrowth(result.size(), m_Chars.size() - start);
    result.append(m_Chars, start, std::u16string::npos);
    m_Chars = std::move(result);
    return Chain();
}

ScriptRef<StringBuilder> StringBuilder::Replace(char16_t oldChar, char16_t newChar) {
    for (char16_t& c : m_Chars)
        if (c == oldChar) c = newChar;
    return Chain();
}

ScriptRef<ScriptString> StringBuilder::ToString() const {
    return ScriptString::FromUtf16(m_Chars.data(), get_Length());
}

}  // namespace System::Text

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
     .method(ORVEX_METHOD(Public, get_Length)).method(ORVEX_METHOD(Public, ToString));
}
