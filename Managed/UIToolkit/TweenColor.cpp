/*
 * Awake collects every target it can find, and the setter writes the same colour to all that are
 * alive. The getter can return only one, so it takes the first in a fixed order. Begin uses that
 * one colour as the start for all of them, and Apply then blends toward the end colour.
 */
#include "Managed/UIToolkit/TweenColor.h"

#include "Managed/OrvexEngine/Light.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Renderer.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

void TweenColor::ctor() {
    UITweener::ctor();
    from = Color::get_white();
    to = Color::get_white();
}

void TweenColor::Awake() {
    mWidget = GetComponentInChildren<UIWidget>();
    ScriptRef<OrvexEngine::Renderer> ren = get_renderer();
    if (IsAlive(ren)) mMat = ren->get_material();
    mLight = get_light();
}

// The widget is asked first, then the light, then the material; with none of them the answer is
// black. Targets that differ in colour therefore all jump to the first one's colour when a tween
// from Begin starts.
TweenColor::Color TweenColor::get_color() {
    if (IsAlive(mWidget)) return mWidget->get_color();
    if (IsAlive(mLight)) return mLight->get_color();
    if (IsAlive(mMat)) return mMat->get_color();
    return Color::get_black();
}

// A light that has gone dark is switched off.
void TweenColor::set_color(Color value) {
    if (IsAlive(mWidget)) mWidget->set_color(value);
    if (IsAlive(mMat)) mMat->set_color(value);
    if (IsAlive(mLight)) {
        mLight->set_color(value);
        // Alpha does not count. Channels of 0.003 each add up to 0.009 and switch the light off; a
        // later, brighter value switches it on again.
        mLight->set_enabled(value.r + value.g + value.b > 0.01f);
    }
}

void TweenColor::Apply(float value, bool) { set_color(Color::Lerp(from, to, value)); }

ScriptRef<TweenColor> TweenColor::Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, Color color) {
    ScriptRef<TweenColor> comp = UITweener::Begin<TweenColor>(go, duration);
    comp->from = comp->get_color();
    comp->to = color;
    // The ends must be in place before this, since an instant tween goes straight to its final
    // colour.
    comp->JumpToEndWhenInstant();
    return comp;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::TweenColor, UIToolkit::kUIToolkitImage, "", "TweenColor") {
    c.field(ORVEX_FIELD(Public, from)).field(ORVEX_FIELD(Public, to)).field(ORVEX_FIELD(Private, mWidget))
     .field(ORVEX_FIELD(Private, mMat)).field(ORVEX_FIELD(Private, mLight))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_METHOD(Public, get_color)).method(ORVEX_METHOD(Public, set_color), {"value"})
     .method(ORVEX_METHOD(Public, Apply), {"value", "isFinished"})
     .method(ORVEX_STATIC_METHOD(Public, Begin), {"go", "duration", "color"});
}
