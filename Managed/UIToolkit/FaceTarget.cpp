/*
 * Turns an object part of the way towards its target each frame, so the turn slows as it closes
 * in.
 */
#include "Managed/UIToolkit/FaceTarget.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Quaternion;

void FaceTarget::Awake() { mTrans = get_transform(); }

void FaceTarget::LateUpdate() {
    if (!IsAlive(target)) return;
    const OrvexEngine::Vector3 dir = target->get_position() - mTrans->get_position();
    // Almost at the target's position there is no usable direction to look in, so the rotation
    // stays as it is.
    if (dir.get_magnitude() <= 0.001f) return;
    // At speed 8 a frame of 0.02 seconds covers 0.16 of the remaining turn; the clamp stops a long
    // frame from overshooting.
    const float t = OrvexEngine::Mathf::Clamp01(speed * OrvexEngine::Time::get_deltaTime());
    mTrans->set_rotation(Quaternion::Slerp(mTrans->get_rotation(), Quaternion::LookRotation(dir), t));
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::FaceTarget, UIToolkit::kUIToolkitImage, "", "FaceTarget") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Private, mTrans))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, LateUpdate));
}
