/*
 * Keeps the local scale of an object matched to the size of a panel, a widget or a camera's view.
 * Awake and Start gather the transform, animation, camera and root, and Start runs the first
 * Update itself. Each Update asks FindRect for the current area, turns its width and height into a
 * scale according to the style, and writes that scale if it differs. Whenever no usable area or
 * scale comes out, the object is left as it is and the next Update tries again.
 */
#include "Managed/UIToolkit/UIStretch.h"

#include <cmath>

#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UIContainerRect.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIRoot.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Object;
using OrvexEngine::Vector3;

void UIStretch::ctor() {
    relativeSize = OrvexEngine::Vector2(1, 1);
    initialSize = OrvexEngine::Vector2(1, 1);
}

void UIStretch::Awake() {
    mAnim = get_animation();
    mRect = OrvexEngine::Rect(0, 0, 0, 0);
    mTrans = get_transform();
}

void UIStretch::Start() {
    // A camera assigned beforehand is kept; the search by layer only fills the gap.
    if (!Object::op_Implicit(uiCamera)) uiCamera = UITools::FindCameraForLayer(get_gameObject()->get_layer());
    mRoot = UITools::FindInParents<UIRoot>(get_gameObject());
    Update();
}

// A screen of no area (mid-turn) gives no size: a scale of 0 would stay with a run-once stretch.
bool UIStretch::FindRect(float& adjustment) {
    adjustment = 1.0f;
    // The panel wins over the widget, and the widget over the camera. A chosen container that
    // yields no area ends the search with false; the next candidate is not tried.
    if (Object::op_Implicit(panelContainer)) {
        if (panelContainer->get_clipping() == UIDrawCall::Clipping::None) {
            const float width = static_cast<float>(OrvexEngine::Screen::get_width());
            const float height = static_cast<float>(OrvexEngine::Screen::get_height());
            if (width <= 0.0f || height <= 0.0f) return false;
            // Centred on the origin: a 1280 x 720 screen gives x -640 and y -360. Update reads
            // only the width and height.
            mRect = OrvexEngine::Rect(-width * 0.5f, -height * 0.5f, width, height);
        } else {
            mRect = ClipRangeRect(panelContainer->get_clipRange());
        }
        return true;
    }
    if (Object::op_Implicit(widgetContainer)) {
        // The stretched object's own widget is sized by the scale it would set: any relative size
        // but 1 would grow or shrink it every frame, on to an endless scale.
        if (Object::op_Equality(widgetContainer->get_cachedTransform(), mTrans)) return false;
        mRect = WidgetContainerRect(*widgetContainer);
        return true;
    }
    if (Object::op_Implicit(uiCamera)) {
        mRect = uiCamera->get_pixelRect();
        if (mRect.width <= 0.0f || mRect.height <= 0.0f) return false;
        // The one place where the adjustment can leave 1, and only with a live root; Update relies
        // on this when it uses mRoot without a check of its own.
        if (Object::op_Implicit(mRoot)) adjustment = mRoot->get_pixelSizeAdjustment();
        return true;
    }
    return false;
}

void UIStretch::Update() {
    // While the object's animation plays, the scale is left alone, and a run-once stretch waits
    // with it.
    if (Object::op_Implicit(mAnim) && mAnim->get_isPlaying()) return;
    if (style == Style::None) return;
    float adjustment = 1.0f;
    if (!FindRect(adjustment)) return;

    float w = mRect.width;
    float h = mRect.height;
    if (adjustment != 1.0f && h > 1.0f) {
        // Turns camera pixels into the root's units and keeps the aspect ratio: 1600 x 900 with an
        // active height of 720 gives k = 0.8, hence 1280 x 720.
        const float k = mRoot->get_activeHeight() / h;
        w *= k;
        h *= k;
    }
    // Starts from the present scale, so z, and the axis a one-way style does not set, keep their
    // values.
    Vector3 scale = mTrans->get_localScale();
    const float ratio = w / h;
    const float initialRatio = initialSize.x / initialSize.y;
    switch (style) {
    case Style::ByHeight:
        // Both axes follow the height, so the shape does not change with the width of the area: a
        // relative size of (0.5, 1) at height 720 gives 360 x 720.
        scale.x = relativeSize.x * h;
        scale.y = relativeSize.y * h;
        break;
    case Style::Fill:
    case Style::Fit:
        // The two styles differ only in which side is matched. For an area of 1280 x 720 (ratio
        // 1.78) and an initial size of 100 x 100 (ratio 1), Fill matches the width and gives 1280
        // x 1280, covering the area; Fit matches the height and gives 720 x 720, staying inside
        // it.
        if (style == Style::Fill ? initialRatio < ratio : ratio < initialRatio) {
            scale.x = w;
            scale.y = initialSize.y * (w / initialSize.x);
        } else {
            scale.x = initialSize.x * (h / initialSize.y);
            scale.y = h;
        }
        break;
    default:
        if (style == Style::Horizontal || style == Style::Both) scale.x = relativeSize.x * w;
        if (style == Style::Vertical || style == Style::Both) scale.y = relativeSize.y * h;
        break;
    }
    // An initial size with no width or height has no aspect ratio to keep.
    if (!std::isfinite(scale.x) || !std::isfinite(scale.y)) return;
    if (mTrans->get_localScale() != scale) mTrans->set_localScale(scale);
    // Reached only once a scale has been worked out, so the early returns above keep a run-once
    // stretch alive to try again. It removes this component, not its object, and outside play mode
    // it stays.
    if (runOnlyOnce && OrvexEngine::Application::get_isPlaying()) Object::Destroy(ScriptRef<Object>(this));
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIStretch::Style, UIToolkit::kUIToolkitImage, "", "Style") {
    // Both equals Horizontal | Vertical, but the values from 4 on are no such combinations, so
    // Update compares whole values and tests no bits.
    c.nestedIn<UIToolkit::UIStretch>().constant("None", 0).constant("Horizontal", 1).constant("Vertical", 2).constant("Both", 3)
     .constant("ByHeight", 4).constant("Fill", 5).constant("Fit", 6);
}
ORVEX_REGISTER(UIToolkit::UIStretch, UIToolkit::kUIToolkitImage, "", "UIStretch") {
    c.field(ORVEX_FIELD(Public, uiCamera)).field(ORVEX_FIELD(Public, widgetContainer)).field(ORVEX_FIELD(Public, panelContainer))
     .field(ORVEX_FIELD(Public, style)).field(ORVEX_FIELD(Public, runOnlyOnce)).field(ORVEX_FIELD(Public, relativeSize))
     .field(ORVEX_FIELD(Public, initialSize))
     .field(ORVEX_FIELD(Private, mTrans)).field(ORVEX_FIELD(Private, mRoot)).field(ORVEX_FIELD(Private, mAnim))
     .field(ORVEX_FIELD(Private, mRect))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
