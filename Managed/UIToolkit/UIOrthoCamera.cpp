/*
 * Makes the object's camera orthographic at start and then matches its size to its viewport's
 * pixel height on each update.
 */
#include "Managed/UIToolkit/UIOrthoCamera.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UIOrthoCamera::Start() {
    mCam = get_camera();
    mTrans = get_transform();
    if (OrvexEngine::Object::op_Implicit(mCam)) mCam->set_orthographic(true);
}

void UIOrthoCamera::Update() {
    // Without a camera on the object there is nothing to size.
    if (!OrvexEngine::Object::op_Implicit(mCam)) return;
    const OrvexEngine::Rect viewport = mCam->get_rect();
    // The orthographic size is half the visible height: a full viewport on a 1080 pixel screen at
    // scale 1 gives 540.
    const float size = (viewport.get_yMax() - viewport.get_yMin()) * OrvexEngine::Screen::get_height() * 0.5f *
                       mTrans->get_lossyScale().y;
    // An unchanged size is not set again.
    if (!OrvexEngine::Mathf::Approximately(mCam->get_orthographicSize(), size)) mCam->set_orthographicSize(size);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIOrthoCamera, UIToolkit::kUIToolkitImage, "", "UIOrthoCamera") {
    c.field(ORVEX_FIELD(Private, mCam)).field(ORVEX_FIELD(Private, mTrans))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
