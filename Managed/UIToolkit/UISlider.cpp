/*
 * Turns pointer, thumb and arrow-key input into one stored number; the input paths all end in Set,
 * which redraws the foreground and the thumb and then reports. Awake has to fetch the collider
 * before Init runs, and Init has to measure the full size before Set first scales the foreground,
 * so Set calls Init itself when Start has not yet done so. Pointer events go through UpdateDrag,
 * which turns the pointer's place into a fraction of mSize, while keys add a step to rawValue. The
 * unquantised rawValue is what is stored; drawing and reports use get_sliderValue.
 */
#include "Managed/UIToolkit/UISlider.h"

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Plane.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICameraMouseOrTouch.h"
#include "Managed/UIToolkit/UICurrentScope.h"
#include "Managed/UIToolkit/UIPressAndDragHandlers.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIUnitValue.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {
// Keyboard and controller events carry this pointer.
constexpr int32_t kKeyboardPointer = -100;
}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::KeyCode;
using OrvexEngine::Mathf;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

void UISlider::ctor() {
    // UISoundVolume makes itself the eventReceiver without touching functionName, so it relies on
    // this default being the name of its handler.
    functionName = "OnSliderValueChange"_s;
    direction = Direction::Horizontal;
    rawValue = 1.0f;
}

float UISlider::get_sliderValue() {
    if (numberOfSteps <= 1) return rawValue;
    // Five steps make four intervals, so a raw 0.6 gives round(2.4) / 4 = 0.5. With 0 or 1 steps
    // the raw value is returned before this division, which would otherwise be by zero or less.
    const float steps = float(numberOfSteps - 1);
    return Mathf::Round(rawValue * steps) / steps;
}

void UISlider::set_sliderValue(float value) { Set(value, false); }

void UISlider::set_fullSize(Vector2 value) {
    if (mSize == value) return;
    mSize = value;
    ForceUpdate();
}

void UISlider::ForceUpdate() { Set(rawValue, true); }

void UISlider::Awake() {
    mTrans = get_transform();
    mCol = as_cast<OrvexEngine::BoxCollider>(get_collider());
}

// The sizes come from the foreground, else from the collider, and only where they are still zero.
void UISlider::Init() {
    mInitDone = true;
    if (IsAlive(foreground)) {
        mFGWidget = foreground->GetComponent<UIWidget>();
        mFGFilled = IsAlive(mFGWidget) ? as_cast<UISprite>(mFGWidget) : nullptr;
        mFGTrans = foreground->get_transform();
        const Vector3 scale = mFGTrans->get_localScale();
        // Set later overwrites this scale with the shortened one: a foreground 200 wide stands at
        // 100 when the value is 0.5. Start runs Init again even after an early Set, and the test
        // for zero keeps the full 200 from being replaced by that 100.
        if (mSize == Vector2(0, 0)) mSize = Vector2(scale.x, scale.y);
        if (mCenter == Vector2(0, 0)) {
            const Vector3 pos = mFGTrans->get_localPosition();
            mCenter = Vector2(pos.x + scale.x * 0.5f, pos.y + scale.y * 0.5f);
        }
    } else if (IsAlive(mCol)) {
        const Vector3 size = mCol->get_size();
        const Vector3 centre = mCol->get_center();
        if (mSize == Vector2(0, 0)) mSize = Vector2(size.x, size.y);
        if (mCenter == Vector2(0, 0)) mCenter = Vector2(centre.x, centre.y);
    } else {
        OrvexEngine::Debug::LogWarning("UISlider expected to find a foreground object or a box collider to work with"_s,
                                       ScriptRef<OrvexEngine::Object>(this));
    }
}

void UISlider::Start() {
    Init();
    // The thumb gets its own handlers because it is an object with a collider of its own. The two
    // method names are passed as text and have to match the methods registered at the end.
    if (OrvexEngine::Application::get_isPlaying() && IsAlive(thumb) && IsAlive(thumb->get_collider()))
        AddPressAndDragHandlers(thumb->get_gameObject(), ScriptRef<UISlider>(this), "OnPressThumb", "OnDragThumb");
    Set(rawValue, true);
}

// Expects the scale already multiplied by the value and moves the thumb along one axis, keeping
// its other coordinates. With a size of 200 and a value of 0.25 the thumb goes to x = 50, or to
// 200 - 50 = 150 on an inverted horizontal fill. A radial fill has no such line, so the thumb
// stays where it is.
void UISlider::PlaceThumb(Vector3 scale) {
    Vector3 pos = thumb->get_localPosition();
    if (IsAlive(mFGFilled) && mFGFilled->get_kind() == UISprite::Kind::Filled) {
        switch (mFGFilled->get_fillDirection()) {
        case UISprite::FillDirection::Horizontal: pos.x = mFGFilled->get_invert() ? mSize.x - scale.x : scale.x; break;
        case UISprite::FillDirection::Vertical: pos.y = mFGFilled->get_invert() ? mSize.y - scale.y : scale.y; break;
        default:
            OrvexEngine::Debug::LogWarning("UISlider can only move its thumb along a horizontal or vertical fill"_s,
                                           ScriptRef<OrvexEngine::Object>(this));
            return;
        }
    } else if (direction == Direction::Horizontal) {
        pos.x = scale.x;
    } else {
        pos.y = scale.y;
    }
    thumb->set_localPosition(pos);
}

void UISlider::Set(float input, bool force) {
    if (!mInitDone) Init();
    float value = ClampToUnit(input, rawValue);
    // Below a thousandth the value counts as empty, so the foreground's widget is switched off
    // further down instead of being drawn as a sliver.
    if (value < 0.001f) value = 0.0f;
    const float before = get_sliderValue();
    // The raw value is stored even when nothing is reported. With five steps, going from 0.5 to
    // 0.6 reads as 0.5 both before and after, so the method returns, but the next key press starts
    // from 0.6.
    rawValue = value;
    const float after = get_sliderValue();
    if (!force && before == after) return;

    Vector3 scale(mSize.x, mSize.y, 0);
    if (direction == Direction::Horizontal) scale.x *= after;
    else scale.y *= after;

    if (IsAlive(mFGFilled) && mFGFilled->get_kind() == UISprite::Kind::Filled) {
        // A filled sprite keeps its full scale and is cropped by its fill, so it is not scaled as
        // well.
        mFGFilled->set_fillAmount(after);
    } else if (IsAlive(foreground)) {
        mFGTrans->set_localScale(scale);
        if (IsAlive(mFGWidget)) {
            if (after > 0.001f) {
                mFGWidget->set_enabled(true);
                mFGWidget->MarkAsChanged();
            } else {
                mFGWidget->set_enabled(false);
            }
        }
    }
    if (IsAlive(thumb)) PlaceThumb(scale);

    // Lives to the end of the method, so both the message and the notification run while current
    // names this slider.
    UICurrentScope<UISlider> announcing(current, this);
    if (IsAlive(eventReceiver) && !System::String::IsNullOrEmpty(functionName) && OrvexEngine::Application::get_isPlaying())
        eventReceiver->SendMessage(functionName, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<float>(), &after),
                                   OrvexEngine::SendMessageOptions::DontRequireReceiver);
    if (onValueChange) onValueChange->Invoke(after);
}

// Moving the slider makes the release no click.
void UISlider::UpdateDrag() {
    if (!IsAlive(mCol) || !IsAlive(UICamera::currentRenderCamera) || !UICamera::currentPointer) return;
    UICamera::currentPointer->clickMode = UICamera::ClickMode::None;
    const OrvexEngine::Ray ray = UICamera::currentRenderCamera->ScreenPointToRay(Vector2::ToVector3(UICamera::currentPointer->position));
    // The pointer is projected onto the slider's own plane, so a turned or tilted slider still
    // follows it. A ray that does not meet the plane leaves the value alone.
    const OrvexEngine::Plane plane(mTrans->get_rotation() * Vector3::get_back(), mTrans->get_position());
    float dist = 0.0f;
    if (!plane.Raycast(ray, dist)) return;
    const Vector3 local = mTrans->InverseTransformPoint(ray.GetPoint(dist));
    // Shifts the origin from the centre to the low corner: with a centre of 100 and a size of 200,
    // a hit at 150 gives 150 - 100 + 100 = 150, which is 0.75 of the length.
    const Vector2 d = Vector2(local.x, local.y) - mCenter + mSize * 0.5f;
    Set(direction == Direction::Horizontal ? d.x / mSize.x : d.y / mSize.y, false);
}

void UISlider::OnPress(bool pressed) {
    // A press from the keyboard pointer must not move the value to wherever that pointer's
    // position happens to be; keys change it through OnKey.
    if (pressed && UICamera::currentPointerId != ORVEX_FILE_ID::kKeyboardPointer) UpdateDrag();
}

void UISlider::OnDrag(Vector2) { UpdateDrag(); }

void UISlider::OnPressThumb(const ScriptRef<OrvexEngine::GameObject>&, bool pressed) {
    if (pressed) UpdateDrag();
}

void UISlider::OnDragThumb(const ScriptRef<OrvexEngine::GameObject>&, Vector2) { UpdateDrag(); }

// The step goes onto the raw value, not the quantised one.
void UISlider::OnKey(KeyCode key) {
    // Five steps give a step of 0.25: from a raw 0.6, shown as 0.5, one press gives 0.85, shown as
    // 0.75. A continuous slider moves by an eighth.
    const float step = numberOfSteps > 1 ? 1.0f / float(numberOfSteps - 1) : 0.125f;
    const bool horizontal = direction == Direction::Horizontal;
    if (key == (horizontal ? KeyCode::LeftArrow : KeyCode::DownArrow)) Set(rawValue - step, false);
    else if (key == (horizontal ? KeyCode::RightArrow : KeyCode::UpArrow)) Set(rawValue + step, false);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UISlider::Direction, UIToolkit::kUIToolkitImage, "", "Direction") {
    c.nestedIn<UIToolkit::UISlider>().constant("Horizontal", 0).constant("Vertical", 1);
}
ORVEX_REGISTER(UIToolkit::UISlider::OnValueChange, UIToolkit::kUIToolkitImage, "", "OnValueChange") {
    c.nestedIn<UIToolkit::UISlider>();
}
ORVEX_REGISTER(UIToolkit::UISlider, UIToolkit::kUIToolkitImage, "", "UISlider") {
    using OrvexEngine::SerializeField;
    // The measured mSize and mCenter are serialised, so values saved with the object take
    // precedence over what Init would measure.
    c.field(ORVEX_FIELD(Public, current))
     .field(ORVEX_FIELD(Public, foreground)).field(ORVEX_FIELD(Public, thumb)).field(ORVEX_FIELD(Public, eventReceiver))
     .field(ORVEX_FIELD(Public, functionName)).field(ORVEX_FIELD(Public, onValueChange))
     .field(ORVEX_FIELD(Private, mCol)).field(ORVEX_FIELD(Private, mTrans)).field(ORVEX_FIELD(Private, mFGTrans))
     .field(ORVEX_FIELD(Private, mFGWidget)).field(ORVEX_FIELD(Private, mFGFilled))
     .field(ORVEX_FIELD(Public, direction)).field(ORVEX_FIELD(Public, numberOfSteps))
     .field(ORVEX_FIELD(Public, rawValue)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mInitDone))
     .field(ORVEX_FIELD(Private, mSize)).fieldAttribute<SerializeField>()
     .field(ORVEX_FIELD(Private, mCenter)).fieldAttribute<SerializeField>()
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, get_sliderValue)).method(ORVEX_METHOD(Public, set_sliderValue), {"value"})
     .method(ORVEX_METHOD(Public, get_fullSize)).method(ORVEX_METHOD(Public, set_fullSize), {"value"})
     .method(ORVEX_METHOD(Public, ForceUpdate)).method(ORVEX_METHOD(Public, Set), {"input", "force"})
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start))
     .method(ORVEX_METHOD(Private, OnPress), {"pressed"}).method(ORVEX_METHOD(Private, OnDrag), {"delta"})
     .method(ORVEX_METHOD(Private, OnKey), {"key"})
     .method(ORVEX_METHOD(Private, OnPressThumb), {"go", "pressed"}).method(ORVEX_METHOD(Private, OnDragThumb), {"go", "delta"});
}
