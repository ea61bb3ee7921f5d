// The level section of the game configuration, read by the level manager in this order.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace Game {

class ComboSettingsVO;

class LevelSettingsVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LevelSettingsVO);
public:
    ScriptRef<ComboSettingsVO> combo;
    int32_t pointsPerLife;
    int32_t pointsPerBlock;
    int32_t extraValue;
};

}  // namespace Game
