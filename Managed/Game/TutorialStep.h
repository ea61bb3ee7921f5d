// A tutorial step: begun by its steps list, it shows a popup beside its target, waits for its
// kind's event, then hides the popup and reports completion once per subscription. The popups
// come from whoever answers `PopupFactory` (the head-up display).
#pragma once
#include "Managed/Game/UI_TutorialPopup.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class TutorialStep : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TutorialStep);
public:
    using Str = ScriptRef<ScriptString>;
    // With several handlers the last one's popup counts.
    using PopupRequest = System::Func<Str, ScriptRef<OrvexEngine::Transform>, ScriptRef<UI_TutorialPopup>>;

    Str textKey;
    ScriptRef<OrvexEngine::Transform> target;
    ScriptRef<UI_TutorialPopup> popup;
    ORVEX_EVENT(Completed, System::Action<>);
    float completeDelay;
    bool active;

    ORVEX_STATIC_EVENT(PopupFactory, PopupRequest);
    ORVEX_STATIC_EVENT(PopupHidden, System::Action<Str>);

    void ctor();
    virtual void TickStep();
    // Raises Completed, then forgets its handlers.
    virtual void RaiseCompleted();
    virtual void Complete();
    virtual void HidePopup();
    virtual bool ShowPopup();
    virtual void OnStop();
    virtual void OnBegin();
    virtual void Stop();
    virtual void Begin();
    virtual void Init();

    void RequestPopup();
    void ClearCompleted();

private:
    // The kind's text key and parts are taken once, when the step is made.
    void Awake();
    void OnDisable();
};

}  // namespace Game
