// The game's static interpolation library: easing functions by kind, a per-coordinate vector
// ease, Bezier and Catmull-Rom points, and sequences of eased values driven by frame time or by
// a step counter. Every sequence can be enumerated any number of times: its first enumerator is
// the sequence itself, later ones fresh walks from the same arguments.
#pragma once
#include "Managed/Game/EasingKind.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <cstdint>

namespace OrvexEngine { class Transform; }

namespace Game {

class CounterSequence;
class EaseSequence;
class TimerSequence;
template <class T> class EasedPathSequence;
template <class T> class SplinePathSequence;

class EasingCurves final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(EasingCurves);
public:
    using Vector3 = OrvexEngine::Vector3;
    using Points = ScriptArrayOf<Vector3>;
    // (start, distance, elapsed, duration) to a value.
    class EaseFunction final : public System::TypedDelegate<float, float, float, float, float> { ORVEX_SCRIPT_CLASS(EaseFunction); };
    using EaseRef = ScriptRef<EaseFunction>;
    // A path node to its point: `Identity` for vectors, `TransformPosition` for transforms.
    template <class T> using NodeToPoint = System::Func<T, Vector3>;
    using Nodes = ScriptRef<System::ArrayList>;
    using Steps = ScriptRef<System::Collections::Generic::IEnumerable<float>>;

    // None for a kind outside the list.
    static EaseRef Ease(EasingKind kind);
    static Vector3 EaseVector(const EaseRef& ease, Vector3 start, Vector3 distance, float elapsed, float duration);
    // Overwrites `points` while reducing them to the curve's point.
    static Vector3 Bezier(const EaseRef& ease, const ScriptRef<Points>& points, float elapsed, float duration);
    static Vector3 CatmullRom(Vector3 previous, Vector3 start, Vector3 end, Vector3 next, float elapsed, float duration);
    static Vector3 Identity(Vector3 node) { return node; }
    static Vector3 TransformPosition(const ScriptRef<OrvexEngine::Transform>& node);

    // 0, then the time so far after each frame, ending with the first that reaches the duration;
    // nothing for no duration.
    static ScriptRef<TimerSequence> NewTimer(float duration);
    // start, start + step, ... while not above end.
    static ScriptRef<CounterSequence> NewCounter(int32_t start, int32_t end, int32_t step);
    // Vectors from start towards end, over a duration in seconds, over slices + 2 points, or at
    // each value of the steps out of a total of `duration`.
    static ScriptRef<EaseSequence> NewEase(const EaseRef& ease, Vector3 start, Vector3 end, float duration);
    static ScriptRef<EaseSequence> NewEaseSlices(const EaseRef& ease, Vector3 start, Vector3 end, int32_t slices);
    static ScriptRef<EaseSequence> NewEaseDriven(const EaseRef& ease, Vector3 start, Vector3 end, float duration, const Steps& steps);
    // Points along the Bezier curve of the nodes (boxed vectors or transforms, read afresh at every
    // step), over a duration in seconds, over slices + 2 points, or at each value of the steps.
    template <class T>
    static ScriptRef<EasedPathSequence<T>> NewBezier(const EaseRef& ease, const Nodes& nodes, const ScriptRef<NodeToPoint<T>>& toPoint,
                                                     float duration);
    template <class T>
    static ScriptRef<EasedPathSequence<T>> NewBezierSlices(const EaseRef& ease, const Nodes& nodes, const ScriptRef<NodeToPoint<T>>& toPoint,
                                                           int32_t slices);
    template <class T>
    static ScriptRef<EasedPathSequence<T>> NewBezierDriven(const EaseRef& ease, const Nodes& nodes, const ScriptRef<NodeToPoint<T>>& toPoint,
                                                           float duration, const Steps& steps);
    // The first node, then slices + 1 points per segment of the spline through the nodes, each
    // segment ending on its end node; a loop never ends. A loop with slices below 0, or whose
    // slices + 1 is past the largest int, would never yield again and is refused
    // (ArgumentOutOfRangeException).
    template <class T>
    static ScriptRef<SplinePathSequence<T>> NewCatmullRom(const Nodes& nodes, const ScriptRef<NodeToPoint<T>>& toPoint, int32_t slices,
                                                          bool loop);
    // The point of node `index`: the node unboxed or cast to T (InvalidCastException for another
    // type), then converted.
    template <class T> static Vector3 NodePoint(System::ArrayList& nodes, NodeToPoint<T>& toPoint, int32_t index) {
        const ScriptRef<ScriptObject> node = nodes.get_Item(index);
        if constexpr (Orvex::Script::IsScriptRef<T>::value)
            return toPoint.Invoke(script_cast<typename Orvex::Script::IsScriptRef<T>::Element>(node));
        else
            return toPoint.Invoke(Unbox<T>(node));
    }

    // One step of a walk over step values: `point` gets the next value; false once the steps
    // end. The walk is disposed at its end and when the step fails, not between steps.
    template <class Point> static bool NextStep(System::Collections::Generic::IEnumerator<float>& walk, Point&& point) {
        try {
            if (!walk.MoveNext()) {
                walk.Dispose();
                return false;
            }
            point(walk.Current());
        } catch (...) {
            walk.Dispose();
            throw;
        }
        return true;
    }

    static float Linear(float s, float d, float elapsed, float duration);
    static float QuadIn(float s, float d, float elapsed, float duration);
    static float QuadOut(float s, float d, float elapsed, float duration);
    static float QuadInOut(float s, float d, float elapsed, float duration);
    static float CubicIn(float s, float d, float elapsed, float duration);
    static float CubicOut(float s, float d, float elapsed, float duration);
    static float CubicInOut(float s, float d, float elapsed, float duration);
    static float QuartIn(float s, float d, float elapsed, float duration);
    static float QuartOut(float s, float d, float elapsed, float duration);
    static float QuartInOut(float s, float d, float elapsed, float duration);
    static float QuintIn(float s, float d, float elapsed, float duration);
    static float QuintOut(float s, float d, float elapsed, float duration);
    static float QuintInOut(float s, float d, float elapsed, float duration);
    static float SineIn(float s, float d, float elapsed, float duration);
    static float SineOut(float s, float d, float elapsed, float duration);
    static float SineInOut(float s, float d, float elapsed, float duration);
    static float ExpoIn(float s, float d, float elapsed, float duration);
    static float ExpoOut(float s, float d, float elapsed, float duration);
    static float ExpoInOut(float s, float d, float elapsed, float duration);
    static float CircIn(float s, float d, float elapsed, float duration);
    static float CircOut(float s, float d, float elapsed, float duration);
    static float CircInOut(float s, float d, float elapsed, float duration);
};

}  // namespace Game
