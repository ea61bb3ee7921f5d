/*
 * Advances a factor and turns it into the value a subclass applies. Update adds the signed rate
 * times the elapsed time, wraps, reflects or finishes according to the loop style, and passes the
 * factor to Sample, which clamps, eases and runs it through the curve before Apply. The sign of
 * factorRate is the only record of direction. get_amountPerDelta recomputes the rate as positive
 * when the duration has changed, so code that sets a direction must read the rate first.
 */
#include "Managed/UIToolkit/UITweener.h"

#include <cmath>
#include <limits>

#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Keyframe.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/UIToolkit/UIToolkitImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Mathf;
using Easing = UIToolkit::UITweener::Easing;

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

// Reaches 1 early, then bounces against it with shrinking dips.
float Bounce(float x) {
    // Each later piece is a parabola centred on its dip. The second falls to 0.75 at x 0.545454
    // and is back at about 1 at both of its ends, so the pieces join without a visible jump. The
    // dips rise from 0.75 to 0.9375 to 0.984375, and x = 1 gives 1.
    if (x < 0.363636f) return 7.5685f * x * x;
    if (x < 0.727272f) { x -= 0.545454f; return 7.5625f * x * x + 0.75f; }
    if (x < 0.90909f) { x -= 0.818181f; return 7.5625f * x * x + 0.9375f; }
    x -= 0.9545454f;
    return 7.5625f * x * x + 0.984375f;
}

// Squares the distance from the nearer end and mirrors it around the middle. For v = 0.25, w is
// -0.5, then 0.5, then 0.75, and the result is 0.5 - 0.375 = 0.125. v = 0.5 gives 0.5.
float SteepEaseInOut(float v) {
    float w = 2.0f * v - 1.0f;
    const float s = w < 0.0f ? -1.0f : 1.0f;
    w = 1.0f - std::fabs(w);
    w = 1.0f - w * w;
    return s * w * 0.5f + 0.5f;
}

float Ease(float v, Easing easing, bool steep) {
    switch (easing) {
    case Easing::EaseIn: return steep ? v * v : 1.0f - std::sin(kHalfPi * (1.0f - v));
    case Easing::EaseOut: return steep ? 1.0f - (1.0f - v) * (1.0f - v) : std::sin(kHalfPi * v);
    case Easing::EaseInOut: return steep ? SteepEaseInOut(v) : v - std::sin(kTwoPi * v) / kTwoPi;
    // Bounces near the end of the tween. BounceOut is the same shape turned around, with its
    // bounces near the start.
    case Easing::BounceIn: return Bounce(v);
    case Easing::BounceOut: return 1.0f - Bounce(1.0f - v);
    case Easing::ElasticIn: { const float v2 = v * v, v3 = v2 * v, v4 = v3 * v, v5 = v4 * v; return 33 * v5 - 59 * v4 + 32 * v3 - 5 * v2; }
    case Easing::ElasticOut: {
        const float v2 = v * v, v3 = v2 * v, v4 = v3 * v, v5 = v4 * v;
        return 33 * v5 - 106 * v4 + 126 * v3 - 67 * v2 + 15 * v;
    }
    case Easing::ElasticInOut: {
        const float v2 = v * v, v3 = v2 * v, v4 = v3 * v, v5 = v4 * v;
        return 71.25f * v5 - 176.5f * v4 + 145.5f * v3 - 43 * v2 + 3.75f * v;
    }
    // Linear, and any number outside the enum.
    default: return v;
    }
}

// Two keys with slopes of 1 between (0, 0) and (1, 1) make a straight line, so by default the
// eased value passes through unchanged.
ScriptRef<OrvexEngine::AnimationCurve> DefaultCurve() {
    ScriptRef<ScriptArrayOf<OrvexEngine::Keyframe>> keys = ScriptArrayOf<OrvexEngine::Keyframe>::Create(2);
    (*keys)[0] = OrvexEngine::Keyframe(0.0f, 0.0f, 0.0f, 1.0f);
    (*keys)[1] = OrvexEngine::Keyframe(1.0f, 1.0f, 1.0f, 0.0f);
    return New<OrvexEngine::AnimationCurve>(keys);
}

}}  // namespace ::ORVEX_FILE_ID

namespace UIToolkit {

using OrvexEngine::Mathf;
using OrvexEngine::Time;

void UITweener::ctor() {
    curve = ORVEX_FILE_ID::DefaultCurve();
    useRealTime = true;
    duration = 1.0f;
    // Unlike any duration, so the first read of the rate computes it: a tween saved with a
    // duration of 0 would otherwise keep the rate of 1 and take a second.
    cachedDuration = std::numeric_limits<float>::quiet_NaN();
    factorRate = 1.0f;
}

float UITweener::get_amountPerDelta() {
    // A duration of no number is cached as 0, whose rate it takes: it equals nothing, so compared
    // as it is it would count as changed at every read and drop the direction each time.
    const float current = std::isnan(duration) ? 0.0f : duration;
    if (current != cachedDuration) {
        cachedDuration = current;
        // A duration too short for its reciprocal to be a number is as instant as one of 0:
        // an infinite rate would turn the factor, and the tweened value, into no number.
        const float rate = current > 0.0f ? 1.0f / current : 1000.0f;
        // A duration of 0.5 gives 2 per second. The fallback of 1000 covers the full range in a
        // millisecond, and so within one ordinary frame.
        factorRate = std::fabs(std::isfinite(rate) ? rate : 1000.0f);
    }
    return factorRate;
}

float UITweener::get_factor() { return factor; }

PlayDirection UITweener::get_direction() { return factorRate < 0.0f ? PlayDirection::Reverse : PlayDirection::Forward; }

void UITweener::Play(bool forward) {
    // Reading the rate here also refreshes the cached duration. Otherwise the read in Update below
    // could find the duration changed and replace the sign just set with a positive rate.
    const float rate = std::fabs(get_amountPerDelta());
    factorRate = forward ? rate : -rate;
    set_enabled(true);
    Update();
}

// Goes back to the end where the current direction begins: 1 when reversed, otherwise 0. The delay
// will count again, but the tween isn't enabled here.
void UITweener::Reset() {
    started = false;
    factor = factorRate < 0.0f ? 1.0f : 0.0f;
    Sample(factor, false);
}

void UITweener::Toggle() {
    const float rate = get_amountPerDelta();
    // Above 0 the direction flips, whatever it was: 2 becomes -2 and then 2 again. At 0 there is
    // nowhere to go back to, so the tween runs forward.
    factorRate = factor > 0.0f ? -rate : std::fabs(rate);
    set_enabled(true);
}

void UITweener::Sample(float value, bool isFinished) {
    const float v = ORVEX_FILE_ID::Ease(Mathf::Clamp01(value), easing, steepEasing);
    // Without a curve the eased value is applied as it is. The stored factor isn't changed by
    // sampling.
    Apply(curve ? curve->Evaluate(v) : v, isFinished);
}

void UITweener::Start() { Update(); }

void UITweener::Update() {
    // Step and clock come from the same kind of time, so the delay and the duration are measured
    // alike.
    const float delta = useRealTime ? UpdateRealTimeDelta() : Time::get_deltaTime();
    const float time = useRealTime ? get_realTime() : Time::get_time();
    if (!started) {
        started = true;
        // The delay counts from the first update after a start, not from enabling. OnDisable
        // clears the flag, so a tween that is enabled again waits again.
        startTime = time + startDelay;
    }
    if (time < startTime) return;
    factor += get_amountPerDelta() * delta;
    if (loopStyle == LoopStyle::Loop) {
        // Keeps the part beyond 1, so 1.25 goes on from 0.25 and no time is lost at the seam.
        if (factor > 1.0f) factor -= std::floor(factor);
    } else if (loopStyle == LoopStyle::PingPong) {
        if (factor > 1.0f) {
            // Reflects the overshoot and turns the direction: 1.25 becomes 0.75 moving down, and
            // below, -0.25 becomes 0.25 moving up.
            factor = 1.0f - (factor - std::floor(factor));
            factorRate = -factorRate;
        } else if (factor < 0.0f) {
            factor = -factor;
            factor -= std::floor(factor);
            factorRate = -factorRate;
        }
    }
    // Landing exactly on 0 or 1 is an ordinary sample. The finish comes with the next step that
    // goes past the end.
    if (loopStyle == LoopStyle::Once && (factor > 1.0f || factor < 0.0f)) Finish();
    else Sample(factor, false);
}

// A listener that turned the tween around or restarted it keeps it running.
void UITweener::Finish() {
    // The clamp makes the exact comparisons with 0 and 1 below reliable.
    factor = Mathf::Clamp01(factor);
    Sample(factor, true);
    // A false result leaves the enabled state as it is and ends the method without touching the
    // tween again.
    if (!AnnounceFinish(this, finishedCallback, finishReceiver, finishMessage)) return;
    if ((factor == 1.0f && factorRate > 0.0f) || (factor == 0.0f && factorRate < 0.0f)) set_enabled(false);
}

void UITweener::OnDisable() { started = false; }

// Clears the finish listeners so that a reused component doesn't notify those of its last run.
// Curve, loop style and listeners must therefore be set after Begin. The easing, steepness, delay,
// clock choice and group aren't reset and carry over from earlier use.
void UITweener::Restart(float newDuration) {
    started = false;
    duration = newDuration;
    factor = 0.0f;
    factorRate = std::fabs(factorRate);
    loopStyle = LoopStyle::Once;
    curve = ORVEX_FILE_ID::DefaultCurve();
    finishReceiver = nullptr;
    finishMessage = nullptr;
    finishedCallback = nullptr;
    set_enabled(true);
}

void UITweener::JumpToEndWhenInstant() {
    // The comparison is false for a duration that is no number, so that jumps to the end too.
    // Restart has enabled the tween by then, hence the disabling below.
    if (duration > 0.0f) return;
    Sample(1.0f, true);
    set_enabled(false);
}

}  // namespace UIToolkit

// The numbers are literals that repeat the enum in the header. Change both together, as nothing
// here ties them.
ORVEX_REGISTER(UIToolkit::UITweener::Easing, UIToolkit::kUIToolkitImage, "", "Easing") {
    c.nestedIn<UIToolkit::UITweener>()
     .constant("Linear", 0).constant("EaseIn", 1).constant("EaseOut", 2).constant("EaseInOut", 3).constant("BounceIn", 4)
     .constant("BounceOut", 5).constant("ElasticIn", 6).constant("ElasticOut", 7).constant("ElasticInOut", 8);
}
ORVEX_REGISTER(UIToolkit::UITweener::LoopStyle, UIToolkit::kUIToolkitImage, "", "LoopStyle") {
    c.nestedIn<UIToolkit::UITweener>().constant("Once", 0).constant("Loop", 1).constant("PingPong", 2);
}
ORVEX_REGISTER(UIToolkit::UITweener, UIToolkit::kUIToolkitImage, "", "UITweener") {
    c.field(ORVEX_FIELD(Public, finishedCallback)).field(ORVEX_FIELD(Public, curve)).field(ORVEX_FIELD(Public, finishReceiver))
     .field(ORVEX_FIELD(Public, finishMessage)).field(ORVEX_FIELD(Public, easing)).field(ORVEX_FIELD(Public, loopStyle))
     .field(ORVEX_FIELD(Public, useRealTime)).field(ORVEX_FIELD(Public, startDelay)).field(ORVEX_FIELD(Public, duration))
     .field(ORVEX_FIELD(Public, steepEasing)).field(ORVEX_FIELD(Public, group))
     .field(ORVEX_FIELD(Private, started)).field(ORVEX_FIELD(Private, startTime)).field(ORVEX_FIELD(Private, cachedDuration))
     .field(ORVEX_FIELD(Private, factorRate)).field(ORVEX_FIELD(Private, factor))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, get_amountPerDelta)).method(ORVEX_METHOD(Public, get_factor))
     .method(ORVEX_METHOD(Public, get_direction)).method(ORVEX_METHOD(Public, Play), {"forward"})
     .method(ORVEX_METHOD(Public, Reset)).method(ORVEX_METHOD(Public, Toggle))
     .method(ORVEX_METHOD(Public, Sample), {"value", "isFinished"})
     .method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update)).method(ORVEX_METHOD(Private, OnDisable));
}
