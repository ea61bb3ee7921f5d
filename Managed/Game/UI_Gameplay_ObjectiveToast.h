// A notice for each objective completed during the level, shown one at a time: the clip plays
// forward, holds, plays back, and the next queued objective follows.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

namespace OrvexEngine { class AnimationClip; }
namespace UIToolkit { class UILabel; }

namespace Game {

class Objective;

class UI_Gameplay_ObjectiveToast final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UI_Gameplay_ObjectiveToast);
public:
    using Objectives = System::List<ScriptRef<Objective>>;

    ScriptRef<OrvexEngine::AnimationClip> toastClip;
    ScriptRef<Objectives> pendingObjectives;
    ScriptRef<UIToolkit::UILabel> keyLabel;
    ScriptRef<UIToolkit::UILabel> titleLabel;
    float holdTime;
    bool showing;

    void ctor();
    void OnObjectiveCompleted(const ScriptRef<Objective>& objective);
    void Show(const ScriptRef<Objective>& objective);
    void PlayShow();
    void PlayHide();
    void ShowNext();
    void OnClipEnd();
    void StopAnimation();

private:
    void OnEnable();
    void OnDisable();
};

}  // namespace Game
