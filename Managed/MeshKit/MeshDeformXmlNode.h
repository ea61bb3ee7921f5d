// An element of a parsed markup document: its tag name, its enclosing element, its child elements
// and its attributes, both in document order.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace MeshKit {

class MeshDeformXmlAttribute;

class MeshDeformXmlNode final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformXmlNode);
public:
    ScriptRef<ScriptString> tagName;
    ScriptRef<MeshDeformXmlNode> parent;
    ScriptRef<System::List<ScriptRef<MeshDeformXmlNode>>> children;
    ScriptRef<System::List<ScriptRef<MeshDeformXmlAttribute>>> attributes;

    void ctor();
    // The value of the last attribute of this name, or null.
    ScriptRef<ScriptString> GetAttribute(std::u16string_view name);
};

}  // namespace MeshKit
