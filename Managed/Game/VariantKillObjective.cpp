/*
 * Gives the variant kill objectives their shared counting: the target, the event subscription, the
 * progress and the completion. A derived kind overrides OnGameEvent to decide which deaths count
 * and calls CountKill for those.
 */
#include "Managed/Game/VariantKillObjective.h"

#include "Managed/Game/EnemyBehaviorVariant.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void VariantKillObjective::SetParameter(const Str& node) { target = ParseParameter(node); }

void VariantKillObjective::Activate() {
    Objective::Activate();
    // Each activation starts again from zero, while the target from SetParameter is kept.
    count = 0;
}

void VariantKillObjective::Subscribe() { Listen(&EnemyBehaviorVariant::add_VariantDied, "OnGameEvent"); }
void VariantKillObjective::Unsubscribe() { Listen(&EnemyBehaviorVariant::remove_VariantDied, "OnGameEvent"); }
float VariantKillObjective::Progress() { return CountProgress(count, target); }
Objective::Str VariantKillObjective::ProgressText() { return CountText(count, target); }

// Accepts no death by itself; without an override the count never rises through this handler.
void VariantKillObjective::OnGameEvent(bool) {}

void VariantKillObjective::CountKill() {
    ++count;
    // With a target of 3 the third accepted death completes the objective. A target of 0 still
    // needs one death, since the check runs only after a kill.
    if (count >= target) CompleteAndFinish();
}

}  // namespace Game

ORVEX_REGISTER(Game::VariantKillObjective, Game::kGameImage, "", "VariantKillObjective") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, count))
     .method(ORVEX_METHOD(Public, SetParameter), {"node"}).method(ORVEX_METHOD(Public, Activate))
     .method(ORVEX_METHOD(Public, Subscribe)).method(ORVEX_METHOD(Public, Unsubscribe))
     .method(ORVEX_METHOD(Public, Progress)).method(ORVEX_METHOD(Public, ProgressText))
     .method(ORVEX_METHOD(Public, OnGameEvent), {"flag"}).method(ORVEX_METHOD(Protected, CountKill))
     .attributes(kTypePublic | kTypeAbstract);
}
