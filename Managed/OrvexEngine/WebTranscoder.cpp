#include "Managed/OrvexEngine/WebTranscoder.h"

#include <string_view>
#include <vector>

#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using Bytes = OrvexEngine::WebTranscoder::Bytes;

constexpr std::string_view kUpperHex = "0123456789ABCDEF";
constexpr std::string_view kLowerHex = "0123456789abcdef";
constexpr std::string_view kUrlForbidden = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
constexpr std::string_view kQForbidden = "@&;:<>=?\"'/\\!#%+_$,{}|^[]`";
constexpr uint8_t kUrlEscape = '%';
constexpr uint8_t kUrlSpace = '+';
constexpr uint8_t kQEscape = '=';
constexpr uint8_t kQSpace = '_';

ScriptRef<Bytes> ToArray(std::string_view text) {
    ScriptRef<Bytes> array = Bytes::Create(static_cast<int32_t>(text.size()));
    for (size_t i = 0; i < text.size(); ++i) (*array)[static_cast<int32_t>(i)] = static_cast<uint8_t>(text[i]);
    return array;
}

ScriptRef<Bytes> ToArray(const std::vector<uint8_t>& bytes) {
    ScriptRef<Bytes> array = Bytes::Create(static_cast<int32_t>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) (*array)[static_cast<int32_t>(i)] = bytes[i];
    return array;
}

ScriptRef<ScriptString> AsciiText(const ScriptRef<Bytes>& bytes) {
    return System::Text::Encoding::get_ASCII()->GetString(ScriptRef<ScriptArray>::FromObject(bytes.Object()));
}

ScriptRef<Bytes> EncodedBytes(const ScriptRef<ScriptString>& text, const ScriptRef<System::Text::Encoding>& e) {
    return ScriptRef<Bytes>::FromObject(e->GetBytes(text).Object());
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

ScriptRef<WebTranscoder::Bytes> WebTranscoder::Byte2Hex(uint8_t b, const ScriptRef<Bytes>& hexChars) {
    ScriptRef<Bytes> hex = Bytes::Create(2);
    (*hex)[0] = (*hexChars)[b >> 4];
    (*hex)[1] = (*hexChars)[b & 0xF];
    return hex;
}

ScriptRef<WebTranscoder::Bytes> WebTranscoder::URLEncode(const ScriptRef<Bytes>& toEncode) {
    using namespace ORVEX_FILE_ID;
    return Encode(toEncode, kUrlEscape, kUrlSpace, ToArray(kUrlForbidden), false);
}

ScriptRef<ScriptString> WebTranscoder::URLEncode(const ScriptRef<ScriptString>& toEncode,
                                                 const ScriptRef<System::Text::Encoding>& e) {
    using namespace ORVEX_FILE_ID;
    return AsciiText(URLEncode(EncodedBytes(toEncode, e)));
}

ScriptRef<ScriptString> WebTranscoder::QPEncode(const ScriptRef<ScriptString>& toEncode,
                                                const ScriptRef<System::Text::Encoding>& e) {
    using namespace ORVEX_FILE_ID;
    return AsciiText(Encode(EncodedBytes(toEncode, e), kQEscape, kQSpace, ToArray(kQForbidden), true));
}

ScriptRef<WebTranscoder::Bytes> WebTranscoder::Encode(const ScriptRef<Bytes>& input, uint8_t escapeChar, uint8_t space,
                                                      const ScriptRef<Bytes>& forbidden, bool uppercase) {
    using namespace ORVEX_FILE_ID;
    const ScriptRef<Bytes> digits = ToArray(uppercase ? kUpperHex : kLowerHex);
    std::vector<uint8_t> output;
    output.reserve(static_cast<size_t>(input->GetLength()) * 2);
    for (int32_t i = 0; i < input->GetLength(); ++i) {
        const uint8_t b = (*input)[i];
        if (b == ' ') {
            output.push_back(space);
        } else if (b < 0x20 || b > 0x7E || ByteArrayContains(forbidden, b)) {
            const ScriptRef<Bytes> hex = Byte2Hex(b, digits);
            output.push_back(escapeChar);
            output.push_back((*hex)[0]);
            output.push_back((*hex)[1]);
        } else {
            output.push_back(b);
        }
    }
    return ToArray(output);
}

bool WebTranscoder::ByteArrayContains(const ScriptRef<Bytes>& array, uint8_t b) {
    for (int32_t i = 0; i < array->GetLength(); ++i)
        if ((*array)[i] == b) return true;
    return false;
}

bool WebTranscoder::SevenBitClean(const ScriptRef<ScriptString>& s, const ScriptRef<System::Text::Encoding>& e) {
    return SevenBitClean(ORVEX_FILE_ID::EncodedBytes(s, e));
}

bool WebTranscoder::SevenBitClean(const ScriptRef<Bytes>& input) {
    for (int32_t i = 0; i < input->GetLength(); ++i)
        if ((*input)[i] < 0x20 || (*input)[i] > 0x7E) return false;
    return true;
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::WebTranscoder, kEngineImage, "OrvexEngine", "WebTranscoder") {
    using Bytes = OrvexEngine::WebTranscoder::Bytes;
    using Encoding = System::Text::Encoding;
    c.method(ORVEX_STATIC_METHOD(Public, Byte2Hex), {"b", "hexChars"})
     .method(ORVEX_STATIC_OVERLOAD(Public, URLEncode, ScriptRef<Bytes>(const ScriptRef<Bytes>&)), {"toEncode"})
     .method(ORVEX_STATIC_OVERLOAD(Public, URLEncode,
                                   ScriptRef<ScriptString>(const ScriptRef<ScriptString>&, const ScriptRef<Encoding>&)),
             {"toEncode", "e"})
     .method(ORVEX_STATIC_METHOD(Public, QPEncode), {"toEncode", "e"})
     .method(ORVEX_STATIC_METHOD(Public, Encode), {"input", "escapeChar", "space", "forbidden", "uppercase"})
     .method(ORVEX_STATIC_METHOD(Public, ByteArrayContains), {"array", "b"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SevenBitClean, bool(const ScriptRef<ScriptString>&, const ScriptRef<Encoding>&)),
             {"s", "e"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SevenBitClean, bool(const ScriptRef<Bytes>&)), {"input"});
}
