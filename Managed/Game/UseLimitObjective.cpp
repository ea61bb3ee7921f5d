/*
 * Counts charge uses against a limit and fails the objective as soon as the count passes it.
 * Staying within the limit can only be confirmed at the end, so Evaluate is what turns the state
 * to complete. SetParameter has to supply the limit before events are counted.
 */
#include "Managed/Game/UseLimitObjective.h"

#include <limits>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void UseLimitObjective::SetParameter(const Str& node) { limit = ParseParameter(node); }

void UseLimitObjective::Subscribe() { Listen(&WeaponBehaviour::add_ChargeUsed, "OnGameEvent"); }
void UseLimitObjective::Unsubscribe() { Listen(&WeaponBehaviour::remove_ChargeUsed, "OnGameEvent"); }

// A count at the largest integer (only a damaged or edited save holds one) stays there: one more
// would wrap it under the limit and turn the failed objective complete.
void UseLimitObjective::OnGameEvent(const Str&) {
    if (count < std::numeric_limits<int32_t>::max()) ++count;
    FailPastLimit();
}

void UseLimitObjective::FailPastLimit() {
    // The limit itself is still allowed: with a limit of 3 the third use passes and the fourth
    // fails. A limit of 0 fails on the first use.
    if (count > limit) state = Failed;
}

void UseLimitObjective::Evaluate() {
    // A closed or already evaluated objective keeps its result.
    if (state == Closed || Evaluated) return;
    // A count past the limit leaves the state alone, so a failure set by FailPastLimit stands.
    if (count <= limit) state = Complete;
    LogLine("Use limit: " + std::to_string(count) + " uses");
    Objective::Evaluate();
}

float UseLimitObjective::Progress() {
    // A lost or closed objective shows no progress, whatever its count.
    if (state == Failed || state == Closed) return 0.0f;
    return CountProgress(count, limit);
}

Objective::Str UseLimitObjective::ProgressText() { return CountText(count, limit); }

}  // namespace Game

ORVEX_REGISTER(Game::UseLimitObjective, Game::kGameImage, "", "UseLimitObjective") {
    c.field(ORVEX_FIELD(Public, limit)).field(ORVEX_FIELD(Public, count))
     .method(ORVEX_METHOD(Public, SetParameter), {"node"}).method(ORVEX_METHOD(Public, Subscribe))
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Evaluate))
     .method(ORVEX_METHOD(Public, Progress)).method(ORVEX_METHOD(Public, ProgressText))
     .method(ORVEX_METHOD(Public, OnGameEvent), {"weaponName"}).method(ORVEX_METHOD(Protected, FailPastLimit));
}
