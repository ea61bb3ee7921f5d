// One stat of a weapon tier as the store shows it: its text and its bar's value.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class WeaponStatVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(WeaponStatVO);
public:
    ScriptRef<ScriptString> text;
    float value;
};

}  // namespace Game
