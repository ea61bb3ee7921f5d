/*
 * Runs an indicator that is either tinted by proximity or pulsing in alert, with `alerted`
 * deciding which of the two may write the widget colours. `Awake` records the arrow's own scale,
 * and `Setup` then readies the indicator for each use, ending any earlier alert. After that
 * `SetProximity` tints it until `Alert` takes over with looping tweens. Most of the work needs all
 * three widgets and is skipped when one is absent.
 */
#include "Managed/Game/UI_Gameplay_EnemyIndicatorAlert.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenScale.h"
#include "Managed/UIToolkit/UIWidget.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Color;
using OrvexEngine::Vector3;
using UIToolkit::UITweener;
using UIToolkit::UIWidget;

void UI_Gameplay_EnemyIndicatorAlert::ctor() {
    // `ctor` is an ordinary method, so the base defaults are applied by this explicit call;
    // without it `visible` would not be set to true.
    UI_Gameplay_EnemyIndicator::ctor();
    pulseScaleTime = 0.3f;
    pulseColorTime = 0.4f;
    arrowScale = Vector3::get_zero();
    alertColor = Color::get_yellow();
}

// Code past this check uses all three widgets without testing them one by one.
bool UI_Gameplay_EnemyIndicatorAlert::HasWidgets() { return bodyWidget && glowWidget && arrowWidget; }

void UI_Gameplay_EnemyIndicatorAlert::Awake() {
    if (!HasWidgets()) {
        LogErrorLine("Alert indicator " + ToUtf8(get_gameObject()->get_name()) + " lacks one of its three widgets");
        return;
    }
    // Has to be recorded before the first `Setup`, which writes the arrow's scale from this value;
    // until then it is zero and the arrow would vanish.
    arrowScale = arrowWidget->get_transform()->get_localScale();
}

// Glow and arrow start switched off and are switched on by `Alert`, so a fresh indicator shows its
// body alone. An arrow scale of (2, 2, 1) becomes (-2, 2, 1) when mirrored.
void UI_Gameplay_EnemyIndicatorAlert::Setup(int32_t value, bool mirrored) {
    Init(value);
    if (!HasWidgets()) return;
    // From the scale recorded on wake, so mirroring never compounds, and an indicator the pool
    // gives back from the other edge points its arrow this edge's way.
    arrowWidget->get_transform()->set_localScale(Vector3(mirrored ? -arrowScale.x : arrowScale.x, arrowScale.y, arrowScale.z));
    StopPulse();
    alerted = false;
    glowWidget->set_enabled(false);
    arrowWidget->set_enabled(false);
}

// The pulse loops for ever: an indicator the pool gives back after an alert stops it, or its
// colours would keep fighting the proximity tint.
void UI_Gameplay_EnemyIndicatorAlert::StopPulse() {
    if (pulseObject) {
        ScriptRef<UIToolkit::TweenScale> scale = pulseObject->GetComponent<UIToolkit::TweenScale>();
        // An enabled tween means the object may be anywhere in its swing, so its scale is put
        // back; otherwise the scale is left alone.
        if (scale && scale->get_enabled()) {
            scale->set_enabled(false);
            pulseObject->get_transform()->set_localScale(pulseFromScale);
        }
    }
    // The widgets are used unchecked here, so callers test `HasWidgets` first. Colours stay where
    // the tween left them until the next tint.
    for (const ScriptRef<UIWidget>& widget : {bodyWidget, glowWidget, arrowWidget})
        if (ScriptRef<UIToolkit::TweenColor> tween = widget->get_gameObject()->GetComponent<UIToolkit::TweenColor>()) tween->set_enabled(false);
}

void UI_Gameplay_EnemyIndicatorAlert::SetWidgetColors(Color color) {
    if (!HasWidgets()) return;
    arrowWidget->set_color(color);
    glowWidget->set_color(color);
    bodyWidget->set_color(color);
}

void UI_Gameplay_EnemyIndicatorAlert::SetProximity(float t) {
    // During an alert the colour tweens own the widgets, so the proximity tint is held off until
    // `Setup` clears the flag.
    if (!alerted) SetWidgetColors(ProximityColor(t));
}

// Each widget is tested by itself, so an incomplete indicator still hides the ones it has. This
// switches the objects, while `Setup` and `Alert` switch the widgets, so hiding and showing again
// keeps the glow and arrow as they were.
void UI_Gameplay_EnemyIndicatorAlert::SetVisible(bool value) {
    visible = value;
    for (const ScriptRef<UIWidget>& widget : {bodyWidget, glowWidget, arrowWidget})
        if (widget) widget->get_gameObject()->SetActive(value);
}

// The flag goes up first, so that proximity updates stop tinting. The widgets are set to
// `farColor` and then swing between it and `alertColor`. The pulse object needs no widgets and
// pulses even where they are incomplete.
void UI_Gameplay_EnemyIndicatorAlert::Alert() {
    alerted = true;
    SetWidgetColors(farColor);
    if (pulseObject) {
        // An alert raised again in mid-pulse starts over from the same scale.
        pulseObject->get_transform()->set_localScale(pulseFromScale);
        UIToolkit::TweenScale::Begin(pulseObject, pulseScaleTime, pulseToScale)->loopStyle = UITweener::LoopStyle::PingPong;
    }
    if (!HasWidgets()) return;
    glowWidget->set_enabled(true);
    arrowWidget->set_enabled(true);
    for (const ScriptRef<UIWidget>& widget : {bodyWidget, glowWidget, arrowWidget})
        UIToolkit::TweenColor::Begin(widget->get_gameObject(), pulseColorTime, alertColor)->loopStyle = UITweener::LoopStyle::PingPong;
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_EnemyIndicatorAlert, Game::kGameImage, "", "UI_Gameplay_EnemyIndicatorAlert") {
    c.field(ORVEX_FIELD(Public, pulseObject)).field(ORVEX_FIELD(Public, bodyWidget)).field(ORVEX_FIELD(Public, glowWidget))
     .field(ORVEX_FIELD(Public, arrowWidget)).field(ORVEX_FIELD(Public, pulseFromScale)).field(ORVEX_FIELD(Public, pulseToScale))
     .field(ORVEX_FIELD(Public, pulseScaleTime)).field(ORVEX_FIELD(Public, pulseColorTime)).field(ORVEX_FIELD(Public, alerted))
     .field(ORVEX_FIELD(Public, arrowScale)).field(ORVEX_FIELD(Public, alertColor))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Awake))
     .method(ORVEX_METHOD(Public, SetVisible), {"value"}).method(ORVEX_METHOD(Public, SetProximity), {"t"})
     .method(ORVEX_METHOD(Public, Setup), {"kind", "mirrored"}).method(ORVEX_METHOD(Public, Alert));
}
