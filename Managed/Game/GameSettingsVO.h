// The general section of the game configuration: a tuning value and the intro-seen flag.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <cstdint>

namespace Game {

class GameSettingsVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GameSettingsVO);
public:
    float tuningValue;
    bool introSeen;
};

}  // namespace Game
