#include "Managed/Game/EasingCurves.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {

constexpr float kPi = 3.14159265358979f;

// Elapsed over duration, 1 past the end.
float Fraction(float elapsed, float duration) { return elapsed > duration ? 1.0f : elapsed / duration; }
// Elapsed over half the duration, 2 past the end.
float HalfFraction(float elapsed, float duration) { return elapsed > duration ? 2.0f : elapsed / (duration / 2.0f); }

const char* const kEaseNames[kEasingKindCount] = {
    "Linear", "QuadIn", "QuadOut", "QuadInOut", "CubicIn", "CubicOut", "CubicInOut", "QuartIn", "QuartOut", "QuartInOut", "QuintIn",
    "QuintOut", "QuintInOut", "SineIn", "SineOut", "SineInOut", "ExpoIn", "ExpoOut", "ExpoInOut", "CircIn", "CircOut", "CircInOut"};

// A spline node by index: wrapped round on a loop, else held at the ends.
OrvexEngine::Vector3 NodeAt(ScriptArrayOf<OrvexEngine::Vector3>& nodes, int32_t index, bool loop) {
    const int32_t count = nodes.GetLength();
    if (loop) return nodes[((index % count) + count) % count];
    return nodes[index < 0 ? 0 : index >= count ? count - 1 : index];
}

template <class T> ScriptRef<ScriptObject> Boxed(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }

}  // namespace ORVEX_FILE_ID
}  // namespace

using namespace ORVEX_FILE_ID;

EasingCurves::EaseRef EasingCurves::Ease(EasingKind kind) {
    const int32_t index = static_cast<int32_t>(kind);
    if (index < 0 || index >= kEasingKindCount) return nullptr;
    return BindStaticDelegate<EaseFunction, EasingCurves>(kEaseNames[index]);
}

EasingCurves::Vector3 EasingCurves::EaseVector(const EaseRef& ease, Vector3 start, Vector3 distance, float elapsed, float duration) {
    return Vector3(ease->Invoke(start.x, distance.x, elapsed, duration), ease->Invoke(start.y, distance.y, elapsed, duration),
                   ease->Invoke(start.z, distance.z, elapsed, duration));
}

EasingCurves::Vector3 EasingCurves::Bezier(const EaseRef& ease, const ScriptRef<Points>& points, float elapsed, float duration) {
    Points& p = *points;
    for (int32_t j = p.GetLength() - 1; j > 0; --j)
        for (int32_t i = 0; i < j; ++i) p[i] = EaseVector(ease, p[i], p[i + 1] - p[i], elapsed, duration);
    return p[0];
}

EasingCurves::Vector3 EasingCurves::CatmullRom(Vector3 previous, Vector3 start, Vector3 end, Vector3 next, float elapsed, float duration) {
    const float p = elapsed / duration, p2 = p * p, p3 = p2 * p;
    return previous * (-0.5f * p3 + p2 - 0.5f * p) + start * (1.5f * p3 - 2.5f * p2 + 1.0f) + end * (-1.5f * p3 + 2.0f * p2 + 0.5f * p) +
           next * (0.5f * p3 - 0.5f * p2);
}

EasingCurves::Vector3 EasingCurves::TransformPosition(const ScriptRef<OrvexEngine::Transform>& node) { return node->get_position(); }

Enumerator EasingCurves::NewTimer(float duration) {
    float elapsed = 0.0f;
    for (;;) {
        ScriptRef<ScriptObject> value = Boxed(elapsed);
        co_yield value;
        elapsed += OrvexEngine::Time::get_deltaTime();
        if (elapsed >= duration) {
            ScriptRef<ScriptObject> last = Boxed(elapsed);
            co_yield last;
            co_return;
        }
    }
}

Enumerator EasingCurves::NewCounter(int32_t start, int32_t end, int32_t step) {
    ScriptRef<ScriptObject> first = Boxed(static_cast<float>(start));
    co_yield first;
    for (int32_t value = start + step; value <= end; value += step) {
        ScriptRef<ScriptObject> next = Boxed(static_cast<float>(value));
        co_yield next;
    }
}

Enumerator EasingCurves::NewEase(EaseRef ease, Vector3 start, Vector3 end, float duration) {
    return NewEaseDriven(ease, start, end, duration, ScriptRef<System::Collections::IEnumerator>(NewTimer(duration).TakeObject()));
}

Enumerator EasingCurves::NewEaseSlices(EaseRef ease, Vector3 start, Vector3 end, int32_t slices) {
    return NewEaseDriven(ease, start, end, static_cast<float>(slices + 1),
                         ScriptRef<System::Collections::IEnumerator>(NewCounter(0, slices + 1, 1).TakeObject()));
}

Enumerator EasingCurves::NewEaseDriven(EaseRef ease, Vector3 start, Vector3 end, float total,
                                       ScriptRef<System::Collections::IEnumerator> driver) {
    while (driver->MoveNext()) {
        const float step = Unbox<float>(driver->get_Current());
        ScriptRef<ScriptObject> point = Boxed(EaseVector(ease, start, end - start, step, total));
        co_yield point;
    }
}

Enumerator EasingCurves::NewBezier(EaseRef ease, ScriptRef<Points> nodes, float duration) {
    return BezierDriven(ease, nodes, duration, ScriptRef<System::Collections::IEnumerator>(NewTimer(duration).TakeObject()));
}

Enumerator EasingCurves::NewBezierSlices(EaseRef ease, ScriptRef<Points> nodes, int32_t slices) {
    return BezierDriven(ease, nodes, static_cast<float>(slices + 1),
                        ScriptRef<System::Collections::IEnumerator>(NewCounter(0, slices + 1, 1).TakeObject()));
}

// Each step reduces a fresh copy of the control points, so the nodes stay as given.
Enumerator EasingCurves::BezierDriven(EaseRef ease, ScriptRef<Points> nodes, float total, ScriptRef<System::Collections::IEnumerator> driver) {
    ScriptRef<Points> work = Points::Create(nodes->GetLength());
    while (driver->MoveNext()) {
        const float step = Unbox<float>(driver->get_Current());
        for (int32_t i = 0; i < nodes->GetLength(); ++i) (*work)[i] = (*nodes)[i];
        ScriptRef<ScriptObject> point = Boxed(Bezier(ease, work, step, total));
        co_yield point;
    }
}

// Each segment runs from one node to the next; the ends repeat the first and last nodes, and a
// loop wraps round and closes the path on the first node.
Enumerator EasingCurves::NewCatmullRom(ScriptRef<Points> nodes, int32_t slices, bool loop) {
    const int32_t count = nodes->GetLength();
    if (count < 2 || slices < 1) co_return;
    ScriptRef<ScriptObject> first = Boxed((*nodes)[0]);
    co_yield first;
    const int32_t segments = loop ? count : count - 1;
    for (int32_t segment = 0; segment < segments; ++segment) {
        for (int32_t i = 1; i <= slices; ++i) {
            ScriptRef<ScriptObject> point = Boxed(CatmullRom(NodeAt(*nodes, segment - 1, loop), NodeAt(*nodes, segment, loop),
                                                             NodeAt(*nodes, segment + 1, loop), NodeAt(*nodes, segment + 2, loop),
                                                             static_cast<float>(i), static_cast<float>(slices)));
            co_yield point;
        }
    }
}

float EasingCurves::Linear(float s, float d, float elapsed, float duration) { return d * Fraction(elapsed, duration) + s; }
float EasingCurves::QuadIn(float s, float d, float elapsed, float duration) {
    const float t = Fraction(elapsed, duration);
    return d * t * t + s;
}
float EasingCurves::QuadOut(float s, float d, float elapsed, float duration) {
    const float t = Fraction(elapsed, duration);
    return -d * t * (t - 2.0f) + s;
}
float EasingCurves::QuadInOut(float s, float d, float elapsed, float duration) {
    const float u = HalfFraction(elapsed, duration);
    if (u < 1.0f) return d / 2.0f * u * u + s;
    const float w = u - 1.0f;
    return -d / 2.0f * (w * (w - 2.0f) - 1.0f) + s;
}
float EasingCurves::CubicIn(float s, float d, float elapsed, float duration) {
    const float t = Fraction(elapsed, duration);
    return d * t * t * t + s;
}
float EasingCurves::CubicOut(float s, float d, float elapsed, float duration) {
    const float w = Fraction(elapsed, duration) - 1.0f;
    return d * (w * w * w + 1.0f) + s;
}
float EasingCurves::CubicInOut(float s, float d, float elapsed, float duration) {
    const float u = HalfFraction(elapsed, duration);
    if (u < 1.0f) return d / 2.0f * u * u * u + s;
    const float w = u - 2.0f;
    return d / 2.0f * (w * w * w + 2.0f) + s;
}
float EasingCurves::QuartIn(float s, float d, float elapsed, float duration) {
    const float t = Fraction(elapsed, duration);
    return d * t * t * t * t + s;
}
float EasingCurves::QuartOut(float s, float d, float elapsed, float duration) {
    const float w = Fraction(elapsed, duration) - 1.0f;
    return -d * (w * w * w * w - 1.0f) + s;
}
float EasingCurves::QuartInOut(float s, float d, float elapsed, float duration) {
    const float u = HalfFraction(elapsed, duration);
    if (u < 1.0f) return d / 2.0f * u * u * u * u + s;
    const float w = u - 2.0f;
    return -d / 2.0f * (w * w * w * w - 2.0f) + s;
}
float EasingCurves::QuintIn(float s, float d, float elapsed, float duration) {
    const float t = Fraction(elapsed, duration);
    return d * t * t * t * t * t + s;
}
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
float EasingCurves::SineIn(float s, float d, float elapsed, float duration) {
    return -d * std::cos(Fraction(elapsed, duration) * (kPi / 2.0f)) + d + s;
}
float EasingCurves::SineOut(float s, float d, float elapsed, float duration) {
    return d * std::sin(Fraction(elapsed, duration) * (kPi / 2.0f)) + s;
}
float EasingCurves::SineInOut(float s, float d, float elapsed, float duration) {
    return -d / 2.0f * (std::cos(kPi * Fraction(elapsed, duration)) - 1.0f) + s;
}
float EasingCurves::ExpoIn(float s, float d, float elapsed, float duration) {
    return d * std::pow(2.0f, 10.0f * (Fraction(elapsed, duration) - 1.0f)) + s;
}
float EasingCurves::ExpoOut(float s, float d, float elapsed, float duration) {
    return d * (-std::pow(2.0f, -10.0f * Fraction(elapsed, duration)) + 1.0f) + s;
}
float EasingCurves::ExpoInOut(float s, float d, float elapsed, float duration) {
    const float u = HalfFraction(elapsed, duration);
    if (u < 1.0f) return d / 2.0f * std::pow(2.0f, 10.0f * (u - 1.0f)) + s;
    const float w = u - 1.0f;
    return d / 2.0f * (-std::pow(2.0f, -10.0f * w) + 2.0f) + s;
}
float EasingCurves::CircIn(float s, float d, float elapsed, float duration) {
    const float t = Fraction(elapsed, duration);
    return -d * (std::sqrt(1.0f - t * t) - 1.0f) + s;
}
float EasingCurves::CircOut(float s, float d, float elapsed, float duration) {
    const float w = Fraction(elapsed, duration) - 1.0f;
    return d * std::sqrt(1.0f - w * w) + s;
}
float EasingCurves::CircInOut(float s, float d, float elapsed, float duration) {
    const float u = HalfFraction(elapsed, duration);
    if (u < 1.0f) return -d / 2.0f * (std::sqrt(1.0f - u * u) - 1.0f) + s;
    const float w = u - 2.0f;
    return d / 2.0f * (std::sqrt(1.0f - w * w) + 1.0f) + s;
}

}  // namespace Game

ORVEX_REGISTER(Game::EasingCurves::EaseFunction, Game::kGameImage, "", "EaseFunction") { c.nestedIn<Game::EasingCurves>(); }

ORVEX_REGISTER(Game::EasingCurves, Game::kGameImage, "", "EasingCurves") {
    const std::initializer_list<const char*> ease = {"s", "d", "elapsed", "duration"};
    c.method(ORVEX_STATIC_METHOD(Public, Ease), {"kind"})
     .method(ORVEX_STATIC_METHOD(Public, EaseVector), {"ease", "start", "distance", "elapsed", "duration"})
     .method(ORVEX_STATIC_METHOD(Public, Bezier), {"ease", "points", "elapsed", "duration"})
     .method(ORVEX_STATIC_METHOD(Public, CatmullRom), {"previous", "start", "end", "next", "elapsed", "duration"})
     .method(ORVEX_STATIC_METHOD(Public, Identity), {"node"}).method(ORVEX_STATIC_METHOD(Public, TransformPosition), {"node"})
     .method(ORVEX_STATIC_METHOD(Public, NewTimer), {"duration"}).method(ORVEX_STATIC_METHOD(Public, NewCounter), {"start", "end", "step"})
     .method(ORVEX_STATIC_METHOD(Public, NewEase), {"ease", "start", "end", "duration"})
     .method(ORVEX_STATIC_METHOD(Public, NewEaseSlices), {"ease", "start", "end", "slices"})
     .method(ORVEX_STATIC_METHOD(Public, NewEaseDriven), {"ease", "start", "end", "total", "driver"})
     .method(ORVEX_STATIC_METHOD(Public, NewBezier), {"ease", "nodes", "duration"})
     .method(ORVEX_STATIC_METHOD(Public, NewBezierSlices), {"ease", "nodes", "slices"})
     .method(ORVEX_STATIC_METHOD(Public, NewCatmullRom), {"nodes", "slices", "loop"})
     .method(ORVEX_STATIC_METHOD(Private, BezierDriven), {"ease", "nodes", "total", "driver"})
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
