/*
 * Turns presses and drags into a scroll value from 0 to 1, and that value with the bar size into
 * the thumb's place and scale on the track. The pointer handlers go through ScrollToScreenPoint
 * and ScrollToLocalPoint to set_scrollValue, which marks the bar dirty and calls onChange. The
 * sprites move later, in the next Update or a direct ForceUpdate. ScrollToLocalPoint undoes what
 * ForceUpdate lays out, so direction and inversion must be treated alike in both.
 */
#include "Managed/UIToolkit/UIScrollBar.h"

#include <utility>

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Plane.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIPressAndDragHandlers.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIUnitValue.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Bounds;
using OrvexEngine::Mathf;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;

// At full size the thumb fills the track until a smaller size is set.
void UIScrollBar::ctor() { mSize = 1.0f; }

ScriptRef<Transform> UIScrollBar::get_cachedTransform() {
    if (!IsAlive(mTrans)) mTrans = get_transform();
    return mTrans;
}

ScriptRef<OrvexEngine::Camera> UIScrollBar::get_cachedCamera() {
    // Looked up by layer only when the cache is empty or its camera is gone. The pointer handlers
    // overwrite mCam with the current event camera, so this also serves when there is none.
    if (!IsAlive(mCam)) mCam = UITools::FindCameraForLayer(get_gameObject()->get_layer());
    return mCam;
}

void UIScrollBar::set_background(const ScriptRef<UISprite>& value) {
    if (mBG == value) return;
    mBG = value;
    mIsDirty = true;
}

void UIScrollBar::set_foreground(const ScriptRef<UISprite>& value) {
    if (mFG == value) return;
    mFG = value;
    mIsDirty = true;
}

void UIScrollBar::set_inverted(bool value) {
    if (mInverted == value) return;
    mInverted = value;
    mIsDirty = true;
}

void UIScrollBar::set_direction(Direction value) {
    if (mDir == value) return;
    mDir = value;
    mIsDirty = true;
    if (!IsAlive(mBG)) return;
    ScriptRef<Transform> bg = mBG->get_cachedTransform();
    Vector3 scale = bg->get_localScale();
    // The sides are swapped only when the track's shape contradicts the new direction: a 200 by 20
    // track made vertical becomes 20 by 200. One that already fits waits for the next Update.
    if ((mDir == Direction::Vertical && scale.y < scale.x) || (mDir == Direction::Horizontal && scale.x < scale.y)) {
        std::swap(scale.x, scale.y);
        bg->set_localScale(scale);
        // The layout runs first, so the collider calls below find both sprites in their new shape.
        ForceUpdate();
        if (IsAlive(mBG->get_collider())) UITools::AddWidgetCollider(mBG->get_gameObject());
        if (IsAlive(mFG) && IsAlive(mFG->get_collider())) UITools::AddWidgetCollider(mFG->get_gameObject());
    }
}

void UIScrollBar::set_scrollValue(float value) {
    const float clamped = ClampToUnit(value, mScroll);
    // Compared after clamping, so dragging on past an end does not call the listener again and
    // again.
    if (mScroll == clamped) return;
    mScroll = clamped;
    mIsDirty = true;
    // The value is stored but the thumb has not moved yet, so a listener that measures the sprites
    // needs ForceUpdate first. One that sets the same value again returns above without recursing.
    if (onChange) onChange->Invoke(ScriptRef<UIScrollBar>(this));
}

void UIScrollBar::set_barSize(float value) {
    const float clamped = ClampToUnit(value, mSize);
    if (mSize == clamped) return;
    mSize = clamped;
    mIsDirty = true;
    // Size changes share onChange with scrolling, so a listener has to read both values to tell
    // them apart.
    if (onChange) onChange->Invoke(ScriptRef<UIScrollBar>(this));
}

float UIScrollBar::get_alpha() {
    if (IsAlive(mFG)) return mFG->get_alpha();
    if (IsAlive(mBG)) return mBG->get_alpha();
    return 0.0f;
}

void UIScrollBar::set_alpha(float value) {
    for (UISprite* sprite : {mFG.Get(), mBG.Get()}) {
        ScriptRef<UISprite> s(sprite);
        if (!IsAlive(s)) continue;
        s->set_alpha(value);
        // A sprite faded to 0.001 or less is switched off with its object, and raising the alpha
        // again switches it back on.
        UITools::SetActiveSelf(s->get_gameObject(), s->get_alpha() > 0.001f);
    }
}

// Handlers are bound once, for the sprites and colliders present now; a sprite assigned later gets
// none here. The methods are given by name, so renaming one means changing its string too.
void UIScrollBar::Start() {
    ScriptRef<UIScrollBar> self(this);
    if (IsAlive(mBG) && IsAlive(mBG->get_collider()))
        AddPressAndDragHandlers(mBG->get_gameObject(), self, "OnPressBackground", "OnDragBackground");
    if (IsAlive(mFG) && IsAlive(mFG->get_collider()))
        AddPressAndDragHandlers(mFG->get_gameObject(), self, "OnPressForeground", "OnDragForeground");
    ForceUpdate();
}

void UIScrollBar::Update() {
    if (mIsDirty) ForceUpdate();
}

void UIScrollBar::ForceUpdate() {
    // Cleared even when a sprite is missing; assigning that sprite sets it again.
    mIsDirty = false;
    if (!IsAlive(mBG) || !IsAlive(mFG)) return;
    // Both values can also come from serialized data, which does not pass through the setters.
    mSize = Mathf::Clamp01(mSize);
    mScroll = Mathf::Clamp01(mScroll);
    const Vector4 bg = mBG->get_border();
    const Vector4 fg = mFG->get_border();
    const Vector3 bgScale = mBG->get_cachedTransform()->get_localScale();
    // The track's borders are left out of the room for the thumb: a width of 200 with borders of 5
    // on both sides leaves 190. The floor of 0 covers a track smaller than its borders.
    const float freeWidth = Mathf::Max(0.0f, bgScale.x - bg.x - bg.z);
    const float freeHeight = Mathf::Max(0.0f, bgScale.y - bg.y - bg.w);
    const float value = mInverted ? 1.0f - mScroll : mScroll;
    ScriptRef<Transform> fgTrans = mFG->get_cachedTransform();
    float w = freeWidth;
    float h = freeHeight;
    if (mDir == Direction::Horizontal) {
        w = freeWidth * mSize;
        // With both pivots on the leading edge and the track at 0, the thumb's position is simply
        // its distance from the start of the track.
        mFG->set_pivot(UIWidget::Pivot::Left);
        mBG->set_pivot(UIWidget::Pivot::Left);
        mBG->get_cachedTransform()->set_localPosition(Vector3(0, 0, 0));
        // With 190 free, a size of 0.25 and a value of 0.5, w is 47.5 and the offset 71.25.
        // Borders of 5 on the track and 3 on the thumb add 2, giving 73.25.
        fgTrans->set_localPosition(Vector3(bg.x - fg.x + (freeWidth - w) * value, 0, 0));
    } else {
        h = freeHeight * mSize;
        mFG->set_pivot(UIWidget::Pivot::Top);
        mBG->set_pivot(UIWidget::Pivot::Top);
        mBG->get_cachedTransform()->set_localPosition(Vector3(0, 0, 0));
        // Y grows upwards, so the offset is subtracted: value 0 puts the thumb at the top and 1 at
        // the bottom.
        fgTrans->set_localPosition(Vector3(0, fg.y - bg.y - (freeHeight - h) * value, 0));
    }
    // The thumb's own borders come on top of its inner size, so they lie over the track's borders
    // at the ends.
    fgTrans->set_localScale(Vector3(w + fg.x + fg.z, h + fg.y + fg.w, 1));
    // The thumb stays unsnapped at the two ends, so it meets them exactly.
    if (value > 0.001f && value < 0.999f) mFG->MakePixelPerfect();
}

// Finds the value that centres the thumb on the point. A track from 0 to 200 with a thumb of 50
// has 150 free and starts at 25, so x = 100 gives 0.5. A point at 0 gives about -0.17, which is
// left to set_scrollValue to clamp.
void UIScrollBar::ScrollToLocalPoint(Vector2 localPos) {
    if (!IsAlive(mBG) || !IsAlive(mFG)) return;
    const Bounds track = UIMath::RelativeWidgetBounds(get_cachedTransform(), mBG->get_cachedTransform());
    const Bounds thumb = UIMath::RelativeWidgetBounds(get_cachedTransform(), mFG->get_cachedTransform());
    float value = 0.0f;
    if (mDir == Direction::Horizontal) {
        const float free = track.get_size().x - thumb.get_size().x;
        const float start = track.get_center().x - free * 0.5f;
        // A thumb as long as the track has no room to move; the value stays 0 and nothing is
        // divided by 0.
        if (free > 0.0f) value = (localPos.x - start) / free;
    } else {
        const float free = track.get_size().y - thumb.get_size().y;
        const float start = track.get_center().y - free * 0.5f;
        // Turned round because the value grows downwards while y grows upwards.
        if (free > 0.0f) value = 1.0f - (localPos.y - start) / free;
    }
    set_scrollValue(mInverted ? 1.0f - value : value);
}

// Without a camera that draws the bar there is no point to take.
void UIScrollBar::ScrollToScreenPoint(Vector2 screenPos) {
    ScriptRef<OrvexEngine::Camera> cam = get_cachedCamera();
    if (!IsAlive(cam)) return;
    ScriptRef<Transform> t = get_cachedTransform();
    // The pointer's ray is cut with the plane the bar lies in, so a rotated bar or a perspective
    // camera still gives the right local point.
    const OrvexEngine::Plane plane(t->get_rotation() * Vector3::get_back(), t->get_position());
    const OrvexEngine::Ray ray = cam->ScreenPointToRay(Vector2::ToVector3(screenPos));
    float dist = 0.0f;
    // A ray that runs parallel to the bar or away from it gives no point, and the value stays.
    if (!plane.Raycast(ray, dist)) return;
    const Vector3 local = t->InverseTransformPoint(ray.GetPoint(dist));
    ScrollToLocalPoint(Vector2(local.x, local.y));
}

void UIScrollBar::OnPressBackground(const ScriptRef<OrvexEngine::GameObject>&, bool isPressed) {
    mCam = UICamera::currentRenderCamera;
    // Runs on release as well as on press, so the last pointer position is applied before
    // onDragFinished is told.
    ScrollToScreenPoint(UICamera::lastPointerPosition);
    if (!isPressed && onDragFinished) onDragFinished->Invoke();
}

void UIScrollBar::OnDragBackground(const ScriptRef<OrvexEngine::GameObject>&, Vector2) {
    mCam = UICamera::currentRenderCamera;
    ScrollToScreenPoint(UICamera::lastPointerPosition);
}

void UIScrollBar::OnPressForeground(const ScriptRef<OrvexEngine::GameObject>&, bool isPressed) {
    if (isPressed) {
        // A press that met no event camera (a key binding) takes the camera that draws the bar;
        // a thumb since taken off the bar has no position to give.
        mCam = UICamera::currentRenderCamera;
        ScriptRef<OrvexEngine::Camera> cam = get_cachedCamera();
        if (!IsAlive(cam) || !IsAlive(mFG)) return;
        const Bounds b = UIMath::AbsoluteWidgetBounds(mFG->get_cachedTransform());
        const Vector3 screen = cam->WorldToScreenPoint(b.get_center());
        // Keeps the thumb's centre on screen at the press, as the start point for
        // OnDragForeground.
        mScreenPos = Vector2(screen.x, screen.y);
    } else if (onDragFinished) {
        onDragFinished->Invoke();
    }
}

// The thumb moves by the finger's travel since the press, wherever on the thumb it went down.
void UIScrollBar::OnDragForeground(const ScriptRef<OrvexEngine::GameObject>&, Vector2) {
    mCam = UICamera::currentRenderCamera;
    // A centre pressed at x = 300 and a total travel of 40 aim for 340. Working from the total
    // rather than adding up steps means that a finger that overshoots an end and returns meets the
    // thumb at the same spot.
    ScrollToScreenPoint(mScreenPos + UICamera::currentPointer->totalDelta);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIScrollBar::Direction, UIToolkit::kUIToolkitImage, "", "Direction") {
    c.nestedIn<UIToolkit::UIScrollBar>().constant("Horizontal", 0).constant("Vertical", 1);
}
ORVEX_REGISTER(UIToolkit::UIScrollBar::OnScrollBarChange, UIToolkit::kUIToolkitImage, "", "OnScrollBarChange") {
    c.nestedIn<UIToolkit::UIScrollBar>();
}
// The private fields marked SerializeField are saved with the object; the cached transform and
// camera, the dirty flag and the press position are not, and are set again at run time.
ORVEX_REGISTER(UIToolkit::UIScrollBar, UIToolkit::kUIToolkitImage, "", "UIScrollBar") {
    using OrvexEngine::SerializeField;
    c.field(ORVEX_FIELD(Private, mBG)).fieldAttribute<SerializeField>().field(ORVEX_FIELD(Private, mFG)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mTrans)).field(ORVEX_FIELD(Private, mCam))
     .field(ORVEX_FIELD(Public, onChange)).field(ORVEX_FIELD(Public, onDragFinished))
     .field(ORVEX_FIELD(Private, mDir)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mInverted)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mScroll)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mSize)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mIsDirty)).field(ORVEX_FIELD(Private, mScreenPos))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, get_cachedTransform)).method(ORVEX_METHOD(Public, get_cachedCamera))
     .method(ORVEX_METHOD(Public, get_background)).method(ORVEX_METHOD(Public, set_background), {"value"})
     .method(ORVEX_METHOD(Public, get_foreground)).method(ORVEX_METHOD(Public, set_foreground), {"value"})
     .method(ORVEX_METHOD(Public, get_direction)).method(ORVEX_METHOD(Public, set_direction), {"value"})
     .method(ORVEX_METHOD(Public, get_inverted)).method(ORVEX_METHOD(Public, set_inverted), {"value"})
     .method(ORVEX_METHOD(Public, get_scrollValue)).method(ORVEX_METHOD(Public, set_scrollValue), {"value"})
     .method(ORVEX_METHOD(Public, get_barSize)).method(ORVEX_METHOD(Public, set_barSize), {"value"})
     .method(ORVEX_METHOD(Public, get_alpha)).method(ORVEX_METHOD(Public, set_alpha), {"value"})
     .method(ORVEX_METHOD(Public, ScrollToLocalPoint), {"localPos"}).method(ORVEX_METHOD(Public, ScrollToScreenPoint), {"screenPos"})
     .method(ORVEX_METHOD(Public, ForceUpdate))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Private, OnPressBackground), {"go", "isPressed"})
     .method(ORVEX_METHOD(Private, OnDragBackground), {"go", "delta"})
     .method(ORVEX_METHOD(Private, OnPressForeground), {"go", "isPressed"})
     .method(ORVEX_METHOD(Private, OnDragForeground), {"go", "delta"});
}
