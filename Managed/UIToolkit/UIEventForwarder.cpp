/*
 * Resends the event messages of one object to a target, each under its own name. The handlers
 * differ only in the switch they pass, the message name and the argument; the decision and the
 * sending are left to Forward. The one state they share is mForwarding, which is set while a send
 * is running and stops messages from circling between objects.
 */
#include "Managed/UIToolkit/UIEventForwarder.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIReentryGuard.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using System::Collections::Generic::BoxItem;

// A target that forwards back here (its own object, or a forwarder aimed at this one) would pass
// the message round without end; what comes back while it is on its way goes no further.
void UIEventForwarder::Forward(bool wanted, const ScriptRef<ScriptString>& message, const ScriptRef<ScriptObject>& value) {
    // With two forwarders aimed at each other, a click on the first goes to the second, which
    // sends it back, and the first then stops here because its flag is still set. The flag is
    // shared by all messages, so a different one arriving during a send is dropped too. A
    // destroyed target counts as none.
    if (!wanted || mForwarding || !OrvexEngine::Object::op_Implicit(target)) return;
    UIReentryGuard forwarding(mForwarding);
    // A target that has no handler for the message is no error.
    target->SendMessage(message, value, OrvexEngine::SendMessageOptions::DontRequireReceiver);
}

// A message carries a single object as its argument, so plain values are boxed; the object of
// OnDrop and the text of OnInput go as they are, and messages without an argument pass null.
void UIEventForwarder::OnHover(bool isOver) { Forward(onHover, "OnHover"_s, BoxItem(isOver)); }
void UIEventForwarder::OnPress(bool pressed) { Forward(onPress, "OnPress"_s, BoxItem(pressed)); }
void UIEventForwarder::OnClick() { Forward(onClick, "OnClick"_s, nullptr); }
void UIEventForwarder::OnDoubleClick() { Forward(onDoubleClick, "OnDoubleClick"_s, nullptr); }
void UIEventForwarder::OnSelect(bool selected) { Forward(onSelect, "OnSelect"_s, BoxItem(selected)); }
void UIEventForwarder::OnDrag(OrvexEngine::Vector2 delta) { Forward(onDrag, "OnDrag"_s, BoxItem(delta)); }
void UIEventForwarder::OnDrop(const ScriptRef<OrvexEngine::GameObject>& go) { Forward(onDrop, "OnDrop"_s, go); }
void UIEventForwarder::OnInput(const ScriptRef<ScriptString>& text) { Forward(onInput, "OnInput"_s, text); }
void UIEventForwarder::OnSubmit() { Forward(onSubmit, "OnSubmit"_s, nullptr); }
void UIEventForwarder::OnScroll(float delta) { Forward(onScroll, "OnScroll"_s, BoxItem(delta)); }

}  // namespace UIToolkit

// The handlers are private in C++ but still registered, since messages find them by name.
ORVEX_REGISTER(UIToolkit::UIEventForwarder, UIToolkit::kUIToolkitImage, "", "UIEventForwarder") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, onHover)).field(ORVEX_FIELD(Public, onPress))
     .field(ORVEX_FIELD(Public, onClick)).field(ORVEX_FIELD(Public, onDoubleClick)).field(ORVEX_FIELD(Public, onSelect))
     .field(ORVEX_FIELD(Public, onDrag)).field(ORVEX_FIELD(Public, onDrop)).field(ORVEX_FIELD(Public, onInput))
     .field(ORVEX_FIELD(Public, onSubmit)).field(ORVEX_FIELD(Public, onScroll)).field(ORVEX_FIELD(Private, mForwarding))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Private, OnHover), {"isOver"}).method(ORVEX_METHOD(Private, OnPress), {"pressed"})
     .method(ORVEX_METHOD(Private, OnClick)).method(ORVEX_METHOD(Private, OnDoubleClick))
     .method(ORVEX_METHOD(Private, OnSelect), {"selected"}).method(ORVEX_METHOD(Private, OnDrag), {"delta"})
     .method(ORVEX_METHOD(Private, OnDrop), {"go"}).method(ORVEX_METHOD(Private, OnInput), {"text"})
     .method(ORVEX_METHOD(Private, OnSubmit)).method(ORVEX_METHOD(Private, OnScroll), {"delta"});
}
