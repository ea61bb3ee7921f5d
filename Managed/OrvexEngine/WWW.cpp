#include "Managed/OrvexEngine/WWW.h"

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/WebForm.h"
#include "Managed/OrvexEngine/WebTranscoder.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/ClassLibrary/Encoding.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;
using Encoding = System::Text::Encoding;
namespace String = System::String;

void Log(const Str& message) {
    ORVEX_ICALL("OrvexEngine.Debug::Internal_Log", void(int32_t, ScriptString*, ScriptObject*))(0, message.Get(), nullptr);
}

// The runtime's encodings by name; null for a name it does not know.
ScriptRef<Encoding> EncodingNamed(const Str& name) {
    const Str lower = String::ToLowerInvariant(name);
    for (const char16_t* utf8 : {u"utf-8", u"utf8"})
        if (UnitsOf(lower) == utf8) return Encoding::get_UTF8();
    for (const char16_t* ascii : {u"us-ascii", u"ascii", u"ansi_x3.4-1968"})
        if (UnitsOf(lower) == ascii) return Encoding::get_ASCII();
    for (const char16_t* utf16 : {u"utf-16", u"utf-16le", u"unicode"})
        if (UnitsOf(lower) == utf16) return Encoding::get_Unicode();
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

void WWW::ctor(const ScriptRef<ScriptString>& url) { InitWWW(url, nullptr, nullptr); }

void WWW::ctor(const ScriptRef<ScriptString>& url, const ScriptRef<WebForm>& form) {
    InitWWW(url, form->get_data(), FlattenedHeadersFrom(form->get_headers()));
}

void WWW::ctor(const ScriptRef<ScriptString>& url, const ScriptRef<Bytes>& postData) { InitWWW(url, postData, nullptr); }

void WWW::ctor(const ScriptRef<ScriptString>& url, const ScriptRef<Bytes>& postData, const ScriptRef<Headers>& headers) {
    InitWWW(url, postData, FlattenedHeadersFrom(headers));
}

ScriptRef<System::StringArray> WWW::FlattenedHeadersFrom(const ScriptRef<Headers>& headers) {
    if (!headers) return nullptr;
    ScriptRef<System::StringArray> flat = System::StringArray::Create(headers->get_Count() * 2);
    auto entries = headers->GetTypedEnumerator();
    for (int32_t i = 0; entries->MoveNext(); i += 2) {
        const auto entry = entries->Current();
        flat->Set(i, entry.get_Key());
        flat->Set(i + 1, entry.get_Value());
    }
    return flat;
}

ScriptRef<WWW::Headers> WWW::ParseHTTPHeaderString(const ScriptRef<ScriptString>& input) {
    using namespace ORVEX_FILE_ID;
    if (!input) RaiseSystemException("ArgumentNullException", "Value cannot be null.\nParameter name: input");
    ScriptRef<Headers> headers = New<Headers>();
    const ScriptRef<System::StringArray> lines = String::Split(input, {u'\n'});
    for (int32_t i = 0; i < lines->GetLength(); ++i) {
        const Str line = lines->Get(i);
        if (i == 0 && String::StartsWith(line, "HTTP"_s)) {
            headers->set_Item("STATUS"_s, String::TrimEnd(line, nullptr));
            continue;
        }
        // Split before trimming: a header with an empty value ("X-Empty: ") keeps its separator.
        const int32_t separator = String::IndexOf(line, ": "_s, 0, System::StringComparison::Ordinal);
        if (separator < 0) continue;
        headers->set_Item(String::ToUpper(String::Substring(line, 0, separator)),
                          String::TrimEnd(String::Substring(line, separator + 2), nullptr));
    }
    return headers;
}

void WWW::Dispose() { DestroyWWW(true); }

void WWW::Finalize() { DestroyWWW(false); }

void WWW::DestroyWWW(bool cancel) { ORVEX_ICALL("OrvexEngine.WWW::DestroyWWW", void(ScriptObject*, bool))(this, cancel); }

void WWW::InitWWW(const ScriptRef<ScriptString>& url, const ScriptRef<Bytes>& postData,
                  const ScriptRef<System::StringArray>& iHeaders) {
    ORVEX_ICALL("OrvexEngine.WWW::InitWWW", void(ScriptObject*, ScriptString*, ScriptObject*, ScriptObject*))(
        this, url.Get(), postData.Object(), iHeaders.Object());
}

ScriptRef<ScriptString> WWW::EscapeURL(const ScriptRef<ScriptString>& s) { return EscapeURL(s, System::Text::Encoding::get_UTF8()); }

ScriptRef<ScriptString> WWW::EscapeURL(const ScriptRef<ScriptString>& s, const ScriptRef<System::Text::Encoding>& e) {
    if (!s) return nullptr;
    if (s->GetLength() == 0) return ""_s;
    if (!e) return nullptr;
    return WebTranscoder::URLEncode(s, e);
}

ScriptRef<WWW::Headers> WWW::get_responseHeaders() {
    if (!get_isDone())
        RaiseScriptException(kEngineImage, "OrvexEngine", "OrvexException", "WWW is not finished downloading yet");
    return ParseHTTPHeaderString(get_responseHeadersString());
}

ScriptRef<ScriptString> WWW::get_responseHeadersString() {
    return ScriptRef<ScriptString>::FromObject(
        ORVEX_ICALL("OrvexEngine.WWW::get_responseHeadersString", ScriptString*(ScriptObject*))(this));
}

ScriptRef<ScriptString> WWW::get_text() {
    if (!get_isDone())
        RaiseScriptException(kEngineImage, "OrvexEngine", "OrvexException", "WWW is not ready downloading yet");
    const ScriptRef<Bytes> bytes = get_bytes();
    return GetTextEncoder()->GetString(ScriptRef<ScriptArray>::FromObject(bytes.Object()));
}

ScriptRef<System::Text::Encoding> WWW::get_DefaultEncoding() { return System::Text::Encoding::get_ASCII(); }

ScriptRef<System::Text::Encoding> WWW::GetTextEncoder() {
    using namespace ORVEX_FILE_ID;
    Str contentType;
    if (!get_responseHeaders()->TryGetValue("CONTENT-TYPE"_s, contentType)) return System::Text::Encoding::get_UTF8();
    const int32_t charset = String::IndexOf(contentType, "charset"_s, System::StringComparison::OrdinalIgnoreCase);
    if (charset < 0) return System::Text::Encoding::get_UTF8();
    const int32_t equals = String::IndexOf(contentType, u'=', charset);
    if (equals < 0) return System::Text::Encoding::get_UTF8();
    Str name = String::Trim(String::Substring(contentType, equals + 1));
    name = String::Trim(String::Trim(name, {u'\'', u'"'}));
    const int32_t semicolon = String::IndexOf(name, u';');
    if (semicolon >= 0) name = String::Substring(name, 0, semicolon);
    if (ScriptRef<System::Text::Encoding> found = EncodingNamed(name)) return found;
    ORVEX_FILE_ID::Log(System::String::Concat("Unsupported encoding: '"_s, name, "'"_s));
    return System::Text::Encoding::get_UTF8();
}

ScriptRef<WWW::Bytes> WWW::get_bytes() {
    return ScriptRef<Bytes>::FromObject(ORVEX_ICALL("OrvexEngine.WWW::get_bytes", ScriptObject*(ScriptObject*))(this));
}

ScriptRef<ScriptString> WWW::get_error() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.WWW::get_error", ScriptString*(ScriptObject*))(this));
}

ScriptRef<Texture2D> WWW::GetTexture(bool markNonReadable) {
    return ScriptRef<Texture2D>::FromObject(
        ORVEX_ICALL("OrvexEngine.WWW::GetTexture", ScriptObject*(ScriptObject*, bool))(this, markNonReadable));
}

ScriptRef<Texture2D> WWW::get_texture() { return GetTexture(false); }

bool WWW::get_isDone() { return ORVEX_ICALL("OrvexEngine.WWW::get_isDone", bool(ScriptObject*))(this); }

float WWW::get_uploadProgress() { return ORVEX_ICALL("OrvexEngine.WWW::get_uploadProgress", float(ScriptObject*))(this); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::WWW, kEngineImage, "OrvexEngine", "WWW") {
    using Str = ScriptRef<ScriptString>;
    using Bytes = OrvexEngine::WWW::Bytes;
    using Encoding = System::Text::Encoding;
    c.field(ORVEX_FIELD(Internal, m_Ptr)).implements<System::IDisposable>()
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const Str&)), {"url"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const Str&, const ScriptRef<OrvexEngine::WebForm>&)), {"url", "form"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const Str&, const ScriptRef<Bytes>&)), {"url", "postData"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const Str&, const ScriptRef<Bytes>&, const ScriptRef<OrvexEngine::WWW::Headers>&)),
           {"url", "postData", "headers"})
     .method(ORVEX_STATIC_METHOD(Private, FlattenedHeadersFrom), {"headers"})
     .method(ORVEX_STATIC_METHOD(Private, ParseHTTPHeaderString), {"input"})
     .method(ORVEX_METHOD(Public, Dispose))
     .method(ORVEX_METHOD(Private, Finalize))
     .method(ORVEX_METHOD(Private, DestroyWWW), {"cancel"})
     .method(ORVEX_METHOD(Private, InitWWW), {"url", "postData", "iHeaders"})
     .method(ORVEX_STATIC_OVERLOAD(Public, EscapeURL, Str(const Str&)), {"s"})
     .method(ORVEX_STATIC_OVERLOAD(Public, EscapeURL, Str(const Str&, const ScriptRef<Encoding>&)), {"s", "e"})
     .property("responseHeaders", ORVEX_METHOD(Public, get_responseHeaders), kNoAccessor)
     .property("responseHeadersString", ORVEX_METHOD(Private, get_responseHeadersString), kNoAccessor)
     .property("text", ORVEX_METHOD(Public, get_text), kNoAccessor)
     .property("DefaultEncoding", ORVEX_STATIC_METHOD(Internal, get_DefaultEncoding), kNoAccessor)
     .method(ORVEX_METHOD(Private, GetTextEncoder))
     .property("bytes", ORVEX_METHOD(Public, get_bytes), kNoAccessor)
     .property("error", ORVEX_METHOD(Public, get_error), kNoAccessor)
     .method(ORVEX_METHOD(Private, GetTexture), {"markNonReadable"})
     .property("texture", ORVEX_METHOD(Public, get_texture), kNoAccessor)
     .property("isDone", ORVEX_METHOD(Public, get_isDone), kNoAccessor)
     .property("uploadProgress", ORVEX_METHOD(Public, get_uploadProgress), kNoAccessor);
}
