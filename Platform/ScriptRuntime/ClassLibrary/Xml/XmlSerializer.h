// System.Xml.Serialization.XmlSerializer for plain records: each public instance field is an
// element named after it; strings, lists and arrays of strings, integers and booleans.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System {
class Type;
namespace IO { class TextReader; class TextWriter; }
}  // namespace System

namespace System::Xml {
class XmlReader;
}

namespace System::Xml::Serialization {

class XmlSerializer final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(XmlSerializer);
public:
    // ArgumentNullException for null; InvalidOperationException for a type with a public
    // field of a kind it cannot write.
    void ctor(const ScriptRef<Type>& type);
    // ArgumentException for an object of another type.
    void Serialize(const ScriptRef<IO::TextWriter>& textWriter, const ScriptRef<ScriptObject>& o);
    // A new object from the document; InvalidOperationException "There is an error in XML
    // document (line, position)." with the reader's exception inside for a malformed one.
    ScriptRef<ScriptObject> Deserialize(const ScriptRef<XmlReader>& xmlReader);
    ScriptRef<ScriptObject> Deserialize(const ScriptRef<IO::TextReader>& textReader);
private:
    ScriptClass* m_Class;
};

}  // namespace System::Xml::Serialization
