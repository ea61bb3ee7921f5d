// One download or post: construction starts the request; the properties read its state and
// result. The engine download sits in the first field (null once disposed); a coroutine that
// yields the handle resumes when the download is done.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/IDisposable.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace System::Text { class Encoding; }

namespace OrvexEngine {

class Texture2D;
class WebForm;

class WWW final : public ScriptObject, public System::IDisposable {
    ORVEX_SCRIPT_CLASS(WWW);
public:
    using Bytes = ScriptArrayOf<uint8_t>;
    using Headers = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<ScriptString>>;

    void* m_Ptr;

    void ctor(const ScriptRef<ScriptString>& url);
    void ctor(const ScriptRef<ScriptString>& url, const ScriptRef<WebForm>& form);
    void ctor(const ScriptRef<ScriptString>& url, const ScriptRef<Bytes>& postData);
    void ctor(const ScriptRef<ScriptString>& url, const ScriptRef<Bytes>& postData, const ScriptRef<Headers>& headers);
    // Each key and value in turn; null for null.
    static ScriptRef<System::StringArray> FlattenedHeadersFrom(const ScriptRef<Headers>& headers);
    // ArgumentNullException for null.
    static ScriptRef<Headers> ParseHTTPHeaderString(const ScriptRef<ScriptString>& input);
    void Dispose() override;
    void Finalize() override;
    static ScriptRef<ScriptString> EscapeURL(const ScriptRef<ScriptString>& s);
    static ScriptRef<ScriptString> EscapeURL(const ScriptRef<ScriptString>& s, const ScriptRef<System::Text::Encoding>& e);
    // OrvexException before the download is done.
    ScriptRef<Headers> get_responseHeaders();
    ScriptRef<ScriptString> get_responseHeadersString();
    ScriptRef<ScriptString> get_text();
    static ScriptRef<System::Text::Encoding> get_DefaultEncoding();
    ScriptRef<Bytes> get_bytes();
    ScriptRef<ScriptString> get_error();
    ScriptRef<Texture2D> GetTexture(bool markNonReadable);
    ScriptRef<Texture2D> get_texture();
    bool get_isDone();
    float get_uploadProgress();

private:
    void DestroyWWW(bool cancel);
    void InitWWW(const ScriptRef<ScriptString>& url, const ScriptRef<Bytes>& postData,
                 const ScriptRef<System::StringArray>& iHeaders);
    // The charset of the response's content type; UTF-8 when there is none or it is unknown.
    ScriptRef<System::Text::Encoding> GetTextEncoder();
};

}  // namespace OrvexEngine
