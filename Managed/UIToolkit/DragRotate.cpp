/*
 * Converts horizontal pointer movement into a yaw of the chosen transform.
 */
#include "Managed/UIToolkit/DragRotate.h"

#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void DragRotate::OnDrag(OrvexEngine::Vector2 delta) {
    // Clearing the click mode keeps the release that ends the drag from counting as a click.
    if (UICamera::currentPointer) UICamera::currentPointer->clickMode = UICamera::ClickMode::None;
    ScriptRef<OrvexEngine::Transform> t = IsAlive(target) ? target : get_transform();
    // A drag of 100 to the right at speed 1 turns by -50 degrees. The new turn is multiplied on
    // the left, so it goes about the parent's vertical axis even when the object is tilted.
    t->set_localRotation(OrvexEngine::Quaternion::Euler(0, -0.5f * delta.x * speed, 0) * t->get_localRotation());
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::DragRotate, UIToolkit::kUIToolkitImage, "", "DragRotate") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Public, speed))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, OnDrag), {"delta"});
}
