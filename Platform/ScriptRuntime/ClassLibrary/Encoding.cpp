#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Text/UnicodeConversion.h"

#include <cstring>
#include <string>

namespace System::Text {

ScriptRef<ScriptArray> Encoding::GetBytes(Kind kind, const ScriptRef<ScriptString>& text) {
    if (!text) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: s");
    std::string bytes;
    if (kind == Kind::Utf8) {
        bytes.resize(size_t(text->GetLength()) * 3);
        const uint16_t* source = reinterpret_cast<const uint16_t*>(text->GetChars());
        uint8_t* target = reinterpret_cast<uint8_t*>(bytes.data());
        Orvex::Text::ConvertUtf16ToUtf8(source, source + text->GetLength(), target, target + bytes.size(), true);
        bytes.resize(size_t(target - reinterpret_cast<uint8_t*>(bytes.data())));
    } else {
        for (int32_t i = 0; i < text->GetLength(); ++i) {
            const char16_t c = text->GetChars()[i];
            bytes += c < 0x80 ? static_cast<char>(c) : '?';
        }
    }
    ScriptRef<ScriptArray> array = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), static_cast<int32_t>(bytes.size()));
    if (!bytes.empty()) std::memcpy(array->Data(), bytes.data(), bytes.size());
    return array;
}

ScriptRef<ScriptString> Encoding::GetString(Kind kind, const ScriptRef<ScriptArray>& bytes) {
    if (!bytes) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: bytes");
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->Data());
    const size_t length = size_t(bytes->GetLength());
    std::u16string units;
    if (kind == Kind::Utf8) {
        // Lenient conversion, resuming after each ill-formed byte with a replacement character.
        units.resize(length);
        const uint8_t* source = data;
        uint16_t* target = reinterpret_cast<uint16_t*>(units.data());
        uint16_t* end = target + units.size();
        while (source < data + length) {
            const auto r = Orvex::Text::ConvertUtf8ToUtf16(source, data + length, target, end, true);
            if (r == Orvex::Text::ConversionResult::Ok) break;
            ++source;
            *target++ = 0xFFFD;
        }
        units.resize(size_t(target - reinterpret_cast<uint16_t*>(units.data())));
    } else {
        for (size_t i = 0; i < length; ++i) units += data[i] < 0x80 ? char16_t(data[i]) : u'?';
    }
    return ScriptString::FromUtf16(units.data(), static_cast<int32_t>(units.size()));
}

}  // namespace System::Text
