/*
 * Springs a draggable panel so that one child of this object comes to the centre of the clip area.
 * Recenter does the work, on enabling and again whenever the panel or one of its scroll bars
 * reports the end of a drag. It finds the panel, hooks itself up as the listener, picks the child
 * nearest to a point shifted by the momentum, and starts the spring. Distances are compared in
 * world space, while the spring's target is in the panel's local position.
 */
#include "Managed/UIToolkit/UICenterOnChild.h"

#include <limits>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/UIToolkit/UIDraggablePanel.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIScrollBar.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Transform;
using OrvexEngine::Vector3;

void UICenterOnChild::ctor() { springStrength = 8.0f; }

void UICenterOnChild::OnEnable() { Recenter(); }

// The handler stays with the panel and its bars after this component is destroyed.
void UICenterOnChild::OnDragFinished() {
    if (IsAlive(ScriptRef<UICenterOnChild>(this)) && get_enabled()) Recenter();
}

void UICenterOnChild::Recenter() {
    // The panel found is kept until it is destroyed, so moving this object under another panel
    // does not change the target.
    if (!IsAlive(mDrag)) {
        mDrag = UITools::FindInParents<UIDraggablePanel>(get_gameObject());
        if (!IsAlive(mDrag)) {
            OrvexEngine::Debug::LogWarning("UICenterOnChild expects a UIDraggablePanel on its object or above it; it is disabled"_s,
                                           ScriptRef<OrvexEngine::Object>(this));
            // Enabling the component again runs OnEnable, which repeats the search.
            set_enabled(false);
            return;
        }
    }
    // Assignments: this handler replaces whatever listened before.
    ScriptRef<System::Action<>> handler = BindDelegate<System::Action<>>(this, "OnDragFinished");
    mDrag->onDragFinished = handler;
    if (IsAlive(mDrag->horizontalScrollBar)) mDrag->horizontalScrollBar->onDragFinished = handler;
    if (IsAlive(mDrag->verticalScrollBar)) mDrag->verticalScrollBar->onDragFinished = handler;
    // The handlers are connected by now, so the next drag end tries again once a panel exists.
    if (!IsAlive(mDrag->get_panel())) return;

    ScriptRef<Transform> dt = mDrag->get_panel()->get_cachedTransform();
    const OrvexEngine::Vector4 clip = mDrag->get_panel()->get_clipRange();
    // The clip centre is added to the panel's local position, which gives a point in the parent's
    // space: a panel at x 10 with clip.x 5 gives 15. The parent, if there is one, then turns it
    // into a world position.
    Vector3 center = dt->get_localPosition() + Vector3(clip.x, clip.y, 0);
    if (ScriptRef<Transform> parent = dt->get_parent(); IsAlive(parent)) center = parent->TransformPoint(center);

    // Where the momentum would carry the contents; the spring takes over from it.
    const Vector3 predicted = center - mDrag->get_currentMomentum() * (mDrag->momentumAmount * 0.1f);
    mDrag->set_currentMomentum(Vector3(0, 0, 0));

    ScriptRef<Transform> trans = get_transform();
    ScriptRef<Transform> closest;
    float best = std::numeric_limits<float>::max();
    for (int32_t i = 0; i < trans->get_childCount(); ++i) {
        ScriptRef<Transform> t = trans->GetChild(i);
        const float sqrDist = Vector3::SqrMagnitude(t->get_position() - predicted);
        // The strict comparison lets the first of several equally near children win.
        if (sqrDist < best) {
            best = sqrDist;
            closest = t;
        }
    }
    if (!IsAlive(closest)) {
        mCenteredObject = nullptr;
        return;
    }
    mCenteredObject = closest->get_gameObject();
    // Both points are taken into the panel's space before subtracting. A child at 120 with the
    // centre at 20 gives an offset of 100, so the panel's local x must fall by 100. An axis on
    // which the drag scale is zero gets no offset and stays put.
    Vector3 offset = dt->InverseTransformPoint(closest->get_position()) - dt->InverseTransformPoint(center);
    if (mDrag->scale.x == 0.0f) offset.x = 0.0f;
    if (mDrag->scale.y == 0.0f) offset.y = 0.0f;
    if (mDrag->scale.z == 0.0f) offset.z = 0.0f;
    SpringPanel::Begin(mDrag->get_gameObject(), dt->get_localPosition() - offset, springStrength)->onFinished = onFinished;
}

}  // namespace UIToolkit

// Recenter binds OnDragFinished by a string, so the name there and the one registered here must
// stay the same.
ORVEX_REGISTER(UIToolkit::UICenterOnChild, UIToolkit::kUIToolkitImage, "", "UICenterOnChild") {
    c.field(ORVEX_FIELD(Public, onFinished)).field(ORVEX_FIELD(Private, mDrag)).field(ORVEX_FIELD(Private, mCenteredObject))
     .field(ORVEX_FIELD(Public, springStrength))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, get_centeredObject)).method(ORVEX_METHOD(Public, Recenter))
     .method(ORVEX_METHOD(Private, OnEnable)).method(ORVEX_METHOD(Private, OnDragFinished));
}
