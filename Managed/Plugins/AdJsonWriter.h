// Writes a value as the ad binding's JSON codec's text.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::Text { class StringBuilder; }

namespace Plugins {

class AdJsonWriter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(AdJsonWriter);
public:
    void ctor();
    void writeValue(const ScriptRef<ScriptObject>& value);
    // The text collected so far.
    ScriptRef<ScriptString> ToString() override;

    ScriptRef<System::Text::StringBuilder> builder;
};

}  // namespace Plugins
