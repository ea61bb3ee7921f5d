// The end-of-level result: the score parts the level manager fills in and the result screens
// read, and the stars they show for it.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

#include <cstdint>

namespace Game {

class LevelResult final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LevelResult);
public:
    ScriptRef<System::List<int32_t>> RunningTotals;
    bool IsComplete;
    uint32_t BaseScore;
    int32_t BlocksTotal;
    int32_t BlocksStanding;
    int32_t PointsPerBlock;
    int32_t BlockPoints;
    bool AllBlocksStanding;
    int32_t LivesLeft;
    int32_t PointsPerLife;
    int32_t LifePoints;
    bool AllLivesLeft;
    float WaveTime1;
    float WaveTime2;
    float TimeMargin;
    int32_t TimeBonus;
    bool OverTime;
    uint32_t Total;
    int32_t Stars;

    void ctor();
    uint32_t get_BaseScore();
    // A star for the wave time, one for all three lives and one for every block standing;
    // counted afresh at every call.
    int32_t CountStars();
};

}  // namespace Game
