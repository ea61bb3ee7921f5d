/*
 * Writes the public instance fields of a script object as XML elements and builds an object back
 * from them. The constructor settles the class and refuses field types it cannot handle, so the
 * later calls work on known shapes. SerializedFields and ShapeOf drive both directions: Serialize
 * sends each field through WriteField, and Deserialize matches elements to fields by name and
 * fills them through ReadField. The read helpers share one XmlReader and each must leave it just
 * past the element it was given. Script exceptions raised while reading are wrapped in an
 * InvalidOperationException that carries a position, unless they already are one.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlSerializer.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/Int32Parse.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/TextReader.h"
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlReader.h"
#include "Platform/ScriptRuntime/ClassLibrary/Xml/XmlTextWriter.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

#include <cstdio>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

using System::Xml::XmlNodeType;
using System::Xml::XmlReader;
using Strings = System::List<ScriptRef<ScriptString>>;
using StringArray = ScriptArrayOf<ScriptRef<ScriptString>>;

enum class FieldShape { Unsupported, String, StringList, StringArray, Int32, Boolean };

// Decides for both directions how a field is stored. Of the generic types a list of strings is
// supported, and of the arrays those with string elements. A new shape needs a case here, in
// WriteField and in ReadField.
FieldShape ShapeOf(const ScriptField& f) {
    ScriptClass* k = f.GetFieldClass();
    switch (f.kind) {
        case ScriptKind::String: return FieldShape::String;
        case ScriptKind::I4: return FieldShape::Int32;
        case ScriptKind::Boolean: return FieldShape::Boolean;
        case ScriptKind::GenericInstance:
            return k == Orvex::Script::ScriptClassOf<Strings>::Get() ? FieldShape::StringList : FieldShape::Unsupported;
        case ScriptKind::Array:
            return k && k->elementClass == ScriptString::StaticClass() ? FieldShape::StringArray : FieldShape::Unsupported;
        default: return FieldShape::Unsupported;
    }
}

// The serialized fields: public instance fields, the parents' first.
std::vector<const ScriptField*> SerializedFields(const ScriptClass* k) {
    std::vector<const ScriptClass*> chain;
    // Each parent is put in front of its children, so the fields of the topmost class come first.
    // The walk stops before ScriptObject, whose own fields are not part of the document.
    for (; k && k != ScriptObject::StaticClass(); k = k->parent) chain.insert(chain.begin(), k);
    std::vector<const ScriptField*> fields;
    // The pointers returned lead into the classes' own field tables; nothing is copied.
    for (const ScriptClass* c : chain)
        for (const ScriptField& f : c->fields)
            if (!f.isStatic && f.IsPublic() && !f.notSerialized) fields.push_back(&f);
    return fields;
}

ScriptRef<ScriptString> S(const char* text) { return ScriptString::FromUtf8(text); }

void WriteStrings(System::Xml::XmlTextWriter& w, const char* name, const std::vector<ScriptRef<ScriptString>>& items) {
    w.WriteStartElement(S(name));
    for (const ScriptRef<ScriptString>& item : items) {
        w.WriteStartElement(S("string"));
        // A null item still gets its element, marked nil, so that the others keep their index and
        // null stays distinct from an empty string. ReadStrings looks for this mark.
        if (!item) w.WriteAttributeString(S("xsi:nil"), S("true"));
        else w.WriteString(item);
        w.WriteEndElement();
    }
    w.WriteEndElement();
}

void WriteField(System::Xml::XmlTextWriter& w, ScriptObject* o, const ScriptField& f) {
    void* address = FieldAddress(o, f);
    const char* name = f.name.c_str();
    switch (ShapeOf(f)) {
        case FieldShape::String:
            // A null string writes no element at all, whereas an empty one does. On reading, a
            // field without an element keeps the value its constructor gave it.
            if (ScriptRef<ScriptString> s = ScriptRef<ScriptString>::FromObject(LoadReferenceField(o, f).Object())) w.WriteElementString(S(name), s);
            return;
        case FieldShape::Int32: w.WriteElementString(S(name), ScriptString::FromUtf8(std::to_string(*static_cast<int32_t*>(address)))); return;
        case FieldShape::Boolean: w.WriteElementString(S(name), S(*static_cast<bool*>(address) ? "true" : "false")); return;
        case FieldShape::StringList: {
            auto list = ScriptRef<Strings>::FromObject(LoadReferenceField(o, f).Object());
            // A null list is left out, but an empty one is written as an element without items, so
            // the two can be told apart on reading.
            if (!list) return;
            std::vector<ScriptRef<ScriptString>> items;
            for (int32_t i = 0; i < list->get_Count(); ++i) items.push_back(list->get_Item(i));
            WriteStrings(w, name, items);
            return;
        }
        case FieldShape::StringArray: {
            auto array = ScriptRef<StringArray>::FromObject(LoadReferenceField(o, f).Object());
            if (!array) return;
            std::vector<ScriptRef<ScriptString>> items;
            for (int32_t i = 0; i < array->GetLength(); ++i) items.push_back(array->Get(i));
            WriteStrings(w, name, items);
            return;
        }
        case FieldShape::Unsupported: return;
    }
}

// The <string> items of a list element; the reader is on the list's start tag.
std::vector<ScriptRef<ScriptString>> ReadStrings(XmlReader& r) {
    std::vector<ScriptRef<ScriptString>> items;
    // An empty list element has no end tag node, so one Read passes it. Going on into the loop
    // would take the elements after the list for its items.
    if (r.get_IsEmptyElement()) { r.Read(); return items; }
    r.Read();
    while (r.MoveToContent() == XmlNodeType::Element) {
        if (r.get_Name()->Equals("string")) {
            ScriptRef<ScriptString> nil = r.GetAttribute(S("xsi:nil"));
            // Skip consumes the item just as ReadElementString does in the other branch; without
            // it the loop would meet the same start tag forever.
            if (nil && nil->Equals("true")) { r.Skip(); items.push_back(nullptr); }
            else items.push_back(r.ReadElementString());
        } else {
            r.Skip();
        }
    }
    // Steps over the list's own end tag, so that the caller's next MoveToContent finds the
    // following field and does not stop here.
    if (r.get_NodeType() == XmlNodeType::EndElement) r.Read();
    return items;
}

// Overwrites the field, so if an element appears twice the later one counts.
void ReadField(XmlReader& r, ScriptObject* o, const ScriptField& f) {
    void* address = FieldAddress(o, f);
    switch (ShapeOf(f)) {
        case FieldShape::String: StoreReferenceField(o, f, r.ReadElementString().Object()); return;
        case FieldShape::Int32: *static_cast<int32_t*>(address) = System::Int32::Parse(r.ReadElementString()); return;
        case FieldShape::Boolean: {
            const std::string text = ToUtf8(r.ReadElementString());
            // The text must match exactly: "True" or " true" raises. The reader is past the
            // element by now, which is why Deserialize notes the position beforehand.
            if (text != "true" && text != "false" && text != "1" && text != "0")
                RaiseSystemException("FormatException", "The string '" + text + "' is not a valid Boolean value.");
            *static_cast<bool*>(address) = text == "true" || text == "1";
            return;
        }
        case FieldShape::StringList: {
            // The new list replaces one the constructor may have made; items are not added to that
            // one.
            ScriptRef<Strings> list = NewList<ScriptRef<ScriptString>>();
            for (const ScriptRef<ScriptString>& s : ReadStrings(r)) list->Add(s);
            StoreReferenceField(o, f, list.Object());
            return;
        }
        case FieldShape::StringArray: {
            // Collected first because the array's length must be known when it is created.
            const std::vector<ScriptRef<ScriptString>> items = ReadStrings(r);
            auto array = StringArray::Create(static_cast<int32_t>(items.size()));
            for (size_t i = 0; i < items.size(); ++i) array->Set(static_cast<int32_t>(i), items[i]);
            StoreReferenceField(o, f, array.Object());
            return;
        }
        // Not reached through a serializer whose constructor succeeded, since that refuses such
        // fields; the element would still be consumed.
        case FieldShape::Unsupported: r.Skip(); return;
    }
}

// A new object with its field initialisers run, as `new T()` does.
ScriptRef<ScriptObject> Construct(ScriptClass* k) {
    ScriptRef<ScriptObject> o = CreateScriptObject(k);
    // A class without a parameterless constructor yields the object as it was created, with no
    // constructor run.
    if (const ScriptMethod* ctor = k->FindMethod(".ctor", 0)) {
        ScriptRef<ScriptObject> exception;
        Invoke(ctor, o.Object(), nullptr, &exception);
        // Invoke hands a script exception back through its last argument. It is thrown again here
        // so that Deserialize can catch it like one raised by the reader.
        if (exception) throw ScriptException(ScriptRef<System::Exception>::FromObject(exception.Object()));
    }
    return o;
}

}}  // namespace ::ORVEX_FILE_ID

namespace System::Xml::Serialization {

void XmlSerializer::ctor(const ScriptRef<Type>& type) {
    using namespace ORVEX_FILE_ID;
    if (!type) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: type");
    m_Class = type->GetTypeClass();
    // Deserialize has to create an instance, so a class that cannot be created is refused now and
    // not in the middle of a document.
    if (m_Class->isValueType || !m_Class->construct || (m_Class->typeAttributes & kTypeAbstract))
        RaiseSystemException("InvalidOperationException", "There was an error reflecting type '" + m_Class->GetFullName() + "'.");
    // One unsupported public field rules out the whole class, inherited fields included, so no
    // data is dropped in silence.
    for (const ScriptField* f : SerializedFields(m_Class))
        if (ShapeOf(*f) == FieldShape::Unsupported)
            RaiseSystemException("InvalidOperationException", "There was an error reflecting field '" + f->name + "' of type '" +
                                                                  m_Class->GetFullName() + "'.");
}

void XmlSerializer::Serialize(const ScriptRef<IO::TextWriter>& textWriter, const ScriptRef<ScriptObject>& o) {
    using namespace ORVEX_FILE_ID;
    if (!textWriter) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: textWriter");
    // The class must be the very one given to the constructor. An object of a derived class is
    // refused, as its own fields are not among those listed for m_Class.
    if (o && o->GetClass() != m_Class)
        RaiseSystemException("InvalidOperationException", "There was an error generating the XML document.");
    auto w = New<XmlTextWriter>(textWriter);
    w->set_Formatting(Formatting::Indented);
    w->WriteStartDocument();
    w->WriteStartElement(ScriptString::FromUtf8(m_Class->name));
    // A null object becomes a root element marked nil and without fields, which Deserialize turns
    // back into null. The xsi prefix is declared just after; within one tag the order of
    // attributes does not matter to XML namespaces.
    if (!o) w->WriteAttributeString(S("xsi:nil"), S("true"));
    w->WriteAttributeString(S("xmlns:xsi"), S("http://www.w3.org/2001/XMLSchema-instance"));
    w->WriteAttributeString(S("xmlns:xsd"), S("http://www.w3.org/2001/XMLSchema"));
    if (o)
        for (const ScriptField* f : SerializedFields(m_Class)) WriteField(*w, o.Object(), *f);
    w->WriteEndElement();
}

ScriptRef<ScriptObject> XmlSerializer::Deserialize(const ScriptRef<IO::TextReader>& textReader) {
    if (!textReader) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: textReader");
    return Deserialize(XmlReader::Create(textReader));
}

ScriptRef<ScriptObject> XmlSerializer::Deserialize(const ScriptRef<XmlReader>& xmlReader) {
    using namespace ORVEX_FILE_ID;
    if (!xmlReader) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: xmlReader");
    XmlReader& r = *xmlReader;
    int32_t fieldLine = 0, fieldColumn = 0;   // where the field being read starts
    try {
        if (r.MoveToContent() != XmlNodeType::Element) RaiseScriptException(kCoreLibraryImage, "System.Xml", "XmlException", "Root element is missing.");
        // Raised as an InvalidOperationException, which the handler below lets through unwrapped,
        // so the caller sees this message directly.
        if (!r.get_Name()->Equals(m_Class->name))
            RaiseSystemException("InvalidOperationException", "<" + ToUtf8(r.get_Name()) + " xmlns=''> was not expected.");
        ScriptRef<ScriptString> nil = r.GetAttribute(S("xsi:nil"));
        if (nil && nil->Equals("true")) return nullptr;
        ScriptRef<ScriptObject> o = Construct(m_Class);
        const std::vector<const ScriptField*> fields = SerializedFields(m_Class);
        // An empty root has no fields to read, so the object is returned with the values its
        // constructor gave it.
        if (r.get_IsEmptyElement()) { r.Read(); return o; }
        r.Read();
        while (r.MoveToContent() == XmlNodeType::Element) {
            const std::string name = ToUtf8(r.get_Name());
            const ScriptField* field = nullptr;
            // Runs on after a match, so the last one counts: if a parent and a child class have a
            // field of the same name, the child's is filled, as parents come first.
            for (const ScriptField* f : fields)
                if (f->name == name) field = f;
            // Must come before ReadField, which moves the reader on. For a bad number in
            // <Count>x</Count> the reader is already past the end tag when the text is parsed, and
            // its position would point at the next node.
            r.GetPosition(fieldLine, fieldColumn);
            if (field) ReadField(r, o.Object(), *field);
            else r.Skip();   // unknown elements are ignored
        }
        // The rest must still be well formed.
        while (r.Read()) {}
        return o;
    } catch (const ScriptException& e) {
        const ScriptRef<System::Exception>& inner = e.GetException();
        // Thrown on unchanged, to keep a single layer of this exception. The test is on the exact
        // class name, so derived classes are wrapped.
        if (inner->GetClass()->name == "InvalidOperationException" && inner->GetClass()->nameSpace == "System") throw;
        // A malformed document is placed where it broke; a bad value at its element.
        int32_t line = fieldLine, column = fieldColumn;
        if (inner->GetClass()->name == "XmlException" || line == 0) r.GetPosition(line, column);
        ScriptRef<System::Exception> outer = CreateScriptException(
            kCoreLibraryImage, "System", "InvalidOperationException",
            FormatExceptionMessage("There is an error in XML document (%d, %d).", line, column));
        // The message carries just the position; the cause, such as the FormatException for a bad
        // Boolean, is found through the inner exception.
        outer->innerException = inner;
        ThrowScriptException(outer);
    }
}

}  // namespace System::Xml::Serialization

ORVEX_REGISTER(System::Xml::Serialization::XmlSerializer, kCoreLibraryImage, "System.Xml.Serialization", "XmlSerializer") {
    using System::Xml::XmlReader;
    // Deserialize is overloaded, so each registration spells out the signature it means. The
    // parameter names match those in the ArgumentNullException messages above.
    c.ctor(ORVEX_METHOD(Public, ctor), {"type"}).method(ORVEX_METHOD(Public, Serialize), {"textWriter", "o"})
     .method(ORVEX_OVERLOAD(Public, Deserialize, ScriptRef<ScriptObject>(const ScriptRef<XmlReader>&)), {"xmlReader"})
     .method(ORVEX_OVERLOAD(Public, Deserialize, ScriptRef<ScriptObject>(const ScriptRef<System::IO::TextReader>&)), {"textReader"});
}
