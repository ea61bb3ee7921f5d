// Passes the chosen event messages its object receives on to another object, so that one target
// can react to events on many colliders.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"

class ScriptString;
namespace OrvexEngine { class GameObject; }

namespace UIToolkit {

class UIEventForwarder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIEventForwarder);
public:
    ScriptRef<OrvexEngine::GameObject> target;
    bool onHover;
    bool onPress;
    bool onClick;
    bool onDoubleClick;
    bool onSelect;
    bool onDrag;
    bool onDrop;
    bool onInput;
    bool onSubmit;
    bool onScroll;

private:
    bool mForwarding;  // a message is on its way to the target
    void ctor() {}
    void OnHover(bool isOver);
    void OnPress(bool pressed);
    void OnClick();
    void OnDoubleClick();
    void OnSelect(bool selected);
    void OnDrag(OrvexEngine::Vector2 delta);
    void OnDrop(const ScriptRef<OrvexEngine::GameObject>& go);
    void OnInput(const ScriptRef<ScriptString>& text);
    // The submitted text is not passed on.
    void OnSubmit();
    void OnScroll(float delta);
    void Forward(bool wanted, const ScriptRef<ScriptString>& message, const ScriptRef<ScriptObject>& value);
};

}  // namespace UIToolkit
