// A two-state control toggled by a click; boxes under one group root behave as radio buttons.
// Every change shows through a check mark and an animation and is announced to a callback, to a
// receiver's message and through the class-wide current checkbox.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class Animation; class GameObject; class Transform; }

namespace UIToolkit {

class UIWidget;

class UICheckbox final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UICheckbox);
public:
    using OnStateChange = System::Action<bool>;

    // The checkbox whose change is being announced; none at all other times.
    static inline ScriptRef<UICheckbox> current;

    ScriptRef<UIWidget> checkSprite;
    ScriptRef<OrvexEngine::Animation> checkAnimation;
    ScriptRef<OrvexEngine::Transform> radioButtonRoot;
    ScriptRef<OrvexEngine::GameObject> eventReceiver;
    ScriptRef<ScriptString> functionName;
    ScriptRef<OnStateChange> onStateChange;

private:
    ScriptRef<OrvexEngine::Transform> cachedTransform;

public:
    bool instantTween;
    bool startsChecked;
    bool optionCanBeNone;
    bool optionIsGroupMember;

    void ctor();
    bool get_isChecked();
    // A started group member cannot be switched off directly unless the group may have none.
    void set_isChecked(bool value);
    void Awake();
    void Start();
    void OnClick();

private:
    bool isChecked;
    bool started;
    bool announcing;  // a change is being announced

    void Set(bool state);
    void ShowCheck(bool state, bool instant);
};

}  // namespace UIToolkit
