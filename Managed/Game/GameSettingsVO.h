// The general section of the game configuration: a tuning value, the intro-seen flag, and the
// sector map's settings: every planet shown and open, the camera focusing planet groups, and the
// planet whose briefing carries the fixed title.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class GameSettingsVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GameSettingsVO);
public:
    float tuningValue;
    bool introSeen;
    bool allPlanetsUnlocked;
    bool groupFocus;
    ScriptRef<ScriptString> planetKey;
};

}  // namespace Game
