// The look and timing shared by the head-up display's timed slots (the step slot and the unit
// status icon): an idle look, a countdown fill while the slot is held, and a refill back to idle.
// Both slots hold the same named fields, so these templates serve either.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace UIToolkit { class UISprite; class UIWidget; }

namespace Game::TimedSlot {

// A missing part is passed over, so a slot built without one still runs.
void Enable(const ScriptRef<UIToolkit::UIWidget>& widget, bool on);
void SetFill(const ScriptRef<UIToolkit::UISprite>& fill, float amount);
float FillAmount(const ScriptRef<UIToolkit::UISprite>& fill);
void TweenColour(const ScriptRef<UIToolkit::UIWidget>& widget, float seconds, OrvexEngine::Color colour);
void SetColour(const ScriptRef<UIToolkit::UIWidget>& widget, OrvexEngine::Color colour);
// Stops a colour tween still running on the widget, which would otherwise paint over a set colour.
void StopColourTween(const ScriptRef<UIToolkit::UIWidget>& widget);

// Share of the way from `beginTime` over `span`; a zero span counts as done.
inline bool Running(float beginTime, float span, float& share) {
    share = (OrvexEngine::Time::get_time() - beginTime) / span;
    return share < 1.0f;
}

template <class Slot> void ShowIdle(Slot& slot) {
    Enable(slot.iconWidget, true);
    StopColourTween(slot.iconWidget);
    SetColour(slot.iconWidget, slot.idleColour);
    Enable(slot.fillSprite, false);
    Enable(slot.overlayWidget, false);
}

template <class Slot> void TweenIntroColour(Slot& slot) {
    TweenColour(slot.iconWidget, Slot::tweenDuration, slot.introColour);
}

template <class Slot> void Begin(Slot& slot, float seconds, const ScriptRef<ScriptString>& countdown,
                                 const ScriptRef<ScriptString>& refill) {
    slot.StopCoroutine(refill);
    Enable(slot.iconWidget, false);
    Enable(slot.fillSprite, true);
    Enable(slot.overlayWidget, true);
    slot.duration = seconds;
    slot.beginTime = OrvexEngine::Time::get_time();
    slot.busy = true;
    slot.StartCoroutine(countdown);
}

template <class Slot> void End(Slot& slot, const ScriptRef<ScriptString>& countdown, const ScriptRef<ScriptString>& refill) {
    slot.StopCoroutine(countdown);
    Enable(slot.fillSprite, true);
    slot.StartCoroutine(refill);
}

// One frame of the countdown; false once it has run out, and then the fill is empty and hidden.
// The slot stays busy until its holder lets it go. The countdown waits one more frame after it.
template <class Slot> bool CountDownFrame(Slot& slot) {
    float share = 0.0f;
    if (Running(slot.beginTime, slot.duration, share)) {
        SetFill(slot.fillSprite, 1.0f - share);
        return true;
    }
    SetFill(slot.fillSprite, 0.0f);
    Enable(slot.fillSprite, false);
    return false;
}

// The refill's length, taken when it starts: what was left of the countdown adds to it.
template <class Slot> float RefillSpan(Slot& slot) {
    const float left = FillAmount(slot.fillSprite) * Slot::tweenDuration;
    return Slot::tweenDuration + left * Slot::tweenDuration;
}

// One frame of the refill; false once it is full, and then the slot is back in its idle look and free.
// The idle look takes the idle colour back from the taken colour the icon was tweened to, or a free
// slot would show as taken for the rest of the level. The refill is measured from the slot's begin
// time, so a slot let go late refills at once. It waits one more frame after it.
template <class Slot> bool RefillFrame(Slot& slot, float span) {
    float share = 0.0f;
    if (Running(slot.beginTime, span, share)) {
        SetFill(slot.fillSprite, share);
        return true;
    }
    SetFill(slot.fillSprite, 1.0f);
    ShowIdle(slot);
    slot.busy = false;
    return false;
}

// The eased refill: the fill runs from where it is to full at one over what is left of the time
// unit, so a full fill is ready after one frame.
struct Ease {
    float from;
    float rate;
    float share;
};
template <class Slot> Ease BeginEase(Slot& slot) {
    const float from = FillAmount(slot.fillSprite);
    return Ease{from, 1.0f / (Slot::tweenDuration - from), 0.0f};
}

// Moves the fill on by the frame's time.
void EaseFill(const ScriptRef<UIToolkit::UISprite>& fill, Ease& ease);

// One frame of the eased refill; false once it is done, and then the slot is full, free, back in
// its idle look and flashing its intro. The frame that reaches full still waits once.
template <class Slot> bool EaseFrame(Slot& slot, Ease& ease) {
    if (ease.share < 1.0f) {
        EaseFill(slot.fillSprite, ease);
        return true;
    }
    SetFill(slot.fillSprite, 1.0f);
    slot.busy = false;
    ShowIdle(slot);
    slot.PlayIntro();
    return false;
}

}  // namespace Game::TimedSlot
