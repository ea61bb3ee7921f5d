/*
 * Shows completed objectives one by one, using a queue and the showing flag as shared state. A
 * completion is shown at once when nothing is on display or waiting, and otherwise joins the
 * queue. OnClipEnd schedules the hide once the forward run is over, and ShowNext then takes the
 * next objective or marks the toast free. The flag therefore stays set through show, hold and
 * hide, and is cleared only by ShowNext on an empty queue or by disabling.
 */
#include "Managed/Game/UI_Gameplay_ObjectiveToast.h"

#include "Managed/Game/DeviceProfile.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using Game::UI_Gameplay_ObjectiveToast;

// Adding and removing both build their delegate here, so the removal names the same target and
// method as the subscription.
ScriptRef<System::Action<ScriptRef<Game::Objective>>> CompletedHandler(UI_Gameplay_ObjectiveToast* toast) {
    return BindDelegate<System::Action<ScriptRef<Game::Objective>>>(ScriptRef<UI_Gameplay_ObjectiveToast>(toast),
                                                                    "OnObjectiveCompleted");
}

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;

void UI_Gameplay_ObjectiveToast::ctor() {
    pendingObjectives = New<Objectives>();
    holdTime = 1.0f;
}

void UI_Gameplay_ObjectiveToast::OnEnable() { ObjectiveManager::add_ObjectiveCompleted(CompletedHandler(this)); }

// Waiting objectives are dropped, and the flag is reset so that the first completion after
// enabling again is shown at once instead of queued.
void UI_Gameplay_ObjectiveToast::OnDisable() {
    ObjectiveManager::remove_ObjectiveCompleted(CompletedHandler(this));
    pendingObjectives->Clear();
    showing = false;
}

void UI_Gameplay_ObjectiveToast::OnObjectiveCompleted(const ScriptRef<Objective>& objective) {
    // Both tests are needed, since the queue is also empty while the last toast is still on
    // display. If A, B, B and C complete in a row, A is shown and the queue holds B and C; the
    // duplicate check looks only at waiting objectives.
    if (pendingObjectives->get_Count() == 0 && !showing) Show(objective);
    else if (!pendingObjectives->Contains(objective)) pendingObjectives->Add(objective);
}

void UI_Gameplay_ObjectiveToast::Show(const ScriptRef<Objective>& objective) {
    showing = true;
    keyLabel->set_text(System::String::ToLower(objective->id));
    titleLabel->set_text(System::String::ToUpper(objective->Description()));
    PlayShow();
}

void UI_Gameplay_ObjectiveToast::PlayShow() {
    ScriptRef<OrvexEngine::Animation> animation = get_gameObject()->get_animation();
    // The clip is looked up by name on the animation component, so nothing plays unless that
    // component has a state for it.
    if (!IsLive(animation) || !IsLive(toastClip) || !animation->get_Item(toastClip->get_name())) return;
    DeviceProfile::PlayClipForward(animation, toastClip->get_name());
    ScriptRef<OrvexEngine::AnimationState> state = animation->get_Item(toastClip->get_name());
    LogLine("Objective toast shown at " + ToUtf8(System::Single::ToString(state->get_time())) + ", speed " +
            ToUtf8(System::Single::ToString(state->get_speed())));
}

void UI_Gameplay_ObjectiveToast::OnClipEnd() {
    ScriptRef<OrvexEngine::Animation> animation = get_gameObject()->get_animation();
    if (!IsLive(animation) || !IsLive(toastClip)) return;
    ScriptRef<OrvexEngine::AnimationState> state = animation->get_Item(toastClip->get_name());
    // The same clip also runs backward to hide, so a positive speed is what marks the end of the
    // show. At speed 1 the hide is scheduled holdTime seconds later; at speed -1 nothing is
    // scheduled, or the hide would repeat.
    if (state && state->get_speed() > 0.0f) Invoke(Name<Names::kToastHideMethod>(), holdTime);
}

// Leaves the flag set, so an objective completed during the hide waits for ShowNext.
void UI_Gameplay_ObjectiveToast::PlayHide() {
    ScriptRef<OrvexEngine::Animation> animation = get_gameObject()->get_animation();
    if (!IsLive(animation) || !IsLive(toastClip) || !animation->get_Item(toastClip->get_name())) return;
    DeviceProfile::PlayClipBackward(animation, toastClip->get_name());
}

void UI_Gameplay_ObjectiveToast::ShowNext() {
    if (pendingObjectives->get_Count() == 0) {
        showing = false;
        return;
    }
    ScriptRef<Objective> next = pendingObjectives->get_Item(0);
    // Taken out before it is shown, so the queue holds only objectives still waiting. From B and
    // C, the first call shows B, the second C, and the third clears the flag.
    pendingObjectives->RemoveAt(0);
    Show(next);
}

// Stops the clip only; the queue and the flag keep their values.
void UI_Gameplay_ObjectiveToast::StopAnimation() {
    ScriptRef<OrvexEngine::Animation> animation = get_gameObject()->get_animation();
    if (IsLive(animation)) animation->Stop();
}

}  // namespace Game

// CompletedHandler binds OnObjectiveCompleted by its name as text, so a rename must change that
// string along with the entry here.
ORVEX_REGISTER(Game::UI_Gameplay_ObjectiveToast, Game::kGameImage, "", "UI_Gameplay_ObjectiveToast") {
    c.field(ORVEX_FIELD(Public, toastClip)).field(ORVEX_FIELD(Public, pendingObjectives)).field(ORVEX_FIELD(Public, keyLabel))
     .field(ORVEX_FIELD(Public, titleLabel)).field(ORVEX_FIELD(Public, holdTime)).field(ORVEX_FIELD(Public, showing))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Public, OnObjectiveCompleted), {"objective"}).method(ORVEX_METHOD(Public, Show), {"objective"})
     .method(ORVEX_METHOD(Public, PlayShow)).method(ORVEX_METHOD(Public, PlayHide)).method(ORVEX_METHOD(Public, ShowNext))
     .method(ORVEX_METHOD(Public, OnClipEnd)).method(ORVEX_METHOD(Public, StopAnimation));
}
