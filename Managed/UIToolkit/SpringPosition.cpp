/*
 * Begin finds or adds the spring on an object, sets its target and wakes it if it was disabled.
 * Each Update reads the position, takes one spring step and writes the result back, until the rest
 * of the way is within the threshold; then it lands exactly on the target and announces the
 * finish. Start caches the transform that these steps use, so it has to run before the first
 * Update.
 */
#include "Managed/UIToolkit/SpringPosition.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void SpringPosition::ctor() { strength = 10.0f; }

void SpringPosition::Start() { mTrans = get_transform(); }

void SpringPosition::Update() {
    const float delta = useRealTime ? UpdateRealTimeDelta() : OrvexEngine::Time::get_deltaTime();
    const Vector3 from = CurrentPosition();
    // A thousandth of the distance still to go: 500 units away gives 0.5.
    if (threshold == 0.0f) threshold = (target - from).get_magnitude() * 0.001f;
    const Vector3 to = UIMath::SpringLerp(from, target, strength, delta);
    // Strictly less, so a threshold of 0, from a spring that starts on its target, still counts as
    // arrival at distance 0.
    if (threshold < (target - to).get_magnitude()) {
        SetPosition(to);
        return;
    }
    SetPosition(target);
    // The result decides whether this component may still be touched; on false it is left exactly
    // as it is.
    if (!AnnounceFinish(this, finishedCallback, finishReceiver, finishMessage)) return;
    set_enabled(false);
}

ScriptRef<SpringPosition> SpringPosition::Begin(const ScriptRef<OrvexEngine::GameObject>& go, Vector3 position, float strength) {
    ScriptRef<SpringPosition> sp = go->GetComponent<SpringPosition>();
    if (!IsAlive(sp)) sp = go->AddComponent<SpringPosition>();
    sp->target = position;
    sp->strength = strength;
    sp->finishedCallback = nullptr;
    // A spring still running keeps its old arrival distance: one begun 500 units away and then
    // sent to a point 50 away still stops within 0.5.
    if (!sp->get_enabled()) {
        sp->threshold = 0.0f;
        sp->set_enabled(true);
    }
    return sp;
}

// worldSpace picks the space for reading and writing alike, so target must be given in that same
// space.
SpringPosition::Vector3 SpringPosition::CurrentPosition() { return worldSpace ? mTrans->get_position() : mTrans->get_localPosition(); }

void SpringPosition::SetPosition(Vector3 position) {
    if (worldSpace) mTrans->set_position(position);
    else mTrans->set_localPosition(position);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::SpringPosition, UIToolkit::kUIToolkitImage, "", "SpringPosition") {
    c.field(ORVEX_FIELD(Public, finishReceiver)).field(ORVEX_FIELD(Public, finishMessage)).field(ORVEX_FIELD(Public, finishedCallback))
     .field(ORVEX_FIELD(Private, mTrans)).field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, strength))
     .field(ORVEX_FIELD(Public, worldSpace)).field(ORVEX_FIELD(Public, useRealTime)).field(ORVEX_FIELD(Private, threshold))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_STATIC_METHOD(Public, Begin), {"go", "position", "strength"});
}
