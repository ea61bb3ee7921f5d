/*
 * Counts recycled enemies while the step listens and completes it on the one that brings the count
 * to the goal. Begin restarts the count before the base Begin runs, so no enemy of an earlier run
 * is carried over.
 */
#include "Managed/Game/TutorialStep_Recycle.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void TutorialStep_Recycle::ctor() {
    TutorialStep::ctor();
    goal = 1;
}

void TutorialStep_Recycle::Init() { textKey = Name<Names::kTutorialRecycleKey>(); }

void TutorialStep_Recycle::Begin() {
    count = 0;
    TutorialStep::Begin();
}

void TutorialStep_Recycle::OnBegin() {
    EnemyBehavior::add_Recycled(BindDelegate<EnemyBehavior::EnemyHandler>(this, "OnRecycled"));
}

void TutorialStep_Recycle::OnStop() {
    EnemyBehavior::remove_Recycled(BindDelegate<EnemyBehavior::EnemyHandler>(this, "OnRecycled"));
}

void TutorialStep_Recycle::OnRecycled(const ScriptRef<EnemyBehavior>&) {
    ++count;
    // Equality makes the goal complete once per run: with a goal of 3 the third enemy completes
    // the step and a fourth would not. The goal must be at least 1, as the count is already 1 at
    // the first test.
    if (count == goal) Complete();
}

}  // namespace Game

ORVEX_REGISTER(Game::TutorialStep_Recycle, Game::kGameImage, "", "TutorialStep_Recycle") {
    c.field(ORVEX_FIELD(Public, goal)).field(ORVEX_FIELD(Public, count)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, OnStop)).method(ORVEX_METHOD(Public, OnBegin)).method(ORVEX_METHOD(Public, Begin))
     .method(ORVEX_METHOD(Public, Init)).method(ORVEX_METHOD(Public, OnRecycled), {"enemy"});
}
