// A form to post: text and binary fields, sent URL-encoded, or as multipart form data once a
// binary field is added.
#pragma once
#include <cstdint>

#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::Text { class Encoding; }

namespace OrvexEngine {

class WebForm final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WebForm);
public:
    using Bytes = ScriptArrayOf<uint8_t>;
    using Headers = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<ScriptString>>;

    // Draws the 40 characters of the boundary.
    void ctor();
    void AddField(const ScriptRef<ScriptString>& fieldName, const ScriptRef<ScriptString>& value);
    void AddField(const ScriptRef<ScriptString>& fieldName, const ScriptRef<ScriptString>& value,
                  const ScriptRef<System::Text::Encoding>& e);
    // A missing file name or MIME type is made from the field name and whether the contents are PNG.
    void AddBinaryData(const ScriptRef<ScriptString>& fieldName, const ScriptRef<Bytes>& contents,
                       const ScriptRef<ScriptString>& fileName, const ScriptRef<ScriptString>& mimeType);
    ScriptRef<Headers> get_headers();
    ScriptRef<Bytes> get_data();

private:
    ScriptRef<System::List<ScriptRef<Bytes>>> formData;
    ScriptRef<System::List<ScriptRef<ScriptString>>> fieldNames;
    ScriptRef<System::List<ScriptRef<ScriptString>>> fileNames;
    ScriptRef<System::List<ScriptRef<ScriptString>>> types;
    ScriptRef<Bytes> boundary;
    bool containsFiles;
};

}  // namespace OrvexEngine
