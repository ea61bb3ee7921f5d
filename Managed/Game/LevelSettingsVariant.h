// A level-settings kind that adds nothing but its own constructor.
#pragma once
#include "Managed/Game/LevelSettings.h"

namespace Game {

class LevelSettingsVariant final : public LevelSettings {
    ORVEX_SCRIPT_CLASS(LevelSettingsVariant);
};

}  // namespace Game
