/*
 * Counts a number up from zero by calling a bound step renderer with a growing fraction of the
 * target. SetInt or SetFloat stores the target and picks the renderer, and Run then starts the
 * coroutine that drives it and calls Finish. ResetLine clears the renderer and stops the
 * coroutine, so a value has to be set again before the next Run can draw.
 */
#include "Managed/Game/UI_Gameplay_CountUpLabel.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberText.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Game {

void UI_Gameplay_CountUpLabel::ctor() { countDuration = 0.75f; }

void UI_Gameplay_CountUpLabel::Run() { StartCoroutine(Name<Names::kCountUpCoroutine>()); }

// The renderer is bound by name, so the strings passed in must match methods registered at the end
// of this file or by a derived class.
void UI_Gameplay_CountUpLabel::RenderWith(const char* method) {
    stepRenderer = BindDelegate<System::Action<float>>(this, method);
}

void UI_Gameplay_CountUpLabel::SetFloat(float value, bool highlighted) {
    floatTarget = value;
    highlight = highlighted;
    RenderWith("RenderFloatStep");
}

void UI_Gameplay_CountUpLabel::SetInt(int32_t value, bool highlighted) {
    intTarget = value;
    highlight = highlighted;
    RenderWith("RenderIntStep");
}

void UI_Gameplay_CountUpLabel::RenderIntStep(float t) {
    // The fraction scales the target and the result is converted to a whole number: a target of 50
    // at 0.5 shows 25.
    label->set_text(System::Int32::ToString(ScriptFloatToInt32(t * static_cast<float>(intTarget))));
}

void UI_Gameplay_CountUpLabel::RenderFloatStep(float t) { label->set_text(System::Single::ToString(t * floatTarget)); }

void UI_Gameplay_CountUpLabel::ResetLine() {
    UI_Gameplay_ValueLabel::ResetLine();
    stepRenderer = nullptr;
    StopAllCoroutines();
}

Enumerator UI_Gameplay_CountUpLabel::CountUp() {
    // The rate is the fraction gained per second: with the default 0.75 it is about 1.33, so a
    // frame of 0.3 seconds adds 0.4 and the steps run 0.4, 0.8, then 1.2 held to 1.
    const float rate = 1.0f / countDuration;
    float t = 0.0f;
    float last = OrvexEngine::Time::get_realtimeSinceStartup();
    do {
        const float now = OrvexEngine::Time::get_realtimeSinceStartup();
        t += rate * (now - last);
        // A duration of 0 gives no number (or an infinite one), and a negative one would count
        // down for ever and hold the tally: the count is at its end. So is a step past it (the
        // app back from the background), which would show a number beyond the value.
        if (!std::isfinite(t) || !(countDuration > 0.0f) || t > 1.0f) t = 1.0f;
        last = now;
        // Checked at every step because ResetLine sets the renderer to null.
        if (stepRenderer) stepRenderer->Invoke(t);
        ScriptRef<ScriptObject> nextFrame;
        // Yielding null waits for the next frame, also after the step at 1, so the full value is
        // on show before Finish runs.
        co_yield nextFrame;
    } while (t < 1.0f);
    if (stepRenderer) stepRenderer->Invoke(1.0f);
    Finish();
}

}  // namespace Game

ORVEX_REGISTER(Game::UI_Gameplay_CountUpLabel, Game::kGameImage, "", "UI_Gameplay_CountUpLabel") {
    c.field(ORVEX_FIELD(Public, stepRenderer)).field(ORVEX_FIELD(Public, countDuration)).field(ORVEX_FIELD(Public, intTarget))
     .field(ORVEX_FIELD(Public, floatTarget)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, Run)).method(ORVEX_METHOD(Public, SetFloat), {"value", "highlighted"})
     .method(ORVEX_METHOD(Public, SetInt), {"value", "highlighted"}).method(ORVEX_METHOD(Public, ResetLine))
     .method(ORVEX_METHOD(Public, RenderIntStep), {"t"}).method(ORVEX_METHOD(Public, RenderFloatStep), {"t"})
     .method(ORVEX_METHOD(Private, CountUp));
}
