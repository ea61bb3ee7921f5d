/*
 * Completes the step on the minor wave list's finish event, heard between OnBegin and OnStop, or
 * on a tick if that comes sooner.
 */
#include "Managed/Game/TutorialStep_ListDone.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/MinorWaveList.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

void TutorialStep_ListDone::Init() { textKey = Name<Names::kTutorialListDoneKey>(); }
void TutorialStep_ListDone::TickStep() { Complete(); }

void TutorialStep_ListDone::OnBegin() {
    MinorWaveList::add_ListFinished(BindDelegate<System::Action<>>(this, "OnListFinished"));
}

void TutorialStep_ListDone::OnStop() {
    // This delegate is a new object, but it names the same target and method as the one added in
    // OnBegin, which is what removal matches. Both places must keep the same method name.
    MinorWaveList::remove_ListFinished(BindDelegate<System::Action<>>(this, "OnListFinished"));
}

void TutorialStep_ListDone::OnListFinished() { Complete(); }

}  // namespace Game

ORVEX_REGISTER(Game::TutorialStep_ListDone, Game::kGameImage, "", "TutorialStep_ListDone") {
    c.ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, TickStep)).method(ORVEX_METHOD(Public, OnStop)).method(ORVEX_METHOD(Public, OnBegin))
     .method(ORVEX_METHOD(Public, Init)).method(ORVEX_METHOD(Public, OnListFinished));
}
