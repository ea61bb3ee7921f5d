// The JSON object in its least form: parsed from text, with its field map and its text form. The
// effects and behaviours' issue builds the full class.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class JSONObject final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(JSONObject);
public:
    using Fields = System::Dictionary<ScriptRef<ScriptString>, ScriptRef<ScriptObject>>;
    ScriptRef<Fields> fields;

    // Text that is no JSON object raises FormatException.
    void ctor(const ScriptRef<ScriptString>& text);
    ScriptRef<ScriptString> ToString() override;
};

}  // namespace Game
