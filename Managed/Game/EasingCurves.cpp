/*
 * Turns elapsed time into interpolated values: each easing function takes a start `s`, a distance
 * `d` (not an end), the elapsed time and the duration, and returns the value at that moment.
 * Because they share one signature, `Ease` can bind any of them by name to a delegate, which
 * `EaseVector` applies per coordinate and `Bezier` applies between neighbouring points. The
 * factories pair such a delegate with a source of elapsed values: the timed and sliced variants
 * build a timer or a counter and hand it to the matching driven variant. Catmull-Rom paths take no
 * ease. No state is kept between calls.
 */
#include "Managed/Game/EasingCurves.h"

#include <cmath>
#include <limits>

#include "Managed/Game/CounterSequence.h"
#include "Managed/Game/EasedPathSequence.h"
#include "Managed/Game/EaseSequence.h"
#include "Managed/Game/GameImage.h"
#include "Managed/Game/SplinePathSequence.h"
#include "Managed/Game/TimerSequence.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {

constexpr float kPi = 3.14159265358979f;

// Elapsed over duration, 1 past the end.
float Fraction(float elapsed, float duration) { return elapsed > duration ? 1.0f : elapsed / duration; }
// Elapsed over half the duration, 2 past the end.
float HalfFraction(float elapsed, float duration) { return elapsed > duration ? 2.0f : elapsed / (duration / 2.0f); }

// Indexed by the numeric value of `EasingKind`, so the order must follow the enum: `QuadInOut` is
// 3 and sits at index 3. Each string must also spell a method of this class exactly, since the
// delegate is bound by that name. A list shorter than the count would compile and leave null
// entries at its end.
const char* const kEaseNames[kEasingKindCount] = {
    "Linear", "QuadIn", "QuadOut", "QuadInOut", "CubicIn", "CubicOut", "CubicInOut", "QuartIn", "QuartOut", "QuartInOut", "QuintIn",
    "QuintOut", "QuintInOut", "SineIn", "SineOut", "SineInOut", "ExpoIn", "ExpoOut", "ExpoInOut", "CircIn", "CircOut", "CircInOut"};

}  // namespace ORVEX_FILE_ID
}  // namespace

using namespace ORVEX_FILE_ID;

EasingCurves::EaseRef EasingCurves::Ease(EasingKind kind) {
    const int32_t index = static_cast<int32_t>(kind);
    // An enum can hold any integer cast to it, so both bounds are checked before the table is
    // read: -1 and 22 both give null. `EaseVector` calls its delegate without a check, so test the
    // result first.
    if (index < 0 || index >= kEasingKindCount) return nullptr;
    return BindStaticDelegate<EaseFunction, EasingCurves>(kEaseNames[index]);
}

// The third argument is the distance to cover, so callers with an end point subtract the start
// first. With Linear at half the duration, start (1, 2, 3) and distance (4, 0, -2) give (3, 2, 2).
EasingCurves::Vector3 EasingCurves::EaseVector(const EaseRef& ease, Vector3 start, Vector3 distance, float elapsed, float duration) {
    return Vector3(ease->Invoke(start.x, distance.x, elapsed, duration), ease->Invoke(start.y, distance.y, elapsed, duration),
                   ease->Invoke(start.z, distance.z, elapsed, duration));
}

// De Casteljau's reduction, with the ease in place of a plain linear blend. Each pass replaces
// neighbours by a point between them until one is left: 0, 10, 20 on one axis, Linear at half
// time, become 5, 15 and then 10. At least one point is needed, and a single point comes back
// without the ease being called. The array must be refilled before the next call.
EasingCurves::Vector3 EasingCurves::Bezier(const EaseRef& ease, const ScriptRef<Points>& points, float elapsed, float duration) {
    Points& p = *points;
    // Going upwards in `i` makes the work in place correct: `p[i + 1]` still holds the previous
    // pass's value when `p[i]` is written. Running the inner loop downwards would mix two passes.
    for (int32_t j = p.GetLength() - 1; j > 0; --j)
        for (int32_t i = 0; i < j; ++i) p[i] = EaseVector(ease, p[i], p[i + 1] - p[i], elapsed, duration);
    return p[0];
}

// Gives a point on the segment from `start` to `end`; the two outer points only shape the
// tangents. The four weights add up to 1. At p = 0 only `start` counts, at p = 1 only `end`, and
// at p = 0.5 the weights are -0.0625, 0.5625, 0.5625 and -0.0625.
EasingCurves::Vector3 EasingCurves::CatmullRom(Vector3 previous, Vector3 start, Vector3 end, Vector3 next, float elapsed, float duration) {
    // Unlike the easing functions this does not clamp, so an elapsed value past the duration runs
    // beyond `end`. The duration must not be 0.
    const float p = elapsed / duration, p2 = p * p, p3 = p2 * p;
    return previous * (-0.5f * p3 + p2 - 0.5f * p) + start * (1.5f * p3 - 2.5f * p2 + 1.0f) + end * (-1.5f * p3 + 2.0f * p2 + 0.5f * p) +
           next * (0.5f * p3 - 0.5f * p2);
}

EasingCurves::Vector3 EasingCurves::TransformPosition(const ScriptRef<OrvexEngine::Transform>& node) { return node->get_position(); }

ScriptRef<TimerSequence> EasingCurves::NewTimer(float duration) { return TimerSequence::Create(duration); }

ScriptRef<CounterSequence> EasingCurves::NewCounter(int32_t start, int32_t end, int32_t step) {
    return CounterSequence::Create(start, end, step);
}

ScriptRef<EaseSequence> EasingCurves::NewEase(const EaseRef& ease, Vector3 start, Vector3 end, float duration) {
    // The duration goes in twice, as the timer's limit and as the total the elapsed values are
    // divided by; the two must agree for the ease to finish at `end`.
    return NewEaseDriven(ease, start, end, duration, NewTimer(duration));
}

ScriptRef<EaseSequence> EasingCurves::NewEaseSlices(const EaseRef& ease, Vector3 start, Vector3 end, int32_t slices) {
    // The last counter value equals the total, so the final fraction is exactly 1. With 3 slices
    // the counter gives 0, 1, 2, 3, 4 out of 4, hence fractions 0, 0.25, 0.5, 0.75 and 1.
    return NewEaseDriven(ease, start, end, static_cast<float>(slices + 1), NewCounter(0, slices + 1, 1));
}

ScriptRef<EaseSequence> EasingCurves::NewEaseDriven(const EaseRef& ease, Vector3 start, Vector3 end, float duration, const Steps& steps) {
    // `EaseSequence` takes the steps before the duration, the reverse of `EasedPathSequence`
    // below. It also receives the end point itself, not the distance.
    return EaseSequence::Create(ease, start, end, steps, duration);
}

template <class T>
ScriptRef<EasedPathSequence<T>> EasingCurves::NewBezier(const EaseRef& ease, const Nodes& nodes, const ScriptRef<NodeToPoint<T>>& toPoint,
                                                        float duration) {
    return NewBezierDriven<T>(ease, nodes, toPoint, duration, NewTimer(duration));
}

template <class T>
ScriptRef<EasedPathSequence<T>> EasingCurves::NewBezierSlices(const EaseRef& ease, const Nodes& nodes, const ScriptRef<NodeToPoint<T>>& toPoint,
                                                              int32_t slices) {
    // Same scheme as `NewEaseSlices`: 0 slices visit just fractions 0 and 1.
    return NewBezierDriven<T>(ease, nodes, toPoint, static_cast<float>(slices + 1), NewCounter(0, slices + 1, 1));
}

template <class T>
ScriptRef<EasedPathSequence<T>> EasingCurves::NewBezierDriven(const EaseRef& ease, const Nodes& nodes, const ScriptRef<NodeToPoint<T>>& toPoint,
                                                              float duration, const Steps& steps) {
    return EasedPathSequence<T>::Create(ease, nodes, toPoint, duration, steps);
}

template <class T>
ScriptRef<SplinePathSequence<T>> EasingCurves::NewCatmullRom(const Nodes& nodes, const ScriptRef<NodeToPoint<T>>& toPoint, int32_t slices,
                                                             bool loop) {
    // Refused here, before a sequence exists, not during enumeration. The upper limit is tested by
    // equality because computing `slices + 1` there would overflow. Open paths skip the check.
    if (loop && (slices < 0 || slices == std::numeric_limits<int32_t>::max()))
        RaiseSystemException("ArgumentOutOfRangeException", "A closed path needs from 1 to 2^31 - 1 points per segment.");
    return SplinePathSequence<T>::Create(nodes, toPoint, slices, loop);
}

// The node types in use: vectors and transforms.
#define ORVEX_EASING_PATHS(T)                                                                                                      \
    template ScriptRef<EasedPathSequence<T>> EasingCurves::NewBezier<T>(const EaseRef&, const Nodes&, const ScriptRef<NodeToPoint<T>>&, float); \
    template ScriptRef<EasedPathSequence<T>> EasingCurves::NewBezierSlices<T>(const EaseRef&, const Nodes&, const ScriptRef<NodeToPoint<T>>&,   \
                                                                              int32_t);                                               \
    template ScriptRef<EasedPathSequence<T>> EasingCurves::NewBezierDriven<T>(const EaseRef&, const Nodes&, const ScriptRef<NodeToPoint<T>>&,   \
                                                                              float, const Steps&);                                   \
    template ScriptRef<SplinePathSequence<T>> EasingCurves::NewCatmullRom<T>(const Nodes&, const ScriptRef<NodeToPoint<T>>&, int32_t, bool);
// The template bodies live in this source file, so other files can link only against the
// instantiations made here. A new node type needs a line here and its own entries in the
// registration below.
ORVEX_EASING_PATHS(OrvexEngine::Vector3)
ORVEX_EASING_PATHS(ScriptRef<OrvexEngine::Transform>)
#undef ORVEX_EASING_PATHS

float EasingCurves::Linear(float s, float d, float elapsed, float duration) { return d * Fraction(elapsed, duration) + s; }
// At half time t is 0.5, so s = 10 and d = 4 give 4 * 0.25 + 10 = 11.
float EasingCurves::QuadIn(float s, float d, float elapsed, float duration) {
    const float t = Fraction(elapsed, duration);
    return d * t * t + s;
}
// Rewrites 1 - (1 - t)^2 as -t * (t - 2): three quarters of the distance is covered at half time.
float EasingCurves::QuadOut(float s, float d, float elapsed, float duration) {
    const float t = Fraction(elapsed, duration);
    return -d * t * (t - 2.0f) + s;
}
// `u` runs from 0 to 2, so each half of the curve spans one unit. Both branches give s + d / 2 at
// u = 1, which keeps the join smooth.
float EasingCurves::QuadInOut(float s, float d, float elapsed, float duration) {
    const float u = HalfFraction(elapsed, duration);
    if (u < 1.0f) return d / 2.0f * u * u + s;
    const float w = u - 1.0f;
    // `w` runs from 0 to 1 here, taking the bracket from -1 to -2. At u = 1.5, w is 0.5 and the
    // bracket -1.75, so 0.875 of the distance is done.
    return -d / 2.0f * (w * (w - 2.0f) - 1.0f) + s;
}
float EasingCurves::CubicIn(float s, float d, float elapsed, float duration) {
    const float t = Fraction(elapsed, duration);
    return d * t * t * t + s;
}
// `w` runs from -1 to 0 and its cube keeps the sign, so adding 1 maps it to 0 to 1. At half time
// that is -0.125 + 1 = 0.875.
float EasingCurves::CubicOut(float s, float d, float elapsed, float duration) {
    const float w = Fraction(elapsed, duration) - 1.0f;
    return d * (w * w * w + 1.0f) + s;
}
float EasingCurves::CubicInOut(float s, float d, float elapsed, float duration) {
    const float u = HalfFraction(elapsed, duration);
    if (u < 1.0f) return d / 2.0f * u * u * u + s;
    // Shifted by 2, not by 1 as in `QuadInOut`, so `w` rises from -1 to 0 and the second half
    // settles at the end.
    const float w = u - 2.0f;
    return d / 2.0f * (w * w * w + 2.0f) + s;
}
float EasingCurves::QuartIn(float s, float d, float elapsed, float duration) {
    const float t = Fraction(elapsed, duration);
    return d * t * t * t * t + s;
}
// An even power loses the sign of `w`, hence the subtraction and the negated distance where the
// cubic and quintic forms add: at half time -(0.0625 - 1) = 0.9375.
float EasingCurves::QuartOut(float s, float d, float elapsed, float duration) {
    const float w = Fraction(elapsed, duration) - 1.0f;
    return -d * (w * w * w * w - 1.0f) + s;
}
float EasingCurves::QuartInOut(float s, float d, float elapsed, float duration) {
    const float u = HalfFraction(elapsed, duration);
    if (u < 1.0f) return d / 2.0f * u * u * u * u + s;
    const float w = u - 2.0f;
    // Negated for the same reason as `QuartOut`. At w = -1 this is s + d / 2, meeting the first
    // branch; at w = 0 it is s + d.
    return -d / 2.0f * (w * w * w * w - 2.0f) + s;
}
float EasingCurves::QuintIn(float s, float d, float elapsed, float duration) {
    const float t = Fraction(elapsed, duration);
    return d * t * t * t * t * t + s;
}
// An odd power, so the signs follow `CubicOut`; half time gives 0.96875 of the distance.
float EasingCurves::QuintOut(float s, float d, float elapsed, float duration) {
    const float w = Fraction(elapsed, duration) - 1.0f;
    return d * (w * w * w * w * w + 1.0f) + s;
}
float EasingCurves::QuintInOut(float s, float d, float elapsed, float duration) {
    const float u = HalfFraction(elapsed, duration);
    if (u < 1.0f) return d / 2.0f * u * u * u * u * u + s;
    const float w = u - 2.0f;
    return d / 2.0f * (w * w * w * w * w + 2.0f) + s;
}
// The cosine falls from 1 to about 0 over a quarter turn, so the distance is added back to begin
// at `s`. Half time covers about 0.293 of it.
float EasingCurves::SineIn(float s, float d, float elapsed, float duration) {
    return -d * std::cos(Fraction(elapsed, duration) * (kPi / 2.0f)) + d + s;
}
float EasingCurves::SineOut(float s, float d, float elapsed, float duration) {
    return d * std::sin(Fraction(elapsed, duration) * (kPi / 2.0f)) + s;
}
// Half a turn takes the cosine from 1 to -1, which covers both halves of the curve without a
// branch.
float EasingCurves::SineInOut(float s, float d, float elapsed, float duration) {
    return -d / 2.0f * (std::cos(kPi * Fraction(elapsed, duration)) - 1.0f) + s;
}
// Exact only at the end: at elapsed 0 the power is 2^-10, so the value is s + d / 1024, not `s`.
float EasingCurves::ExpoIn(float s, float d, float elapsed, float duration) {
    return d * std::pow(2.0f, 10.0f * (Fraction(elapsed, duration) - 1.0f)) + s;
}
// The mirror of `ExpoIn`: exact at the start, and d / 1024 short of the target at the end.
float EasingCurves::ExpoOut(float s, float d, float elapsed, float duration) {
    return d * (-std::pow(2.0f, -10.0f * Fraction(elapsed, duration)) + 1.0f) + s;
}
// Both ends miss by d / 2048, and the branches meet at s + d / 2.
float EasingCurves::ExpoInOut(float s, float d, float elapsed, float duration) {
    const float u = HalfFraction(elapsed, duration);
    if (u < 1.0f) return d / 2.0f * std::pow(2.0f, 10.0f * (u - 1.0f)) + s;
    const float w = u - 1.0f;
    return d / 2.0f * (-std::pow(2.0f, -10.0f * w) + 2.0f) + s;
}
// A quarter circle. The clamp in `Fraction` matters here, because t above 1 would put a negative
// number under the root. At t = 0.6 the root is 0.8 and 0.2 of the distance is covered.
float EasingCurves::CircIn(float s, float d, float elapsed, float duration) {
    const float t = Fraction(elapsed, duration);
    return -d * (std::sqrt(1.0f - t * t) - 1.0f) + s;
}
float EasingCurves::CircOut(float s, float d, float elapsed, float duration) {
    const float w = Fraction(elapsed, duration) - 1.0f;
    return d * std::sqrt(1.0f - w * w) + s;
}
// Two quarter circles joined at s + d / 2: u = 0.6 gives 0.1 of the distance and u = 1.4, where w
// is -0.6, gives 0.9.
float EasingCurves::CircInOut(float s, float d, float elapsed, float duration) {
    const float u = HalfFraction(elapsed, duration);
    if (u < 1.0f) return -d / 2.0f * (std::sqrt(1.0f - u * u) - 1.0f) + s;
    const float w = u - 2.0f;
    return d / 2.0f * (std::sqrt(1.0f - w * w) + 1.0f) + s;
}

}  // namespace Game

ORVEX_REGISTER(Game::EasingCurves::EaseFunction, Game::kGameImage, "", "EaseFunction") { c.nestedIn<Game::EasingCurves>(); }

// Templates are registered once per node type, matching the instantiations above. Every name in
// `kEaseNames` has its method here, so a new curve must be added in both places.
ORVEX_REGISTER(Game::EasingCurves, Game::kGameImage, "", "EasingCurves") {
    using Vector3 = OrvexEngine::Vector3;
    using TransformRef = ScriptRef<OrvexEngine::Transform>;
    // A named list keeps its backing array alive to the end of this block, so all the curve
    // entries can share it.
    const std::initializer_list<const char*> ease = {"s", "d", "elapsed", "duration"};
    c.method(ORVEX_STATIC_METHOD(Public, Ease), {"kind"})
     .method(ORVEX_STATIC_METHOD(Public, EaseVector), {"ease", "start", "distance", "elapsed", "duration"})
     .method(ORVEX_STATIC_METHOD(Public, Bezier), {"ease", "points", "elapsed", "duration"})
     .method(ORVEX_STATIC_METHOD(Public, CatmullRom), {"previous", "start", "end", "next", "elapsed", "duration"})
     .method(ORVEX_STATIC_METHOD(Public, Identity), {"node"}).method(ORVEX_STATIC_METHOD(Public, TransformPosition), {"node"})
     .method(ORVEX_STATIC_METHOD(Public, NewTimer), {"duration"}).method(ORVEX_STATIC_METHOD(Public, NewCounter), {"start", "end", "step"})
     .method(ORVEX_STATIC_METHOD(Public, NewEase), {"ease", "start", "end", "duration"})
     .method(ORVEX_STATIC_METHOD(Public, NewEaseSlices), {"ease", "start", "end", "slices"})
     .method(ORVEX_STATIC_METHOD(Public, NewEaseDriven), {"ease", "start", "end", "duration", "steps"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewBezier, Vector3), {"ease", "nodes", "toPoint", "duration"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewBezier, TransformRef), {"ease", "nodes", "toPoint", "duration"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewBezierSlices, Vector3), {"ease", "nodes", "toPoint", "slices"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewBezierSlices, TransformRef), {"ease", "nodes", "toPoint", "slices"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewBezierDriven, Vector3), {"ease", "nodes", "toPoint", "duration", "steps"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewBezierDriven, TransformRef), {"ease", "nodes", "toPoint", "duration", "steps"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewCatmullRom, Vector3), {"nodes", "toPoint", "slices", "loop"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewCatmullRom, TransformRef), {"nodes", "toPoint", "slices", "loop"})
     .method(ORVEX_STATIC_METHOD(Public, Linear), ease).method(ORVEX_STATIC_METHOD(Public, QuadIn), ease)
     .method(ORVEX_STATIC_METHOD(Public, QuadOut), ease).method(ORVEX_STATIC_METHOD(Public, QuadInOut), ease)
     .method(ORVEX_STATIC_METHOD(Public, CubicIn), ease).method(ORVEX_STATIC_METHOD(Public, CubicOut), ease)
     .method(ORVEX_STATIC_METHOD(Public, CubicInOut), ease).method(ORVEX_STATIC_METHOD(Public, QuartIn), ease)
     .method(ORVEX_STATIC_METHOD(Public, QuartOut), ease).method(ORVEX_STATIC_METHOD(Public, QuartInOut), ease)
     .method(ORVEX_STATIC_METHOD(Public, QuintIn), ease).method(ORVEX_STATIC_METHOD(Public, QuintOut), ease)
     .method(ORVEX_STATIC_METHOD(Public, QuintInOut), ease).method(ORVEX_STATIC_METHOD(Public, SineIn), ease)
     .method(ORVEX_STATIC_METHOD(Public, SineOut), ease).method(ORVEX_STATIC_METHOD(Public, SineInOut), ease)
     .method(ORVEX_STATIC_METHOD(Public, ExpoIn), ease).method(ORVEX_STATIC_METHOD(Public, ExpoOut), ease)
     .method(ORVEX_STATIC_METHOD(Public, ExpoInOut), ease).method(ORVEX_STATIC_METHOD(Public, CircIn), ease)
     .method(ORVEX_STATIC_METHOD(Public, CircOut), ease).method(ORVEX_STATIC_METHOD(Public, CircInOut), ease);
}
