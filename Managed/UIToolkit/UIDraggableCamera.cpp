/*
 * Moves a camera against the drag, so that the scene seems to follow the finger, and holds its
 * view within the bounds of a root's widgets. Press measures those bounds and stops earlier
 * motion, Drag moves the camera at once and builds momentum, Scroll stores wheel motion, and
 * Update turns momentum and wheel motion into a fading movement. These paths end in
 * ConstrainToBounds, which corrects the position directly or through a spring and reports whether
 * a correction was needed.
 */
#include "Managed/UIToolkit/UIDraggableCamera.h"

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/SpringPosition.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Mathf;
using DragEffect = UIDragObject::DragEffect;

void UIDraggableCamera::ctor() {
    scale = Vector2(1, 1);
    dragEffect = DragEffect::MomentumAndSpring;
    smoothDragStart = true;
    momentumAmount = 35.0f;
}

void UIDraggableCamera::Awake() {
    mCam = GetComponent<OrvexEngine::Camera>();
    mTrans = get_transform();
    if (!IsAlive(rootForBounds)) {
        OrvexEngine::Debug::LogError(
            System::String::Concat(UITools::GetHierarchyPath(get_gameObject()), " needs the 'Root For Bounds' parameter to be set"_s),
            ScriptRef<OrvexEngine::Object>(this));
        // Disabling stops Update, but forwarders can still call Press directly, so Press and the
        // constraint test the root themselves.
        set_enabled(false);
    }
}

// The root is optional: without one, Drag uses its delta as it comes.
void UIDraggableCamera::Start() { mRoot = UITools::FindInParents<UIRoot>(get_gameObject()); }

void UIDraggableCamera::DisableSpring() {
    ScriptRef<SpringPosition> sp = GetComponent<SpringPosition>();
    if (IsAlive(sp)) sp->set_enabled(false);
}

UIDraggableCamera::Vector3 UIDraggableCamera::CalculateConstrainOffset() {
    // A camera removed by a script leaves no view to keep the bounds in.
    if (!IsAlive(rootForBounds) || rootForBounds->get_childCount() == 0 || !IsAlive(mCam)) return Vector3(0, 0, 0);
    const OrvexEngine::Rect rect = mCam->get_rect();
    const float width = float(OrvexEngine::Screen::get_width());
    const float height = float(OrvexEngine::Screen::get_height());
    // The camera's rect is in fractions of the screen and becomes pixels first: an xMin of 0.5 on
    // a screen 1000 wide gives 500. The two world points are opposite corners of the view.
    const Vector3 min = mCam->ScreenToWorldPoint(Vector3(rect.get_xMin() * width, rect.get_yMin() * height, 0));
    const Vector3 max = mCam->ScreenToWorldPoint(Vector3(rect.get_xMax() * width, rect.get_yMax() * height, 0));
    // The result is what ConstrainToBounds subtracts from the camera's position, not a step to
    // add. It rests on mBounds, so the bounds must have been measured before.
    const Vector2 offset = UIMath::ConstrainRect(Vector2(mBounds.get_min().x, mBounds.get_min().y), Vector2(mBounds.get_max().x, mBounds.get_max().y),
                                                 Vector2(min.x, min.y), Vector2(max.x, max.y));
    return Vector3(offset.x, offset.y, 0);
}

// Returns true if the view was out of bounds, even when the spring has only begun to bring it
// back. Callers use false to stop an old spring and true to kill momentum.
bool UIDraggableCamera::ConstrainToBounds(bool immediate) {
    if (!IsAlive(mTrans) || !IsAlive(rootForBounds)) return false;
    const Vector3 offset = CalculateConstrainOffset();
    if (offset.get_magnitude() <= 0.0f) return false;
    if (immediate) {
        mTrans->set_position(mTrans->get_position() - offset);
    } else {
        ScriptRef<SpringPosition> sp = SpringPosition::Begin(get_gameObject(), mTrans->get_position() - offset, 13.0f);
        sp->useRealTime = true;
        // The goal is built from the world position, so the spring must work in world space too.
        sp->worldSpace = true;
    }
    return true;
}

void UIDraggableCamera::Press(bool isPressed) {
    // Reset ahead of the root test, so each press gets its own ignored first drag event.
    if (isPressed) mDragStarted = false;
    if (!IsAlive(rootForBounds)) return;
    mPressed = isPressed;
    if (isPressed) {
        mBounds = UIMath::AbsoluteWidgetBounds(rootForBounds);
        mMomentum = Vector2(0, 0);
        mScroll = 0.0f;
        DisableSpring();
    } else if (dragEffect == DragEffect::MomentumAndSpring) {
        ConstrainToBounds(false);
    }
}

void UIDraggableCamera::Drag(Vector2 delta) {
    if (smoothDragStart && !mDragStarted) {
        mDragStarted = true;
        return;
    }
    UICamera::currentPointer->clickMode = UICamera::ClickMode::WithinTolerance;
    if (IsAlive(mRoot)) delta = delta * mRoot->get_pixelSizeAdjustment();
    // The view follows the finger.
    const Vector2 offset = Vector2::Scale(delta, -scale);
    mTrans->set_localPosition(mTrans->get_localPosition() + Vector2::ToVector3(offset));
    // At the default amount, about 0.23 of the offset goes into the momentum with each event.
    mMomentum = Vector2::Lerp(mMomentum, mMomentum + offset * (0.01f * momentumAmount), 0.67f);
    // Without the spring effect the edge is hard: the view is put back at once and the motion ends
    // there.
    if (dragEffect != DragEffect::MomentumAndSpring && ConstrainToBounds(true)) {
        mMomentum = Vector2(0, 0);
        mScroll = 0.0f;
    }
}

void UIDraggableCamera::Scroll(float delta) {
    if (!get_enabled() || !UITools::IsActive(get_gameObject())) return;
    // A turn of the wheel in the other direction starts from zero instead of first using up the
    // old motion.
    if (Mathf::Sign(mScroll) != Mathf::Sign(delta)) mScroll = 0.0f;
    mScroll += delta * scrollWheelFactor;
}

void UIDraggableCamera::Update() {
    const float delta = UpdateRealTimeDelta();
    if (mPressed) {
        DisableSpring();
        mScroll = 0.0f;
    } else {
        // The remaining wheel motion is added on each pass while it decays, so one notch gives a
        // short push and not a jump. Its sign is the opposite of the one in UIDragObject, since
        // here the camera moves and not the contents.
        mMomentum = mMomentum + scale * (mScroll * 20.0f);
        mScroll = UIMath::SpringLerp(mScroll, 0.0f, 20.0f, delta);
    }
    if (mMomentum.get_magnitude() > 0.01f) {
        // SpringDampen gives the step and shrinks mMomentum as well; the return below keeps it
        // from being damped a second time.
        mTrans->set_localPosition(mTrans->get_localPosition() + Vector2::ToVector3(UIMath::SpringDampen(mMomentum, 9.0f, delta)));
        // A root destroyed mid-coast leaves the last bounds, which nothing constrains to any more.
        if (IsAlive(rootForBounds)) mBounds = UIMath::AbsoluteWidgetBounds(rootForBounds);
        // Only the None effect corrects at once here; with the others a spring takes over. If the
        // view is within bounds, a spring still running is switched off.
        if (!ConstrainToBounds(dragEffect == DragEffect::None)) DisableSpring();
        return;
    }
    mScroll = 0.0f;
    UIMath::SpringDampen(mMomentum, 9.0f, delta);
}

}  // namespace UIToolkit

// Press, Drag and Scroll are registered as public, as is the momentum, which scripts can read and
// set.
ORVEX_REGISTER(UIToolkit::UIDraggableCamera, UIToolkit::kUIToolkitImage, "", "UIDraggableCamera") {
    c.field(ORVEX_FIELD(Public, rootForBounds)).field(ORVEX_FIELD(Private, mCam)).field(ORVEX_FIELD(Private, mTrans))
     .field(ORVEX_FIELD(Private, mRoot)).field(ORVEX_FIELD(Public, scale)).field(ORVEX_FIELD(Public, scrollWheelFactor))
     .field(ORVEX_FIELD(Public, dragEffect)).field(ORVEX_FIELD(Public, smoothDragStart)).field(ORVEX_FIELD(Public, momentumAmount))
     .field(ORVEX_FIELD(Private, mPressed)).field(ORVEX_FIELD(Private, mMomentum)).field(ORVEX_FIELD(Private, mBounds))
     .field(ORVEX_FIELD(Private, mScroll)).field(ORVEX_FIELD(Private, mDragStarted))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, ConstrainToBounds), {"immediate"}).method(ORVEX_METHOD(Public, Start))
     .method(ORVEX_METHOD(Public, get_currentMomentum)).method(ORVEX_METHOD(Public, set_currentMomentum), {"value"})
     .method(ORVEX_METHOD(Public, CalculateConstrainOffset))
     .method(ORVEX_METHOD(Public, Press), {"isPressed"}).method(ORVEX_METHOD(Public, Drag), {"delta"})
     .method(ORVEX_METHOD(Public, Scroll), {"delta"})
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Update));
}
