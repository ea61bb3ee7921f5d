// System.ComponentModel.DescriptionAttribute: a text that describes the member it is put on.
#pragma once
#include "Platform/ScriptRuntime/Metadata/Attribute.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::ComponentModel {

class DescriptionAttribute final : public Attribute {
    ORVEX_SCRIPT_CLASS(DescriptionAttribute);
public:
    // The empty text when none is given.
    void ctor();
    void ctor(const ScriptRef<ScriptString>& description);
    ScriptRef<ScriptString> get_Description() { return descriptionValue; }

    ScriptRef<ScriptString> descriptionValue;
};

}  // namespace System::ComponentModel
