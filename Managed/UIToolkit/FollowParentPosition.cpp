/*
 * Makes an object trail behind its parent instead of moving rigidly with it. Start records the
 * local offset and registers UpdatePosition, which eases the world position mAbsolute towards that
 * offset as carried by the parent. OnEnable restarts the trailing from wherever the object is.
 */
#include "Managed/UIToolkit/FollowParentPosition.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UpdateManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Mathf;

void FollowParentPosition::Start() {
    mTrans = get_transform();
    // This offset is the resting place, so it must be read before any update moves the object.
    mRelative = mTrans->get_localPosition();
    auto update = BindDelegate<UpdateManager::OnUpdate>(this, "UpdatePosition");
    // The flag is read once here; changing it later does not move the callback to the other queue.
    if (ignoreTimeScale) UpdateManager::AddCoroutine(ScriptRef<OrvexEngine::MonoBehaviour>(this), updateOrder, update);
    else UpdateManager::AddToLateUpdate(ScriptRef<OrvexEngine::MonoBehaviour>(this), updateOrder, update);
}

// mTrans may not be set yet, hence the direct fetch.
void FollowParentPosition::OnEnable() { mAbsolute = get_transform()->get_position(); }

void FollowParentPosition::UpdatePosition(float delta) {
    ScriptRef<OrvexEngine::Transform> parent = mTrans->get_parent();
    if (!IsAlive(parent)) return;
    // The offset turns with the parent but is not scaled by it.
    const OrvexEngine::Vector3 target = parent->get_position() + parent->get_rotation() * mRelative;
    // Each axis has its own speed. With delta 0.02 and speed 10 the step is 0.2 of the gap: from 0
    // towards 5 gives 1.
    mAbsolute.x = Mathf::Lerp(mAbsolute.x, target.x, Mathf::Clamp01(delta * speed.x));
    mAbsolute.y = Mathf::Lerp(mAbsolute.y, target.y, Mathf::Clamp01(delta * speed.y));
    mAbsolute.z = Mathf::Lerp(mAbsolute.z, target.z, Mathf::Clamp01(delta * speed.z));
    // Writing the world position cancels the movement inherited from the parent since the last
    // call.
    mTrans->set_position(mAbsolute);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::FollowParentPosition, UIToolkit::kUIToolkitImage, "", "FollowParentPosition") {
    c.field(ORVEX_FIELD(Public, updateOrder)).field(ORVEX_FIELD(Public, speed)).field(ORVEX_FIELD(Public, ignoreTimeScale))
     .field(ORVEX_FIELD(Private, mTrans)).field(ORVEX_FIELD(Private, mRelative)).field(ORVEX_FIELD(Private, mAbsolute))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnEnable))
     .method(ORVEX_METHOD(Private, UpdatePosition), {"delta"});
}
