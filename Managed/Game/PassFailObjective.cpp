/*
 * Scores objectives that are either met or not, and gives guard objectives their verdict through
 * the state field they share with the base.
 */
#include "Managed/Game/PassFailObjective.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

// Failed and unfinished objectives both report 0.
float PassFailObjective::Progress() { return state == Complete ? 1.0f : 0.0f; }

void PassFailObjective::EvaluateGuard() {
    // A closed or already evaluated objective keeps its result.
    if (state == Closed || Evaluated) return;
    if (state != Failed) state = Complete;
    Objective::Evaluate();
}

void PassFailObjective::FailAndFinish() {
    // The state is set first, so that FinishNormally already finds the objective failed.
    state = Failed;
    FinishNormally();
}

}  // namespace Game

ORVEX_REGISTER(Game::PassFailObjective, Game::kGameImage, "", "PassFailObjective") {
    c.method(ORVEX_METHOD(Public, Progress))
     .method(ORVEX_METHOD(Protected, EvaluateGuard)).method(ORVEX_METHOD(Protected, FailAndFinish)).attributes(kTypePublic | kTypeAbstract);
}
