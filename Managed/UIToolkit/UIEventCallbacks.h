// Turns the event messages its object receives into callbacks, so that code elsewhere can react
// to events of an object it does not own. Each list calls its subscribers in the order they were
// added, with the object as sender and the message's argument.
#pragma once
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"

namespace OrvexEngine { class GameObject; }

namespace UIToolkit {

class UIEventCallbacks final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIEventCallbacks);
public:
    using GameObject = OrvexEngine::GameObject;
    using Sender = ScriptRef<GameObject>;
    using VoidCallback = System::Action<Sender>;
    using BoolCallback = System::Action<Sender, bool>;
    using FloatCallback = System::Action<Sender, float>;
    using VectorCallback = System::Action<Sender, OrvexEngine::Vector2>;
    using ObjectCallback = System::Action<Sender, Sender>;
    using StringCallback = System::Action<Sender, ScriptRef<ScriptString>>;
    using KeyCodeCallback = System::Action<Sender, OrvexEngine::KeyCode>;

    // Free data for the component's users; never read here.
    ScriptRef<ScriptObject> parameter;
    ScriptRef<VoidCallback> onSubmit;
    ScriptRef<VoidCallback> onClick;
    ScriptRef<VoidCallback> onDoubleClick;
    ScriptRef<BoolCallback> onHover;
    ScriptRef<BoolCallback> onPress;
    ScriptRef<BoolCallback> onSelect;
    ScriptRef<FloatCallback> onScroll;
    ScriptRef<VectorCallback> onDrag;
    ScriptRef<ObjectCallback> onDrop;
    ScriptRef<StringCallback> onInput;
    ScriptRef<KeyCodeCallback> onKey;

    // The component on the object, added when there is none.
    static ScriptRef<UIEventCallbacks> Get(const ScriptRef<GameObject>& go);

    void ctor() {}
    void OnSubmit();
    void OnClick();
    void OnDoubleClick();
    void OnHover(bool isOver);
    void OnPress(bool isPressed);
    void OnSelect(bool selected);
    void OnScroll(float delta);
    void OnDrag(OrvexEngine::Vector2 delta);
    void OnDrop(const ScriptRef<GameObject>& go);
    void OnInput(const ScriptRef<ScriptString>& text);
    void OnKey(OrvexEngine::KeyCode key);
};

}  // namespace UIToolkit
