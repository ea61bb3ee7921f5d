/*
 * Turns each event message into a direct call of the matching callback field, with the component's
 * own object as the first argument. Users come in through Get, add their delegates to the public
 * fields of the component they receive, and from then on the handlers invoke whatever the fields
 * hold when a message arrives. The handlers keep no state and do not call one another, so a
 * message without a subscriber simply ends here.
 */
#include "Managed/UIToolkit/UIEventCallbacks.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

// The object is used at once, so the caller must pass one that exists. Repeated calls give the
// same component as long as it is alive.
ScriptRef<UIEventCallbacks> UIEventCallbacks::Get(const ScriptRef<GameObject>& go) {
    ScriptRef<UIEventCallbacks> callbacks = go->GetComponent<UIEventCallbacks>();
    return IsAlive(callbacks) ? callbacks : go->AddComponent<UIEventCallbacks>();
}

// A field nobody has subscribed to is null, hence the test before each call in this group.
void UIEventCallbacks::OnSubmit() { if (onSubmit) onSubmit->Invoke(get_gameObject()); }
void UIEventCallbacks::OnClick() { if (onClick) onClick->Invoke(get_gameObject()); }
void UIEventCallbacks::OnDoubleClick() { if (onDoubleClick) onDoubleClick->Invoke(get_gameObject()); }
void UIEventCallbacks::OnHover(bool isOver) { if (onHover) onHover->Invoke(get_gameObject(), isOver); }
void UIEventCallbacks::OnPress(bool isPressed) { if (onPress) onPress->Invoke(get_gameObject(), isPressed); }
void UIEventCallbacks::OnSelect(bool selected) { if (onSelect) onSelect->Invoke(get_gameObject(), selected); }
void UIEventCallbacks::OnScroll(float delta) { if (onScroll) onScroll->Invoke(get_gameObject(), delta); }
void UIEventCallbacks::OnDrag(OrvexEngine::Vector2 delta) { if (onDrag) onDrag->Invoke(get_gameObject(), delta); }
// Both arguments are objects here: first the one this component sits on, then the one the message
// carried.
void UIEventCallbacks::OnDrop(const ScriptRef<GameObject>& go) { if (onDrop) onDrop->Invoke(get_gameObject(), go); }
void UIEventCallbacks::OnInput(const ScriptRef<ScriptString>& text) { if (onInput) onInput->Invoke(get_gameObject(), text); }
void UIEventCallbacks::OnKey(OrvexEngine::KeyCode key) { if (onKey) onKey->Invoke(get_gameObject(), key); }

}  // namespace UIToolkit

// The handler names double as message names: UIEventForwarder sends "OnHover" and the like as
// strings, so a renamed handler would no longer answer them.
ORVEX_REGISTER(UIToolkit::UIEventCallbacks, UIToolkit::kUIToolkitImage, "", "UIEventCallbacks") {
    c.field(ORVEX_FIELD(Public, parameter)).field(ORVEX_FIELD(Public, onSubmit)).field(ORVEX_FIELD(Public, onClick))
     .field(ORVEX_FIELD(Public, onDoubleClick)).field(ORVEX_FIELD(Public, onHover)).field(ORVEX_FIELD(Public, onPress))
     .field(ORVEX_FIELD(Public, onSelect)).field(ORVEX_FIELD(Public, onScroll)).field(ORVEX_FIELD(Public, onDrag))
     .field(ORVEX_FIELD(Public, onDrop)).field(ORVEX_FIELD(Public, onInput)).field(ORVEX_FIELD(Public, onKey))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_STATIC_METHOD(Public, Get), {"go"})
     .method(ORVEX_METHOD(Public, OnSubmit)).method(ORVEX_METHOD(Public, OnClick)).method(ORVEX_METHOD(Public, OnDoubleClick))
     .method(ORVEX_METHOD(Public, OnHover), {"isOver"}).method(ORVEX_METHOD(Public, OnPress), {"isPressed"})
     .method(ORVEX_METHOD(Public, OnSelect), {"selected"}).method(ORVEX_METHOD(Public, OnScroll), {"delta"})
     .method(ORVEX_METHOD(Public, OnDrag), {"delta"}).method(ORVEX_METHOD(Public, OnDrop), {"go"})
     .method(ORVEX_METHOD(Public, OnInput), {"text"}).method(ORVEX_METHOD(Public, OnKey), {"key"});
}
