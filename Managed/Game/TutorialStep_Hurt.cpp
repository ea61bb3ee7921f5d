/*
 * Completes the step as soon as an enemy is reported hurt. The base class calls OnBegin and
 * OnStop, and both go through Listen, which adds or removes the same three handlers. Two of them
 * hear deliveries and do nothing, so only the enemy event moves the step on.
 */
#include "Managed/Game/TutorialStep_Hurt.h"

#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void TutorialStep_Hurt::Init() {
    textKey = Name<Names::kTutorialHurtKey>();
    ownAnimation = get_animation();
}

void TutorialStep_Hurt::OnBegin() { Listen(true); }
void TutorialStep_Hurt::OnStop() { Listen(false); }

// One method serves both directions so that the two branches stay paired. A handler added in one
// but not removed in the other would stay on a class-level event after the step stopped.
void TutorialStep_Hurt::Listen(bool on) {
    const ScriptRef<TutorialStep_Hurt> self(this);
    auto hurt = BindDelegate<EnemyBehavior::EnemyHandler>(self, "OnEnemyHurt");
    auto stopped = BindDelegate<DeliveryStep::Named>(self, "OnBuildingStepStopped");
    auto done = BindDelegate<DeliveryStep::Named>(self, "OnBuildingStepDone");
    if (on) {
        EnemyBehavior::add_EnemyHurt(hurt);
        DeliveryStep::add_DeliveryCancelled(stopped);
        DeliveryStep::add_DeliveryArrived(done);
    } else {
        EnemyBehavior::remove_EnemyHurt(hurt);
        DeliveryStep::remove_DeliveryCancelled(stopped);
        DeliveryStep::remove_DeliveryArrived(done);
    }
}

// Which enemy was hurt makes no difference.
void TutorialStep_Hurt::OnEnemyHurt(const ScriptRef<EnemyBehavior>&) { Complete(); }
// A cancelled or arrived delivery neither completes nor stops the step, but Listen binds both
// handlers by name, so they have to exist.
void TutorialStep_Hurt::OnBuildingStepStopped(const Str&) {}
void TutorialStep_Hurt::OnBuildingStepDone(const Str&) {}

}  // namespace Game

ORVEX_REGISTER(Game::TutorialStep_Hurt, Game::kGameImage, "", "TutorialStep_Hurt") {
    c.ctor(ORVEX_METHOD(Public, ctor)).field(ORVEX_FIELD(Public, ownAnimation))
     .method(ORVEX_METHOD(Public, OnStop)).method(ORVEX_METHOD(Public, OnBegin))
     .method(ORVEX_METHOD(Public, Init)).method(ORVEX_METHOD(Public, OnEnemyHurt), {"enemy"})
     .method(ORVEX_METHOD(Public, OnBuildingStepStopped), {"step"}).method(ORVEX_METHOD(Public, OnBuildingStepDone), {"step"});
}
