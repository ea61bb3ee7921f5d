/*
 * Counts applied effects towards a target read from the objective's parameter. While subscribed,
 * each event from `EffectProjectile` reaches `OnGameEvent`, which raises the count that both
 * progress methods report.
 */
#include "Managed/Game/EffectCountObjective.h"

#include "Managed/Game/EffectProjectile.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void EffectCountObjective::SetParameter(const Str& node) { target = ParseParameter(node); }

void EffectCountObjective::Subscribe() {
    LogLine("Effect count: listening");
    Listen(&EffectProjectile::add_EffectApplied, "OnGameEvent");
}

void EffectCountObjective::Unsubscribe() {
    LogLine("Effect count: done listening");
    // Must name the same handler as `Subscribe`, so that the removal matches what was added.
    Listen(&EffectProjectile::remove_EffectApplied, "OnGameEvent");
}

float EffectCountObjective::Progress() { return CountProgress(count, target); }
Objective::Str EffectCountObjective::ProgressText() { return CountText(count, target); }

void EffectCountObjective::OnGameEvent() {
    LogLine("Effect count: an effect applied");
    ++count;
    // Equality makes completion fire once as the count rises: with a target of 3 the third event
    // completes it and a fourth does not. The target must therefore be set before events arrive.
    if (count == target) CompleteAndFinish();
}

}  // namespace Game

ORVEX_REGISTER(Game::EffectCountObjective, Game::kGameImage, "", "EffectCountObjective") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, count))
     .method(ORVEX_METHOD(Public, SetParameter), {"node"}).method(ORVEX_METHOD(Public, Subscribe))
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Progress))
     .method(ORVEX_METHOD(Public, ProgressText)).method(ORVEX_METHOD(Public, OnGameEvent));
}
