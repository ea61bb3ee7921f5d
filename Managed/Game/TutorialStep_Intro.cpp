/*
 * Carries one enemy kind's introduction from the spawner's report to the closing of the details
 * screen. Begin raises the repeat request and then listens through OnBegin. A report of the step's
 * own kind leads to ShowPopup, at once or after the delay, and ShowPopup hands completion over to
 * the screen's Closed event. OnStop takes back whatever part of that chain is still open: the
 * delayed call and both subscriptions.
 */
#include "Managed/Game/TutorialStep_Intro.h"

#include "Managed/Game/DueDelay.h"
#include "Managed/Game/EncounteredEnemyRecord.h"
#include "Managed/Game/EnemyDetailsScreen.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/UI_TutorialPopup.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string>

namespace Game {

void TutorialStep_Intro::ctor() {
    TutorialStep::ctor();
    delay = 5.0f;
}

void TutorialStep_Intro::Init() {
    // The kind's number ends the key, so kind 3 asks for the prefix followed by 3.
    textKey = ScriptString::FromUtf8(std::string(Names::kTutorialIntroKeyPrefix) + std::to_string(int32_t(kind)));
}

void TutorialStep_Intro::Begin() {
    // A step begun again while it runs is stopped first; a second subscription would otherwise
    // answer one report twice.
    if (active) OnStop();
    active = true;
    RaiseEvent(IntroRepeatRequested, kind);
    RequestPopup();
    if (popup) popup->get_gameObject()->SetActive(false);
    OnBegin();
}

void TutorialStep_Intro::OnBegin() {
    EnemySpawner::add_KindIntroduced(
        BindDelegate<System::Action<EnemyBehavior::EnemyType>>(this, "OnKindIntroduced"));
}

// A stopped step announces nothing more.
void TutorialStep_Intro::OnStop() {
    CancelInvoke(Name<Names::kShowPopupMethod>());
    const ScriptRef<TutorialStep_Intro> self(this);
    // Removal matches target and method, so newly bound delegates take off the ones added earlier;
    // where nothing was added, removal changes nothing.
    EnemySpawner::remove_KindIntroduced(BindDelegate<System::Action<EnemyBehavior::EnemyType>>(self, "OnKindIntroduced"));
    EnemyDetailsScreen::remove_Closed(BindDelegate<System::Action<>>(self, "Complete"));
}

void TutorialStep_Intro::OnKindIntroduced(EnemyBehavior::EnemyType introduced) {
    if (introduced != kind) return;
    LogLine("TutorialStep_Intro: kind " + std::to_string(int32_t(kind)) + " introduced");
    const float wait = DueDelay(delay, [] { return "TutorialStep_Intro: its delay"; });
    // A wait of exactly zero announces inside the spawner's event; a longer one, such as the
    // default 5 seconds, goes through Invoke, which OnStop can still cancel.
    if (wait == 0.0f) {
        ShowPopup();
        return;
    }
    LogLine("TutorialStep_Intro: details in " + std::to_string(wait) + " s");
    Invoke(Name<Names::kShowPopupMethod>(), wait);
}

bool TutorialStep_Intro::ShowPopup() {
    const ScriptRef<EncounteredEnemyRecord> record = EncounteredEnemyRecord::Instance;
    if (!record) {
        LogErrorLine("TutorialStep_Intro: no encounter record to announce kind " + std::to_string(int32_t(kind)));
        return false;
    }
    record->Announce(kind);
    // A second cue announces again but still completes the step once.
    const ScriptRef<System::Action<>> complete = BindDelegate<System::Action<>>(this, "Complete");
    EnemyDetailsScreen::remove_Closed(complete);
    EnemyDetailsScreen::add_Closed(complete);
    return true;
}

}  // namespace Game

ORVEX_REGISTER(Game::TutorialStep_Intro, Game::kGameImage, "", "TutorialStep_Intro") {
    c.event(ORVEX_STATIC_EVENT_OF(Public, IntroRepeatRequested)).field(ORVEX_FIELD(Public, kind)).field(ORVEX_FIELD(Public, delay))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, ShowPopup)).method(ORVEX_METHOD(Public, OnStop)).method(ORVEX_METHOD(Public, OnBegin))
     .method(ORVEX_METHOD(Public, Begin)).method(ORVEX_METHOD(Public, Init))
     .method(ORVEX_METHOD(Public, OnKindIntroduced), {"introduced"});
}
