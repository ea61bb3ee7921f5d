/*
 * Carries an item from its parent to the drag layer and on to a container or back. OnPress
 * prepares the pointer and the collider, the first OnDrag lifts the item, later ones move it, and
 * the release calls Drop. mParent holds the old parent from the lift until Drop, and is null
 * outside a drag.
 */
#include "Managed/UIToolkit/DraggableItem.h"

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/DragLayerRoot.h"
#include "Managed/UIToolkit/DropContainer.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UITableLayout.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Transform;
using OrvexEngine::Vector3;

void DraggableItem::Awake() { mTrans = get_transform(); }

// The item keeps the press while dragged away from under the pointer; only what it set it clears.
void DraggableItem::OnPress(bool isPressed) {
    if (!get_enabled()) return;
    ScriptRef<UICamera> cam = UICamera::currentEventCamera;
    if (isPressed) {
        // A camera that already keeps its press target is left alone, so the release does not
        // switch off a setting made elsewhere.
        if (IsAlive(cam) && !cam->keepPressTarget) {
            cam->keepPressTarget = true;
            mSetsKeepPress = true;
        }
    } else if (mSetsKeepPress) {
        if (IsAlive(cam)) cam->keepPressTarget = false;
        mSetsKeepPress = false;
    }
    mIsDragging = false;
    ScriptRef<OrvexEngine::Collider> col = get_collider();
    // With its own collider off, the item does not block the pointer's ray, which can then hit the
    // container beneath it.
    if (IsAlive(col)) col->set_enabled(!isPressed);
    if (!isPressed) Drop();
}

void DraggableItem::OnDrag(OrvexEngine::Vector2 delta) {
    // Pointer ids below -1 are ignored; -1 itself still drags.
    if (!get_enabled() || UICamera::currentPointerId < -1) return;
    if (!mIsDragging) {
        mIsDragging = true;
        // The parent must be saved before the item moves, or Drop would return it to the drag
        // layer.
        mParent = mTrans->get_parent();
        mTrans->set_parent(DragLayerRoot::root);
        // Depth is flattened after the change of parent, so z is 0 relative to the drag layer.
        Vector3 pos = mTrans->get_localPosition();
        pos.z = 0;
        mTrans->set_localPosition(pos);
        UITools::NotifyParentChanged(get_gameObject());
    } else {
        // The first drag event just lifts the item; its delta is not applied.
        mTrans->set_localPosition(mTrans->get_localPosition() + Vector3(delta.x, delta.y, 0));
    }
}

void DraggableItem::Drop() {
    ScriptRef<OrvexEngine::Collider> hit = UICamera::lastRaycastHit.get_collider();
    // The search climbs from the hit object, so a hit on something inside a container counts as
    // well.
    ScriptRef<DropContainer> container = IsAlive(hit) ? UITools::FindInParents<DropContainer>(hit->get_gameObject()) : nullptr;
    if (IsAlive(container)) {
        mTrans->set_parent(container->get_transform());
        Vector3 pos = mTrans->get_localPosition();
        pos.z = 0;
        mTrans->set_localPosition(pos);
    } else if (mParent) {
        // Only a drag moved it away: a press released without one leaves it where it is.
        mTrans->set_parent(mParent);
    }
    // Forgetting the parent keeps a later press without a drag from moving the item back there.
    mParent = nullptr;
    // Searched after the move, so the table found is the one around the item's new place.
    ScriptRef<UITableLayout> table = UITools::FindInParents<UITableLayout>(get_gameObject());
    if (IsAlive(table)) table->repositionNow = true;
    UITools::NotifyParentChanged(get_gameObject());
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::DraggableItem, UIToolkit::kUIToolkitImage, "", "DraggableItem") {
    c.field(ORVEX_FIELD(Public, prefab)).field(ORVEX_FIELD(Private, mTrans)).field(ORVEX_FIELD(Private, mParent))
     .field(ORVEX_FIELD(Private, mIsDragging)).field(ORVEX_FIELD(Private, mSetsKeepPress))
     .ctor(ORVEX_METHOD(Private, ctor)).method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_METHOD(Private, OnPress), {"isPressed"}).method(ORVEX_METHOD(Private, OnDrag), {"delta"});
}
