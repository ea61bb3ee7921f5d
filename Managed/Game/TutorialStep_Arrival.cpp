/*
 * Completes on whichever comes first, enough coin pickups or a timer. The timer calls Complete by
 * name and OnArrived calls it directly, so both ways end in the same override, which drops the
 * timer before the base class reports.
 */
#include "Managed/Game/TutorialStep_Arrival.h"

#include "Managed/Game/CoinPickup.h"
#include "Managed/Game/DueDelay.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>

namespace Game {

void TutorialStep_Arrival::ctor() {
    TutorialStep::ctor();
    goal = 1;
    delay = 6.0f;
}

void TutorialStep_Arrival::Init() { textKey = Name<Names::kTutorialArrivalKey>(); }

void TutorialStep_Arrival::Begin() {
    TutorialStep::Begin();
    count = 0;
    // Set after the base Begin, because beginning a running step again goes through OnStop, which
    // would cancel it. A delay of 0 sets no time limit.
    if (delay != 0.0f) Invoke(Name<Names::kCompleteMethod>(), DueDelay(delay, [] { return "TutorialStep_Arrival: its delay"; }));
}

void TutorialStep_Arrival::Complete() {
    // If the goal is reached 2 seconds into a delay of 6, the remaining 4 are dropped here, before
    // Completed can be raised.
    CancelInvoke(Name<Names::kCompleteMethod>());
    TutorialStep::Complete();
}

void TutorialStep_Arrival::OnBegin() {
    CoinPickup::add_CoinPickedUp(BindDelegate<CoinPickup::PickedUpHandler>(this, "OnArrived"));
}

// A stopped step must not complete later on its timer.
void TutorialStep_Arrival::OnStop() {
    CancelInvoke(Name<Names::kCompleteMethod>());
    CoinPickup::remove_CoinPickedUp(BindDelegate<CoinPickup::PickedUpHandler>(this, "OnArrived"));
}

// The amount is ignored: each pickup counts as one.
void TutorialStep_Arrival::OnArrived(uint32_t, bool, bool) {
    ++count;
    // Only an exact match completes. The first pickup makes the count 1, so a goal of 0 is passed
    // over and the timer is left to end the step.
    if (count != goal) return;
    LogLine("TutorialStep_Arrival: goal of " + std::to_string(goal) + " reached");
    Complete();
}

}  // namespace Game

ORVEX_REGISTER(Game::TutorialStep_Arrival, Game::kGameImage, "", "TutorialStep_Arrival") {
    c.field(ORVEX_FIELD(Public, goal)).field(ORVEX_FIELD(Public, count)).field(ORVEX_FIELD(Public, delay))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Complete)).method(ORVEX_METHOD(Public, OnStop)).method(ORVEX_METHOD(Public, OnBegin))
     .method(ORVEX_METHOD(Public, Begin)).method(ORVEX_METHOD(Public, Init))
     .method(ORVEX_METHOD(Public, OnArrived), {"amount", "first", "second"});
}
