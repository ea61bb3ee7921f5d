/*
 * Runs a drop-down list: a click on the control builds a background, a highlight and one label per
 * item, and a press or an arrow key on a row changes the selection. The rows report back through
 * callbacks that carry the untranslated item, and set_selection passes each new choice to the
 * label, the delegate and the receiver. mChild is the open drop-down and decides whether the list
 * counts as open; mLabelList holds its rows for the keys. Layout must be finished before the
 * animation helpers run, because they take the current colour, position and scale as the end
 * state.
 */
#include "Managed/UIToolkit/UIPopupList.h"

#include <algorithm>
#include <cmath>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/Localization.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenPosition.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UIAtlas.h"
#include "Managed/UIToolkit/UIAtlasSprite.h"
#include "Managed/UIToolkit/UIButtonSound.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UICurrentScope.h"
#include "Managed/UIToolkit/UIEventCallbacks.h"
#include "Managed/UIToolkit/UIFont.h"
#include "Managed/UIToolkit/UIKeyNavigation.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UIMath.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace {
namespace ORVEX_FILE_ID {

// In seconds. Close also delays the destruction by this time, so a fading drop-down goes when its
// tweens end.
constexpr float kAnimationTime = 0.15f;
constexpr float kHighlightTime = 0.1f;

bool SameText(const ScriptRef<ScriptString>& a, const ScriptRef<ScriptString>& b) {
    return ScriptObjectEquals(a.Object(), b.Object());
}

template <class T> ScriptRef<T> WithEaseOut(const ScriptRef<T>& tween) {
    tween->easing = UIToolkit::UITweener::Easing::EaseOut;
    return tween;
}

}  // namespace ORVEX_FILE_ID
}  // namespace

namespace UIToolkit {

using OrvexEngine::Color;
using OrvexEngine::Transform;
namespace String = System::String;

// mSelectedItem stays null here, which makes Start fall back to the first item unless a saved
// value has been loaded. textScale must not be left at zero: LineHeight would be zero and OnClick
// would refuse to open.
void UIPopupList::ctor() {
    items = New<System::List<Str>>();
    functionName = "OnItemSelected"_s;
    mLabelList = New<System::List<ScriptRef<UILabel>>>();
    position = Position::Auto;
    padding = OrvexEngine::Vector2(4, 4);
    textScale = 1;
    textColor = Color(1, 1, 1, 1);
    backgroundColor = Color(1, 1, 1, 1);
    highlightColor = Color(152.0f / 255.0f, 1, 0.2f, 1);
    isAnimated = true;
}

bool UIPopupList::get_isOpen() { return IsAlive(mChild); }

// The new value is stored before anyone is told, so a handler that sets the same text again
// returns at the first line instead of looping. Null is stored as well, but clears the selection
// silently: the label keeps its text and nobody is called.
void UIPopupList::set_selection(const Str& value) {
    if (ORVEX_FILE_ID::SameText(mSelectedItem, value)) return;
    mSelectedItem = value;
    if (!mSelectedItem) return;
    if (IsAlive(textLabel)) textLabel->set_text(isLocalized ? Localization::Localize(value) : value);
    UICurrentScope<UIPopupList> announcing(current, this);
    if (onSelectionChange) onSelectionChange->Invoke(mSelectedItem);
    if (IsAlive(eventReceiver) && !String::IsNullOrEmpty(functionName) && OrvexEngine::Application::get_isPlaying())
        eventReceiver->SendMessage(functionName, mSelectedItem, OrvexEngine::SendMessageOptions::DontRequireReceiver);
}

// The list takes the arrow keys only while no enabled UIKeyNavigation sits on the same object, so
// one key press does not both move through the rows and leave the control. Without that component
// the getter is always true and the setter does nothing.
bool UIPopupList::get_handleEvents() {
    ScriptRef<UIKeyNavigation> keys = GetComponent<UIKeyNavigation>();
    return !IsAlive(keys) || !keys->get_enabled();
}

void UIPopupList::set_handleEvents(bool value) {
    ScriptRef<UIKeyNavigation> keys = GetComponent<UIKeyNavigation>();
    if (IsAlive(keys)) keys->set_enabled(!value);
}

// The starting choice is announced once, so the label, the callback and the receiver all see it.
void UIPopupList::Start() {
    if (String::IsNullOrEmpty(mSelectedItem)) {
        if (items->get_Count() > 0) set_selection(items->get_Item(0));
        return;
    }
    const Str start = mSelectedItem;
    // Cleared first because set_selection ignores a value equal to the current one, and the saved
    // choice would then never be announced.
    mSelectedItem = nullptr;
    set_selection(start);
}

// Translates again from the stored item, which is never itself translated, so repeated language
// changes do not build on each other.
void UIPopupList::OnLanguageChange(const ScriptRef<Localization>& loc) {
    if (isLocalized && IsAlive(textLabel)) textLabel->set_text(loc->Get(mSelectedItem));
}

// Moves the highlight behind a row and remembers that row as the starting point for the arrow
// keys. It does nothing once Close has cleared mHighlight.
void UIPopupList::Highlight(const ScriptRef<UILabel>& lbl, bool instant) {
    if (!IsAlive(mHighlight) || !IsAlive(lbl)) return;
    // A label still flying in has no resting place yet.
    ScriptRef<TweenPosition> flying = lbl->GetComponent<TweenPosition>();
    if (IsAlive(flying) && flying->get_enabled()) return;
    mHighlightedLabel = lbl;
    ScriptRef<UIAtlasSprite> sp = mHighlight->GetAtlasSprite();
    if (!sp) return;
    const float pixelSize = atlas->get_pixelSize();
    const float offsetX = sp->inner.x - sp->outer.x;
    const float offsetY = sp->inner.y - sp->outer.y;
    // Shifts left and up by the sprite's border so that its inner area starts at the text, and
    // adds 1 to z to lie behind it. With a border of 3 and a pixel size of 1, a row at (10, -4,
    // -1) puts the highlight at (7, -1, 0).
    const Vector3 pos = lbl->get_cachedTransform()->get_localPosition() + Vector3(-offsetX * pixelSize, offsetY * pixelSize, 1);
    if (instant || !isAnimated) mHighlight->get_cachedTransform()->set_localPosition(pos);
    else ORVEX_FILE_ID::WithEaseOut(TweenPosition::Begin(mHighlight->get_gameObject(), ORVEX_FILE_ID::kHighlightTime, pos));
}

// Shared by presses and arrow keys. The item is read from the row's callback parameter and not
// from its text, which may be translated. The list stays open afterwards; closing goes through
// OnSelect, OnClick or OnDisable.
void UIPopupList::Select(const ScriptRef<UILabel>& lbl, bool instant) {
    Highlight(lbl, instant);
    ScriptRef<UIEventCallbacks> callbacks = lbl->get_gameObject()->GetComponent<UIEventCallbacks>();
    set_selection(IsAlive(callbacks) ? as_cast<ScriptString>(callbacks->parameter) : Str());
    // A receiver of the choice may have destroyed the list.
    if (!IsAlive(ScriptRef<UIPopupList>(this))) return;
    auto sounds = GetComponents<UIButtonSound>();
    for (int32_t i = 0; i < sounds->GetLength(); ++i) {
        ScriptRef<UIButtonSound> sound = sounds->Get(i);
        if (sound->trigger == UIButtonSound::Trigger::OnClick) UITools::PlaySound(sound->audioClip, sound->volume, 1.0f);
    }
}

void UIPopupList::OnItemHover(const ScriptRef<GameObject>& go, bool isOver) {
    if (isOver) Highlight(go->GetComponent<UILabel>(), false);
}

void UIPopupList::OnItemPress(const ScriptRef<GameObject>& go, bool isPressed) {
    if (isPressed) Select(go->GetComponent<UILabel>(), true);
}

void UIPopupList::OnKey(OrvexEngine::KeyCode key) {
    if (!get_enabled() || !UITools::IsActive(get_gameObject()) || !get_handleEvents()) return;
    // A highlighted label that is null or belongs to an earlier drop-down gives -1: Up then does
    // nothing and Down picks row 0. When the list is closed there are no rows, so neither key
    // acts.
    const int32_t index = mLabelList->IndexOf(mHighlightedLabel);
    if (key == OrvexEngine::KeyCode::UpArrow) {
        if (index > 0) Select(mLabelList->get_Item(index - 1), false);
    } else if (key == OrvexEngine::KeyCode::DownArrow) {
        if (index + 1 < mLabelList->get_Count()) Select(mLabelList->get_Item(index + 1), false);
    } else if (key == OrvexEngine::KeyCode::Escape) {
        OnSelect(false);
    }
}

void UIPopupList::OnSelect(bool isSelected) {
    if (!isSelected) Close(isAnimated);
}

// The drop-down is the button's sibling: switched off alone, the list would leave its rows
// on screen, still choosing for the hidden control.
void UIPopupList::OnDisable() { Close(false); }

// The drop-down is not a child of the control and would outlive it if Close had not already run.
void UIPopupList::OnDestroy() {
    if (IsAlive(mChild)) OrvexEngine::Object::Destroy(mChild);
}

// The faded list lives on briefly with its colliders off, though it already counts as closed.
void UIPopupList::Close(bool fade) {
    if (!IsAlive(mChild)) return;
    // Emptied at once, so OnKey cannot pick a row that is fading out.
    mLabelList->Clear();
    set_handleEvents(false);
    if (fade) {
        auto widgets = mChild->get_transform()->GetComponentsInChildren<UIWidget>();
        for (int32_t i = 0; i < widgets->GetLength(); ++i) {
            ScriptRef<UIWidget> w = widgets->Get(i);
            Color c = w->get_color();
            c.a = 0;
            ORVEX_FILE_ID::WithEaseOut(TweenColor::Begin(w->get_gameObject(), ORVEX_FILE_ID::kAnimationTime, c));
        }
        auto colliders = mChild->get_transform()->GetComponentsInChildren<OrvexEngine::Collider>();
        for (int32_t i = 0; i < colliders->GetLength(); ++i) colliders->Get(i)->set_enabled(false);
        OrvexEngine::Object::Destroy(mChild, ORVEX_FILE_ID::kAnimationTime);
    } else {
        OrvexEngine::Object::Destroy(mChild);
    }
    // Clearing these during the fade lets a new click build a fresh drop-down straight away, while
    // the old one finishes on its own.
    mBackground = nullptr;
    mHighlight = nullptr;
    mChild = nullptr;
}

// Takes the widget's present colour as the target and starts from the same colour with zero alpha,
// so the final colour has to be set beforehand.
void UIPopupList::AnimateColor(const ScriptRef<UIWidget>& widget) {
    const Color c = widget->get_color();
    widget->set_color(Color(c.r, c.g, c.b, 0));
    ORVEX_FILE_ID::WithEaseOut(TweenColor::Begin(widget->get_gameObject(), ORVEX_FILE_ID::kAnimationTime, c));
}

// The widget slides to where it already stands, starting from the edge nearest the control: local
// 0 when the list opens downwards, bottom when it opens upwards.
void UIPopupList::AnimatePosition(const ScriptRef<UIWidget>& widget, bool placeAbove, float bottom) {
    ScriptRef<Transform> t = widget->get_cachedTransform();
    const Vector3 target = t->get_localPosition();
    t->set_localPosition(Vector3(target.x, placeAbove ? bottom : 0.0f, target.z));
    ORVEX_FILE_ID::WithEaseOut(TweenPosition::Begin(widget->get_gameObject(), ORVEX_FILE_ID::kAnimationTime, target));
}

// Grows the background from about one line plus its borders to its full height.
void UIPopupList::AnimateScale(const ScriptRef<UIWidget>& widget, bool placeAbove) {
    ScriptRef<Transform> t = widget->get_cachedTransform();
    const float minHeight = float(font->get_size()) * textScale + mBgBorder * 2.0f;
    const Vector3 scale = t->get_localScale();
    t->set_localScale(Vector3(scale.x, minHeight, scale.z));
    ORVEX_FILE_ID::WithEaseOut(TweenScale::Begin(widget->get_gameObject(), ORVEX_FILE_ID::kAnimationTime, scale));
    if (placeAbove) {
        const Vector3 pos = t->get_localPosition();
        // The pivot is the top left corner, so growth alone would move the bottom edge. Lowering
        // the start keeps that edge still: with y 6, full height 88 and minHeight 32 it starts at
        // -50, and the bottom is at -82 both before and after.
        t->set_localPosition(Vector3(pos.x, pos.y - scale.y + minHeight, pos.z));
        ORVEX_FILE_ID::WithEaseOut(TweenPosition::Begin(widget->get_gameObject(), ORVEX_FILE_ID::kAnimationTime, pos));
    }
}

// For the highlight and the rows only. The background's position belongs to AnimateScale, which
// would otherwise compete with this tween.
void UIPopupList::Animate(const ScriptRef<UIWidget>& widget, bool placeAbove, float bottom) {
    AnimateColor(widget);
    AnimatePosition(widget, placeAbove, bottom);
}

bool UIPopupList::OpensAbove() {
    if (position == Position::Above) return true;
    if (position != Position::Auto) return false;
    ScriptRef<UICamera> cam = UICamera::FindCameraForLayer(get_gameObject()->get_layer());
    if (!IsAlive(cam)) return false;
    // Viewport height runs from 0 at the bottom to 1 at the top, so a control at 0.3 opens upwards
    // and one at 0.7 downwards. With no camera for the layer the list opens downwards.
    return cam->get_cachedCamera()->WorldToViewportPoint(get_transform()->get_position()).y < 0.5f;
}

// Height of one text line in the drop-down's units, for example 20 * 1 * 1.5 = 30. OnClick also
// divides by it, hence its check before building.
float UIPopupList::LineHeight() const { return float(font->get_size()) * font->get_pixelSize() * textScale; }

void UIPopupList::OnClick() {
    // Lines of no height (or of none a number) show no row to pick, and the rows' colliders,
    // sized in line heights, would be of no finite size.
    if (IsAlive(mChild) || !IsAlive(atlas) || !IsAlive(font) || items->get_Count() == 0 ||
        !std::isnormal(LineHeight())) {
        // A click on an open list closes it here; in the other cases nothing is open and Close
        // returns at once.
        OnSelect(false);
        return;
    }
    // Rows can be left over if the drop-down was destroyed by something other than Close.
    mLabelList->Clear();
    set_handleEvents(true);
    if (!IsAlive(mPanel)) mPanel = UIPanel::Find(get_transform(), true);

    ScriptRef<Transform> myTrans = get_transform();
    // Measured in the parent's space because the drop-down becomes a child of that same parent.
    // Its origin is the control's lower left corner, and the rows run down from there.
    const OrvexEngine::Bounds bounds = UIMath::RelativeWidgetBounds(myTrans->get_parent(), myTrans);
    mChild = New<GameObject>("Drop-down List"_s);
    mChild->set_layer(get_gameObject()->get_layer());
    ScriptRef<Transform> t = mChild->get_transform();
    t->set_parent(myTrans->get_parent());
    t->set_localPosition(bounds.get_min());
    t->set_localRotation(OrvexEngine::Quaternion::get_identity());
    t->set_localScale(Vector3::get_one());

    mBackground = UITools::AddSprite(mChild, atlas, backgroundSprite);
    mBackground->set_pivot(UIWidget::Pivot::TopLeft);
    mBackground->set_depth(UITools::NextFreeDepth(mPanel->get_gameObject()));
    mBackground->set_color(backgroundColor);
    const OrvexEngine::Vector4 border = mBackground->get_border();
    mBgBorder = border.y;
    // Raised by the border so that the frame lies around the rows. mBgBorder keeps the value for
    // AnimateScale.
    mBackground->get_cachedTransform()->set_localPosition(Vector3(0, border.y, 0));

    mHighlight = UITools::AddSprite(mChild, atlas, highlightSprite);
    mHighlight->set_pivot(UIWidget::Pivot::TopLeft);
    mHighlight->set_color(highlightColor);
    ScriptRef<UIAtlasSprite> hlsp = mHighlight->GetAtlasSprite();
    if (!hlsp) return;

    const float hlspHeight = hlsp->inner.y - hlsp->outer.y;
    const float fontScale = LineHeight();
    const float inset = border.x + padding.x;
    float x = 0;
    // From here x collects the widest text and y is the top of the next row. With line height 20
    // and padding 4, three rows stand at -4, -28 and -52, and y ends at -76.
    float y = -padding.y;
    const bool localized = isLocalized && Localization::get_isActive();
    // One delegate per handler serves all rows. The handlers are bound by name, so renaming one
    // means changing the string here and the registration below.
    ScriptRef<UIEventCallbacks::BoolCallback> hover =
        BindDelegate<UIEventCallbacks::BoolCallback>(this, "OnItemHover");
    ScriptRef<UIEventCallbacks::BoolCallback> press =
        BindDelegate<UIEventCallbacks::BoolCallback>(this, "OnItemPress");
    for (int32_t i = 0; i < items->get_Count(); ++i) {
        const Str s = items->get_Item(i);
        ScriptRef<UILabel> lbl = UITools::AddWidget<UILabel>(mChild);
        lbl->set_pivot(UIWidget::Pivot::TopLeft);
        lbl->set_font(font);
        lbl->set_text(localized ? Localization::get_instance()->Get(s) : s);
        lbl->set_color(textColor);
        ScriptRef<Transform> lt = lbl->get_cachedTransform();
        lt->set_localPosition(Vector3(inset, y, -1));
        lbl->MakePixelPerfect();
        // Must follow MakePixelPerfect, as it multiplies the scale that call leaves.
        if (textScale != 1.0f) lt->set_localScale(lt->get_localScale() * textScale);
        y -= fontScale + padding.y;
        x = std::max(x, lbl->get_relativeSize().x * fontScale);

        ScriptRef<UIEventCallbacks> callbacks = UIEventCallbacks::Get(lbl->get_gameObject());
        callbacks->onHover = hover;
        callbacks->onPress = press;
        callbacks->parameter = s;
        // Has to happen before the tweens start, since Highlight refuses a label in flight. If
        // several items share the selected text, the last one keeps the highlight.
        if (ORVEX_FILE_ID::SameText(mSelectedItem, s)) Highlight(lbl, true);
        mLabelList->Add(lbl);
    }

    // Each row's collider spans the whole list, so a press anywhere on it picks the item.
    x = std::max(x, bounds.get_size().x - inset * 2.0f);
    for (int32_t i = 0; i < mLabelList->get_Count(); ++i) {
        ScriptRef<UILabel> lbl = mLabelList->get_Item(i);
        ScriptRef<OrvexEngine::BoxCollider> box = UITools::AddWidgetCollider(lbl->get_gameObject());
        const float z = box->get_center().z;
        box->set_center(Vector3(x * 0.5f / fontScale, -0.5f, z));
        box->set_size(Vector3(x / fontScale, (fontScale + padding.y) / fontScale, 1));
    }
    x += inset * 2.0f;
    y -= border.y;
    // Continuing the example with a border of 6, y is now -82 and the height 88, reaching from 6
    // down to -82. The width is never less than the control's.
    mBackground->get_cachedTransform()->set_localScale(Vector3(x, -y + border.y, 1));
    // Doubled because the highlight's border is added on both sides of the text area.
    const float hlScale = 2.0f * atlas->get_pixelSize();
    mHighlight->get_cachedTransform()->set_localScale(
        Vector3(x - inset * 2.0f + (hlsp->inner.x - hlsp->outer.x) * hlScale, fontScale + hlspHeight * hlScale, 1));

    const bool placeAbove = OpensAbove();
    if (isAnimated) {
        const float bottom = y + fontScale;
        Animate(mHighlight, placeAbove, bottom);
        for (int32_t i = 0; i < mLabelList->get_Count(); ++i) Animate(mLabelList->get_Item(i), placeAbove, bottom);
        AnimateColor(mBackground);
        AnimateScale(mBackground, placeAbove);
    }
    // Lifts the whole drop-down so that its lower edge overlaps the control's top by one border:
    // with the top at 20, the origin is 20 + 82 - 6 = 96 and the lower edge 96 - 82 = 14. The
    // running tweens are local to mChild and are not disturbed.
    if (placeAbove) t->set_localPosition(Vector3(bounds.get_min().x, bounds.get_max().y - y - border.y, bounds.get_min().z));
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIPopupList::Position, UIToolkit::kUIToolkitImage, "", "Position") {
    // These numbers are written out by hand, so a change to the enum's values must be repeated
    // here.
    c.nestedIn<UIToolkit::UIPopupList>().constant("Auto", 0).constant("Above", 1).constant("Below", 2);
}
// OnItemHover and OnItemPress are listed, though private, because OnClick binds them by name.
// Helpers called directly from C++, such as Close and Animate, need no entry.
ORVEX_REGISTER(UIToolkit::UIPopupList, UIToolkit::kUIToolkitImage, "", "UIPopupList") {
    c.field(ORVEX_FIELD(Public, current))
     .field(ORVEX_FIELD(Public, atlas)).field(ORVEX_FIELD(Public, font)).field(ORVEX_FIELD(Public, textLabel))
     .field(ORVEX_FIELD(Public, backgroundSprite)).field(ORVEX_FIELD(Public, highlightSprite)).field(ORVEX_FIELD(Public, items))
     .field(ORVEX_FIELD(Public, eventReceiver)).field(ORVEX_FIELD(Public, functionName)).field(ORVEX_FIELD(Public, onSelectionChange))
     .field(ORVEX_FIELD(Private, mSelectedItem)).field(ORVEX_FIELD(Private, mPanel)).field(ORVEX_FIELD(Private, mChild))
     .field(ORVEX_FIELD(Private, mBackground)).field(ORVEX_FIELD(Private, mHighlight)).field(ORVEX_FIELD(Private, mHighlightedLabel))
     .field(ORVEX_FIELD(Private, mLabelList)).field(ORVEX_FIELD(Public, position)).field(ORVEX_FIELD(Public, padding))
     .field(ORVEX_FIELD(Public, textScale)).field(ORVEX_FIELD(Public, textColor)).field(ORVEX_FIELD(Public, backgroundColor))
     .field(ORVEX_FIELD(Public, highlightColor)).field(ORVEX_FIELD(Public, isAnimated)).field(ORVEX_FIELD(Public, isLocalized))
     .field(ORVEX_FIELD(Private, mBgBorder))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, get_isOpen))
     .method(ORVEX_METHOD(Public, get_selection)).method(ORVEX_METHOD(Public, set_selection), {"value"})
     .method(ORVEX_METHOD(Public, get_handleEvents)).method(ORVEX_METHOD(Public, set_handleEvents), {"value"})
     .method(ORVEX_METHOD(Public, Start)).method(ORVEX_METHOD(Public, OnDisable)).method(ORVEX_METHOD(Public, OnDestroy)).method(ORVEX_METHOD(Public, OnLanguageChange), {"loc"})
     .method(ORVEX_METHOD(Public, OnClick)).method(ORVEX_METHOD(Public, OnKey), {"key"})
     .method(ORVEX_METHOD(Public, OnSelect), {"isSelected"})
     .method(ORVEX_METHOD(Private, OnItemHover), {"go", "isOver"}).method(ORVEX_METHOD(Private, OnItemPress), {"go", "isPressed"});
}
