/*
 * Start stores the local rotation as the fixed offset and the world rotation as the running value,
 * then gives UpdateRotation to the update manager. From there control comes only through that
 * delegate, which relies on the fields Start has filled.
 */
#include "Managed/UIToolkit/FollowParentRotation.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UpdateManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Quaternion;

void FollowParentRotation::Start() {
    mTrans = get_transform();
    mRelative = mTrans->get_localRotation();
    mAbsolute = mTrans->get_rotation();
    auto update = BindDelegate<UpdateManager::OnUpdate>(this, "UpdateRotation");
    // The flag is read once, here, so changing it later does not move the object to the other
    // list.
    if (ignoreTimeScale) UpdateManager::AddCoroutine(ScriptRef<OrvexEngine::MonoBehaviour>(this), updateOrder, update);
    else UpdateManager::AddToLateUpdate(ScriptRef<OrvexEngine::MonoBehaviour>(this), updateOrder, update);
}

void FollowParentRotation::UpdateRotation(float delta) {
    ScriptRef<OrvexEngine::Transform> parent = mTrans->get_parent();
    if (!IsAlive(parent)) return;
    // The offset is applied in the parent's frame. At speed 10 and a delta of 0.02 the step covers
    // 0.2 of the turn still left. Easing from mAbsolute, not from the transform, leaves out any
    // turn the parent has already passed on.
    mAbsolute = Quaternion::Slerp(mAbsolute, parent->get_rotation() * mRelative, delta * speed);
    mTrans->set_rotation(mAbsolute);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::FollowParentRotation, UIToolkit::kUIToolkitImage, "", "FollowParentRotation") {
    c.field(ORVEX_FIELD(Public, updateOrder)).field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, ignoreTimeScale))
     .field(ORVEX_FIELD(Private, mTrans)).field(ORVEX_FIELD(Private, mRelative)).field(ORVEX_FIELD(Private, mAbsolute))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, UpdateRotation), {"delta"});
}
