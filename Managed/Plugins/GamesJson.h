// The games-service JSON codec's entry points; objects are dictionaries whose keys keep their insertion order, arrays lists.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins::WordJsonText { struct Shapes; }

namespace Plugins {

class GamesJson final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GamesJson);
public:
    // Null for null text; one value from the start, what follows ignored.
    static ScriptRef<ScriptObject> decode(const ScriptRef<ScriptString>& json);
    static ScriptRef<ScriptString> encode(const ScriptRef<ScriptObject>& value);

    // The codec's collection types, for its reader and writer.
    static const WordJsonText::Shapes& Shapes();
};

}  // namespace Plugins
