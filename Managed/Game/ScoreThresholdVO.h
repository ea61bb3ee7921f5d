// One star threshold of a planet: the score that earns the star.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"

#include <cstdint>

namespace Game {

class ScoreThresholdVO final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ScoreThresholdVO);
public:
    int32_t threshold;
};

}  // namespace Game
