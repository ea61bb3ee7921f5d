#include "Managed/Game/EasingCurves.h"

#include <cmath>

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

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

// A node in the type its path reads: unboxed, or cast for a reference (InvalidCastException for
// a node of another type).
template <class T> T NodeAs(const ScriptRef<ScriptObject>& node) {
    if constexpr (Orvex::Script::IsScriptRef<T>::value) return script_cast<typename Orvex::Script::IsScriptRef<T>::Element>(node);
    else return Unbox<T>(node);
}

template <class T> OrvexEngine::Vector3 PointAt(System::ArrayList& nodes, System::Func<T, OrvexEngine::Vector3>& toPoint, int32_t index) {
    return toPoint.Invoke(NodeAs<T>(nodes.get_Item(index)));
}

void DisposeSteps(System::Collections::IEnumerator& steps) {
    if (auto* disposable = dynamic_cast<System::IDisposable*>(&steps)) disposable->Dispose();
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
    if (duration <= 0.0f) co_return;
    for (float elapsed = 0.0f;; elapsed += OrvexEngine::Time::get_deltaTime()) {
        ScriptRef<ScriptObject> value = Boxed(elapsed);
        co_yield value;
        if (elapsed >= duration) co_return;
    }
}

Enumerator EasingCurves::NewCounter(int32_t start, int32_t end, int32_t step) {
    for (int32_t value = start; value <= end; value += step) {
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

template <class T> Enumerator EasingCurves::NewBezier(EaseRef ease, Nodes nodes, ScriptRef<NodeToPoint<T>> toPoint, float duration) {
    return NewBezierDriven<T>(ease, nodes, toPoint, duration, ScriptRef<System::Collections::IEnumerator>(NewTimer(duration).TakeObject()));
}

template <class T> Enumerator EasingCurves::NewBezierSlices(EaseRef ease, Nodes nodes, ScriptRef<NodeToPoint<T>> toPoint, int32_t slices) {
    return NewBezierDriven<T>(ease, nodes, toPoint, static_cast<float>(slices + 1),
                              ScriptRef<System::Collections::IEnumerator>(NewCounter(0, slices + 1, 1).TakeObject()));
}

// The control points are refilled from the nodes at every step: Bezier reduces them in place,
// and moving transforms are followed.
template <class T>
Enumerator EasingCurves::NewBezierDriven(EaseRef ease, Nodes nodes, ScriptRef<NodeToPoint<T>> toPoint, float total,
                                         ScriptRef<System::Collections::IEnumerator> driver) {
    if (nodes->get_Count() < 2) co_return;
    ScriptRef<Points> points = Points::Create(nodes->get_Count());
    while (driver->MoveNext()) {
        const float step = Unbox<float>(driver->get_Current());
        for (int32_t i = 0; i < nodes->get_Count(); ++i) {
            if (i >= points->GetLength()) RaiseSystemException("IndexOutOfRangeException", "Index was outside the bounds of the array.");
            (*points)[i] = PointAt(*nodes, *toPoint, i);
        }
        ScriptRef<ScriptObject> point = Boxed(Bezier(ease, points, step, total));
        co_yield point;
    }
    DisposeSteps(*driver);
}

template <class T> Enumerator EasingCurves::NewCatmullRom(Nodes nodes, ScriptRef<NodeToPoint<T>> toPoint, int32_t slices, bool loop) {
    if (loop && slices < 0) RaiseSystemException("ArgumentOutOfRangeException", "A closed path needs at least one point per segment.");
    return CatmullRomWalk<T>(nodes, toPoint, slices, loop);
}

// Each segment runs from just after its start node to its end node; the open ends repeat the
// first and last nodes, a loop wraps round from the last node to the first and starts again.
// The nodes are read for every point, so moving transforms are followed.
template <class T> Enumerator EasingCurves::CatmullRomWalk(Nodes nodes, ScriptRef<NodeToPoint<T>> toPoint, int32_t slices, bool loop) {
    if (nodes->get_Count() < 2) co_return;
    ScriptRef<ScriptObject> first = Boxed(PointAt(*nodes, *toPoint, 0));
    co_yield first;
    const int32_t last = nodes->get_Count() - 1;
    for (int32_t segment = 0; loop || segment < last; ++segment) {
        if (loop && segment > last) segment = 0;
        const int32_t previous = segment == 0 ? (loop ? last : 0) : segment - 1;
        const int32_t end = segment == last ? (loop ? 0 : segment) : segment + 1;
        const int32_t next = end == last ? (loop ? 0 : end) : end + 1;
        const int32_t stepCount = slices + 1;
        for (int32_t step = 1; step <= stepCount; ++step) {
            ScriptRef<ScriptObject> point =
                Boxed(CatmullRom(PointAt(*nodes, *toPoint, previous), PointAt(*nodes, *toPoint, segment), PointAt(*nodes, *toPoint, end),
                                 PointAt(*nodes, *toPoint, next), static_cast<float>(step), static_cast<float>(stepCount)));
            co_yield point;
        }
    }
}

template Enumerator EasingCurves::NewBezier<OrvexEngine::Vector3>(EaseRef, Nodes, ScriptRef<NodeToPoint<OrvexEngine::Vector3>>, float);
template Enumerator EasingCurves::NewBezier<ScriptRef<OrvexEngine::Transform>>(EaseRef, Nodes, ScriptRef<NodeToPoint<ScriptRef<OrvexEngine::Transform>>>, float);
template Enumerator EasingCurves::NewBezierSlices<OrvexEngine::Vector3>(EaseRef, Nodes, ScriptRef<NodeToPoint<OrvexEngine::Vector3>>, int32_t);
template Enumerator EasingCurves::NewBezierSlices<ScriptRef<OrvexEngine::Transform>>(EaseRef, Nodes, ScriptRef<NodeToPoint<ScriptRef<OrvexEngine::Transform>>>, int32_t);
template Enumerator EasingCurves::NewCatmullRom<OrvexEngine::Vector3>(Nodes, ScriptRef<NodeToPoint<OrvexEngine::Vector3>>, int32_t, bool);
template Enumerator EasingCurves::NewCatmullRom<ScriptRef<OrvexEngine::Transform>>(Nodes, ScriptRef<NodeToPoint<ScriptRef<OrvexEngine::Transform>>>, int32_t, bool);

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
    using Vector3 = OrvexEngine::Vector3;
    using TransformRef = ScriptRef<OrvexEngine::Transform>;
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
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewBezier, Vector3), {"ease", "nodes", "toPoint", "duration"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewBezier, TransformRef), {"ease", "nodes", "toPoint", "duration"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewBezierSlices, Vector3), {"ease", "nodes", "toPoint", "slices"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewBezierSlices, TransformRef), {"ease", "nodes", "toPoint", "slices"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewBezierDriven, Vector3), {"ease", "nodes", "toPoint", "total", "driver"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewBezierDriven, TransformRef), {"ease", "nodes", "toPoint", "total", "driver"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewCatmullRom, Vector3), {"nodes", "toPoint", "slices", "loop"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Public, NewCatmullRom, TransformRef), {"nodes", "toPoint", "slices", "loop"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Private, CatmullRomWalk, Vector3), {"nodes", "toPoint", "slices", "loop"})
     .method(ORVEX_GENERIC_STATIC_METHOD(Private, CatmullRomWalk, TransformRef), {"nodes", "toPoint", "slices", "loop"})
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
