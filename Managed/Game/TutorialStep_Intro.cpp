#include "Managed/Game/TutorialStep_Intro.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void TutorialStep_Intro::Begin() {
    active = true;
    RaiseEvent(IntroRepeatRequested, kind);
}

}  // namespace Game

ORVEX_REGISTER(Game::TutorialStep_Intro, Game::kGameImage, "", "TutorialStep_Intro") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, IntroRepeatRequested)).field(ORVEX_FIELD(Public, kind))
     .method(ORVEX_METHOD(Public, Begin));
}
