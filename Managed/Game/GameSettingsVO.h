// The general section of the game configuration: a tuning value, the intro-seen flag, the
// sector map's settings: every planet shown and open, the camera focusing planet groups, and the
// planet whose briefing carries the fixed title, and the layout kind (0, 1 or 2) the menus show.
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
    int32_t layoutKind;
};

}  // namespace Game
