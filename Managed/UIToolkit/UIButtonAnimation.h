// Plays an animation clip through the animation driver when its chosen event arrives.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/UIToolkit/ActiveAnimation.h"
#include "Managed/UIToolkit/AnimationOrTween.h"
#include "Managed/UIToolkit/UIActionTrigger.h"

namespace OrvexEngine { class Animation; class GameObject; }

namespace UIToolkit {

class UIButtonAnimation final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIButtonAnimation);
public:
    // May be left empty: the first play then looks for an animation among the children.
    ScriptRef<OrvexEngine::Animation> target;
    ScriptRef<ScriptString> clipName;
    ScriptRef<OrvexEngine::GameObject> finishReceiver;
    // Passed on only when it is not empty and finishReceiver is alive.
    ScriptRef<ScriptString> finishMessage;
    ScriptRef<ActiveAnimation::OnFinished> finishedCallback;
    UIActionTrigger trigger;
    // The direction of a forward play; hover, press and activation handlers reverse it when their
    // event reports false.
    PlayDirection playDirection;
    bool resetOnPlay;
    bool clearSelection;
    AnimationEnableMode enableMode;
    AnimationDisableMode disableMode;

    void ctor();
    void Start();
    void OnEnable();
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnClick();
    void OnDoubleClick();
    void OnActivate(bool isActive);
    void OnSelect(bool isSelected);

private:
    bool started;
    // The last hover state seen while enabled, used to refresh the hover on the next enable.
    bool highlighted;

    void Play(bool forward);
};

}  // namespace UIToolkit
