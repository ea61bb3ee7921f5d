/*
 * A resumable generator: each MoveNext call computes one point into current and records in state
 * where to resume. EnterSegment picks the four node indices and restarts the step count, and
 * MoveNext then walks the steps until the segment is used up. A second set of arguments stays
 * untouched by the iteration so that a fresh copy can be made from it.
 */
#include "Managed/Game/SplinePathSequence.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

template <class T>
ScriptRef<SplinePathSequence<T>> SplinePathSequence<T>::Create(const EasingCurves::Nodes& nodes, const ToPoint& toPoint, int32_t slices,
                                                               bool loop) {
    ScriptRef<SplinePathSequence> sequence = Make(nodes, toPoint, slices, loop);
    sequence->MarkCreated();
    return sequence;
}

template <class T>
ScriptRef<SplinePathSequence<T>> SplinePathSequence<T>::Make(const EasingCurves::Nodes& nodes, const ToPoint& toPoint, int32_t slices,
                                                             bool loop) {
    ScriptRef<SplinePathSequence> sequence = New<SplinePathSequence>();
    sequence->nodes = sequence->argNodes = nodes;
    sequence->toPoint = sequence->argToPoint = toPoint;
    sequence->slices = sequence->argSlices = slices;
    sequence->loop = sequence->argLoop = loop;
    return sequence;
}

template <class T> ScriptRef<EnumerableSequenceOf<OrvexEngine::Vector3>> SplinePathSequence<T>::CopyFromArguments() {
    // Builds from the kept arguments and skips the created mark that Create sets.
    return Make(argNodes, argToPoint, argSlices, argLoop);
}

template <class T> bool SplinePathSequence<T>::MoveNext() {
    const int32_t resume = state;
    // Finished is assumed first, so every early return false ends the sequence for good; the
    // yielding paths overwrite it.
    state = EnumerableSequence::kFinished;
    switch (resume) {
        case 0:
            if (nodes->get_Count() < 2) return false;
            current = Point(0);
            state = 1;
            return true;
        case 1:
            // The node count is read here once, while node positions are read again for each
            // point.
            last = nodes->get_Count() - 1;
            segment = 0;
            if (!EnterSegment()) return false;
            break;
        case 2:
            ++step;
            break;
        default:
            return false;
    }
    while (step > stepCount) {
        ++segment;
        if (!EnterSegment()) return false;
    }
    // The step runs from 1 to stepCount, so the segment's start, already yielded, is not repeated.
    // An open path of 3 nodes with 1 slice yields 1 + 2 * 2 = 5 points.
    current = EasingCurves::CatmullRom(Point(previous), Point(start), Point(end), Point(next), static_cast<float>(step),
                                       static_cast<float>(stepCount));
    state = 2;
    return true;
}

template <class T> bool SplinePathSequence<T>::EnterSegment() {
    if (!loop && segment >= last) return false;
    if (loop && segment > last) segment = 0;
    // With 4 nodes, open segment 2 uses nodes 1, 2, 3, 3; looped segment 3 uses 2, 3, 0, 1.
    previous = segment == 0 ? (loop ? last : 0) : segment - 1;
    start = segment;
    end = segment == last ? (loop ? 0 : segment) : segment + 1;
    next = end == last ? (loop ? 0 : end) : end + 1;
    stepCount = slices + 1;
    step = 1;
    return true;
}

template class SplinePathSequence<OrvexEngine::Vector3>;
template class SplinePathSequence<ScriptRef<OrvexEngine::Transform>>;

}  // namespace Game
