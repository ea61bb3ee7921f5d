// The kill combo's settings: bonus points per combo level, the window in whole seconds and the cap.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <cstdint>

namespace Game {

class ComboSettingsVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ComboSettingsVO);
public:
    int32_t bonusPerLevel;
    int32_t window;
    int32_t cap;
};

}  // namespace Game
