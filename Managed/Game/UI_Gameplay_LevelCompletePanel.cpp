/*
 * Runs the end-of-level sequence as a chain of events and coroutines. ShowResult fills the tally
 * and title; StartSummary picks the list or the tally and schedules the reveal. Reveal plays the
 * clips, then either finishes at once when no objective was completed or opens the objective list.
 * In the second case OnContinue steps through the list and finally closes it, and the list's
 * Closed event leads to FinishSummary. The summaryFinished flag lets that last step run once, and
 * OnDisable undoes the subscriptions, coroutines and press block of OnEnable.
 */
#include "Managed/Game/UI_Gameplay_LevelCompletePanel.h"

#include <string>

#include "Managed/Game/AnimationClipTrigger.h"
#include "Managed/Game/AnimationHelper.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/PlanetDataVO.h"
#include "Managed/Game/PlanetTable.h"
#include "Managed/Game/PressBlock.h"
#include "Managed/Game/RealTimeWait.h"
#include "Managed/Game/UI_Gameplay_LevelTally.h"
#include "Managed/Game/UI_Gameplay_ObjectiveList.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/AdExternal.h"
#include "Managed/Plugins/AdLocation.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

constexpr char kTitlePrefix[] = "Planet ";
constexpr char kSpecialTitlePrefix[] = "Bonus planet ";
constexpr char kTitleSuffix[] = " cleared";
constexpr float kRevealFirstWait = 0.4f;
constexpr float kRevealSecondWait = 0.1f;
constexpr float kRevealListWait = 0.5f;
constexpr float kCloseListWait = 0.5f;
constexpr float kRevealDelay = 0.25f;

using Game::LevelManager;

// The method is found by its name, so the string here must change together with the method and its
// registration. The same holds for the handler below.
ScriptRef<LevelManager::CountCallback> CurrencyHandler(Game::UI_Gameplay_LevelCompletePanel* panel) {
    return BindDelegate<LevelManager::CountCallback>(ScriptRef<ScriptObject>(panel), "OnCurrencyChanged");
}

ScriptRef<System::Action<>> SummaryHandler(Game::UI_Gameplay_LevelCompletePanel* panel) {
    return BindDelegate<System::Action<>>(ScriptRef<ScriptObject>(panel), "FinishSummary");
}

// Without a current planet the name is empty, and the title then consists of its prefix and
// suffix.
std::string PlanetName() {
    const ScriptRef<Game::PlanetDataVO> planet = Game::PlanetTable::get_CurrentPlanet();
    return planet ? ToUtf8(planet->name) : std::string();
}

void SetShown(const ScriptRef<OrvexEngine::Component>& component, bool shown) {
    if (component) component->get_gameObject()->SetActive(shown);
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

// The value -1 marks the backing's width as not yet recorded. Until Reveal records it,
// OnCurrencyChanged writes the text and leaves the backing alone.
void UI_Gameplay_LevelCompletePanel::ctor() { backingBaseWidth = -1.0f; }

// The events are static and outlive the panel, so each handler added here has its removal in
// OnDisable. CoinsChanged is changed under the level manager's class monitor, in both places.
void UI_Gameplay_LevelCompletePanel::OnEnable() {
    UI_Gameplay_ObjectiveList::add_Closed(SummaryHandler(this));
    Orvex::Script::AddHandler(Orvex::Script::ClassMonitor(LevelManager::StaticClass()), LevelManager::CoinsChanged,
                              CurrencyHandler(this));
    // The panel opens on the balance it stands for, rather than on its own text until the reveal.
    if (currencyLabel) OnCurrencyChanged(0);
    StartCoroutine(Name<Names::kPressBlockCoroutine>());
}

// The taps made while the app was away are no presses of the panel's controls either.
void UI_Gameplay_LevelCompletePanel::OnApplicationPause(bool paused) {
    if (paused) return;
    // Stopping the running block first means that one block at a time is held and that its full
    // time starts anew on return.
    StopCoroutine(Name<Names::kPressBlockCoroutine>());
    StartCoroutine(Name<Names::kPressBlockCoroutine>());
}

void UI_Gameplay_LevelCompletePanel::OnDisable() {
    UI_Gameplay_ObjectiveList::remove_Closed(SummaryHandler(this));
    Orvex::Script::RemoveHandler(Orvex::Script::ClassMonitor(LevelManager::StaticClass()), LevelManager::CoinsChanged,
                                 CurrencyHandler(this));
    // The press block is a coroutine too and may be cut short here, so the buttons are unblocked
    // by hand afterwards.
    StopAllCoroutines();
    UIToolkit::UIButtonMessage::Unblock();
}

// The toolkit's own block waits in game time, which stands still while the panel shows; the
// fingers still down from the battle are waited for as well.
Enumerator UI_Gameplay_LevelCompletePanel::BlockPresses() { return PressBlock::Hold(kPressBlockSeconds); }

// For a planet named Terra the title reads "Planet Terra cleared", or "Bonus planet Terra cleared"
// when the tally calls it special.
void UI_Gameplay_LevelCompletePanel::ShowResult(const ScriptRef<LevelResult>& result) {
    tally->Prepare(result);
    const char* prefix = UI_Gameplay_LevelTally::IsSpecialPlanet() ? kSpecialTitlePrefix : kTitlePrefix;
    titleLabel->set_text(ScriptString::FromUtf8(prefix + PlanetName() + kTitleSuffix));
}

void UI_Gameplay_LevelCompletePanel::StartSummary() {
    RaiseEvent(SummaryStarted);
    // The class is initialized before its static list of completed objectives is read below.
    ObjectiveManager::InitializeClass();
    // The answer is kept in a field because Reveal needs it again after its waits, to choose
    // between finishing and opening the list.
    nothingCompleted = ObjectiveManager::CompletedObjectives->get_Count() == 0;
    SetShown(ScriptRef<OrvexEngine::Component>(objectiveList), !nothingCompleted);
    SetShown(ScriptRef<OrvexEngine::Component>(tally), nothingCompleted);
    // Counted from here, the list opens after at least 0.25 + 0.4 + 0.1 = 0.75 seconds of real
    // time, and the final object appears 0.5 seconds later.
    RealTimeWait::CallLater(*this, Names::kCompleteRevealMethod, kRevealDelay);
}

void UI_Gameplay_LevelCompletePanel::BeginReveal() { StartCoroutine(Name<Names::kCompleteRevealCoroutine>()); }

// The argument is ignored and the balance is read from the level manager, which is why OnEnable
// can pass 0.
void UI_Gameplay_LevelCompletePanel::OnCurrencyChanged(int32_t) {
    const ScriptRef<ScriptString> text = System::Int32::ToString(LevelManager::get_Coins());
    currencyLabel->set_text(text);
    if (backingBaseWidth == -1.0f || !currencyBacking) return;
    const ScriptRef<OrvexEngine::Transform> backing = currencyBacking->get_transform();
    OrvexEngine::Vector3 scale = backing->get_localScale();
    // Computed from the recorded width and not from the present scale, so repeated changes do not
    // add up. A balance of 1250 has four characters and gives 1 + 3 * 0.15 = 1.45 times the width;
    // a single digit gives the width itself.
    scale.x = backingBaseWidth * (1.0f + static_cast<float>(text->GetLength() - 1) * kBackingWidthPerDigit);
    backing->set_localScale(scale);
}

// Reached from the list's Closed event or directly from Reveal. The flag is set before anything
// else happens, so a second call returns at once; no method of the panel sets it back to 0.
void UI_Gameplay_LevelCompletePanel::FinishSummary() {
    if (summaryFinished != 0) return;
    summaryFinished = 1;
    tally->Show();
    // The interstitial is skipped on the one planet named by this constant. Elsewhere it is shown
    // first, and the same location is then cached.
    if (PlanetName() != Names::kStarPadPlanetName) {
        const ScriptRef<Plugins::AdNetworkSDK::AdLocation> location =
            Plugins::AdNetworkSDK::AdLocation::locationFromName(Name<Names::kLevelCompleteAdLocation>());
        Plugins::AdNetworkSDK::AdExternal::showInterstitial(location);
        Plugins::AdNetworkSDK::AdExternal::cacheInPlay(location);
    }
    SetShown(ScriptRef<OrvexEngine::Component>(objectiveList), false);
}

void UI_Gameplay_LevelCompletePanel::OnQuit() { RaiseEvent(QuitRequested); }
void UI_Gameplay_LevelCompletePanel::OnRetry() { RaiseEvent(RetryRequested); }

// What a press does depends on the list. With completions pending it moves on to the next one,
// even if the list is not settled; with nothing left and the list settled it closes the list; in
// any other phase it does nothing.
void UI_Gameplay_LevelCompletePanel::OnContinue() {
    const int32_t phase = objectiveList->phase;
    if (phase == UI_Gameplay_ObjectiveList::kCompletionsPending) {
        objectiveList->Next();
        return;
    }
    // A press while a completion plays only says so.
    if (!objectiveList->settled) {
        LogWarningLine("Level complete: the list " + ToUtf8(objectiveList->get_name()) + " is still playing a completion");
        return;
    }
    if (phase != UI_Gameplay_ObjectiveList::kNothingLeft) return;
    // The final object's clip runs backward while CloseList waits, so the list is closed half a
    // second after the press.
    if (finalObject) AnimationHelper::PlayBackwardOnRealTime(finalObject->get_animation(), Name<Names::kSectionClipC>());
    StartCoroutine(Name<Names::kCompleteCloseListCoroutine>());
}

// The waits poll the real clock and give up one frame per pass, because a wait in game time would
// stand still while the game is paused.
Enumerator UI_Gameplay_LevelCompletePanel::Reveal() {
    LogLine("Level complete: the reveal begins");
    if (revealTrigger) AnimationHelper::PlayOnRealTime(revealTrigger->get_animation(), revealTrigger->firstClip, nullptr);
    const float revealed = RealTimeWait::Now();
    while (!RealTimeWait::Passed(revealed, kRevealFirstWait)) {
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    if (revealObject) AnimationHelper::PlayDefaultOnRealTime(revealObject->get_animation());
    // The width must be recorded before the call below, which stretches the backing from it and
    // would otherwise stop at the -1 mark.
    if (currencyBacking) backingBaseWidth = currencyBacking->get_transform()->get_localScale().x;
    OnCurrencyChanged(LevelManager::get_Coins());
    const float played = RealTimeWait::Now();
    while (!RealTimeWait::Passed(played, kRevealSecondWait)) {
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    if (nothingCompleted) {
        // No list is opened on this path, so its phase is set by hand to the value that OnContinue
        // takes as the end.
        objectiveList->phase = UI_Gameplay_ObjectiveList::kNothingLeft;
        FinishSummary();
        co_return;
    }
    objectiveList->Open();
    const float opened = RealTimeWait::Now();
    while (!RealTimeWait::Passed(opened, kRevealListWait)) {
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    if (finalObject) finalObject->SetActive(true);
}

// Closing is a coroutine of its own so that the wait does not hold up the button handler.
Enumerator UI_Gameplay_LevelCompletePanel::CloseList() {
    const float since = RealTimeWait::Now();
    while (!RealTimeWait::Passed(since, kCloseListWait)) {
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
    objectiveList->Close();
}

}  // namespace Game

// The methods bound or started by name elsewhere in the class are registered here, among them the
// private coroutines, so a renamed method has to be renamed in both places.
ORVEX_REGISTER(Game::UI_Gameplay_LevelCompletePanel, Game::kGameImage, "", "UI_Gameplay_LevelCompletePanel") {
    c.field(ORVEX_FIELD(Public, objectiveList)).field(ORVEX_FIELD(Public, tally)).field(ORVEX_FIELD(Public, revealTrigger))
     .field(ORVEX_FIELD(Public, titleLabel)).field(ORVEX_FIELD(Public, currencyLabel)).field(ORVEX_FIELD(Public, revealObject))
     .field(ORVEX_FIELD(Public, currencyBacking)).field(ORVEX_FIELD(Public, finalObject))
     .event(ORVEX_EVENT_OF(Public, QuitRequested)).event(ORVEX_EVENT_OF(Public, RetryRequested))
     .field(ORVEX_FIELD(Public, summaryFinished)).field(ORVEX_FIELD(Public, backingBaseWidth))
     .field(ORVEX_FIELD(Public, nothingCompleted)).event(ORVEX_STATIC_EVENT_OF(Public, SummaryStarted))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Public, OnDisable))
     .method(ORVEX_METHOD(Public, ShowResult), {"result"}).method(ORVEX_METHOD(Public, StartSummary))
     .method(ORVEX_METHOD(Public, BeginReveal)).method(ORVEX_METHOD(Public, OnCurrencyChanged), {"ignored"})
     .method(ORVEX_METHOD(Public, FinishSummary)).method(ORVEX_METHOD(Public, OnQuit)).method(ORVEX_METHOD(Public, OnRetry))
     .method(ORVEX_METHOD(Public, OnContinue))
     .method(ORVEX_METHOD(Private, Reveal)).method(ORVEX_METHOD(Private, CloseList)).method(ORVEX_METHOD(Private, BlockPresses))
     .method(ORVEX_METHOD(Private, OnApplicationPause), {"paused"});
}
