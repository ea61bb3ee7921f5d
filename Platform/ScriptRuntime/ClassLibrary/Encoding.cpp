#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Text/UnicodeConversion.h"

#include <cstring>
#include <string>

namespace { namespace ORVEX_FILE_ID {

using Kind = System::Text::Encoding::Kind;

std::string EncodeUnits(Kind kind, const char16_t* units, size_t length) {
    std::string bytes;
    if (kind == Kind::Utf8) {
        bytes.resize(length * 3);
        const uint16_t* source = reinterpret_cast<const uint16_t*>(units);
        uint8_t* target = reinterpret_cast<uint8_t*>(bytes.data());
        Orvex::Text::ConvertUtf16ToUtf8(source, source + length, target, target + bytes.size(), true);
        bytes.resize(size_t(target - reinterpret_cast<uint8_t*>(bytes.data())));
    } else if (kind == Kind::Ascii) {
        for (size_t i = 0; i < length; ++i) bytes += units[i] < 0x80 ? static_cast<char>(units[i]) : '?';
    } else {
        for (size_t i = 0; i < length; ++i) { bytes += char(units[i] & 0xFF); bytes += char(units[i] >> 8); }
    }
    return bytes;
}

std::u16string DecodeBytes(Kind kind, const uint8_t* data, size_t length) {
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
    } else if (kind == Kind::Ascii) {
        for (size_t i = 0; i < length; ++i) units += data[i] < 0x80 ? char16_t(data[i]) : u'?';
    } else {
        for (size_t i = 0; i + 1 < length; i += 2) units += char16_t(data[i] | data[i + 1] << 8);
        if (length % 2) units += u'\uFFFD';
    }
    return units;
}

ScriptRef<ScriptArray> ByteArray(const std::string& bytes) {
    ScriptRef<ScriptArray> array = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), static_cast<int32_t>(bytes.size()));
    if (!bytes.empty()) std::memcpy(array->Data(), bytes.data(), bytes.size());
    return array;
}

struct EncodingNames { int32_t codePage; const char* webName; const char* encodingName; };
EncodingNames NamesOf(Kind kind) {
    switch (kind) {
        case Kind::Utf8: return {65001, "utf-8", "Unicode (UTF-8)"};
        case Kind::Ascii: return {20127, "us-ascii", "US-ASCII"};
        case Kind::Utf16: break;
    }
    return {1200, "utf-16", "Unicode"};
}

}}  // namespace ::ORVEX_FILE_ID

namespace System::Text {
using namespace ORVEX_FILE_ID;

ScriptRef<ScriptArray> Encoding::GetBytes(Kind kind, const ScriptRef<ScriptString>& text) {
    if (!text) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: s");
    return ByteArray(EncodeUnits(kind, text->GetChars(), size_t(text->GetLength())));
}

ScriptRef<ScriptString> Encoding::GetString(Kind kind, const ScriptRef<ScriptArray>& bytes) {
    if (!bytes) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: bytes");
    const std::u16string units = DecodeBytes(kind, reinterpret_cast<const uint8_t*>(bytes->Data()), size_t(bytes->GetLength()));
    return ScriptString::FromUtf16(units.data(), static_cast<int32_t>(units.size()));
}

ScriptRef<Encoding> Encoding::get_UTF8() { return New<UTF8Encoding>(true); }
ScriptRef<Encoding> Encoding::get_ASCII() { return New<ASCIIEncoding>(); }
ScriptRef<Encoding> Encoding::get_Unicode() { return New<UnicodeEncoding>(); }

ScriptRef<ScriptArray> Encoding::GetBytes(const ScriptRef<ScriptString>& s) { return GetBytes(m_Kind, s); }
ScriptRef<ScriptString> Encoding::GetString(const ScriptRef<ScriptArray>& bytes) { return GetString(m_Kind, bytes); }

ScriptRef<ScriptString> Encoding::GetString(const ScriptRef<ScriptArray>& bytes, int32_t index, int32_t count) {
    if (!bytes) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: bytes");
    if (index < 0 || index > bytes->GetLength())
        RaiseSystemException("ArgumentOutOfRangeException", "Index was out of range. Must be non-negative and less than the size of the collection.\nParameter name: index");
    if (count < 0 || int64_t(index) + count > bytes->GetLength())
        RaiseSystemException("ArgumentOutOfRangeException", "Index was out of range. Must be non-negative and less than the size of the collection.\nParameter name: count");
    const std::u16string units = DecodeBytes(m_Kind, reinterpret_cast<const uint8_t*>(bytes->Data()) + index, size_t(count));
    return ScriptString::FromUtf16(units.data(), static_cast<int32_t>(units.size()));
}

int32_t Encoding::GetByteCount(const ScriptRef<ScriptString>& s) {
    if (!s) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: s");
    if (m_Kind == Kind::Ascii) return s->GetLength();
    if (m_Kind == Kind::Utf16) return s->GetLength() * 2;
    return int32_t(EncodeUnits(m_Kind, s->GetChars(), size_t(s->GetLength())).size());
}

ScriptRef<ScriptArray> Encoding::GetPreamble() {
    if (!m_EmitsPreamble) return ByteArray("");
    return ByteArray(m_Kind == Kind::Utf8 ? "\xEF\xBB\xBF" : "\xFF\xFE");
}

int32_t Encoding::get_CodePage() const { return NamesOf(m_Kind).codePage; }
ScriptRef<ScriptString> Encoding::get_WebName() const { return ScriptString::FromUtf8(NamesOf(m_Kind).webName); }
ScriptRef<ScriptString> Encoding::get_EncodingName() const { return ScriptString::FromUtf8(NamesOf(m_Kind).encodingName); }

void UTF8Encoding::ctor(bool encoderShouldEmitUTF8Identifier) {
    m_Kind = Kind::Utf8;
    m_EmitsPreamble = encoderShouldEmitUTF8Identifier;
}
void ASCIIEncoding::ctor() { m_Kind = Kind::Ascii; m_EmitsPreamble = false; }
void UnicodeEncoding::ctor() { m_Kind = Kind::Utf16; m_EmitsPreamble = true; }

}  // namespace System::Text

ORVEX_REGISTER(System::Text::Encoding, kCoreLibraryImage, "System.Text", "Encoding") {
    using Str = const ScriptRef<ScriptString>&;
    using Bytes = const ScriptRef<ScriptArray>&;
    c.attributes(kTypePublic | kTypeAbstract | kTypeSerializable)
     .property("UTF8", ORVEX_STATIC_METHOD(Public, get_UTF8), Orvex::Script::kNoAccessor)
     .property("ASCII", ORVEX_STATIC_METHOD(Public, get_ASCII), Orvex::Script::kNoAccessor)
     .property("Unicode", ORVEX_STATIC_METHOD(Public, get_Unicode), Orvex::Script::kNoAccessor)
     .method(ORVEX_OVERLOAD(Public, GetBytes, ScriptRef<ScriptArray>(Str)), {"s"})
     .method(ORVEX_OVERLOAD(Public, GetString, ScriptRef<ScriptString>(Bytes)), {"bytes"})
     .method(ORVEX_OVERLOAD(Public, GetString, ScriptRef<ScriptString>(Bytes, int32_t, int32_t)), {"bytes", "index", "count"})
     .method(ORVEX_METHOD(Public, GetByteCount), {"s"}).method(ORVEX_METHOD(Public, GetPreamble))
     .property("CodePage", ORVEX_METHOD(Public, get_CodePage), Orvex::Script::kNoAccessor)
     .property("WebName", ORVEX_METHOD(Public, get_WebName), Orvex::Script::kNoAccessor)
     .property("EncodingName", ORVEX_METHOD(Public, get_EncodingName), Orvex::Script::kNoAccessor);
}
ORVEX_REGISTER(System::Text::UTF8Encoding, kCoreLibraryImage, "System.Text", "UTF8Encoding") {
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void())).ctor(ORVEX_OVERLOAD(Public, ctor, void(bool)), {"encoderShouldEmitUTF8Identifier"});
}
ORVEX_REGISTER(System::Text::ASCIIEncoding, kCoreLibraryImage, "System.Text", "ASCIIEncoding") { c.ctor(ORVEX_METHOD(Public, ctor)); }
ORVEX_REGISTER(System::Text::UnicodeEncoding, kCoreLibraryImage, "System.Text", "UnicodeEncoding") { c.ctor(ORVEX_METHOD(Public, ctor)); }
