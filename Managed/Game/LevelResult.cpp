/*
 * Holds the figures of a finished level and can count stars from them. LevelManager fills the
 * fields and takes the stars from the score record, not from CountStars.
 */
#include "Managed/Game/LevelResult.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void LevelResult::ctor() { IsComplete = true; }

uint32_t LevelResult::get_BaseScore() { return BaseScore; }

// Gives one star each for time, lives and blocks, so 0 to 3. Times of 140 and 100 with three lives
// left and one block fallen give 2.
int32_t LevelResult::CountStars() {
    int32_t stars = 0;
    if (WaveTime1 >= WaveTime2) ++stars;   // false when either is not a number
    // Exactly 3 is asked for, independent of AllLivesLeft; 4 lives would earn no star.
    if (LivesLeft == 3) ++stars;
    if (AllBlocksStanding) ++stars;
    return stars;
}

}  // namespace Game

ORVEX_REGISTER(Game::LevelResult, Game::kGameImage, "", "LevelResult") {
    c.field(ORVEX_FIELD(Public, RunningTotals)).field(ORVEX_FIELD(Public, IsComplete))
     .field(ORVEX_FIELD(Public, BaseScore)).field(ORVEX_FIELD(Public, BlocksTotal))
     .field(ORVEX_FIELD(Public, BlocksStanding)).field(ORVEX_FIELD(Public, PointsPerBlock))
     .field(ORVEX_FIELD(Public, BlockPoints)).field(ORVEX_FIELD(Public, AllBlocksStanding))
     .field(ORVEX_FIELD(Public, LivesLeft)).field(ORVEX_FIELD(Public, PointsPerLife))
     .field(ORVEX_FIELD(Public, LifePoints)).field(ORVEX_FIELD(Public, AllLivesLeft))
     .field(ORVEX_FIELD(Public, WaveTime1)).field(ORVEX_FIELD(Public, WaveTime2))
     .field(ORVEX_FIELD(Public, TimeMargin)).field(ORVEX_FIELD(Public, TimeBonus))
     .field(ORVEX_FIELD(Public, OverTime)).field(ORVEX_FIELD(Public, Total)).field(ORVEX_FIELD(Public, Stars))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, get_BaseScore)).method(ORVEX_METHOD(Public, CountStars));
}
