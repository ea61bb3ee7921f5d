/*
 * Produces the points of an eased Bezier path, one per step. The first MoveNext sizes the control
 * point array and opens the steps; each call then refills the array from the nodes and evaluates
 * the curve into the current value. Creation, copying and disposal follow the same state rules
 * throughout.
 */
#include "Managed/Game/EasedPathSequence.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

template <class T>
ScriptRef<EasedPathSequence<T>> EasedPathSequence<T>::Create(const EasingCurves::EaseRef& ease, const EasingCurves::Nodes& nodes,
                                                             const ToPoint& toPoint, float duration, const EasingCurves::Steps& steps) {
    ScriptRef<EasedPathSequence> sequence = Make(ease, nodes, toPoint, duration, steps);
    sequence->MarkCreated();
    return sequence;
}

// Leaves the state unmarked, which lets the same code build the copies; Create adds the mark.
template <class T>
ScriptRef<EasedPathSequence<T>> EasedPathSequence<T>::Make(const EasingCurves::EaseRef& ease, const EasingCurves::Nodes& nodes,
                                                           const ToPoint& toPoint, float duration, const EasingCurves::Steps& steps) {
    ScriptRef<EasedPathSequence> sequence = New<EasedPathSequence>();
    sequence->ease = sequence->argEase = ease;
    sequence->nodes = sequence->argNodes = nodes;
    sequence->toPoint = sequence->argToPoint = toPoint;
    sequence->duration = sequence->argDuration = duration;
    sequence->steps = sequence->argSteps = steps;
    return sequence;
}

template <class T> ScriptRef<EnumerableSequenceOf<OrvexEngine::Vector3>> EasedPathSequence<T>::CopyFromArguments() {
    return Make(argEase, argNodes, argToPoint, argDuration, argSteps);
}

template <class T> bool EasedPathSequence<T>::MoveNext() {
    const int32_t resume = state;
    // Ended until a point is delivered, so a failure on the way cannot be resumed.
    state = EnumerableSequence::kFinished;
    if (resume == 0) {
        // One node makes no path: the sequence ends without a point, and the steps are never
        // opened.
        if (nodes->get_Count() < 2) return false;
        points = EasingCurves::Points::Create(nodes->get_Count());
        stepEnumerator = steps->GetTypedEnumerator();
    } else if (resume != 1) {
        return false;
    }
    const bool stepped = EasingCurves::NextStep(*stepEnumerator, [this](float t) {
        stepValue = t;
        // A node added since the walk began has no control point: the array's index error.
        for (int32_t index = 0; index < nodes->get_Count(); ++index) (*points)[index] = EasingCurves::NodePoint(*nodes, *toPoint, index);
        current = EasingCurves::Bezier(ease, points, stepValue, duration);
    });
    if (stepped) state = 1;
    return stepped;
}

template <class T> void EasedPathSequence<T>::Dispose() {
    const int32_t old = state;
    state = EnumerableSequence::kFinished;
    // Before the first point and after the end there is no open walk to release.
    if (old == 1 && stepEnumerator) stepEnumerator->Dispose();
}

// The member bodies are in this source file, so just these two node types are built here. Using
// another type needs its own line, or the program will not link.
template class EasedPathSequence<OrvexEngine::Vector3>;
template class EasedPathSequence<ScriptRef<OrvexEngine::Transform>>;

}  // namespace Game
