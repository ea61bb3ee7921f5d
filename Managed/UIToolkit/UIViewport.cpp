/*
 * Start settles the two cameras, and LateUpdate projects both markers to screen pixels, turns them
 * into a viewport rectangle and writes it to the object's own camera. Without both markers and
 * both cameras alive, the camera keeps its last view.
 */
#include "Managed/UIToolkit/UIViewport.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Object;
using OrvexEngine::Vector3;

void UIViewport::ctor() { fullSize = 1.0f; }

void UIViewport::Start() {
    mCam = get_camera();
    if (!Object::op_Implicit(sourceCamera)) sourceCamera = OrvexEngine::Camera::get_main();
}

void UIViewport::LateUpdate() {
    if (!Object::op_Implicit(topLeft) || !Object::op_Implicit(bottomRight) || !Object::op_Implicit(sourceCamera) ||
        !Object::op_Implicit(mCam))
        return;
    const Vector3 a = sourceCamera->WorldToScreenPoint(topLeft->get_position());
    const Vector3 b = sourceCamera->WorldToScreenPoint(bottomRight->get_position());
    const float width = static_cast<float>(OrvexEngine::Screen::get_width());
    const float height = static_cast<float>(OrvexEngine::Screen::get_height());
    // Screen y grows upwards, so the lower edge comes from the bottom right marker. On a 1000 by
    // 800 screen, markers at (100, 700) and (600, 300) give x 0.1, y 0.375, width 0.5 and height
    // 0.5.
    const OrvexEngine::Rect r(a.x / width, b.y / height, (b.x - a.x) / width, (a.y - b.y) / height);
    // Shrinks with the viewport's height, so content keeps its size on screen and is cropped, not
    // scaled.
    const float size = fullSize * r.height;
    if (mCam->get_rect() != r) mCam->set_rect(r);
    if (mCam->get_orthographicSize() != size) mCam->set_orthographicSize(size);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIViewport, UIToolkit::kUIToolkitImage, "", "UIViewport") {
    c.field(ORVEX_FIELD(Public, sourceCamera)).field(ORVEX_FIELD(Public, topLeft)).field(ORVEX_FIELD(Public, bottomRight))
     .field(ORVEX_FIELD(Public, fullSize)).field(ORVEX_FIELD(Private, mCam))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, LateUpdate));
}
