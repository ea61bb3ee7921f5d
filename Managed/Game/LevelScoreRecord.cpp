/*
 * Keeps a running score and carries it into the best score. AddScore and RaiseScoreTo both end in
 * UpdateBest, so the best never falls behind a score changed through them. Stars are not updated
 * along with the score; ComputeStars has to be called for that.
 */
#include "Managed/Game/LevelScoreRecord.h"

#include <algorithm>
#include <limits>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/ScoreThresholdVO.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

void LevelScoreRecord::ctor() { thresholds = New<Thresholds>(); }
void LevelScoreRecord::SetThresholds(const ScriptRef<Thresholds>& list) { thresholds = list; }

// Held at the largest score: a wrapped sum would start a high score again from near 0.
bool LevelScoreRecord::AddScore(uint32_t amount) {
    // The room left is compared first because the sum itself could wrap: with 10 left below the
    // maximum, adding 25 gives the maximum.
    score = amount > std::numeric_limits<uint32_t>::max() - score ? std::numeric_limits<uint32_t>::max() : score + amount;
    UpdateBest();
    return amount != 0;
}

// The answer tells nothing about a raise: 40 against a score of 90 leaves 90 and still answers
// true.
bool LevelScoreRecord::RaiseScoreTo(uint32_t value) {
    if (score < value) score = value;
    UpdateBest();
    return value != 0;
}

uint32_t LevelScoreRecord::UpdateBest() {
    // The best score is stored signed but compared unsigned. A score of 4294967295 is held as -1,
    // and the cast back restores it, so the order stays right above 2147483647.
    if (static_cast<uint32_t>(bestScore) < score) {
        newBest = true;
        bestScore = static_cast<int32_t>(score);
    }
    return score;
}

// The best score, newBest and the thresholds survive a reset.
void LevelScoreRecord::Reset() {
    LogLine("LevelScoreRecord: reset");
    score = 0;
    starCount = 0;
}

void LevelScoreRecord::ComputeStars() {
    int32_t stars = 0;
    if (thresholds) {
        for (int32_t i = 0; i < thresholds->get_Count(); ++i) {
            const int32_t threshold = thresholds->get_Item(i)->threshold;
            // A negative threshold earns no star; without the first test its cast would turn it
            // into a huge unsigned value.
            if (threshold >= 0 && score >= static_cast<uint32_t>(threshold)) ++stars;
        }
    }
    starCount = std::min(stars, 3);
}

int32_t LevelScoreRecord::NextStarThreshold() {
    if (!thresholds) return 0;
    for (int32_t i = 0; i < thresholds->get_Count(); ++i) {
        const int32_t threshold = thresholds->get_Item(i)->threshold;
        if (threshold >= 0 && score < static_cast<uint32_t>(threshold)) return threshold;
        starCount = std::clamp(starCount + 1, 0, 3);
    }
    return thresholds->get_Count();
}

}  // namespace Game

ORVEX_REGISTER(Game::LevelScoreRecord, Game::kGameImage, "", "LevelScoreRecord") {
    c.field(ORVEX_FIELD(Public, bestScore)).field(ORVEX_FIELD(Public, thresholds))
     .field(ORVEX_FIELD(Public, score)).field(ORVEX_FIELD(Public, starCount)).field(ORVEX_FIELD(Public, newBest))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, SetThresholds), {"list"})
     .method(ORVEX_METHOD(Public, AddScore), {"amount"}).method(ORVEX_METHOD(Public, RaiseScoreTo), {"value"})
     .method(ORVEX_METHOD(Public, UpdateBest)).method(ORVEX_METHOD(Public, Reset))
     .method(ORVEX_METHOD(Public, ComputeStars)).method(ORVEX_METHOD(Public, NextStarThreshold));
}
