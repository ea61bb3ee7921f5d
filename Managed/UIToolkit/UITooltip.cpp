/*
 * Fades, places and sizes one shared tooltip. ShowText passes its text to the live instance, where
 * SetText sets the target visibility, fills the label, sizes the background and works out a
 * resting place. Update then moves mCurrent towards mTarget each frame and derives alpha, position
 * and scale from it. mPos and mSize link the two halves: SetText writes them and Update animates
 * around them, so both must be in the tooltip's local space by the time SetText ends.
 */
#include "Managed/UIToolkit/UITooltip.h"

#include <cmath>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Input.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Screen.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

using OrvexEngine::Mathf;
using OrvexEngine::Screen;
using OrvexEngine::Vector3;

void UITooltip::ctor() {
    appearSpeed = 10;
    scalingTransitions = true;
}

void UITooltip::Awake() { mInstance = this; }

// Later ShowText calls then find no live instance and do nothing.
void UITooltip::OnDestroy() { mInstance = nullptr; }

void UITooltip::Start() {
    mTrans = get_transform();
    // Collected once, so widgets added under the tooltip after this don't fade with it.
    mWidgets = GetComponentsInChildren<UIWidget>();
    mPos = mTrans->get_localPosition();
    mSize = mTrans->get_localScale();
    if (!IsAlive(uiCamera)) uiCamera = UITools::FindCameraForLayer(get_gameObject()->get_layer());
    // Touches only the colours. A text set before this point keeps its target of 1, and Update
    // still fades it in.
    SetAlpha(0);
}

void UITooltip::Update() {
    // Once settled, the tooltip writes no colours or transforms until SetText changes the target.
    if (mCurrent == mTarget) return;
    // Covers a share of the remaining gap: at speed 10 and a frame of 0.02 s that is a fifth, so 0
    // goes to 0.2 and then 0.36. Such steps shrink without arriving, so the next line snaps to the
    // target and lets the early return work.
    mCurrent = Mathf::Lerp(mCurrent, mTarget, OrvexEngine::Time::get_deltaTime() * appearSpeed);
    if (std::fabs(mCurrent - mTarget) < 0.001f) mCurrent = mTarget;
    // Squared, so the fade lags behind the movement: halfway gives an alpha of 0.25.
    SetAlpha(mCurrent * mCurrent);
    if (scalingTransitions) {
        // Keeps the box growing and shrinking about its centre although its origin is the top left
        // corner. For a size of 200 by 40 at mCurrent 0, the origin sits 50 left and 10 up and the
        // scale is 1.5. The box then spans -50 to 250, centred on 100 like the final 0 to 200.
        const Vector3 offset(mSize.x * 0.25f, -mSize.y * 0.25f, mSize.z * 0.25f);
        mTrans->set_localPosition(Vector3::Lerp(mPos - offset, mPos, mCurrent));
        mTrans->set_localScale(Vector3::get_one() * (1.5f - mCurrent * 0.5f));
    }
}

void UITooltip::SetAlpha(float val) {
    // The array is null until Start has run, and the loop then does nothing.
    for (int32_t i = 0; mWidgets && i < mWidgets->GetLength(); ++i) {
        ScriptRef<UIWidget> w = mWidgets->Get(i);
        OrvexEngine::Color c = w->get_color();
        c.a = val;
        w->set_color(c);
    }
}

// The tooltip hangs down and to the right of its origin, so that corner is kept on screen.
void UITooltip::SetText(const Str& tooltipText) {
    if (!IsAlive(text) || System::String::IsNullOrEmpty(tooltipText)) {
        // The label keeps its old words, so they stay readable while Update fades them out.
        mTarget = 0;
        return;
    }
    mTarget = 1;
    // Must come before the size is read below, which has to be that of the new text.
    text->set_text(tooltipText);
    const float width = float(Screen::get_width());
    const float height = float(Screen::get_height());
    // A screen with no area (mid-turn, surface lost) has no viewport to place into: the tooltip
    // keeps its last resting place rather than one divided by zero.
    const bool placeable = !IsAlive(uiCamera) || (width > 0 && height > 0);
    if (placeable) {
        mPos = OrvexEngine::Input::get_mousePosition();
        mPos.z = 0;
    }
    if (IsAlive(background)) {
        ScriptRef<OrvexEngine::Transform> textTrans = text->get_cachedTransform();
        const Vector3 offset = textTrans->get_localPosition();
        const Vector3 textScale = textTrans->get_localScale();
        const OrvexEngine::Vector2 textSize = text->get_relativeSize();
        const OrvexEngine::Vector4 border = background->get_border();
        // Text size plus both borders plus the label's inset beyond the border, counted on both
        // sides. A text 100 wide at offset 12 with borders of 8 gives 100 + 16 + 8 = 124, which is
        // 12 + 100 + 12. The label's y offset is negative because it hangs below the origin, hence
        // the sign.
        mSize = Vector3(textSize.x * textScale.x + border.x + border.z + (offset.x - border.x) * 2.0f,
                        textSize.y * textScale.y + border.y + border.w + (-offset.y - border.y) * 2.0f, 1.0f);
        background->get_cachedTransform()->set_localScale(mSize);
    }
    if (!placeable) return;
    // The instance is set at wake-up, so a script's own start can show a hint before this start.
    if (!IsAlive(mTrans)) mTrans = get_transform();
    if (IsAlive(uiCamera)) {
        mPos.x = Mathf::Clamp01(mPos.x / width);
        mPos.y = Mathf::Clamp01(mPos.y / height);
        // The orthographic size is half the view's height in world units. Divided by the parent's
        // scale it is in local units, so ratio is pixels per local unit. On a 1200 by 800 screen
        // with activeSize 400 the ratio is 1, and a 300 by 80 tooltip takes 0.25 by 0.1 of the
        // viewport. A pointer at (0.9, 0.05) is then moved to (0.75, 0.1).
        const float activeSize = uiCamera->get_orthographicSize() / mTrans->get_parent()->get_lossyScale().y;
        const float ratio = height * 0.5f / activeSize;
        const float mx = ratio * mSize.x / width;
        const float my = ratio * mSize.y / height;
        if (mPos.x + mx > 1.0f) mPos.x = 1.0f - mx;
        if (mPos.y - my < 0.0f) mPos.y = my;
        mTrans->set_position(uiCamera->ViewportToWorldPoint(mPos));
        // Read back in local space because Update uses mPos as the local resting place. Rounding
        // puts the tooltip on whole local units.
        mPos = mTrans->get_localPosition();
        mPos.x = Mathf::Round(mPos.x);
        mPos.y = Mathf::Round(mPos.y);
        mTrans->set_localPosition(mPos);
    } else {
        if (mPos.x + mSize.x > width) mPos.x = width - mSize.x;
        if (mPos.y - mSize.y < 0.0f) mPos.y = mSize.y;
        // Mouse pixels count from the bottom left corner. Taking off half the screen counts them
        // from its centre: (600, 400) on a 1200 by 800 screen becomes (0, 0).
        mPos.x -= width * 0.5f;
        mPos.y -= height * 0.5f;
    }
}

void UITooltip::ShowText(const Str& tooltipText) {
    if (IsAlive(mInstance)) mInstance->SetText(tooltipText);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UITooltip, UIToolkit::kUIToolkitImage, "", "UITooltip") {
    c.field(ORVEX_FIELD(Private, mInstance))
     .field(ORVEX_FIELD(Public, uiCamera)).field(ORVEX_FIELD(Public, text)).field(ORVEX_FIELD(Public, background))
     .field(ORVEX_FIELD(Public, appearSpeed)).field(ORVEX_FIELD(Public, scalingTransitions))
     .field(ORVEX_FIELD(Private, mTrans)).field(ORVEX_FIELD(Private, mWidgets)).field(ORVEX_FIELD(Private, mTarget))
     .field(ORVEX_FIELD(Private, mCurrent)).field(ORVEX_FIELD(Private, mPos)).field(ORVEX_FIELD(Private, mSize))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_STATIC_METHOD(Public, ShowText), {"tooltipText"}).method(ORVEX_METHOD(Public, SetText), {"tooltipText"})
     .method(ORVEX_METHOD(Public, SetAlpha), {"val"})
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnDestroy))
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
