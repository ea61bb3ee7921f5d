/*
 * Keeps the last score reported by the level manager's class-level event and finishes the
 * objective once that score reaches the parsed target. The base class drives it through the
 * overridden methods, and the handler is bound by its name, so OnGameEvent has to stay registered
 * under that name.
 */
#include "Managed/Game/ScoreObjective.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/LevelManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <algorithm>

namespace Game {

void ScoreObjective::SetParameter(const Str& node) { target = ParseParameter(node); }

void ScoreObjective::Subscribe() {
    Orvex::Script::AddHandler(Orvex::Script::ClassMonitor(LevelManager::StaticClass()), LevelManager::ScoreChanged,
                              BindDelegate<LevelManager::ScoreCallback>(this, "OnGameEvent"));
}

void ScoreObjective::Unsubscribe() {
    // The delegate is built anew here, so its object and method name must stay the same as in
    // Subscribe for the removal to match.
    Orvex::Script::RemoveHandler(Orvex::Script::ClassMonitor(LevelManager::StaticClass()), LevelManager::ScoreChanged,
                                 BindDelegate<LevelManager::ScoreCallback>(this, "OnGameEvent"));
}

// Before completion the progress is the last score heard over the target, at most 1.
float ScoreObjective::Progress() {
    if (state == Complete) return 1.0f;
    // The check on the target avoids a division by zero: a score of 150 against 200 gives 0.75,
    // against 0 it gives 0.
    return target > 0 ? std::min(static_cast<float>(score) / static_cast<float>(target), 1.0f) : 0.0f;
}

Objective::Str ScoreObjective::ProgressText() { return ScriptString::FromUtf8("Score"); }

void ScoreObjective::OnGameEvent(uint32_t value) {
    score = value;
    // Both sides are widened because a direct comparison would turn a negative target unsigned: -1
    // would become 4294967295 and hardly ever be reached.
    if (static_cast<int64_t>(value) >= static_cast<int64_t>(target)) CompleteAndFinish();
}

}  // namespace Game

ORVEX_REGISTER(Game::ScoreObjective, Game::kGameImage, "", "ScoreObjective") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, score))
     .method(ORVEX_METHOD(Public, SetParameter), {"node"}).method(ORVEX_METHOD(Public, Subscribe))
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Progress))
     .method(ORVEX_METHOD(Public, ProgressText)).method(ORVEX_METHOD(Public, OnGameEvent), {"value"});
}
