/*
 * Runs a countdown that decides whether the level was finished in time. Activate fills the clock,
 * the tick handler drains it while it is not paused, and Evaluate turns what is left into the
 * result. The pause follows from two flags, started and overlayOpen, which StartTimer and the
 * overlay handlers set before calling RefreshPaused. The limit has to be set before Activate,
 * which copies it into remaining.
 */
#include "Managed/Game/TimeLimitObjective.h"

#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/HUDController.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

void TimeLimitObjective::ctor() {
    Objective::ctor();
    paused = true;
}

// Sets the limit alone; remaining keeps its old value until Activate or ResetProgress.
void TimeLimitObjective::SetParameter(const Str& node) { limit = static_cast<float>(ParseParameter(node)); }

void TimeLimitObjective::Activate() {
    Objective::Activate();
    remaining = limit;
    started = false;
    overlayOpen = false;
    paused = true;
}

// Only the time goes back; the state and the pause flags stay as they are.
void TimeLimitObjective::ResetProgress() { remaining = limit; }

void TimeLimitObjective::Subscribe() {
    Listen(&GameFlowController::add_Ticked, "OnGameEvent");
    Listen(&HUDController::add_GamePaused, "OnOverlayOpened");
    Listen(&HUDController::add_GameResumed, "OnOverlayClosed");
}

// Each removal has to name the same event and handler as its line in Subscribe.
void TimeLimitObjective::Unsubscribe() {
    Listen(&GameFlowController::remove_Ticked, "OnGameEvent");
    Listen(&HUDController::remove_GamePaused, "OnOverlayOpened");
    Listen(&HUDController::remove_GameResumed, "OnOverlayClosed");
}

void TimeLimitObjective::OnGameEvent(float delta) {
    if (paused || state != InProgress) return;
    remaining -= delta;
    // Exactly 0 left is still in time: from 0.5, a tick of 0.5 keeps the objective in progress,
    // and the next tick above 0 fails it.
    if (remaining < 0) state = Failed;
}

// An overlay closed before the waves began, or a start while one is open, leaves the clock standing.
void TimeLimitObjective::OnOverlayOpened() {
    overlayOpen = true;
    RefreshPaused();
}

void TimeLimitObjective::OnOverlayClosed() {
    overlayOpen = false;
    RefreshPaused();
}

void TimeLimitObjective::StartTimer() {
    started = true;
    RefreshPaused();
}

// Worked out afresh from both flags, so closing an overlay cannot start a clock that StartTimer
// has not started.
void TimeLimitObjective::RefreshPaused() { paused = !started || overlayOpen; }

void TimeLimitObjective::Evaluate() {
    if (state == Closed || Evaluated) return;
    // A clock that never started still holds its full limit, so a limit of 0 or more counts as
    // met.
    if (remaining >= 0) state = Complete;
    LogLine(std::string("Time limit: ") + (state == Complete ? "met" : "missed") + ", limit " +
            ToUtf8(System::Single::ToString(limit)) + " s, used " + ToUtf8(System::Single::ToString(limit - remaining)) + " s");
    Objective::Evaluate();
}

float TimeLimitObjective::Progress() {
    // While the objective is in progress this is the share of time used: with 45 of 60 left, 15 /
    // 60 gives 0.25. A met limit jumps to 1.
    if (state == Complete) return 1.0f;
    if (state == Failed || state == Closed) return 0.0f;
    // A limit of no time has none of it used until it fails.
    return limit > 0.0f ? std::min((limit - remaining) / limit, 1.0f) : 0.0f;
}

// The time used is held within the integers: an unreadable parameter sets the limit to the largest
// one, and a limit that never ran has all of it used, past what a 32-bit count holds.
Objective::Str TimeLimitObjective::ProgressText() {
    if (state == Complete || state == Failed) return ScriptString::FromUtf8("");
    // Whole seconds, rounded down: a limit of 60 with 47.5 left gives 12.5 used and the text
    // "12/60".
    const double usedSeconds = std::floor(static_cast<double>(limit) - static_cast<double>(remaining));
    const int32_t used = static_cast<int32_t>(std::clamp(usedSeconds, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                                         static_cast<double>(std::numeric_limits<int32_t>::max())));
    return ScriptString::FromUtf8(ToUtf8(System::Int32::ToString(used)) + "/" + ToUtf8(System::Single::ToString(limit)));
}

}  // namespace Game

ORVEX_REGISTER(Game::TimeLimitObjective, Game::kGameImage, "", "TimeLimitObjective") {
    c.field(ORVEX_FIELD(Public, limit)).field(ORVEX_FIELD(Public, remaining)).field(ORVEX_FIELD(Public, paused))
     .field(ORVEX_FIELD(Public, started)).field(ORVEX_FIELD(Public, overlayOpen))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, SetParameter), {"node"}).method(ORVEX_METHOD(Public, Activate))
     .method(ORVEX_METHOD(Public, ResetProgress)).method(ORVEX_METHOD(Public, Subscribe))
     .method(ORVEX_METHOD(Public, Unsubscribe)).method(ORVEX_METHOD(Public, Evaluate))
     .method(ORVEX_METHOD(Public, Progress)).method(ORVEX_METHOD(Public, ProgressText))
     .method(ORVEX_METHOD(Public, OnGameEvent), {"delta"}).method(ORVEX_METHOD(Public, OnOverlayOpened))
     .method(ORVEX_METHOD(Public, OnOverlayClosed)).method(ORVEX_METHOD(Public, StartTimer));
}
