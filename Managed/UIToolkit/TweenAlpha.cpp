/*
 * Awake picks one target, a panel or a widget, and the alpha getter and setter work on whichever
 * was found. Begin starts a tween from the alpha shown at that moment, and Apply blends between
 * the two ends and writes through the setter. With no target, reads give 0 and writes do nothing.
 */
#include "Managed/UIToolkit/TweenAlpha.h"

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/UIToolkit/UIPanel.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace UIToolkit {

// Both ends start at 1, so a tween nobody has configured holds its target opaque.
void TweenAlpha::ctor() {
    UITweener::ctor();
    from = 1.0f;
    to = 1.0f;
}

// A panel takes precedence; only without one is a widget looked for.
void TweenAlpha::Awake() {
    mPanel = GetComponent<UIPanel>();
    if (!IsAlive(mPanel)) mWidget = GetComponentInChildren<UIWidget>();
}

float TweenAlpha::get_alpha() {
    // Testing the widget first does not upset the panel's precedence, because Awake leaves mWidget
    // empty when it finds a panel.
    if (IsAlive(mWidget)) return mWidget->get_color().a;
    if (IsAlive(mPanel)) return mPanel->get_alpha();
    return 0.0f;
}

void TweenAlpha::set_alpha(float value) {
    if (IsAlive(mWidget)) mWidget->set_alpha(value);
    else if (IsAlive(mPanel)) mPanel->set_alpha(value);
}

// From 1 to 0, a value of 0.25 gives 0.75; a value of 1.2 stays at 0.
void TweenAlpha::Apply(float value, bool) { set_alpha(OrvexEngine::Mathf::Lerp(from, to, value)); }

ScriptRef<TweenAlpha> TweenAlpha::Begin(const ScriptRef<OrvexEngine::GameObject>& go, float duration, float alpha) {
    ScriptRef<TweenAlpha> comp = UITweener::Begin<TweenAlpha>(go, duration);
    comp->from = comp->get_alpha();
    comp->to = alpha;
    // Comes after both ends are set, because a jump to the end uses them.
    comp->JumpToEndWhenInstant();
    return comp;
}

}  // namespace UIToolkit

ORVEX_REGISTER(UIToolkit::TweenAlpha, UIToolkit::kUIToolkitImage, "", "TweenAlpha") {
    c.field(ORVEX_FIELD(Public, from)).field(ORVEX_FIELD(Public, to)).field(ORVEX_FIELD(Private, mWidget)).field(ORVEX_FIELD(Private, mPanel))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_METHOD(Public, get_alpha)).method(ORVEX_METHOD(Public, set_alpha), {"value"})
     .method(ORVEX_METHOD(Public, Apply), {"value", "isFinished"})
     .method(ORVEX_STATIC_METHOD(Public, Begin), {"go", "duration", "alpha"});
}
