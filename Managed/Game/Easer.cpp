/*
 * Evaluates easing curves that carry a value from start to end as t goes from 0 to 1, and advances
 * damped springs. An Easer holds a curve number, and Evaluate uses it to pick a function from a
 * table; the curves are static and can be called directly. The springs do not use the curve
 * number: they work step by step from a position, a target and a velocity.
 */
#include "Managed/Game/Easer.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {

using Curve = float (*)(float, float, float);
// Indexed by the enum's number, so the order must match it. A new curve goes in both places and in
// the count; a missing entry would be a null function.
constexpr Curve kCurves[kEaseCurveCount] = {
    Easer::BounceOut,  Easer::SineIn,    Easer::SineInOut,  Easer::ExpoInOut, Easer::CircInOut, Easer::QuadInOut, Easer::QuadIn,
    Easer::QuadOut,    Easer::CubicInOut, Easer::QuartInOut, Easer::QuintIn,  Easer::QuintOut,  Easer::QuintInOut, Easer::BackIn,
    Easer::BackOut,    Easer::BackInOut, Easer::Spring,     Easer::AngleLerp, Easer::Linear};

// The spring's new velocity after one step.
float SpringVelocity(float current, float target, float velocity, float deltaTime, float period, float damping) {
    // A damped spring: the pull grows with the distance to the target, and the drag with the
    // velocity. The period is the inverse of the angular frequency, so an undamped swing takes 2
    // pi periods. Damping of 1 is critical; less lets it overshoot.
    const float acceleration = -(1.0f / (period * period)) * (current - target) - (damping * 2.0f / period) * velocity;
    return velocity + acceleration * deltaTime;
}

}  // namespace ORVEX_FILE_ID
}  // namespace

using namespace ORVEX_FILE_ID;

void Easer::ctor() { easeType = EaseCurve::QuintInOut; }

float Easer::Evaluate(float start, float end, float, float t) {
    const int32_t index = static_cast<int32_t>(easeType);
    // A number outside the table falls back to the linear curve.
    return (index >= 0 && index < kEaseCurveCount ? kCurves[index] : Linear)(start, end, t);
}

// Each coordinate runs through the same curve on its own.
Easer::Vector3 Easer::Evaluate(Vector3 start, Vector3 end, Vector3 ignored, float t) {
    const float x = Evaluate(start.x, end.x, ignored.x, t);
    const float y = Evaluate(start.y, end.y, ignored.y, t);
    const float z = Evaluate(start.z, end.z, ignored.z, t);
    return Vector3(x, y, z);
}

// Four parabolas with the same steepness. The first reaches the end at t 0.364, and the later ones
// dip to 0.75, 0.9375 and 0.984 of the way before coming back to it.
float Easer::BounceOut(float start, float end, float t) {
    const float d = end - start;
    if (t < 0.36363637f) return d * (7.5625f * t * t) + start;
    if (t < 0.72727275f) { const float u = t - 0.54545456f; return d * (7.5625f * u * u + 0.75f) + start; }
    if (t < 0.90909094f) { const float u = t - 0.8181818f; return d * (7.5625f * u * u + 0.9375f) + start; }
    const float u = t - 0.95454544f;
    return d * (7.5625f * u * u + 0.984375f) + start;
}

// Starts slowly: at t 0.5 it has covered about 0.29 of the way.
float Easer::SineIn(float start, float end, float t) {
    const float d = end - start;
    return -d * std::cos(t * 1.5707964f) + d + start;
}

float Easer::SineInOut(float start, float end, float t) {
    const float d = end - start;
    return -d / 2.0f * (std::cos(3.1415927f * t) - 1.0f) + start;
}

// The power never reaches zero, so the curve begins 1/2048 of the distance past start and stops
// the same amount short of end.
float Easer::ExpoInOut(float start, float end, float t) {
    const float d = end - start, u = t / 0.5f;
    if (u < 1.0f) return d / 2.0f * std::pow(2.0f, 10.0f * (u - 1.0f)) + start;
    const float v = u - 1.0f;
    return d / 2.0f * (-std::pow(2.0f, -10.0f * v) + 2.0f) + start;
}

// Two quarter circles that meet halfway. Beyond -0.5 to 1.5 for t, the root would be of a negative
// number and the result is not a number.
float Easer::CircInOut(float start, float end, float t) {
    const float d = end - start, u = t / 0.5f;
    if (u < 1.0f) return -d / 2.0f * (std::sqrt(1.0f - u * u) - 1.0f) + start;
    const float v = u - 2.0f;
    return d / 2.0f * (std::sqrt(1.0f - v * v) + 1.0f) + start;
}

// Here u runs from 0 to 2, and each half covers half the distance. At t 0.75, v is 0.5 and the
// result is 0.875 of the way.
float Easer::QuadInOut(float start, float end, float t) {
    const float d = end - start, u = t / 0.5f;
    if (u < 1.0f) return d / 2.0f * u * u + start;
    const float v = u - 1.0f;
    return -d / 2.0f * (v * (v - 2.0f) - 1.0f) + start;
}

float Easer::QuadIn(float start, float end, float t) { return (end - start) * t * t + start; }

float Easer::QuadOut(float start, float end, float t) { return -(end - start) * t * (t - 2.0f) + start; }

float Easer::CubicInOut(float start, float end, float t) {
    const float d = end - start, u = t / 0.5f;
    if (u < 1.0f) return d / 2.0f * u * u * u + start;
    // Shifted so that v runs from -1 to 0, which makes the second half mirror the first: 0.0625 of
    // the way at t 0.25, 0.9375 at t 0.75.
    const float v = u - 2.0f;
    return d / 2.0f * (v * v * v + 2.0f) + start;
}

float Easer::QuartInOut(float start, float end, float t) {
    const float d = end - start, u = t / 0.5f;
    if (u < 1.0f) return d / 2.0f * u * u * u * u + start;
    const float v = u - 2.0f;
    // An even power loses the sign of v, so the sign is turned here, unlike in the cubic and
    // quintic curves.
    return -d / 2.0f * (v * v * v * v - 2.0f) + start;
}

float Easer::QuintIn(float start, float end, float t) { return (end - start) * t * t * t * t * t + start; }

// The mirror of QuintIn: at t 0.5 that one has covered 0.03125 of the way and this one 0.96875.
float Easer::QuintOut(float start, float end, float t) {
    const float v = t - 1.0f;
    return (end - start) * (v * v * v * v * v + 1.0f) + start;
}

float Easer::QuintInOut(float start, float end, float t) {
    const float d = end - start, u = t / 0.5f;
    if (u < 1.0f) return d / 2.0f * u * u * u * u * u + start;
    const float v = u - 2.0f;
    return d / 2.0f * (v * v * v * v * v + 2.0f) + start;
}

// Backs away from the target first: at t 0.5 it is about 0.09 of the distance behind start, and it
// passes start again near t 0.63.
float Easer::BackIn(float start, float end, float t) { return (end - start) * t * t * (2.70158f * t - 1.70158f) + start; }

// Overshoots instead: at t 0.5 it is about 0.09 of the distance beyond end, then it settles back.
float Easer::BackOut(float start, float end, float t) {
    const float v = t - 1.0f;
    return (end - start) * (v * v * (2.70158f * v + 1.70158f) + 1.0f) + start;
}

// Does both, about 0.1 of the distance behind start at t 0.25 and as far beyond end at t 0.75.
float Easer::BackInOut(float start, float end, float t) {
    const float d = end - start, u = t / 0.5f;
    if (u < 1.0f) return d / 2.0f * (u * u * (3.5949094f * u - 2.5949094f)) + start;
    const float v = u - 2.0f;
    return d / 2.0f * (v * v * (3.5949094f * v + 2.5949094f) + 2.0f) + start;
}

float Easer::Spring(float start, float end, float t) {
    // The clamp is needed: above 1 the power below would have a negative base and give no number.
    const float c = OrvexEngine::Mathf::Clamp01(t);
    // A fading sine on top of the plain progress. The factor is 0 at the start and 1 at the end,
    // but passes 1 between them, with about 1.05 at c 0.5.
    const float f = (std::sin(c * 3.1415927f * (0.2f + 2.5f * c * c * c)) * std::pow(1.0f - c, 2.2f) + c) * (1.0f + 1.2f * (1.0f - c));
    return start + (end - start) * f;
}

// Takes the short way round for angles within 0 to 360. From 350 to 10 it adds 20 degrees and ends
// at 370; from 10 to 350 it ends at -10. The result is not wrapped back.
float Easer::AngleLerp(float start, float end, float t) {
    const float half = std::fabs((360.0f - 0.0f) / 2.0f), d = end - start;
    if (d < -half) return start + ((360.0f - start) + end) * t;
    if (d > half) return start - ((360.0f - end) + start) * t;
    return start + d * t;
}

float Easer::Linear(float start, float end, float t) { return OrvexEngine::Mathf::Lerp(start, end, t); }

// Updates the caller's velocity, which must be kept for the next step. From 0 towards 1 at rest,
// with period 0.5 and a time step of 0.1, the velocity becomes 0.4 and the position 0.04.
float Easer::SpringStep(float current, float target, float& velocity, float deltaTime, float period, float damping) {
    // A zero period would divide by zero, so the value jumps to the target and rests there.
    if (period == 0.0f) { velocity = 0.0f; return target; }
    velocity = SpringVelocity(current, target, velocity, deltaTime, period, damping);
    // Moves with the new velocity, not the old one, which keeps the spring steadier.
    return current + velocity * deltaTime;
}

Easer::Vector3 Easer::SpringStepVector(Vector3 current, Vector3 target, Vector3 velocity, float deltaTime, float period, float damping) {
    return Vector3(SpringStepValue(current.x, target.x, velocity.x, deltaTime, period, damping),
                   SpringStepValue(current.y, target.y, velocity.y, deltaTime, period, damping),
                   SpringStepValue(current.z, target.z, velocity.z, deltaTime, period, damping));
}

// The velocity is a copy here, so the caller's stays unchanged and just the position is returned.
float Easer::SpringStepValue(float current, float target, float velocity, float deltaTime, float period, float damping) {
    return SpringStep(current, target, velocity, deltaTime, period, damping);
}

}  // namespace Game

ORVEX_REGISTER(Game::Easer, Game::kGameImage, "", "Easer") {
    // The curves share one list of parameter names and the spring steps another, so a change to
    // either signature must be matched here.
    const std::initializer_list<const char*> curve = {"start", "end", "t"};
    const std::initializer_list<const char*> spring = {"current", "target", "velocity", "deltaTime", "period", "damping"};
    c.field(ORVEX_FIELD(Public, easeType)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_OVERLOAD(Public, Evaluate, float(float, float, float, float)), {"start", "end", "ignored", "t"})
     .method(ORVEX_OVERLOAD(Public, Evaluate, OrvexEngine::Vector3(OrvexEngine::Vector3, OrvexEngine::Vector3, OrvexEngine::Vector3, float)),
             {"start", "end", "ignored", "t"})
     .method(ORVEX_STATIC_METHOD(Public, BounceOut), curve).method(ORVEX_STATIC_METHOD(Public, SineIn), curve)
     .method(ORVEX_STATIC_METHOD(Public, SineInOut), curve).method(ORVEX_STATIC_METHOD(Public, ExpoInOut), curve)
     .method(ORVEX_STATIC_METHOD(Public, CircInOut), curve).method(ORVEX_STATIC_METHOD(Public, QuadInOut), curve)
     .method(ORVEX_STATIC_METHOD(Public, QuadIn), curve).method(ORVEX_STATIC_METHOD(Public, QuadOut), curve)
     .method(ORVEX_STATIC_METHOD(Public, CubicInOut), curve).method(ORVEX_STATIC_METHOD(Public, QuartInOut), curve)
     .method(ORVEX_STATIC_METHOD(Public, QuintIn), curve).method(ORVEX_STATIC_METHOD(Public, QuintOut), curve)
     .method(ORVEX_STATIC_METHOD(Public, QuintInOut), curve).method(ORVEX_STATIC_METHOD(Public, BackIn), curve)
     .method(ORVEX_STATIC_METHOD(Public, BackOut), curve).method(ORVEX_STATIC_METHOD(Public, BackInOut), curve)
     .method(ORVEX_STATIC_METHOD(Public, Spring), curve).method(ORVEX_STATIC_METHOD(Public, AngleLerp), curve)
     .method(ORVEX_STATIC_METHOD(Public, Linear), curve)
     .method(ORVEX_STATIC_METHOD(Public, SpringStep), spring).method(ORVEX_STATIC_METHOD(Public, SpringStepVector), spring)
     .method(ORVEX_STATIC_METHOD(Public, SpringStepValue), spring);
}
