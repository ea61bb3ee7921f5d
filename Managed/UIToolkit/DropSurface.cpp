/*
 * Replaces a dropped item with a copy of its prefab, placed where the camera's last ray hit.
 * DraggableItem supplies the prefab, and the dropped object itself is then destroyed.
 */
#include "Managed/UIToolkit/DropSurface.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/DraggableItem.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Quaternion;

void DropSurface::OnDrop(const ScriptRef<OrvexEngine::GameObject>& go) {
    ScriptRef<DraggableItem> item = go->GetComponent<DraggableItem>();
    if (IsAlive(item)) {
        ScriptRef<OrvexEngine::GameObject> child = UITools::AddChild(get_gameObject(), item->prefab);
        ScriptRef<OrvexEngine::Transform> t = child->get_transform();
        t->set_position(UICamera::lastRaycastHit.get_point());
        // LookRotation points the z axis along the surface normal; the extra 90 degrees about x
        // brings the y axis there instead, so the copy stands upright on the surface.
        if (rotatePlacedObject)
            t->set_rotation(Quaternion::LookRotation(UICamera::lastRaycastHit.get_normal()) * Quaternion::Euler(90, 0, 0));
    }
    // This runs for an object without a DraggableItem too: it disappears and leaves no copy.
    OrvexEngine::Object::Destroy(go);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::DropSurface, UIToolkit::kUIToolkitImage, "", "DropSurface") {
    c.field(ORVEX_FIELD(Public, rotatePlacedObject)).ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, OnDrop), {"go"});
}
