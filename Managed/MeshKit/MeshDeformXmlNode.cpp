/*
 * Sets up a markup node, looks up its attributes and registers the class; the constructor creates
 * both lists, so a parser can add to them at once.
 */
#include "Managed/MeshKit/MeshDeformXmlNode.h"

#include "Managed/MeshKit/MeshDeformXmlAttribute.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

void MeshDeformXmlNode::ctor() {
    // Parse never renames its root, so the root keeps this name; ParseTag replaces it on elements.
    tagName = "document"_s;
    children = New<System::List<ScriptRef<MeshDeformXmlNode>>>();
    attributes = New<System::List<ScriptRef<MeshDeformXmlAttribute>>>();
}

ScriptRef<ScriptString> MeshDeformXmlNode::GetAttribute(std::u16string_view name) {
    ScriptRef<ScriptString> found;
    for (int32_t i = 0; i < attributes->get_Count(); ++i) {
        ScriptRef<MeshDeformXmlAttribute> a = attributes->get_Item(i);
        // The loop runs on after a match, so a repeated name yields its later value.
        if (UnitsOf(a->name) == name) found = a->value;
    }
    return found;
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformXmlNode, MeshKit::kMeshKitImage, "", "MeshDeformXmlNode") {
    c.field(ORVEX_FIELD(Public, tagName)).field(ORVEX_FIELD(Public, parent)).field(ORVEX_FIELD(Public, children))
     .field(ORVEX_FIELD(Public, attributes)).ctor(ORVEX_METHOD(Public, ctor));
}
