// A decoded JSON object: members by name in the order they were read.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Plugins {

class JsonDictionary final : public System::Dictionary<ScriptRef<ScriptString>, ScriptRef<ScriptObject>> {
    ORVEX_SCRIPT_CLASS(JsonDictionary);
public:
    // Its own encoding, pretty-printed; "" when that cannot be made.
    ScriptRef<ScriptString> ToString() override;
};

}  // namespace Plugins
