// One attribute of a markup element, its value as written between the quotes.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace MeshKit {

class MeshDeformXmlAttribute final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(MeshDeformXmlAttribute);
public:
    ScriptRef<ScriptString> name;
    ScriptRef<ScriptString> value;
};

}  // namespace MeshKit
