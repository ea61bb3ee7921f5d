/*
 * Puts the tutorial's list into the wave when the tutorial is due and stores that it was played.
 * Awake makes the swap and subscribes to the list's end; the handler unsubscribes and writes the
 * done key, which makes IsDue false from then on.
 */
#include "Managed/Game/TutorialLevel.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/MajorWave_Lists.h"
#include "Managed/Game/MinorWaveList_Steps.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/PrefsStore.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string_view>

namespace Game {

bool TutorialLevel::IsDue() {
    const ScriptRef<PlanetDataVO> planet = PlanetTable::get_CurrentPlanet();
    // A missing planet or id means not due, and the order of the tests keeps both from being
    // dereferenced when null.
    return planet && planet->id && planet->id->Equals(std::string_view(Names::kFirstPlanetId)) &&
           PrefsStore::GetInt(Name<Names::kTutorialDoneKey>()) != 1;
}

void TutorialLevel::Awake() {
    if (!IsLive(wave) || !IsLive(tutorialList) || !IsDue()) return;
    const int32_t at = wave->minorLists->IndexOf(plainList);
    // Nothing has been changed or subscribed yet, so the wave plays as it is.
    if (at < 0) {
        LogErrorLine("Tutorial: the wave does not hold the list the tutorial stands in for");
        return;
    }
    // Replaced at the same index, so the other lists keep their order: plain, B, C becomes
    // tutorial, B, C.
    wave->minorLists->set_Item(at, ScriptRef<MinorWaveList>(tutorialList));
    tutorialList->add_Finished(BindDelegate<System::Action<>>(this, "OnTutorialFinished"));
    LogLine("Tutorial: this battle plays the tutorial");
}

void TutorialLevel::OnTutorialFinished() {
    // Removal binds a new delegate, so it relies on delegates with the same object and method
    // comparing equal.
    tutorialList->remove_Finished(BindDelegate<System::Action<>>(this, "OnTutorialFinished"));
    PrefsStore::SetInt(Name<Names::kTutorialDoneKey>(), 1);
    LogLine("Tutorial: done");
}

}  // namespace Game

ORVEX_REGISTER(Game::TutorialLevel, Game::kGameImage, "", "TutorialLevel") {
    c.field(ORVEX_FIELD(Public, wave)).field(ORVEX_FIELD(Public, plainList)).field(ORVEX_FIELD(Public, tutorialList))
     .method(ORVEX_STATIC_METHOD(Public, IsDue)).method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_METHOD(Public, OnTutorialFinished));
}
