/*
 * Carries out the slot templates' steps on single widgets: switching them on, filling, colouring
 * and easing. Each helper that touches a widget first tests that it is live, so the templates can
 * pass a slot's parts on unchecked.
 */
#include "Managed/Game/TimedSlot.h"

#include "Managed/Game/GameSingleton.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/UISprite.h"
#include "Managed/UIToolkit/UIWidget.h"

namespace Game::TimedSlot {

void Enable(const ScriptRef<UIToolkit::UIWidget>& widget, bool on) {
    if (IsLive(widget)) widget->set_enabled(on);
}

void SetFill(const ScriptRef<UIToolkit::UISprite>& fill, float amount) {
    if (IsLive(fill)) fill->set_fillAmount(amount);
}

// A missing fill reads as empty, so a refill that measures it starts from 0.
float FillAmount(const ScriptRef<UIToolkit::UISprite>& fill) { return IsLive(fill) ? fill->get_fillAmount() : 0.0f; }

void TweenColour(const ScriptRef<UIToolkit::UIWidget>& widget, float seconds, OrvexEngine::Color colour) {
    if (IsLive(widget)) UIToolkit::TweenColor::Begin(widget->get_gameObject(), seconds, colour);
}

void SetColour(const ScriptRef<UIToolkit::UIWidget>& widget, OrvexEngine::Color colour) {
    if (IsLive(widget)) widget->set_color(colour);
}

void StopColourTween(const ScriptRef<UIToolkit::UIWidget>& widget) {
    if (!IsLive(widget)) return;
    const ScriptRef<UIToolkit::TweenColor> tween = widget->get_gameObject()->GetComponent<UIToolkit::TweenColor>();
    if (IsLive(tween)) tween->set_enabled(false);
}

void EaseFill(const ScriptRef<UIToolkit::UISprite>& fill, Ease& ease) {
    // With from 0.4 and a rate of 2, a frame of 0.1 s moves share from 0 to 0.2 and the fill to
    // 0.4 + 0.6 * 0.2 = 0.52.
    ease.share += ease.rate * OrvexEngine::Time::get_deltaTime();
    SetFill(fill, OrvexEngine::Mathf::Lerp(ease.from, 1.0f, ease.share));
}

}  // namespace Game::TimedSlot
