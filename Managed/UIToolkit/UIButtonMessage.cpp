/*
 * Sends a named message when the event chosen as trigger arrives. Each handler compares its event
 * with the trigger and passes the result to SendOn, which applies the block, the repeat guard and
 * the minimum interval before it sends to the target, or to the target's whole hierarchy. The
 * blocked flag is shared by every button of this class; the two coroutines raise it for a time or
 * a number of frames, and Unblock lifts it at once.
 */
#include "Managed/UIToolkit/UIButtonMessage.h"

#include <limits>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIReentryGuard.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace UIToolkit {

using OrvexEngine::Time;

// Never sent: the first click counts, however early in the run and however long the interval.
void UIButtonMessage::ctor() {
    minInterval = 0.5f;
    // At time 0.1 the elapsed time comes out as infinity, which is not below 0.5, so the message
    // goes out.
    lastSendTime = -std::numeric_limits<float>::infinity();
}

void UIButtonMessage::Start() { started = true; }

void UIButtonMessage::OnEnable() {
    // With a hover trigger this can send a message on enable: the mouse-over one if the pointer is
    // still there, or the mouse-out one if it has left.
    if (started && highlighted) OnHover(UICamera::IsHovered(get_gameObject()));
}

void UIButtonMessage::OnHover(bool isOver) {
    if (!get_enabled()) return;
    SendOn(trigger == (isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut));
    // Recorded whether or not a message was sent, since OnEnable depends on it.
    highlighted = isOver;
}

void UIButtonMessage::OnPress(bool isPressed) {
    if (get_enabled()) SendOn(trigger == (isPressed ? Trigger::OnPress : Trigger::OnRelease));
}

void UIButtonMessage::OnClick() {
    if (get_enabled()) SendOn(trigger == Trigger::OnClick);
}

void UIButtonMessage::OnDoubleClick() {
    if (get_enabled()) SendOn(trigger == Trigger::OnDoubleClick);
}

// A message named after this button's own trigger, sent to its own object, comes back here while
// it is on its way; paused, or with no interval, it would be sent again without end.
void UIButtonMessage::SendOn(bool matches) {
    if (!matches || sending || sendingBlocked || System::String::IsNullOrEmpty(functionName)) return;
    // An empty or destroyed target falls back to the button's own object and stays so for later
    // sends.
    if (!IsAlive(target)) target = get_gameObject();
    // Game time stands still at time scale zero, so the interval is not applied then and paused
    // menus keep responding. Otherwise, after a send at 10.0 with an interval of 0.5, a click at
    // 10.3 is dropped and one at 10.5 goes out.
    if (Time::get_timeScale() > 0.0f && Time::get_time() - lastSendTime < minInterval) return;
    // Set only for messages that go out, so dropped clicks do not lengthen the wait.
    lastSendTime = Time::get_time();
    UIReentryGuard guard(sending);
    // Receivers get the button's object as the argument, not the target's, so they can tell who
    // sent the message.
    const ScriptRef<ScriptObject> self = get_gameObject();
    if (!includeChildren) {
        target->SendMessage(functionName, self, OrvexEngine::SendMessageOptions::DontRequireReceiver);
        return;
    }
    // Transforms serve to list the objects, as each game object has exactly one.
    auto transforms = target->GetComponentsInChildren<OrvexEngine::Transform>();
    for (int32_t i = 0; i < transforms->GetLength(); ++i) {
        // An earlier receiver may have destroyed the later ones.
        ScriptRef<OrvexEngine::Transform> t = transforms->Get(i);
        if (IsAlive(t)) t->get_gameObject()->SendMessage(functionName, self, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    }
}

Enumerator UIButtonMessage::BlockFor(float seconds) {
    sendingBlocked = true;
    BlockRelease release;
    ScriptRef<ScriptObject> wait = New<OrvexEngine::WaitForSeconds>(seconds);
    co_yield wait;
}

Enumerator UIButtonMessage::BlockForFrames(int32_t frames, bool) {
    sendingBlocked = true;
    BlockRelease release;
    // With frames at 3 the block spans three yields; at zero or below the loop is skipped and the
    // flag drops again in the same run.
    for (int32_t i = 0; i < frames; ++i) {
        ScriptRef<ScriptObject> nextFrame;
        co_yield nextFrame;
    }
}

void UIButtonMessage::Unblock() { sendingBlocked = false; }

}  // namespace UIToolkit

// These numbers repeat those of the enum in the header; change both together.
ORVEX_REGISTER(UIToolkit::UIButtonMessage::Trigger, UIToolkit::kUIToolkitImage, "", "Trigger") {
    c.nestedIn<UIToolkit::UIButtonMessage>()
     .constant("OnClick", 0).constant("OnMouseOver", 1).constant("OnMouseOut", 2).constant("OnPress", 3).constant("OnRelease", 4)
     .constant("OnDoubleClick", 5);
}
ORVEX_REGISTER(UIToolkit::UIButtonMessage, UIToolkit::kUIToolkitImage, "", "UIButtonMessage") {
    c.field(ORVEX_FIELD(Public, sendingBlocked))
     .field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, functionName)).field(ORVEX_FIELD(Public, minInterval))
     .field(ORVEX_FIELD(Private, lastSendTime)).field(ORVEX_FIELD(Public, trigger)).field(ORVEX_FIELD(Public, includeChildren))
     .field(ORVEX_FIELD(Private, started)).field(ORVEX_FIELD(Private, highlighted)).field(ORVEX_FIELD(Private, sending))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, OnHover), {"isOver"}).method(ORVEX_METHOD(Private, OnPress), {"isPressed"})
     .method(ORVEX_METHOD(Private, OnClick)).method(ORVEX_METHOD(Private, OnDoubleClick))
     .method(ORVEX_STATIC_METHOD(Public, BlockFor), {"seconds"})
     .method(ORVEX_STATIC_METHOD(Public, BlockForFrames), {"frames", "unused"})
     .method(ORVEX_STATIC_METHOD(Public, Unblock));
}
