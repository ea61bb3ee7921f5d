/*
 * Yaws an object according to its horizontal place in a camera's view. Start finds a camera if
 * none is set, caches the transform and hands CoroutineUpdate to the update manager, which then
 * drives the turning.
 */
#include "Managed/UIToolkit/CameraFacingYaw.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UpdateManager.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void CameraFacingYaw::Start() {
    if (!IsAlive(eventCamera)) eventCamera = UITools::FindCameraForLayer(get_gameObject()->get_layer());
    mTrans = get_transform();
    // The callback is bound by name, so the string must match the method registered below.
    UpdateManager::AddCoroutine(ScriptRef<OrvexEngine::MonoBehaviour>(this), updateOrder,
                                BindDelegate<UpdateManager::OnUpdate>(this, "CoroutineUpdate"));
}

// mTrans is set in Start; fetching the transform afresh avoids depending on that having run.
void CameraFacingYaw::OnDisable() { get_transform()->set_localRotation(OrvexEngine::Quaternion::get_identity()); }

void CameraFacingYaw::CoroutineUpdate(float) {
    if (!IsAlive(eventCamera)) return;
    const OrvexEngine::Vector3 view = eventCamera->WorldToViewportPoint(mTrans->get_position());
    // Viewport x runs from 0 to 1 across the view and is remapped to -1 to 1. At x = 0.75 with a
    // yawAmount of 20 the turn is 0.5 * 20 = 10 degrees; at the centre it is 0, and outside the
    // view it exceeds yawAmount.
    mTrans->set_localRotation(OrvexEngine::Quaternion::Euler(0, (view.x * 2.0f - 1.0f) * yawAmount, 0));
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::CameraFacingYaw, UIToolkit::kUIToolkitImage, "", "CameraFacingYaw") {
    c.field(ORVEX_FIELD(Public, eventCamera)).field(ORVEX_FIELD(Public, updateOrder)).field(ORVEX_FIELD(Public, yawAmount))
     .field(ORVEX_FIELD(Private, mTrans))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDisable))
     .method(ORVEX_METHOD(Private, CoroutineUpdate), {"delta"});
}
