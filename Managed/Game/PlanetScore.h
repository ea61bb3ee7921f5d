// A planet's score: its best score and the star thresholds it is compared with. The level
// manager's issue adds the star count.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

#include <cstdint>

namespace Game {

class ScoreThresholdVO;

class PlanetScore final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PlanetScore);
public:
    using Thresholds = System::List<ScriptRef<ScoreThresholdVO>>;
    int32_t bestScore;
    ScriptRef<Thresholds> thresholds;
    void ctor();
    void SetThresholds(const ScriptRef<Thresholds>& list);
};

}  // namespace Game
