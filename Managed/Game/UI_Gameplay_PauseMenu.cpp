#include "Managed/Game/UI_Gameplay_PauseMenu.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/LevelSettings.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PressBlock.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/SwitchLooks.h"
#include "Managed/Game/UI_Gameplay_ObjectiveSummary.h"
#include "Managed/Game/UI_Gameplay_PauseMenuAnswer.h"
#include "Managed/Game/UI_Gameplay_TwoChoicePrompt.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// A level code starts with three characters that the title leaves out.
constexpr int32_t kDroppedCodeCharacters = 3;
// The touches made while the app was away reach the game over its first frames back.
constexpr float kAwayTouchesSeconds = 0.1f;

void ShowState(const ScriptRef<Game::SwitchLooks::Looks>& states, bool on) {
    Game::SwitchLooks::Show(states, on ? Game::Name<Game::Names::kSwitchOnState>() : Game::Name<Game::Names::kSwitchOffState>());
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void UI_Gameplay_PauseMenu::ctor() {
    musicStates = New<SwitchStates>();
    soundStates = New<SwitchStates>();
}

void UI_Gameplay_PauseMenu::Start() { TakeSummary(); }

// A finger still down from the battle when the menu opens presses none of its controls.
void UI_Gameplay_PauseMenu::OnEnable() { BlockPresses(0.0f); }

// The game pauses itself when it goes inactive and shows the menu when it comes back: the taps
// made while the app was away come in a burst then, meant for the battle.
void UI_Gameplay_PauseMenu::OnApplicationPause(bool paused) {
    if (!paused) BlockPresses(kAwayTouchesSeconds);
}

void UI_Gameplay_PauseMenu::BlockPresses(float seconds) {
    StopAllCoroutines();
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(PressBlock::Hold(seconds).TakeObject()));
}

void UI_Gameplay_PauseMenu::OnDisable() {
    ClosePrompt();
    StopAllCoroutines();
    UIToolkit::UIButtonMessage::Unblock();
}

void UI_Gameplay_PauseMenu::ClosePrompt() {
    if (openAnswer) openAnswer->Withdraw();
    openAnswer = nullptr;
    if (IsLive(prompt)) prompt->get_gameObject()->SetActive(false);
}

// The first show refreshes the menu before the engine starts it: the summary and the notice are
// taken by whichever comes first, and the notice follows the objectives on every show.
void UI_Gameplay_PauseMenu::TakeSummary() {
    if (!IsLive(summary)) summary = GetComponent<UI_Gameplay_ObjectiveSummary>();
    ScriptRef<ObjectiveManager::Objectives> active = ObjectiveManager::ActiveObjectives;
    if (IsLive(noObjectivesNotice)) noObjectivesNotice->SetActive(!active || active->get_Count() == 0);
}

ScriptRef<ScriptString> UI_Gameplay_PauseMenu::TitleFor(const ScriptRef<ScriptString>& levelCode) {
    const int32_t length = levelCode ? levelCode->GetLength() : 0;
    ScriptRef<ScriptString> rest = length > kDroppedCodeCharacters ? System::String::Substring(levelCode, kDroppedCodeCharacters)
                                                                   : ""_s;
    return System::String::Concat(ScriptRef<ScriptString>(Name<Names::kPauseTitlePrefix>()), rest);
}

void UI_Gameplay_PauseMenu::Refresh() {
    ScriptRef<LevelSettings> planet = LevelSettings::Instance();
    if (IsLive(planet)) {
        titleLabel->set_text(TitleFor(planet->levelCode));
        LogLine("Pause menu: " + ToUtf8(titleLabel->get_text()));
    }
    TakeSummary();
    if (IsLive(summary)) summary->Fill();
    SwitchLooks::Collect(musicSwitch, musicStates);
    SwitchLooks::Collect(soundSwitch, soundStates);
    musicOn = SoundManager::get_MusicEnabled();
    soundOn = SoundManager::get_SoundEnabled();
    ShowMusicSwitch();
    ShowSoundSwitch();
}

void UI_Gameplay_PauseMenu::OnResumePressed() { hud->ResumeFromPause(); }

void UI_Gameplay_PauseMenu::OnQuitPressed() { OpenPrompt(true); }
void UI_Gameplay_PauseMenu::OnRestartPressed() { OpenPrompt(false); }

// A question asked while another is open replaces it: one answer does the last thing asked.
void UI_Gameplay_PauseMenu::OpenPrompt(bool quit) {
    if (openAnswer) openAnswer->Withdraw();
    prompt->messageLabel->set_text(Name<Names::kPauseConfirmText>());
    prompt->get_gameObject()->SetActive(true);
    openAnswer = UI_Gameplay_PauseMenuAnswer::Subscribe(ScriptRef<UI_Gameplay_PauseMenu>(this), prompt, quit);
}

void UI_Gameplay_PauseMenu::AnswerPrompt(bool confirmed, bool quit) {
    openAnswer = nullptr;
    prompt->get_gameObject()->SetActive(false);
    if (!confirmed) return;
    if (quit) hud->QuitToMap();
    else hud->OnRetryPressed();
}

void UI_Gameplay_PauseMenu::ShowMusicSwitch() { ShowState(musicStates, musicOn); }
void UI_Gameplay_PauseMenu::ShowSoundSwitch() { ShowState(soundStates, soundOn); }

void UI_Gameplay_PauseMenu::ToggleMusic() {
    ShowState(musicStates, !musicOn);
    musicOn = !musicOn;
    SoundManager::set_MusicEnabled(musicOn);
}

void UI_Gameplay_PauseMenu::ToggleSound() {
    ShowState(soundStates, !soundOn);
    soundOn = !soundOn;
    SoundManager::set_SoundEnabled(soundOn);
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_PauseMenu, Game::kGameImage, "", "UI_Gameplay_PauseMenu") {
    c.field(ORVEX_FIELD(Public, hud)).field(ORVEX_FIELD(Public, prompt)).field(ORVEX_FIELD(Public, titleLabel))
     .field(ORVEX_FIELD(Public, summary)).field(ORVEX_FIELD(Public, musicSwitch)).field(ORVEX_FIELD(Public, soundSwitch))
     .field(ORVEX_FIELD(Public, noObjectivesNotice)).field(ORVEX_FIELD(Public, musicStates)).field(ORVEX_FIELD(Public, soundStates))
     .field(ORVEX_FIELD(Public, musicOn)).field(ORVEX_FIELD(Public, soundOn)).field(ORVEX_FIELD(Public, openAnswer))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, TakeSummary))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable)).method(ORVEX_METHOD(Private, ClosePrompt))
     .method(ORVEX_METHOD(Private, OnApplicationPause), {"paused"}).method(ORVEX_METHOD(Private, BlockPresses), {"seconds"})
     .method(ORVEX_METHOD(Public, Refresh))
     .method(ORVEX_METHOD(Public, OnResumePressed)).method(ORVEX_METHOD(Public, OnQuitPressed))
     .method(ORVEX_METHOD(Public, OnRestartPressed)).method(ORVEX_METHOD(Public, ShowMusicSwitch))
     .method(ORVEX_METHOD(Public, ToggleMusic)).method(ORVEX_METHOD(Public, ShowSoundSwitch))
     .method(ORVEX_METHOD(Public, ToggleSound)).method(ORVEX_METHOD(Public, AnswerPrompt), {"confirmed", "quit"})
     .method(ORVEX_STATIC_METHOD(Public, TitleFor), {"levelCode"});
}
