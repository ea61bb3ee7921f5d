#include "Managed/Game/TutorialStep.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void TutorialStep::TickStep() {}

void TutorialStep::RaiseCompleted() {
    RaiseEvent(Completed);
    Completed = nullptr;
}

void TutorialStep::Complete() {
    active = false;
    RaiseCompleted();
}

void TutorialStep::Stop() { active = false; }
void TutorialStep::Begin() { active = true; }

}  // namespace Game

ORVEX_REGISTER(Game::TutorialStep, Game::kGameImage, "", "TutorialStep") {
    c.event(ORVEX_EVENT_OF(Public, Completed)).field(ORVEX_FIELD(Public, active))
     .method(ORVEX_METHOD(Public, TickStep)).method(ORVEX_METHOD(Public, RaiseCompleted))
     .method(ORVEX_METHOD(Public, Complete)).method(ORVEX_METHOD(Public, Stop)).method(ORVEX_METHOD(Public, Begin));
}
