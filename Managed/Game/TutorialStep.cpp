/*
 * Runs the common life of a tutorial step, with virtual hooks for each kind to fill in. Begin
 * marks the step active, lets OnBegin subscribe, then requests and shows the popup. Complete
 * clears the mark, hides the popup, raises Completed at once or after a delay, and calls OnStop to
 * unsubscribe. Stop only clears the mark and unsubscribes: it neither hides the popup nor reports
 * completion.
 */
#include "Managed/Game/TutorialStep.h"

#include "Managed/Game/DueDelay.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/UI_TutorialPopup.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <string_view>

namespace { namespace ORVEX_FILE_ID {

namespace Names = Game::Names;

// What the popup of each step says; a key without a text of its own shows as it is.
struct PopupText {
    const char* key;
    const char* text;
};
constexpr PopupText kPopupTexts[] = {
    {Names::kTutorialHurtKey, "Hold the fire area to shoot: hit a walker."},
    {Names::kTutorialRecycleKey, "Destroy the walkers before they reach your buildings."},
    {Names::kTutorialListDoneKey, "Clear the wave."},
    {Names::kTutorialAbilityKey, "Use your ability."},
    {Names::kTutorialTargetKey, "Drive to the target."},
    {Names::kTutorialNamesKey, "Look at the new enemy."},
    {Names::kTutorialArrivalKey, "Collect the coins."},
};

ScriptRef<ScriptString> TextOf(const ScriptRef<ScriptString>& key) {
    for (const PopupText& entry : kPopupTexts)
        if (key && key->Equals(std::string_view(entry.key))) return ScriptString::FromUtf8(entry.text);
    // A null key matches no entry and comes back as null.
    return key;
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

// A default that a kind replaces in Init, which Awake calls.
void TutorialStep::ctor() { textKey = Name<Names::kTutorialDefaultKey>(); }

void TutorialStep::Awake() { Init(); }

// Its subscriptions are on class-level events, which outlive the step.
void TutorialStep::OnDisable() { Stop(); }

void TutorialStep::TickStep() {}

// Cleared before the raise: a handler that begins this step again subscribes for its next completion.
void TutorialStep::RaiseCompleted() {
    // The local keeps the handlers callable after the event has been cleared.
    const ScriptRef<System::Action<>> handlers = Completed;
    ClearCompleted();
    RaiseEvent(handlers);
}

void TutorialStep::Complete() {
    // Cleared first, so a Stop called by a handler of the events raised below returns early and
    // does not run OnStop as well.
    active = false;
    HidePopup();
    const float delay = DueDelay(completeDelay, [&] { return "TutorialStep " + ToUtf8(textKey) + ": its complete delay"; });
    if (delay == 0.0f) RaiseCompleted();
    else Invoke(Name<Names::kRaiseCompletedMethod>(), delay);
    OnStop();
}

void TutorialStep::HidePopup() {
    // A step that runs without a popup raises no PopupHidden either.
    if (!popup) return;
    popup->Hide();
    RaiseEvent(PopupHidden, textKey);
}

bool TutorialStep::ShowPopup() { return popup ? popup->Show() : false; }

void TutorialStep::OnStop() {}
void TutorialStep::OnBegin() {}

void TutorialStep::Stop() {
    // Makes Stop repeatable: disabling a step that has completed or never begun does not call
    // OnStop.
    if (!active) return;
    active = false;
    OnStop();
}

void TutorialStep::Begin() {
    LogLine("TutorialStep: begin " + ToUtf8(textKey));
    // Begun again while running, it still listens once.
    if (active) OnStop();
    active = true;
    // Subscribes before the popup is requested, so an event raised while the popup is being made
    // already counts.
    OnBegin();
    RequestPopup();
    ShowPopup();
}

void TutorialStep::Init() {}

void TutorialStep::RequestPopup() {
    ScriptRef<PopupRequest> factory = PopupFactory;
    // Without a target or a factory, a popup already in the field is kept and used; the error
    // below is only for having none at all.
    if (target && factory) popup = factory->Invoke(textKey, target);
    if (!popup) {
        LogErrorLine("TutorialStep: no popup for " + ToUtf8(textKey) + ", the step runs without one");
        return;
    }
    // `true` includes inactive children, needed because the text is filled in before ShowPopup
    // runs.
    const auto labels = popup->GetComponentsInChildren<UIToolkit::UILabel>(true);
    // Only the first label gets the text; a popup without labels is shown as it came.
    if (labels && labels->GetLength() > 0) labels->Get(0)->set_text(ORVEX_FILE_ID::TextOf(textKey));
}

void TutorialStep::ClearCompleted() { Completed = nullptr; }

}  // namespace Game

ORVEX_REGISTER(Game::TutorialStep, Game::kGameImage, "", "TutorialStep") {
    c.field(ORVEX_FIELD(Public, textKey)).field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, popup))
     .event(ORVEX_EVENT_OF(Public, Completed)).field(ORVEX_FIELD(Public, completeDelay)).field(ORVEX_FIELD(Public, active))
     .event(ORVEX_STATIC_EVENT_OF(Public, PopupFactory)).event(ORVEX_STATIC_EVENT_OF(Public, PopupHidden))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, TickStep)).method(ORVEX_METHOD(Public, RaiseCompleted))
     .method(ORVEX_METHOD(Public, Complete)).method(ORVEX_METHOD(Public, HidePopup)).method(ORVEX_METHOD(Public, ShowPopup))
     .method(ORVEX_METHOD(Public, OnStop)).method(ORVEX_METHOD(Public, OnBegin)).method(ORVEX_METHOD(Public, Stop))
     .method(ORVEX_METHOD(Public, Begin)).method(ORVEX_METHOD(Public, Init))
     .method(ORVEX_METHOD(Public, RequestPopup)).method(ORVEX_METHOD(Public, ClearCompleted));
}
