#include "Managed/OrvexEngine/WebForm.h"

#include <string_view>
#include <vector>

#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/WebTranscoder.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Bytes = OrvexEngine::WebForm::Bytes;
using Str = ScriptRef<ScriptString>;

constexpr int32_t kBoundaryLength = 40;
constexpr uint8_t kPngSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

// The body as it grows; turned into a byte array once.
class BodyWriter {
public:
    void Write(std::string_view text) { m_Bytes.insert(m_Bytes.end(), text.begin(), text.end()); }
    void Write(const ScriptRef<Bytes>& bytes) {
        for (int32_t i = 0; i < bytes->GetLength(); ++i) m_Bytes.push_back((*bytes)[i]);
    }
    ScriptRef<Bytes> ToArray() const {
        ScriptRef<Bytes> array = Bytes::Create(static_cast<int32_t>(m_Bytes.size()));
        for (size_t i = 0; i < m_Bytes.size(); ++i) (*array)[static_cast<int32_t>(i)] = m_Bytes[i];
        return array;
    }

private:
    std::vector<uint8_t> m_Bytes;
};

ScriptRef<Bytes> Utf8(const Str& text) {
    return ScriptRef<Bytes>::FromObject(System::Text::Encoding::get_UTF8()->GetBytes(text).Object());
}

bool IsPng(const ScriptRef<Bytes>& contents) {
    if (!contents || contents->GetLength() <= 8) return false;
    for (int32_t i = 0; i < 8; ++i)
        if ((*contents)[i] != kPngSignature[i]) return false;
    return true;
}

// A name that is not plain printable ASCII goes as a MIME encoded word, and so does one with a double quote,
// which would end the quoted parameter early and let the rest of the name write the part's header.
void WriteHeaderText(BodyWriter& body, const Str& text) {
    const auto utf8 = System::Text::Encoding::get_UTF8();
    if (OrvexEngine::WebTranscoder::SevenBitClean(text, utf8) && System::String::IndexOf(text, "=?"_s) < 0 &&
        System::String::IndexOf(text, "\""_s) < 0) {
        body.Write(Utf8(text));
        return;
    }
    body.Write("=?");
    body.Write(Utf8(utf8->get_WebName()));
    body.Write("?Q?");
    body.Write(Utf8(OrvexEngine::WebTranscoder::QPEncode(text, utf8)));
    body.Write("?=");
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void WebForm::ctor() {
    formData = New<System::List<ScriptRef<Bytes>>>();
    fieldNames = New<System::List<ScriptRef<ScriptString>>>();
    fileNames = New<System::List<ScriptRef<ScriptString>>>();
    types = New<System::List<ScriptRef<ScriptString>>>();
    boundary = Bytes::Create(ORVEX_FILE_ID::kBoundaryLength);
    for (int32_t i = 0; i < ORVEX_FILE_ID::kBoundaryLength; ++i) {
        int32_t r = Random::Range(48, 110);
        if (r > 57) r += 7;
        if (r > 90) r += 6;
        (*boundary)[i] = static_cast<uint8_t>(r);
    }
}

void WebForm::AddField(const ScriptRef<ScriptString>& fieldName, const ScriptRef<ScriptString>& value) {
    AddField(fieldName, value, System::Text::Encoding::get_UTF8());
}

void WebForm::AddField(const ScriptRef<ScriptString>& fieldName, const ScriptRef<ScriptString>& value,
                       const ScriptRef<System::Text::Encoding>& e) {
    fieldNames->Add(fieldName);
    fileNames->Add(nullptr);
    formData->Add(ScriptRef<Bytes>::FromObject(e->GetBytes(value).Object()));
    types->Add(System::String::Concat("text/plain; charset=\""_s, e->get_WebName(), "\""_s));
}

void WebForm::AddBinaryData(const ScriptRef<ScriptString>& fieldName, const ScriptRef<Bytes>& contents,
                            const ScriptRef<ScriptString>& fileName, const ScriptRef<ScriptString>& mimeType) {
    // The type is written as the part's header line: a line break in it would add headers of the caller's.
    if (mimeType && (System::String::IndexOf(mimeType, "\r"_s) >= 0 || System::String::IndexOf(mimeType, "\n"_s) >= 0))
        RaiseSystemException("ArgumentException", "The mime type of a form field must not contain a line break.");
    containsFiles = true;
    const bool png = ORVEX_FILE_ID::IsPng(contents);
    fieldNames->Add(fieldName);
    fileNames->Add(fileName ? fileName : System::String::Concat(fieldName, png ? ".png"_s : ".dat"_s));
    formData->Add(contents);
    types->Add(mimeType ? mimeType : png ? "image/png"_s : "application/octet-stream"_s);
}

ScriptRef<WebForm::Headers> WebForm::get_headers() {
    ScriptRef<Headers> headers = New<Headers>();
    if (containsFiles) {
        const ScriptRef<ScriptString> text =
            System::Text::Encoding::get_UTF8()->GetString(ScriptRef<ScriptArray>::FromObject(boundary.Object()));
        headers->set_Item("Content-Type"_s, System::String::Concat("multipart/form-data; boundary=\""_s, text, "\""_s));
    } else {
        headers->set_Item("Content-Type"_s, "application/x-www-form-urlencoded"_s);
    }
    return headers;
}

ScriptRef<WebForm::Bytes> WebForm::get_data() {
    using namespace ORVEX_FILE_ID;
    BodyWriter body;
    if (containsFiles) {
        for (int32_t i = 0; i < formData->get_Count(); ++i) {
            body.Write("\r\n--");
            body.Write(boundary);
            body.Write("\r\nContent-Type: ");
            body.Write(Utf8(types->get_Item(i)));
            body.Write("\r\nContent-disposition: form-data; name=\"");
            WriteHeaderText(body, fieldNames->get_Item(i));
            body.Write("\"");
            if (const Str file = fileNames->get_Item(i)) {
                body.Write("; filename=\"");
                WriteHeaderText(body, file);
                body.Write("\"");
            }
            body.Write("\r\n\r\n");
            body.Write(formData->get_Item(i));
        }
        body.Write("\r\n--");
        body.Write(boundary);
        body.Write("--\r\n");
    } else {
        for (int32_t i = 0; i < formData->get_Count(); ++i) {
            if (i > 0) body.Write("&");
            body.Write(WebTranscoder::URLEncode(Utf8(fieldNames->get_Item(i))));
            body.Write("=");
            body.Write(WebTranscoder::URLEncode(formData->get_Item(i)));
        }
    }
    return body.ToArray();
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::WebForm, kEngineImage, "OrvexEngine", "WebForm") {
    using Str = ScriptRef<ScriptString>;
    c.field(ORVEX_FIELD(Private, formData)).field(ORVEX_FIELD(Private, fieldNames)).field(ORVEX_FIELD(Private, fileNames))
     .field(ORVEX_FIELD(Private, types)).field(ORVEX_FIELD(Private, boundary)).field(ORVEX_FIELD(Private, containsFiles))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_OVERLOAD(Public, AddField, void(const Str&, const Str&)), {"fieldName", "value"})
     .method(ORVEX_OVERLOAD(Public, AddField, void(const Str&, const Str&, const ScriptRef<System::Text::Encoding>&)),
             {"fieldName", "value", "e"})
     .method(ORVEX_METHOD(Public, AddBinaryData), {"fieldName", "contents", "fileName", "mimeType"})
     .property("headers", ORVEX_METHOD(Public, get_headers), kNoAccessor)
     .property("data", ORVEX_METHOD(Public, get_data), kNoAccessor);
}
