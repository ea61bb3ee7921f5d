/*
 * Turns pointer rays into moves of a target. OnPress lays a plane through the point that was hit,
 * OnDrag moves the target by the distance between successive hits on that plane, and LateUpdate
 * lets it coast on the momentum left after release. OnScroll only stores wheel motion, which
 * LateUpdate feeds into the same momentum. Under the restriction, mBounds holds the target's
 * widget bounds in the panel's space: a press measures them, drags shift them along, and coasting
 * measures them afresh before it constrains.
 */
#include "Managed/UIToolkit/UIDragObject.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/SpringPosition.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Mathf;
using Clipping = UIDrawCall::Clipping;

void UIDragObject::ctor() {
    scale = Vector3(1, 1, 1);
    dragEffect = DragEffect::MomentumAndSpring;
    momentumAmount = 35.0f;
}

void UIDragObject::FindPanel() {
    mPanel = IsAlive(target) ? UIPanel::Find(target, false) : nullptr;
    // If the restriction is still on after this, mPanel is alive; OnPress relies on that when it
    // uses the panel straight after the call.
    if (!IsAlive(mPanel)) restrictWithinPanel = false;
}

bool UIDragObject::IsListening() { return get_enabled() && UITools::IsActive(get_gameObject()) && IsAlive(target); }

void UIDragObject::DisableTargetSpring() {
    ScriptRef<SpringPosition> sp = target->GetComponent<SpringPosition>();
    if (IsAlive(sp)) sp->set_enabled(false);
}

void UIDragObject::OnPress(bool pressed) {
    if (!IsListening()) return;
    mPressed = pressed;
    if (pressed) {
        if (restrictWithinPanel && !IsAlive(mPanel)) FindPanel();
        if (restrictWithinPanel) mBounds = UIMath::RelativeWidgetBounds(mPanel->get_cachedTransform(), target);
        // A press catches a moving target: momentum, wheel motion and any running spring all end
        // here.
        mMomentum = Vector3(0, 0, 0);
        mScroll = 0.0f;
        DisableTargetSpring();
        mLastPos = UICamera::lastRaycastHit.get_point();
        // A press that no pointer made, such as a bound key's, may come with no camera to face.
        const ScriptRef<OrvexEngine::Camera> cam = UICamera::currentRenderCamera;
        // The drag plane faces as the panel does, or as the camera does without a panel, or along
        // the world axes when there is neither.
        const OrvexEngine::Quaternion facing = IsAlive(mPanel) ? mPanel->get_cachedTransform()->get_rotation()
                                               : IsAlive(cam)  ? cam->get_transform()->get_rotation()
                                                               : OrvexEngine::Quaternion::get_identity();
        mPlane = OrvexEngine::Plane(facing * Vector3::get_back(), mLastPos);
    } else if (restrictWithinPanel && mPanel->get_clipping() != Clipping::None && dragEffect == DragEffect::MomentumAndSpring) {
        // Springs back.
        mPanel->ConstrainTargetToBounds(target, mBounds, false);
    }
}

void UIDragObject::OnDrag(Vector2) {
    if (!IsListening()) return;
    UICamera::currentPointer->clickMode = UICamera::ClickMode::WithinTolerance;
    // The camera the press went down through may be gone: there is no ray to follow.
    if (!IsAlive(UICamera::currentRenderCamera)) return;
    const OrvexEngine::Ray ray = UICamera::currentRenderCamera->ScreenPointToRay(Vector2::ToVector3(UICamera::currentPointer->position));
    float dist = 0.0f;
    // A miss leaves mLastPos as it was, so the next hit makes up the whole distance.
    if (!mPlane.Raycast(ray, dist)) return;
    const Vector3 currentPos = ray.GetPoint(dist);
    Vector3 offset = currentPos - mLastPos;
    mLastPos = currentPos;
    if (offset.x != 0.0f || offset.y != 0.0f) {
        // The scale applies along the target's own axes, so the offset goes into its space and
        // back. With scale (1, 0, 1), a local offset of (3, 4, 0) becomes (3, 0, 0) even on a
        // rotated target.
        offset = target->InverseTransformDirection(offset);
        offset.Scale(scale);
        offset = target->TransformDirection(offset);
    }
    // With the default amount of 35, each event adds 0.35 * 0.67, or about 0.23 of the offset, to
    // the momentum.
    if (dragEffect != DragEffect::None) mMomentum = Vector3::Lerp(mMomentum, mMomentum + offset * (0.01f * momentumAmount), 0.67f);
    if (!restrictWithinPanel) {
        target->set_position(target->get_position() + offset);
        return;
    }
    const Vector3 before = target->get_localPosition();
    target->set_position(target->get_position() + offset);
    // Shifting the bounds by the same local step spares measuring all the widgets at each drag
    // event.
    mBounds.set_center(mBounds.get_center() + (target->get_localPosition() - before));
    // A hard edge stops the drag at once.
    if (dragEffect != DragEffect::MomentumAndSpring && mPanel->get_clipping() != Clipping::None &&
        mPanel->ConstrainTargetToBounds(target, mBounds, true)) {
        mMomentum = Vector3(0, 0, 0);
        mScroll = 0.0f;
    }
}

void UIDragObject::OnScroll(float delta) {
    if (!get_enabled() || !UITools::IsActive(get_gameObject())) return;
    // Turning the wheel the other way discards what is left: with 0.5 stored and a factor of 1, a
    // delta of -0.1 gives -0.1 and not 0.4.
    if (Mathf::Sign(mScroll) != Mathf::Sign(delta)) mScroll = 0.0f;
    mScroll += delta * scrollWheelFactor;
}

// Without a panel the momentum only decays.
void UIDragObject::LateUpdate() {
    const float delta = UpdateRealTimeDelta();
    if (!IsAlive(target)) return;
    if (mPressed) {
        // A spring started while the pointer is down would pull against the drag.
        DisableTargetSpring();
        mScroll = 0.0f;
    } else {
        mMomentum = mMomentum + scale * (-mScroll * 0.05f);
        mScroll = UIMath::SpringLerp(mScroll, 0.0f, 20.0f, delta);
        if (mMomentum.get_magnitude() > 0.0001f) {
            if (!IsAlive(mPanel)) FindPanel();
            if (IsAlive(mPanel)) {
                // SpringDampen returns the step for this frame and also shrinks mMomentum, hence
                // the return below, which avoids damping twice in one frame.
                target->set_position(target->get_position() + UIMath::SpringDampen(mMomentum, 9.0f, delta));
                if (restrictWithinPanel && mPanel->get_clipping() != Clipping::None) {
                    mBounds = UIMath::RelativeWidgetBounds(mPanel->get_cachedTransform(), target);
                    // No correction was needed, so a spring left from an earlier one has nothing
                    // more to do.
                    if (!mPanel->ConstrainTargetToBounds(target, mBounds, dragEffect == DragEffect::None)) DisableTargetSpring();
                }
                return;
            }
        } else {
            mScroll = 0.0f;
        }
    }
    // Only the decay matters here, and the step is dropped. It also runs during a press, so a
    // pointer held still before release leaves little momentum to coast on.
    UIMath::SpringDampen(mMomentum, 9.0f, delta);
}

}  // namespace UIToolkit

// These names and numbers repeat the enum by hand, so a change to one must be made in the other.
ORVEX_REGISTER(UIToolkit::UIDragObject::DragEffect, UIToolkit::kUIToolkitImage, "", "DragEffect") {
    c.nestedIn<UIToolkit::UIDragObject>().constant("None", 0).constant("Momentum", 1).constant("MomentumAndSpring", 2);
}
ORVEX_REGISTER(UIToolkit::UIDragObject, UIToolkit::kUIToolkitImage, "", "UIDragObject") {
    c.field(ORVEX_FIELD(Public, target)).field(ORVEX_FIELD(Private, mPanel))
     .field(ORVEX_FIELD(Public, scale)).field(ORVEX_FIELD(Public, scrollWheelFactor))
     .field(ORVEX_FIELD(Public, restrictWithinPanel)).field(ORVEX_FIELD(Public, dragEffect))
     .field(ORVEX_FIELD(Public, momentumAmount))
     .field(ORVEX_FIELD(Private, mPlane)).field(ORVEX_FIELD(Private, mLastPos)).field(ORVEX_FIELD(Private, mPressed))
     .field(ORVEX_FIELD(Private, mMomentum)).field(ORVEX_FIELD(Private, mScroll)).field(ORVEX_FIELD(Private, mBounds))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, OnPress), {"pressed"}).method(ORVEX_METHOD(Private, OnDrag), {"delta"})
     .method(ORVEX_METHOD(Private, OnScroll), {"delta"}).method(ORVEX_METHOD(Private, LateUpdate));
}
