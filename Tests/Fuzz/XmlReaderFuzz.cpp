// XML documents read through the XML reader and the serializer's string-list records.
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/TextReader.h"
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlReader.h"
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlSerializer.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Platform/ScriptRuntime/ScriptHost.h"

#include <cstddef>
#include <cstdint>

namespace FuzzScripts {
// The shape the second pass deserializes into: a list of strings, a string, an integer and a flag,
// so one document can exercise four kinds of member.
class Record final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Record);
public:
    ScriptRef<System::List<ScriptRef<ScriptString>>> words;
    ScriptRef<ScriptString> name;
    int32_t count;
    bool flag;
};
}  // namespace FuzzScripts

ORVEX_REGISTER(FuzzScripts::Record, "FuzzScripts", "", "Record") {
    c.field(ORVEX_FIELD(Public, words)).field(ORVEX_FIELD(Public, name)).field(ORVEX_FIELD(Public, count)).field(ORVEX_FIELD(Public, flag));
}

namespace { namespace ORVEX_FILE_ID {
// Swallows only ScriptException; anything else thrown by the body escapes and ends the run as a
// failure.
template <class Body> void Guarded(Body&& body) {
    try {
        body();
    } catch (const ScriptException&) {
        // A refused document raises the runtime's exception; that is the expected outcome.
    }
}
}}  // namespace ::ORVEX_FILE_ID

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Set up once per process, on the first input, and reused by later ones. The silent host goes
    // in before the domain is created.
    static Domain* const domain = [] {
        ScriptHost quiet{};
        quiet.log = [](ScriptLogKind, const char*) {};
        SetScriptHost(quiet);
        return Domain::Create("Orvex Root Domain", "v2.0.50727");
    }();
    (void)domain;
    ScriptRef<ScriptString> text = ScriptString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    // A null result is replaced by an empty string, so both passes still run.
    if (!text) text = ScriptString::FromUtf8("");
    ORVEX_FILE_ID::Guarded([&] {
        auto reader = System::Xml::XmlReader::Create(ScriptRef<System::IO::TextReader>(New<System::IO::StringReader>(text)));
        // Name and value are fetched at every node and discarded, just to run their code.
        while (reader->Read()) {
            reader->get_Name();
            reader->get_Value();
        }
    });
    // Guarded separately, so a document the reader refuses still reaches the serializer. It needs
    // a new StringReader because the first pass has consumed its own.
    ORVEX_FILE_ID::Guarded([&] {
        auto serializer = New<System::Xml::Serialization::XmlSerializer>(
            ScriptRef<System::Type>(System::Type::Of(FuzzScripts::Record::StaticClass())));
        serializer->Deserialize(ScriptRef<System::IO::TextReader>(New<System::IO::StringReader>(text)));
    });
    // Comes after both bodies have dropped their local references, whether they finished or threw.
    DrainReleaseQueue();
    return 0;
}
