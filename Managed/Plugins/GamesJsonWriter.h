// Writes a value as the games-service JSON codec's text.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System::Text { class StringBuilder; }

namespace Plugins {

class GamesJsonWriter final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GamesJsonWriter);
public:
    void ctor();
    void writeValue(const ScriptRef<ScriptObject>& value);
    // The text collected so far.
    ScriptRef<ScriptString> ToString() override;

    ScriptRef<System::Text::StringBuilder> builder;
};

}  // namespace Plugins
