/*
 * Tints a target by starting colour tweens on hover and press, and remembers the colour to go back
 * to. Init must read that colour before the first tween changes it, so the handlers call Start
 * themselves if an event comes early. Disabling puts the normal colour back, and enabling again
 * asks the camera whether the pointer is still there. UIButton builds on the started flag and on
 * the overridable OnEnable.
 */
#include "Managed/UIToolkit/UIButtonColor.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/UICamera.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UITools.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void UIButtonColor::ctor() {
    hover = Color(0.6f, 1.0f, 0.2f, 1.0f);
    pressed = Color::get_gray();
    duration = 0.2f;
}

UIButtonColor::Color UIButtonColor::get_defaultColor() {
    if (!started) Init();
    return defaultColor;
}

void UIButtonColor::set_defaultColor(Color value) { defaultColor = value; }

void UIButtonColor::Init() {
    if (!IsAlive(tweenTarget)) tweenTarget = get_gameObject();
    ScriptRef<UIWidget> widget = tweenTarget->GetComponent<UIWidget>();
    ScriptRef<OrvexEngine::Renderer> ren = tweenTarget->get_renderer();
    ScriptRef<OrvexEngine::Light> lt = tweenTarget->get_light();
    // The first match wins: an object with both a widget and a light takes the widget's colour as
    // normal and ignores the light.
    if (IsAlive(widget)) {
        defaultColor = widget->get_color();
    } else if (IsAlive(ren)) {
        defaultColor = ren->get_material()->get_color();
    } else if (IsAlive(lt)) {
        defaultColor = lt->get_color();
    } else {
        OrvexEngine::Debug::LogWarning(ScriptString::FromUtf8("UIButtonColor has nothing to tint (no widget, renderer or light): " +
                                                              UITools::GetHierarchyPath(get_gameObject())->ToUtf8()),
                                       ScriptRef<OrvexEngine::Object>(this));
        // Switched off before the enable call below, so that OnHover returns early there.
        set_enabled(false);
    }
    // During Start the version of this class does nothing, since started is still false; the
    // override in UIButton can already show its disabled colour.
    OnEnable();
}

void UIButtonColor::Start() {
    if (started) return;
    // Init comes before the flag, so the enable call inside it starts no hover tween before the
    // start is complete.
    Init();
    started = true;
}

void UIButtonColor::OnHover(bool isOver) {
    if (!get_enabled()) return;
    if (!started) Start();
    TweenTo(isOver ? hover : defaultColor);
    // Stays set when the component is disabled, which is how OnEnable knows that a hover may need
    // refreshing.
    highlighted = isOver;
}

// On release the colour follows whether the pointer is still over the object.
void UIButtonColor::OnPress(bool isPressed) {
    if (!get_enabled()) return;
    if (!started) Start();
    TweenTo(isPressed ? pressed : UICamera::IsHovered(get_gameObject()) ? hover : defaultColor);
}

// A target destroyed after the start takes no more tweens.
void UIButtonColor::TweenTo(Color color) {
    if (IsAlive(tweenTarget)) TweenColor::Begin(tweenTarget, duration, color);
}

void UIButtonColor::OnEnable() {
    if (started && highlighted) OnHover(UICamera::IsHovered(get_gameObject()));
}

void UIButtonColor::OnDisable() {
    if (!started || !IsAlive(tweenTarget)) return;
    ScriptRef<TweenColor> tc = tweenTarget->GetComponent<TweenColor>();
    // Without a tween component on the target there is no tween to stop.
    if (!IsAlive(tc)) return;
    // Sets the normal colour directly; a new tween would leave the target tinted for a while after
    // the disable.
    tc->set_color(defaultColor);
    tc->set_enabled(false);
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::UIButtonColor, UIToolkit::kUIToolkitImage, "", "UIButtonColor") {
    c.field(ORVEX_FIELD(Public, tweenTarget)).field(ORVEX_FIELD(Public, hover)).field(ORVEX_FIELD(Public, pressed))
     .field(ORVEX_FIELD(Public, duration)).field(ORVEX_FIELD(Protected, defaultColor)).field(ORVEX_FIELD(Protected, started))
     .field(ORVEX_FIELD(Protected, highlighted))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, get_defaultColor))
     .method(ORVEX_METHOD(Public, set_defaultColor), {"value"})
     .method(ORVEX_METHOD(Public, OnHover), {"isOver"}).method(ORVEX_METHOD(Public, OnPress), {"isPressed"})
     .method(ORVEX_METHOD(Public, OnEnable)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDisable));
}
