// Plays, reverses or toggles one group of an object's tweens when its chosen event arrives, and
// can deactivate the object once the group has finished in a given direction.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/UIToolkit/AnimationOrTween.h"
#include "Managed/UIToolkit/UIActionTrigger.h"
#include "Managed/UIToolkit/UITweener.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine { class GameObject; }

namespace UIToolkit {

class UIButtonTween final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIButtonTween);
public:
    ScriptRef<OrvexEngine::GameObject> tweenTarget;
    ScriptRef<OrvexEngine::GameObject> finishReceiver;
    ScriptRef<ScriptString> finishMessage;
    ScriptRef<UITweener::OnFinished> finishedCallback;

private:
    // The tweens of the last play, watched until the group has finished.
    ScriptRef<ScriptArrayOf<ScriptRef<UITweener>>> playedTweens;

public:
    int32_t tweenGroup;
    UIActionTrigger trigger;
    PlayDirection playDirection;
    bool resetOnPlay;
    AnimationEnableMode enableMode;
    AnimationDisableMode disableMode;
    bool includeChildren;

    void ctor();
    void Start();
    void OnEnable();
    void Update();
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnClick();
    void OnDoubleClick();
    void OnActivate(bool isActive);
    void OnSelect(bool isSelected);
    void Play(bool forward);

private:
    bool started;
    bool highlighted;
};

}  // namespace UIToolkit
