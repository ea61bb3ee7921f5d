// A keyed entry of the game data: its key, a label, a text value and a count.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class KeyedValueVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(KeyedValueVO);
public:
    ScriptRef<ScriptString> key;
    ScriptRef<ScriptString> label;
    ScriptRef<ScriptString> value;
    int32_t count;

    ScriptRef<ScriptString> GetValue();
    void SetValue(const ScriptRef<ScriptString>& text);
};

}  // namespace Game
