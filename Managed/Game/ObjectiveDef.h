// One objective of a planet as the game data gives it: its kind, id, texts, parameter and prices.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {


class ObjectiveDef final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ObjectiveDef);
public:
    ScriptRef<ScriptString> kind;
    ScriptRef<ScriptString> id;
    ScriptRef<ScriptString> description;
    // The kind's parameter as text; empty without one.
    ScriptRef<ScriptString> parameter;
    int32_t reward;
    int32_t skipPrice;
};

}  // namespace Game
