/*
 * Steps a per-component clock from the engine's real time and closes a finished motion with its
 * message. OnEnable sets the base time, and each UpdateRealTimeDelta then measures from the step
 * before it. A component should therefore step once a frame: a second call would replace the delta
 * with the little time passed since the first.
 */
#include "Managed/UIToolkit/UIRealTimeBehaviour.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Mathf;

float UIRealTimeBehaviour::get_realTime() { return realTime; }

float UIRealTimeBehaviour::get_realTimeDelta() { return realTimeDelta; }

float UIRealTimeBehaviour::UpdateRealTimeDelta() { return AdvanceClockTo(OrvexEngine::Time::get_realtimeSinceStartup()); }

void UIRealTimeBehaviour::OnEnable() {
    clockStarted = true;
    realTimeDelta = 0.0f;
    // The base moves to now, but carry keeps its remainder of under a millisecond.
    lastRealTime = OrvexEngine::Time::get_realtimeSinceStartup();
}

// Hands out whole milliseconds; the remainder carries into the next step. Time past one second
// leaves the carry but never reaches the delta.
float UIRealTimeBehaviour::AdvanceClockTo(float now) {
    realTime = now;
    if (clockStarted) {
        // A clock that reads earlier than the last step adds nothing instead of running the carry
        // backwards.
        carry += Mathf::Max(0.0f, realTime - lastRealTime);
        // Rounding goes to the nearest millisecond, so the carry can turn negative: 0.0167 s hands
        // out 0.017 and leaves -0.0003 for the next step to absorb.
        realTimeDelta = 0.001f * static_cast<float>(Mathf::RoundToInt(carry * 1000.0f));
        carry -= realTimeDelta;
        realTimeDelta = Mathf::Min(realTimeDelta, 1.0f);
        lastRealTime = realTime;
    } else {
        // A step taken before OnEnable has run only sets the base, or the first delta would hold
        // all the time since start-up.
        clockStarted = true;
        lastRealTime = realTime;
        realTimeDelta = 0.0f;
    }
    return realTimeDelta;
}

bool UIRealTimeBehaviour::SendFinishMessage(const ScriptRef<OrvexEngine::GameObject>& receiver, const ScriptRef<ScriptString>& message) {
    const ScriptRef<UIRealTimeBehaviour> self(this);
    if (!IsAlive(self)) return false;
    if (IsAlive(receiver) && message && message->GetLength() > 0)
        receiver->SendMessage(message, self, OrvexEngine::SendMessageOptions::DontRequireReceiver);
    return IsAlive(self);
}

void UIRealTimeBehaviour::LogListenerException(const ScriptException& e) {
    OrvexEngine::Debug::LogException(e.GetException(), ScriptRef<OrvexEngine::Object>(this));
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIRealTimeBehaviour, UIToolkit::kUIToolkitImage, "", "UIRealTimeBehaviour") {
    c.field(ORVEX_FIELD(Private, realTime)).field(ORVEX_FIELD(Private, lastRealTime)).field(ORVEX_FIELD(Private, realTimeDelta))
     .field(ORVEX_FIELD(Private, carry)).field(ORVEX_FIELD(Private, clockStarted))
     .method(ORVEX_METHOD(Public, get_realTime)).method(ORVEX_METHOD(Public, get_realTimeDelta))
     .method(ORVEX_METHOD(Public, UpdateRealTimeDelta)).method(ORVEX_METHOD(Public, OnEnable));
}
