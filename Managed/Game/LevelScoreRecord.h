// The score record of a level: the score of the level being played, the best score, the stars and
// the star thresholds they are counted against.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

#include <cstdint>

namespace Game {

class ScoreThresholdVO;

class LevelScoreRecord final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(LevelScoreRecord);
public:
    using Thresholds = System::List<ScriptRef<ScoreThresholdVO>>;
    int32_t bestScore;
    ScriptRef<Thresholds> thresholds;
    uint32_t score;
    int32_t starCount;
    bool newBest;

    void ctor();
    void SetThresholds(const ScriptRef<Thresholds>& list);
    // Each answers whether the value was non-zero.
    bool AddScore(uint32_t amount);
    bool RaiseScoreTo(uint32_t value);
    uint32_t UpdateBest();
    void Reset();
    // One star for each threshold the score reached, at most three.
    void ComputeStars();
    // The first threshold the score has not reached (0 with no list, the list's count when all are
    // reached), adding a star, up to three, for each threshold passed on the way.
    int32_t NextStarThreshold();
};

}  // namespace Game
