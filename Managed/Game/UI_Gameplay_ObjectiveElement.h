// One row of the level's objective list: it shows an objective's key, title, status, progress,
// value and cost, plays its show, complete and hide clips, and asks for the objective to be
// completed when tapped. Its static events tell the list that a row is shown or has left.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine { class Animation; class AnimationClip; class Transform; }
namespace UIToolkit { class ActiveAnimation; class UILabel; class UISlider; class UIWidget; }

namespace Game {

class Objective;

class UI_Gameplay_ObjectiveElement final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_ObjectiveElement);
public:
    using Str = ScriptRef<ScriptString>;

    Str objectiveName;
    ScriptRef<UIToolkit::UILabel> statusLabel;
    ScriptRef<UIToolkit::UILabel> keyLabel;
    ScriptRef<UIToolkit::UILabel> titleLabel;
    ScriptRef<UIToolkit::UISlider> progressSlider;
    ScriptRef<UIToolkit::UILabel> progressLabel;
    ScriptRef<UIToolkit::UILabel> valueLabel;
    ScriptRef<UIToolkit::UILabel> costLabel;
    ScriptRef<UIToolkit::UIWidget> pressTarget;
    ScriptRef<UIToolkit::UIWidget> costBadge;
    ScriptRef<OrvexEngine::Animation> anim;
    ScriptRef<OrvexEngine::AnimationClip> showClip;
    ScriptRef<OrvexEngine::AnimationClip> completeClip;
    ScriptRef<OrvexEngine::AnimationClip> hideClip;
    ScriptRef<Objective> objective;
    bool ready;
    bool isComplete;

    // How far a press moves the row's button, in the button's own units.
    static inline float pressOffset = 0.75f;
    // Answers whether the objective with that key was completed.
    ORVEX_STATIC_EVENT(CompletionRequested, System::Func<Str, bool>);
    ORVEX_STATIC_EVENT(ElementReady, System::Action<>);
    ORVEX_STATIC_EVENT(ElementSignal, System::Action<>);
    ORVEX_STATIC_EVENT(ElementDone, System::Action<ScriptRef<UI_Gameplay_ObjectiveElement>>);

    void SetObjective(const ScriptRef<Objective>& o);
    void Refresh();
    void OnTap();
    void PressDown();
    void PressUp();
    void PlayClip(const ScriptRef<OrvexEngine::AnimationClip>& clip);
    void PlayShow();
    // Whether the show clip is playing, on its way to the row's ready.
    bool IsShowing();
    void PlayComplete();
    void PlayHide();
    // The show clip's end marks the row ready, the complete clip's end raises ElementDone.
    void MarkReady();
    void RaiseSignal();
    void RaiseDone();
    void ClearObjective();
    bool IsReady();
    bool IsComplete();

private:
    // The clips play on real time: the list runs while the game is paused.
    void PlayClipThen(const ScriptRef<OrvexEngine::AnimationClip>& clip, const char* ended);
    void OnShowEnded(const ScriptRef<UIToolkit::ActiveAnimation>& driver);
    void OnCompleteEnded(const ScriptRef<UIToolkit::ActiveAnimation>& driver);
    void ShowCost(bool shown);
    // Moves the widget's object along its own vertical axis by the distance in parent units.
    static void Nudge(const ScriptRef<UIToolkit::UIWidget>& widget, float distance);
};

}  // namespace Game
