/*
 * Scrolls a panel by moving its transform and shifting its clip range the opposite way, so the
 * visible window stays put while the contents pass behind it. Press lays a drag plane, Drag
 * follows pointer rays on it and builds momentum, Scroll stores wheel motion, and LateUpdate
 * spends both once the pointer is up. Scroll bars are tied in both directions: moves write their
 * size and value, and a bar's own change returns through OnScrollBarChange, with mIgnoreCallbacks
 * breaking the loop. Cached bounds and mShouldMove serve these paths and are renewed when the
 * panel changes or is pressed.
 */
#include "Managed/UIToolkit/UIDraggablePanel.h"

#include <cmath>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/RaycastHit.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/UIToolkit/SpringPanel.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIReentryGuard.h"
#include "Managed/UIToolkit/UIScrollBar.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
// Held by mDragID while no pointer is dragging; FadeScrollBars reads it to tell whether a drag is
// going on.
constexpr int32_t kNoPointer = -10;
}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Mathf;
using OrvexEngine::Vector4;
using Clipping = UIDrawCall::Clipping;

void UIDraggablePanel::ctor() {
    restrictWithinPanel = true;
    dragEffect = DragEffect::MomentumAndSpring;
    smoothDragStart = true;
    scale = Vector3(1, 1, 1);
    momentumAmount = 35.0f;
    resistOutsideBounds = true;
    showScrollBars = ShowCondition::OnlyIfNeeded;
    mDragID = ORVEX_FILE_ID::kNoPointer;
}

void UIDraggablePanel::Awake() {
    mTrans = get_transform();
    mPanel = GetComponent<UIPanel>();
    if (!IsAlive(mPanel)) {
        // Every drag and update would need it: say so once and stay out of the way.
        OrvexEngine::Debug::LogError(System::String::Concat(UITools::GetHierarchyPath(get_gameObject()),
                                                            " has a UIDraggablePanel but no UIPanel to scroll; it is disabled"_s),
                                     ScriptRef<OrvexEngine::Object>(this));
        set_enabled(false);
        return;
    }
    // Combine returns a new delegate, so the result is stored back. Other listeners on the panel
    // are kept.
    mPanel->onChange = script_cast<System::Action<>>(
        System::Delegate::Combine(mPanel->onChange, BindDelegate<System::Action<>>(this, "OnPanelChanged")));
}

// Undoes the subscription made in Awake, so that a panel which outlives this component stops
// calling it.
void UIDraggablePanel::OnDestroy() {
    if (!IsAlive(mPanel)) return;
    mPanel->onChange = script_cast<System::Action<>>(
        System::Delegate::Remove(mPanel->onChange, BindDelegate<System::Action<>>(this, "OnPanelChanged")));
}

// Passing true drops the cached bounds, so a changed panel is measured again before its size is
// used.
void UIDraggablePanel::OnPanelChanged() { UpdateScrollbars(true); }

void UIDraggablePanel::Start() {
    // The bars get their values before the handler is attached, so this first update cannot move
    // the contents.
    UpdateScrollbars(true);
    const auto listen = [this](const ScriptRef<UIScrollBar>& bar, bool needed) {
        using Handler = UIScrollBar::OnScrollBarChange;
        bar->onChange = script_cast<Handler>(
            System::Delegate::Combine(bar->onChange, BindDelegate<Handler>(this, "OnScrollBarChange")));
        // Sets the starting alpha outright; later changes are faded by LateUpdate, except under
        // Always, where the bar stays at 1.
        bar->set_alpha(showScrollBars == ShowCondition::Always || needed ? 1.0f : 0.0f);
    };
    if (IsAlive(horizontalScrollBar)) listen(horizontalScrollBar, get_shouldMoveHorizontally());
    if (IsAlive(verticalScrollBar)) listen(verticalScrollBar, get_shouldMoveVertically());
}

// Either bar moves the contents to the values of both. A bar keeps the handler after this
// component is destroyed, and then moves nothing.
void UIDraggablePanel::OnScrollBarChange(const ScriptRef<UIScrollBar>&) {
    if (mIgnoreCallbacks || !IsAlive(ScriptRef<UIDraggablePanel>(this))) return;
    // A missing bar counts as 0, the left or top end of its axis.
    const float x = IsAlive(horizontalScrollBar) ? horizontalScrollBar->get_scrollValue() : 0.0f;
    const float y = IsAlive(verticalScrollBar) ? verticalScrollBar->get_scrollValue() : 0.0f;
    SetDragAmount(x, y, false);
}

UIDraggablePanel::Bounds UIDraggablePanel::get_bounds() {
    // The bounds are kept until someone clears mCalculatedBounds. Scrolling need not clear it:
    // they are relative to the panel's own transform, and the contents move along with that.
    if (!mCalculatedBounds) {
        mCalculatedBounds = true;
        mBounds = UIMath::RelativeWidgetBounds(mTrans, mTrans);
    }
    return mBounds;
}

bool UIDraggablePanel::get_shouldMoveHorizontally() {
    if (!IsAlive(mPanel)) return false;
    float size = get_bounds().get_size().x;
    // The soft edge takes room on both sides, hence twice the softness: contents 190 wide with a
    // softness of 10 count as 210 and need scrolling in a clip 200 wide.
    if (mPanel->get_clipping() == Clipping::SoftClip) size += mPanel->get_clipSoftness().x * 2.0f;
    return size > mPanel->get_clipRange().z;
}

bool UIDraggablePanel::get_shouldMoveVertically() {
    if (!IsAlive(mPanel)) return false;
    float size = get_bounds().get_size().y;
    if (mPanel->get_clipping() == Clipping::SoftClip) size += mPanel->get_clipSoftness().y * 2.0f;
    return size > mPanel->get_clipRange().w;
}

bool UIDraggablePanel::get_shouldMove() {
    // Unless dragging is to stop when the contents fit, the answer is yes without measuring
    // anything.
    if (!disableDragIfFits) return true;
    if (!IsAlive(mPanel)) return false;
    const Vector4 clip = mPanel->get_clipRange();
    const Bounds b = get_bounds();
    // A clip size of zero means no limit was given, and the screen's size takes its place.
    const float hx = clip.z == 0.0f ? float(OrvexEngine::Screen::get_width()) : clip.z * 0.5f;
    const float hy = clip.w == 0.0f ? float(OrvexEngine::Screen::get_height()) : clip.w * 0.5f;
    // Position counts as well as size: contents small enough to fit can still be dragged if they
    // stick out on one side. An axis with scale 0 is left out, since no drag could move it.
    if (!Mathf::Approximately(scale.x, 0.0f) && (b.get_min().x < clip.x - hx || b.get_max().x > clip.x + hx)) return true;
    if (!Mathf::Approximately(scale.y, 0.0f) && (b.get_min().y < clip.y - hy || b.get_max().y > clip.y + hy)) return true;
    return false;
}

void UIDraggablePanel::set_currentMomentum(Vector3 value) {
    mMomentum = value;
    // LateUpdate applies momentum only while mShouldMove is set, so a momentum given by a script
    // would otherwise just decay.
    mShouldMove = true;
}

// The panel must be alive; both callers test it first. The result is the step that brings the
// contents back, and is added to the position, unlike the camera's offset, which is subtracted.
UIDraggablePanel::Vector3 UIDraggablePanel::ConstrainOffset(float extraHalfHeight) {
    const Bounds b = get_bounds();
    return mPanel->CalculateConstrainOffset(Vector2(b.get_min().x, b.get_min().y), Vector2(b.get_max().x, b.get_max().y), extraHalfHeight);
}

bool UIDraggablePanel::RestrictWithinBounds(bool instant) {
    if (!IsAlive(mPanel)) return false;
    const Vector3 constraint = ConstrainOffset(extraConstraintHeight);
    const float length = constraint.get_magnitude();
    OrvexEngine::Debug::Log(System::String::Concat("UIDraggablePanel constraint: "_s, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &length)));
    // Tiny remainders from rounding count as being within bounds; without this a spring could be
    // started again and again for nothing.
    if (length <= 0.001f) return false;
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        // The spring brings the contents back over several frames. The momentum is left alone here
        // and goes on decaying by itself.
        SpringPanel::Begin(mPanel->get_gameObject(), mTrans->get_localPosition() + constraint, 13.0f);
    } else {
        // MoveRelative also shifts the clip range, so the correction moves the contents and not
        // the window. Motion has to end with it, or the next frame would push past the edge again.
        MoveRelative(constraint);
        mMomentum = Vector3(0, 0, 0);
        mScroll = 0.0f;
    }
    return true;
}

void UIDraggablePanel::DisableSpring() {
    ScriptRef<SpringPanel> sp = GetComponent<SpringPanel>();
    if (IsAlive(sp)) sp->set_enabled(false);
}

// Pass true when the contents may have changed and false after a mere move. With false the cached
// bounds are used again and mShouldMove is left as it was.
void UIDraggablePanel::UpdateScrollbars(bool recalculateBounds) {
    if (!IsAlive(mPanel)) return;
    if (!IsAlive(horizontalScrollBar) && !IsAlive(verticalScrollBar)) {
        // With no bars to write, it is enough to mark the bounds as stale; the next reader
        // measures them.
        if (recalculateBounds) mCalculatedBounds = false;
        return;
    }
    if (recalculateBounds) {
        mCalculatedBounds = false;
        mShouldMove = get_shouldMove();
    }
    const Bounds b = get_bounds();
    Vector2 bmin(b.get_min().x, b.get_min().y);
    Vector2 bmax(b.get_max().x, b.get_max().y);
    if (mPanel->get_clipping() == Clipping::SoftClip) {
        const Vector2 soft = mPanel->get_clipSoftness();
        bmin = bmin - soft;
        bmax = bmax + soft;
    }
    const Vector4 clip = mPanel->get_clipRange();

    if (IsAlive(horizontalScrollBar) && bmax.x > bmin.x) {
        // The overflow on each side uses the raw bounds.
        const float extent = clip.z * 0.5f;
        const float width = bmax.x - bmin.x;
        // The parts hidden on either side, as fractions of the width. Bounds from -150 to 250 in a
        // clip centred at 0 and 200 wide give 50 / 400 = 0.125 before and 150 / 400 = 0.375 after,
        // so the bar's size is 0.5 and its value 0.125 / 0.5 = 0.25.
        const float before = Mathf::Clamp01(((clip.x - extent) - b.get_min().x) / width);
        const float after = Mathf::Clamp01((b.get_max().x - extent - clip.x) / width);
        const float sum = before + after;
        // Writing a bar calls OnScrollBarChange. The guard holds mIgnoreCallbacks for this block,
        // so that the contents are not moved again by a value that was just derived from them.
        UIReentryGuard setting(mIgnoreCallbacks);
        horizontalScrollBar->set_barSize(1.0f - sum);
        horizontalScrollBar->set_scrollValue(sum > 0.001f ? before / sum : 0.0f);
    }
    if (IsAlive(verticalScrollBar) && bmax.y > bmin.y) {
        // The vertical value runs from the top and uses the softened bounds.
        const float extent = clip.w * 0.5f;
        const float height = bmax.y - bmin.y;
        const float before = Mathf::Clamp01(((clip.y - extent) - bmin.y) / height);
        const float after = Mathf::Clamp01((bmax.y - extent - clip.y) / height);
        const float sum = before + after;
        UIReentryGuard setting(mIgnoreCallbacks);
        verticalScrollBar->set_barSize(1.0f - sum);
        // y grows upward while the bar runs downward, hence the 1 minus. The same numbers as in
        // the horizontal example give 1 - 0.25 = 0.75. With nothing hidden the value is 0, and the
        // test also prevents a division by zero.
        verticalScrollBar->set_scrollValue(sum > 0.001f ? 1.0f - before / sum : 0.0f);
    }
}

// Takes fractions, with 0, 0 as the top left. With updateScrollbars false, the transform and clip
// range move together and the contents scroll; with true, only the clip range moves and the bars
// are written afterwards. OnScrollBarChange passes false, so a bar being dragged is not
// overwritten.
void UIDraggablePanel::SetDragAmount(float x, float y, bool updateScrollbars) {
    if (!IsAlive(mPanel)) return;
    DisableSpring();
    const Bounds b = get_bounds();
    // Bounds without width or height leave nothing to scroll along, so neither axis is touched.
    if (b.get_min().x == b.get_max().x || b.get_min().y == b.get_max().y) return;
    Vector4 clip = mPanel->get_clipRange();
    const float hx = clip.z * 0.5f;
    const float hy = clip.w * 0.5f;
    // The ends are where the clip's centre may lie, half a clip in from each edge. Bounds from
    // -150 to 250 with a clip 200 wide give -50 and 150, so an x of 0.25 puts the centre at 0,
    // which is the position UpdateScrollbars reads back as 0.25.
    float left = b.get_min().x + hx;
    float right = b.get_max().x - hx;
    float bottom = b.get_min().y + hy;
    float top = b.get_max().y - hy;
    if (mPanel->get_clipping() == Clipping::SoftClip) {
        const Vector2 soft = mPanel->get_clipSoftness();
        left -= soft.x;
        right += soft.x;
        bottom -= soft.y;
        top += soft.y;
    }
    // A fraction of no number has no place between the ends: that axis stays where it is.
    const float ox = std::isnan(x) ? clip.x : Mathf::Lerp(left, right, x);
    // Top comes first because a value of 0 means the top.
    const float oy = std::isnan(y) ? clip.y : Mathf::Lerp(top, bottom, y);
    if (!updateScrollbars) {
        Vector3 pos = mTrans->get_localPosition();
        // The transform moves against the clip's centre: when the centre goes from 0 to 50, the
        // contents move by -50 and the window stays where it was on screen.
        if (scale.x != 0.0f) pos.x += clip.x - ox;
        if (scale.y != 0.0f) pos.y += clip.y - oy;
        mTrans->set_localPosition(pos);
    }
    clip.x = ox;
    clip.y = oy;
    mPanel->set_clipRange(clip);
    if (updateScrollbars) UpdateScrollbars(false);
}

void UIDraggablePanel::ResetPosition() {
    mCalculatedBounds = false;
    // The first call scrolls the contents to the start. The second then finds the clip range
    // already in place and serves to write the bars.
    SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, false);
    SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, true);
}

// Moving by (10, 0) also moves the clip's centre by -10 in the panel's space, which keeps the
// window still in the parent's. Changing one without the other would drag the window along with
// the contents.
void UIDraggablePanel::MoveRelative(Vector3 relative) {
    if (!IsAlive(mPanel)) return;
    mTrans->set_localPosition(mTrans->get_localPosition() + relative);
    Vector4 clip = mPanel->get_clipRange();
    clip.x -= relative.x;
    clip.y -= relative.y;
    mPanel->set_clipRange(clip);
    UpdateScrollbars(false);
}

void UIDraggablePanel::MoveAbsolute(Vector3 absolute) {
    // Taking away the transformed origin removes the panel's position and leaves a pure offset in
    // its own space.
    MoveRelative(mTrans->InverseTransformPoint(absolute) - mTrans->InverseTransformPoint(Vector3(0, 0, 0)));
}

void UIDraggablePanel::Press(bool pressed) {
    // Done before the checks below, so that a disabled panel does not carry an old drag start into
    // a later press.
    if (smoothDragStart && pressed) {
        mDragStarted = false;
        mDragStartOffset = Vector2(0, 0);
    }
    if (!get_enabled() || !UITools::IsActive(get_gameObject()) || !IsAlive(mPanel)) return;
    // Only the pointer that owns the drag frees it; when a second finger is lifted, the bars stay
    // visible for the first.
    if (!pressed && mDragID == UICamera::currentPointerId) mDragID = ORVEX_FILE_ID::kNoPointer;
    // Widgets may have moved since the last measurement, so each press and release decides anew
    // whether there is anything to scroll.
    mCalculatedBounds = false;
    mShouldMove = get_shouldMove();
    if (!mShouldMove) return;
    mPressed = pressed;
    if (pressed) {
        mMomentum = Vector3(0, 0, 0);
        mScroll = 0.0f;
        DisableSpring();
        mLastPos = UICamera::lastRaycastHit.get_point();
        // The plane lies in the panel's own orientation through the point that was hit, so a
        // tilted panel still follows the pointer exactly.
        mPlane = OrvexEngine::Plane(mTrans->get_rotation() * Vector3::get_back(), mLastPos);
        return;
    }
    if (restrictWithinPanel && mPanel->get_clipping() != Clipping::None && dragEffect == DragEffect::MomentumAndSpring)
        RestrictWithinBounds(false);
    // A release calls this at once, even if momentum remains; ApplyMomentum calls it again when
    // the coasting ends, so listeners must bear two calls for one drag.
    if (onDragFinished) onDragFinished->Invoke();
}

void UIDraggablePanel::Drag(Vector2) {
    if (!get_enabled() || !UITools::IsActive(get_gameObject()) || !mShouldMove || !IsAlive(mPanel)) return;
    // The first pointer to drag takes ownership and keeps it until its release.
    if (mDragID == ORVEX_FILE_ID::kNoPointer) mDragID = UICamera::currentPointerId;
    ScriptRef<UICamera::MouseOrTouch> touch = UICamera::currentPointer;
    // Once past the click tolerance the release is no click.
    touch->clickMode = UICamera::ClickMode::WithinTolerance;
    if (smoothDragStart && !mDragStarted) {
        mDragStarted = true;
        // Stores how far the pointer had travelled before the drag began. Pressed at x 100 and
        // first reported at 112, it is treated as being at 100, so the contents start without a
        // jump.
        mDragStartOffset = touch->totalDelta;
    }
    // The camera the press went down through may be gone: there is no ray to follow.
    if (!IsAlive(UICamera::currentRenderCamera)) return;
    const Vector2 pointer = smoothDragStart ? touch->position - mDragStartOffset : touch->position;
    const OrvexEngine::Ray ray = UICamera::currentRenderCamera->ScreenPointToRay(Vector2::ToVector3(pointer));
    float dist = 0.0f;
    // mLastPos is not touched on a miss, so the next hit covers the whole distance.
    if (!mPlane.Raycast(ray, dist)) return;
    const Vector3 currentPos = ray.GetPoint(dist);
    Vector3 offset = currentPos - mLastPos;
    mLastPos = currentPos;
    if (offset.x != 0.0f || offset.y != 0.0f) {
        // The scale applies along the panel's own axes, so the offset is turned into its space and
        // back; a scale of 0 locks that axis even on a rotated panel.
        offset = mTrans->InverseTransformDirection(offset);
        offset.Scale(scale);
        offset = mTrans->TransformDirection(offset);
    }
    // At the default amount of 35, an event adds 0.35 * 0.67, about 0.23 of its offset, to the
    // momentum.
    mMomentum = Vector3::Lerp(mMomentum, mMomentum + offset * (0.01f * momentumAmount), 0.67f);
    if (!resistOutsideBounds) {
        // The extra height is left out of this test, and only RestrictWithinBounds takes it into
        // account.
        MoveAbsolute(offset);
    } else if (ConstrainOffset(0.0f).get_magnitude() > 0.001f) {
        // Past the end the contents follow at half speed.
        MoveAbsolute(offset * 0.5f);
        mMomentum = mMomentum * 0.5f;
    } else {
        MoveAbsolute(offset);
    }
    // Without the spring effect there is nothing to pull the contents back later, so they are put
    // back within the same event.
    if (restrictWithinPanel && mPanel->get_clipping() != Clipping::None && dragEffect != DragEffect::MomentumAndSpring)
        RestrictWithinBounds(true);
}

void UIDraggablePanel::Scroll(float delta) {
    // A factor of 0 turns the wheel off altogether and leaves a running spring undisturbed.
    if (!get_enabled() || !UITools::IsActive(get_gameObject()) || scrollWheelFactor == 0.0f) return;
    DisableSpring();
    mShouldMove = get_shouldMove();
    // Reversing the wheel drops the motion still stored, so the contents turn round at once.
    if (Mathf::Sign(mScroll) != Mathf::Sign(delta)) mScroll = 0.0f;
    mScroll += delta * scrollWheelFactor;
}

// A bar fades in within a sixth of a second and out within a third, written only on a change.
void UIDraggablePanel::FadeScrollBars(float delta) {
    bool vertical = false;
    bool horizontal = false;
    // Under WhenDragging the bars also stay while the contents coast. Under OnlyIfNeeded the size
    // alone decides.
    if (showScrollBars != ShowCondition::WhenDragging || mDragID != ORVEX_FILE_ID::kNoPointer || mMomentum.get_magnitude() > 0.01f) {
        vertical = get_shouldMoveVertically();
        horizontal = get_shouldMoveHorizontally();
    }
    const auto fade = [delta](const ScriptRef<UIScrollBar>& bar, bool needed) {
        if (!IsAlive(bar)) return;
        const float before = bar->get_alpha();
        // With a delta of 0.05 s the alpha rises by 0.3 or falls by 0.15, held between 0 and 1.
        const float after = Mathf::Clamp01(before + (needed ? delta * 6.0f : -delta * 3.0f));
        if (after != before) bar->set_alpha(after);
    };
    fade(verticalScrollBar, vertical);
    fade(horizontalScrollBar, horizontal);
}

// Returns true if it moved the contents, in which case the momentum has already been damped for
// this frame. The panel must be alive, which LateUpdate has checked.
bool UIDraggablePanel::ApplyMomentum(float delta) {
    mMomentum = mMomentum - scale * (mScroll * 0.05f);
    if (mMomentum.get_magnitude() > 0.0001f) {
        mScroll = UIMath::SpringLerp(mScroll, 0.0f, 20.0f, delta);
        // Shrinks mMomentum and returns the world-space step for this frame.
        const Vector3 offset = UIMath::SpringDampen(mMomentum, 9.0f, delta);
        MoveAbsolute(offset);
        // With the spring effect this starts a spring towards the edge; otherwise it corrects at
        // once and clears the momentum.
        if (restrictWithinPanel && mPanel->get_clipping() != Clipping::None) RestrictWithinBounds(false);
        // The momentum was above the limit on entry, so falling below it here marks the one frame
        // in which the coasting ends.
        if (mMomentum.get_magnitude() < 0.0001f && onDragFinished) onDragFinished->Invoke();
        return true;
    }
    mScroll = 0.0f;
    mMomentum = Vector3(0, 0, 0);
    return false;
}

void UIDraggablePanel::LateUpdate() {
    if (!IsAlive(mPanel)) return;
    // Runs ahead of the play mode test, so a reset asked for outside play mode takes effect too.
    // It moves the clip range alone and leaves the transform in place.
    if (resetOnNextUpdate) {
        resetOnNextUpdate = false;
        mCalculatedBounds = false;
        SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, true);
    }
    if (!OrvexEngine::Application::get_isPlaying()) return;
    const float delta = UpdateRealTimeDelta();
    if (showScrollBars != ShowCondition::Always) FadeScrollBars(delta);
    if (mShouldMove && !mPressed) {
        // Returning here keeps the damping at the end from being applied twice in a frame.
        if (ApplyMomentum(delta)) return;
    } else {
        mScroll = 0.0f;
    }
    // During a press the momentum fades while drag events add to it, so holding the pointer still
    // before release lets the contents stop.
    UIMath::SpringDampen(mMomentum, 9.0f, delta);
}

}  // namespace UIToolkit

// The numbers repeat the enum's values by hand and must be kept in step with it, here and for
// ShowCondition.
ORVEX_REGISTER(UIToolkit::UIDraggablePanel::DragEffect, UIToolkit::kUIToolkitImage, "", "DragEffect") {
    c.nestedIn<UIToolkit::UIDraggablePanel>().constant("None", 0).constant("Momentum", 1).constant("MomentumAndSpring", 2);
}
ORVEX_REGISTER(UIToolkit::UIDraggablePanel::ShowCondition, UIToolkit::kUIToolkitImage, "", "ShowCondition") {
    c.nestedIn<UIToolkit::UIDraggablePanel>().constant("Always", 0).constant("OnlyIfNeeded", 1).constant("WhenDragging", 2);
}
// OnPanelChanged and OnScrollBarChange are bound to delegates by these names as strings, so a
// rename has to be made here and at each binding.
ORVEX_REGISTER(UIToolkit::UIDraggablePanel, UIToolkit::kUIToolkitImage, "", "UIDraggablePanel") {
    c.field(ORVEX_FIELD(Public, horizontalScrollBar)).field(ORVEX_FIELD(Public, verticalScrollBar))
     .field(ORVEX_FIELD(Public, onDragFinished)).field(ORVEX_FIELD(Private, mTrans)).field(ORVEX_FIELD(Private, mPanel))
     .field(ORVEX_FIELD(Public, restrictWithinPanel)).field(ORVEX_FIELD(Public, disableDragIfFits))
     .field(ORVEX_FIELD(Public, dragEffect)).field(ORVEX_FIELD(Public, smoothDragStart)).field(ORVEX_FIELD(Public, scale))
     .field(ORVEX_FIELD(Public, scrollWheelFactor)).field(ORVEX_FIELD(Public, momentumAmount))
     .field(ORVEX_FIELD(Public, relativePositionOnReset)).field(ORVEX_FIELD(Public, resetOnNextUpdate))
     .field(ORVEX_FIELD(Public, resistOutsideBounds)).field(ORVEX_FIELD(Public, showScrollBars))
     .field(ORVEX_FIELD(Public, extraConstraintHeight))
     .field(ORVEX_FIELD(Private, mPlane)).field(ORVEX_FIELD(Private, mLastPos)).field(ORVEX_FIELD(Private, mPressed))
     .field(ORVEX_FIELD(Private, mMomentum)).field(ORVEX_FIELD(Private, mScroll)).field(ORVEX_FIELD(Private, mBounds))
     .field(ORVEX_FIELD(Private, mCalculatedBounds)).field(ORVEX_FIELD(Private, mShouldMove))
     .field(ORVEX_FIELD(Private, mIgnoreCallbacks)).field(ORVEX_FIELD(Private, mDragID))
     .field(ORVEX_FIELD(Private, mDragStartOffset)).field(ORVEX_FIELD(Private, mDragStarted))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, get_panel)).method(ORVEX_METHOD(Public, get_bounds))
     .method(ORVEX_METHOD(Public, get_shouldMoveHorizontally)).method(ORVEX_METHOD(Public, get_shouldMoveVertically))
     .method(ORVEX_METHOD(Public, get_shouldMove))
     .method(ORVEX_METHOD(Public, get_currentMomentum)).method(ORVEX_METHOD(Public, set_currentMomentum), {"value"})
     .method(ORVEX_METHOD(Public, Press), {"pressed"}).method(ORVEX_METHOD(Public, Drag), {"delta"})
     .method(ORVEX_METHOD(Public, Scroll), {"delta"}).method(ORVEX_METHOD(Public, RestrictWithinBounds), {"instant"})
     .method(ORVEX_METHOD(Public, UpdateScrollbars), {"recalculateBounds"})
     .method(ORVEX_METHOD(Public, SetDragAmount), {"x", "y", "updateScrollbars"})
     .method(ORVEX_METHOD(Public, ResetPosition)).method(ORVEX_METHOD(Public, MoveRelative), {"relative"})
     .method(ORVEX_METHOD(Public, MoveAbsolute), {"absolute"}).method(ORVEX_METHOD(Public, DisableSpring))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDestroy))
     .method(ORVEX_METHOD(Private, LateUpdate)).method(ORVEX_METHOD(Private, OnPanelChanged))
     .method(ORVEX_METHOD(Private, OnScrollBarChange), {"sb"});
}
