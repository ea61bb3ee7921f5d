/*
 * Binds one objective to a row of labels and a slider, and drives the row's clips towards the
 * events its list waits for. SetObjective fills the row and clears ready; PlayShow plays the show
 * clip, whose end sets ready and raises ElementReady, while PlayComplete ends in ElementDone. A
 * tap asks CompletionRequested for the objective and, on success, refreshes the row and marks it
 * ready without a show clip. The events are static, so a subscriber hears every row.
 */
#include "Managed/Game/UI_Gameplay_ObjectiveElement.h"

#include <string>

#include "Managed/Game/AnimationHelper.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/ActiveAnimation.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// A skip price of 250 is shown as "x250".
constexpr char kCostPrefix[] = "x";

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

// The objective must not be null, since Refresh reads it at once.
void UI_Gameplay_ObjectiveElement::SetObjective(const ScriptRef<Objective>& o) {
    objective = o;
    Refresh();
}

// Copies the objective as it is now: a later change reaches the labels and isComplete only through
// another Refresh.
void UI_Gameplay_ObjectiveElement::Refresh() {
    objectiveName = objective->kind;
    keyLabel->set_text(System::String::ToLower(objective->id));
    titleLabel->set_text(System::String::ToUpper(objective->Description()));
    const float progress = objective->Progress();
    progressLabel->set_text(objective->ProgressText());
    progressSlider->set_sliderValue(progress);
    valueLabel->set_text(System::Int32::ToString(objective->reward));
    if (statusLabel) statusLabel->set_text(objective->StatusText());
    isComplete = objective->state == Objective::Complete;
    ShowCost(!isComplete);
    if (!isComplete)
        costLabel->set_text(ScriptString::FromUtf8(ORVEX_FILE_ID::kCostPrefix + ToUtf8(System::Int32::ToString(objective->skipPrice))));
    // Every clip is rewound and stopped, so a row reused for a new objective does not carry on a
    // clip from its last use.
    if (anim) {
        for (int32_t i = 0; i < anim->GetStateCount(); ++i) {
            const Str state = anim->GetStateAtIndex(i)->get_name();
            anim->Rewind(state);
            anim->Stop(state);
        }
    }
    // With ready cleared, the list's ShowFirstNotReady picks this row to be shown. OnTap needs no
    // show clip and therefore calls MarkReady right after its Refresh.
    ready = false;
}

void UI_Gameplay_ObjectiveElement::ShowCost(bool shown) {
    costLabel->get_gameObject()->SetActive(shown);
    costBadge->get_gameObject()->SetActive(shown);
}

// A tap is ignored while a clip plays, and also when nothing subscribes to CompletionRequested.
void UI_Gameplay_ObjectiveElement::OnTap() {
    if (AnimationHelper::IsPlayingOnRealTime(anim) || !CompletionRequested) return;
    LogLine("Objective row: completion asked for " + ToUtf8(objective->id));
    const bool completed = CompletionRequested->Invoke(objective->id);
    LogLine(std::string("Objective row: completed ") + (completed ? "True" : "False"));
    if (completed) {
        Refresh();
        MarkReady();
        return;
    }
    // A completed objective has nothing left to buy: no coins are missing for it.
    const int32_t cost = objective->skipPrice;
    // If the price is affordable, the refusal had another cause than coins, so no notice is
    // raised.
    if (objective->state == Objective::Complete || LevelManager::CanAfford(cost)) return;
    const ScriptRef<ProgressManager> progress = ProgressManager::Instance();
    // With a price of 500 and 320 coins the notice is prepared for 180. The amount has to be
    // handed over before the notice is raised.
    progress->PrepareShortfallNotice(cost - LevelManager::get_Coins());
    progress->RaiseNotice();
}

// The distance is divided by the widget's current vertical scale: 0.75 at a scale of 0.5 reaches
// Translate as 1.5. That scale must not be zero.
void UI_Gameplay_ObjectiveElement::Nudge(const ScriptRef<UIToolkit::UIWidget>& widget, float distance) {
    const ScriptRef<OrvexEngine::Transform> t = widget->get_transform();
    t->Translate(0.0f, distance / t->get_localScale().y, 0.0f);
}

// The cost label moves together with the button. PressUp passes the opposite distance, which
// cancels this move only if each press gets one release and the scales stay the same in between.
void UI_Gameplay_ObjectiveElement::PressDown() {
    Nudge(pressTarget, -pressOffset);
    Nudge(costLabel, -pressOffset);
}

void UI_Gameplay_ObjectiveElement::PressUp() {
    Nudge(pressTarget, pressOffset);
    Nudge(costLabel, pressOffset);
    LogLine("Objective row: released");
}

// No end handler is passed, so nothing is raised when this clip ends.
void UI_Gameplay_ObjectiveElement::PlayClip(const ScriptRef<OrvexEngine::AnimationClip>& clip) {
    AnimationHelper::PlayOnRealTime(anim, clip, nullptr);
}

// The list waits for the clip's end, so a clip that cannot play ends at once.
void UI_Gameplay_ObjectiveElement::PlayClipThen(const ScriptRef<OrvexEngine::AnimationClip>& clip, const char* ended) {
    // The handler is bound by its name, so the name must belong to a method registered at the end
    // of this file.
    const ScriptRef<AnimationHelper::ClipEnded> step =
        BindDelegate<AnimationHelper::ClipEnded>(this, ended);
    if (AnimationHelper::PlayOnRealTime(anim, clip, step)) return;
    LogWarningLine("Objective row " + ToUtf8(get_name()) + ": no clip " + (clip ? ToUtf8(clip->get_name()) : std::string("(none)")) +
                   " to play; it ends at once");
    // Both handlers ignore their argument, so null will do. The handler runs before this method
    // returns, and callers must have their own state set by then.
    step->Invoke(nullptr);
}

void UI_Gameplay_ObjectiveElement::PlayShow() {
    if (anim && showClip) {
        // A state left partway is set back to time 0, so the show clip starts from its beginning.
        // A state missing under the clip's name is passed over.
        if (const ScriptRef<OrvexEngine::AnimationState> state = anim->get_Item(showClip->get_name())) state->set_time(0.0f);
    }
    PlayClipThen(showClip, "OnShowEnded");
}

bool UI_Gameplay_ObjectiveElement::IsShowing() {
    // Another of the row's clips may be the one playing, so the show clip is also asked for by
    // name.
    return showClip && AnimationHelper::IsPlayingOnRealTime(anim) && anim->IsPlaying(showClip->get_name());
}

void UI_Gameplay_ObjectiveElement::PlayComplete() { PlayClipThen(completeClip, "OnCompleteEnded"); }

void UI_Gameplay_ObjectiveElement::OnShowEnded(const ScriptRef<UIToolkit::ActiveAnimation>&) { MarkReady(); }
void UI_Gameplay_ObjectiveElement::OnCompleteEnded(const ScriptRef<UIToolkit::ActiveAnimation>&) { RaiseDone(); }

// Sets ready without raising ElementReady: the list is closing, and the event would make it go on
// to another row.
void UI_Gameplay_ObjectiveElement::PlayHide() {
    PlayClip(hideClip);
    ready = true;
}

void UI_Gameplay_ObjectiveElement::MarkReady() {
    // Must be set before the event, because the list's handler looks for the first row that is not
    // ready and would otherwise find this one again.
    ready = true;
    RaiseEvent(ElementReady);
}

void UI_Gameplay_ObjectiveElement::RaiseSignal() { RaiseEvent(ElementSignal); }
// The row passes itself, since a static event does not tell the list which row is done.
void UI_Gameplay_ObjectiveElement::RaiseDone() { RaiseEvent(ElementDone, ScriptRef<UI_Gameplay_ObjectiveElement>(this)); }
// Refresh must not run after this until SetObjective has given the row a new objective.
void UI_Gameplay_ObjectiveElement::ClearObjective() { objective = nullptr; }
bool UI_Gameplay_ObjectiveElement::IsReady() { return ready; }
bool UI_Gameplay_ObjectiveElement::IsComplete() { return isComplete; }

}  // namespace Game

// OnShowEnded and OnCompleteEnded are private but registered, because PlayClipThen binds them by
// name.
ORVEX_REGISTER(Game::UI_Gameplay_ObjectiveElement, Game::kGameImage, "", "UI_Gameplay_ObjectiveElement") {
    c.field(ORVEX_FIELD(Public, objectiveName)).field(ORVEX_FIELD(Public, statusLabel)).field(ORVEX_FIELD(Public, keyLabel))
     .field(ORVEX_FIELD(Public, titleLabel)).field(ORVEX_FIELD(Public, progressSlider)).field(ORVEX_FIELD(Public, progressLabel))
     .field(ORVEX_FIELD(Public, valueLabel)).field(ORVEX_FIELD(Public, costLabel)).field(ORVEX_FIELD(Public, pressTarget))
     .field(ORVEX_FIELD(Public, costBadge)).field(ORVEX_FIELD(Public, anim)).field(ORVEX_FIELD(Public, showClip))
     .field(ORVEX_FIELD(Public, completeClip)).field(ORVEX_FIELD(Public, hideClip)).field(ORVEX_FIELD(Public, objective))
     .field(ORVEX_FIELD(Public, ready)).field(ORVEX_FIELD(Public, isComplete)).field(ORVEX_FIELD(Public, pressOffset))
     .event(ORVEX_STATIC_EVENT_OF(Public, CompletionRequested)).event(ORVEX_STATIC_EVENT_OF(Public, ElementReady))
     .event(ORVEX_STATIC_EVENT_OF(Public, ElementSignal)).event(ORVEX_STATIC_EVENT_OF(Public, ElementDone))
     .method(ORVEX_METHOD(Public, SetObjective), {"o"}).method(ORVEX_METHOD(Public, Refresh))
     .method(ORVEX_METHOD(Public, OnTap)).method(ORVEX_METHOD(Public, PressDown)).method(ORVEX_METHOD(Public, PressUp))
     .method(ORVEX_METHOD(Public, PlayClip), {"clip"}).method(ORVEX_METHOD(Public, PlayShow))
     .method(ORVEX_METHOD(Public, PlayComplete)).method(ORVEX_METHOD(Public, PlayHide))
     .method(ORVEX_METHOD(Public, MarkReady)).method(ORVEX_METHOD(Public, RaiseSignal)).method(ORVEX_METHOD(Public, RaiseDone))
     .method(ORVEX_METHOD(Private, OnShowEnded), {"driver"}).method(ORVEX_METHOD(Private, OnCompleteEnded), {"driver"})
     .method(ORVEX_METHOD(Public, ClearObjective)).method(ORVEX_METHOD(Public, IsReady)).method(ORVEX_METHOD(Public, IsComplete));
}
