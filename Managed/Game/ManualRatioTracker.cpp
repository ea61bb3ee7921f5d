/*
 * Turns four counts from the caller into one ratio and hands it to the base tracker through
 * SetRatio. Both subscription hooks are empty, so progress moves only when Report is called.
 */
#include "Managed/Game/ManualRatioTracker.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void ManualRatioTracker::ctor(const ScriptRef<AchievementDefinition>& definition) { AchievementTracker::ctor(definition); }
void ManualRatioTracker::Subscribe() {}
void ManualRatioTracker::Unsubscribe() {}

void ManualRatioTracker::Report(int32_t a, int32_t b, int32_t c, int32_t d) {
    // Widening before adding avoids int32 overflow; 7, 2, 10, 1 gives 6 / 11.
    const double part = static_cast<double>(a) + static_cast<double>(d) - static_cast<double>(b);
    SetRatio(part, static_cast<double>(c) + static_cast<double>(d));
}

}  // namespace Game

ORVEX_REGISTER(Game::ManualRatioTracker, Game::kGameImage, "", "ManualRatioTracker") {
    c.ctor(ORVEX_METHOD(Public, ctor), {"definition"})
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Subscribe))
     .method(ORVEX_METHOD(Public, Report), {"a", "b", "c", "d"});
}
