/*
 * Picks a point on a reference rectangle and moves the object there. FindRect fills mRect from the
 * panel, the widget or the camera, in that order, and reports whether it is in screen pixels.
 * Update chooses the point by side, adds the relative offset and converts it to world space,
 * through the camera for pixels and through a container's transform otherwise. Awake and Start
 * gather the references this relies on, and Start then places the object at once.
 */
#include "Managed/UIToolkit/UIAnchor.h"

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/SystemInfo.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIContainerRect.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Old desktop GL targets that sample at texel corners, before shader model 4.
bool NeedsHalfPixelOffset() {
    const int32_t platform = static_cast<int32_t>(OrvexEngine::Application::get_platform());
    const bool shifted = platform == 2 || platform == 5 || platform == 7 || platform == 10;
    return shifted && OrvexEngine::SystemInfo::get_graphicsShaderLevel() < 40;
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Mathf;
using OrvexEngine::Object;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

void UIAnchor::ctor() {
    side = Side::Center;
    halfPixelOffset = true;
}

void UIAnchor::Awake() {
    mTrans = get_transform();
    mAnim = get_animation();
}

void UIAnchor::Start() {
    mRoot = UITools::FindInParents<UIRoot>(get_gameObject());
    mNeedsHalfPixelOffset = ORVEX_FILE_ID::NeedsHalfPixelOffset();
    if (!Object::op_Implicit(uiCamera)) uiCamera = UITools::FindCameraForLayer(get_gameObject()->get_layer());
    Update();
}

// A container on the anchored object or below it moves with each placement, so it is no place to
// follow: the object would step on by the side's offset every frame.
bool UIAnchor::MovesWithAnchor(const ScriptRef<OrvexEngine::Transform>& container) { return container->IsChildOf(mTrans); }

// A screen of no area (mid-turn) is no place to follow; a run-once anchor waits for a real one.
bool UIAnchor::FindRect(bool& throughCamera) {
    throughCamera = false;
    if (Object::op_Implicit(panelContainer)) {
        // A container that is set but cannot be followed ends the search: the widget and the
        // camera are not tried instead, and the object stays where it is.
        if (MovesWithAnchor(panelContainer->get_cachedTransform())) return false;
        if (panelContainer->get_clipping() == UIDrawCall::Clipping::None) {
            const float width = static_cast<float>(OrvexEngine::Screen::get_width());
            const float height = static_cast<float>(OrvexEngine::Screen::get_height());
            if (width <= 0.0f || height <= 0.0f) return false;
            // Scales half the screen to the root's units. A 1920 by 1080 screen under a root with
            // an active height of 720 gives s = 1/3 and a rectangle from (-640, -360), 1280 wide
            // and 720 high. Without a root, s = 0.5 keeps one unit per pixel.
            const float s = Object::op_Implicit(mRoot) ? mRoot->get_activeHeight() / height * 0.5f : 0.5f;
            mRect = OrvexEngine::Rect(-width * s, -height * s, 2.0f * width * s, 2.0f * height * s);
        } else {
            // The clip range lies in the panel's own space, so Update passes the point through the
            // panel's transform.
            mRect = ClipRangeRect(panelContainer->get_clipRange());
        }
        return true;
    }
    if (Object::op_Implicit(widgetContainer)) {
        if (MovesWithAnchor(widgetContainer->get_cachedTransform())) return false;
        // This rectangle is in the space of the widget's parent, which is why Update converts
        // through the parent and not the widget.
        mRect = WidgetContainerRect(*widgetContainer);
        return true;
    }
    if (Object::op_Implicit(uiCamera)) {
        mRect = uiCamera->get_pixelRect();
        if (mRect.width <= 0.0f || mRect.height <= 0.0f) return false;
        throughCamera = true;
        return true;
    }
    return false;
}

void UIAnchor::Update() {
    // A playing animation may be moving the object, so the anchor leaves the position alone until
    // it stops.
    if (Object::op_Implicit(mAnim) && mAnim->get_enabled() && mAnim->get_isPlaying()) return;
    bool throughCamera = false;
    if (!FindRect(throughCamera)) return;

    const float xMin = mRect.get_xMin(), xMax = mRect.get_xMax(), yMin = mRect.get_yMin(), yMax = mRect.get_yMax();
    const float cx = (xMin + xMax) * 0.5f;
    const float cy = (yMin + yMax) * 0.5f;
    // The centre is the starting value, so Side::Center needs no work below.
    Vector3 v(cx, cy, 0.0f);
    switch (side) {
    case Side::BottomLeft: v = Vector3(xMin, yMin, 0); break;
    case Side::Left: v = Vector3(xMin, cy, 0); break;
    case Side::TopLeft: v = Vector3(xMin, yMax, 0); break;
    case Side::Top: v = Vector3(cx, yMax, 0); break;
    case Side::TopRight: v = Vector3(xMax, yMax, 0); break;
    case Side::Right: v = Vector3(xMax, cy, 0); break;
    case Side::BottomRight: v = Vector3(xMax, yMin, 0); break;
    case Side::Bottom: v = Vector3(cx, yMin, 0); break;
    case Side::Center: break;
    }
    // Added before the rounding, so the shifted point still lands on a whole unit. With a width of
    // 1280, an offset of 0.1 moves it 128 to the right.
    v.x += relativeOffset.x * mRect.width;
    v.y += relativeOffset.y * mRect.height;

    if (throughCamera) {
        // Snapping to whole pixels applies to an orthographic camera; under a perspective one the
        // point stays as computed.
        if (uiCamera->get_orthographic()) {
            v.x = Mathf::Round(v.x);
            v.y = Mathf::Round(v.y);
            if (halfPixelOffset && mNeedsHalfPixelOffset) {
                // Moves half a pixel left and up: (100, 50) becomes (99.5, 50.5).
                v.x -= 0.5f;
                v.y += 0.5f;
            }
        }
        // The object's present depth goes into the point before it is converted back, so the
        // object keeps its distance from the camera. At a depth of zero it would be pulled to the
        // camera.
        v.z = uiCamera->WorldToScreenPoint(mTrans->get_position()).z;
        v = uiCamera->ScreenToWorldPoint(v);
    } else {
        v.x = Mathf::Round(v.x);
        v.y = Mathf::Round(v.y);
        if (Object::op_Implicit(panelContainer)) {
            v = panelContainer->get_cachedTransform()->TransformPoint(v);
        } else if (ScriptRef<OrvexEngine::Transform> parent = widgetContainer->get_cachedTransform()->get_parent();
                   Object::op_Implicit(parent)) {
            // A widget without a parent has its rectangle in world units already, so the point is
            // used as it is.
            v = parent->TransformPoint(v);
        }
        // The transform may have changed z; taking the object's own back limits the move to x and
        // y.
        v.z = mTrans->get_position().z;
    }
    // An object already in place is not written to, so a resting anchor leaves its transform
    // untouched.
    if (mTrans->get_position() != v) mTrans->set_position(v);
    // The early returns above skip this, so a run-once anchor held up by an animation or a missing
    // rectangle survives until it has been placed. Outside play mode the component stays.
    if (runOnlyOnce && OrvexEngine::Application::get_isPlaying()) Object::Destroy(ScriptRef<Object>(this));
}

}  // namespace UIToolkit

// Side is registered as a type of its own, with the header's numbers repeated by hand, so the two
// lists have to change together.
ORVEX_REGISTER(UIToolkit::UIAnchor::Side, UIToolkit::kUIToolkitImage, "", "Side") {
    c.nestedIn<UIToolkit::UIAnchor>().constant("BottomLeft", 0).constant("Left", 1).constant("TopLeft", 2).constant("Top", 3)
     .constant("TopRight", 4).constant("Right", 5).constant("BottomRight", 6).constant("Bottom", 7).constant("Center", 8);
}
ORVEX_REGISTER(UIToolkit::UIAnchor, UIToolkit::kUIToolkitImage, "", "UIAnchor") {
    c.field(ORVEX_FIELD(Public, uiCamera)).field(ORVEX_FIELD(Public, widgetContainer)).field(ORVEX_FIELD(Public, panelContainer))
     .field(ORVEX_FIELD(Public, side)).field(ORVEX_FIELD(Public, halfPixelOffset)).field(ORVEX_FIELD(Public, runOnlyOnce))
     .field(ORVEX_FIELD(Public, relativeOffset))
     .field(ORVEX_FIELD(Private, mTrans)).field(ORVEX_FIELD(Private, mAnim)).field(ORVEX_FIELD(Private, mRoot))
     .field(ORVEX_FIELD(Private, mNeedsHalfPixelOffset)).field(ORVEX_FIELD(Private, mRect))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
