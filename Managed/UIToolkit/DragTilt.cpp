/*
 * Builds up a lean angle from sideways movement and lets a spring pull it back to zero. Start
 * registers CoroutineUpdate with the update manager; each call measures the movement since the
 * last one through mLastPos.
 */
#include "Managed/UIToolkit/DragTilt.h"

#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UpdateManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void DragTilt::ctor() {
    degrees = 30;
    mInit = true;
}

void DragTilt::Start() {
    UpdateManager::AddCoroutine(ScriptRef<OrvexEngine::MonoBehaviour>(this), updateOrder,
                                BindDelegate<UpdateManager::OnUpdate>(this, "CoroutineUpdate"));
}

void DragTilt::CoroutineUpdate(float delta) {
    // OnEnable sets mInit again, so movement made while disabled is not taken for one big step;
    // the first call sees no movement.
    if (mInit) {
        mInit = false;
        mTrans = get_transform();
        mLastPos = mTrans->get_position();
    }
    const OrvexEngine::Vector3 pos = mTrans->get_position();
    const OrvexEngine::Vector3 moved = pos - mLastPos;
    mLastPos = pos;
    // World units become degrees: a move of 0.5 along x with degrees at 30 adds 15 before the
    // spring acts.
    mAngle += moved.x * degrees;
    mAngle = UIMath::SpringLerp(mAngle, 0.0f, 20.0f, delta);
    // The sign is flipped so that a move to the right leans the object clockwise.
    mTrans->set_localRotation(OrvexEngine::Quaternion::Euler(0, 0, -mAngle));
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::DragTilt, UIToolkit::kUIToolkitImage, "", "DragTilt") {
    c.field(ORVEX_FIELD(Public, updateOrder)).field(ORVEX_FIELD(Public, degrees)).field(ORVEX_FIELD(Private, mTrans))
     .field(ORVEX_FIELD(Private, mLastPos)).field(ORVEX_FIELD(Private, mAngle)).field(ORVEX_FIELD(Private, mInit))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, CoroutineUpdate), {"delta"});
}
