// A Catmull-Rom spline through nodes of type T: the first node, then slices + 1 points per
// segment, each segment running from just after its start node to its end node. An open path
// repeats its end nodes as the outer spline points; a loop wraps round from the last node to the
// first and starts again, never ending. The nodes are converted for every point, so moving
// transforms are followed.
// States: -2 created, 0 not started, 1 after the first node, 2 inside a segment, -1 finished.
#pragma once
#include "Managed/Game/EasingCurves.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequenceOf.h"

namespace Game {

template <class T> class SplinePathSequence final : public EnumerableSequenceOf<OrvexEngine::Vector3> {
    ORVEX_GENERIC_CLASS(SplinePathSequence);
public:
    using ToPoint = ScriptRef<EasingCurves::NodeToPoint<T>>;
    static ScriptRef<SplinePathSequence> Create(const EasingCurves::Nodes& nodes, const ToPoint& toPoint, int32_t slices, bool loop);
    bool MoveNext() override;

    EasingCurves::Nodes nodes;
    ToPoint toPoint;
    EasingCurves::Nodes argNodes;
    ToPoint argToPoint;
    int32_t last;
    int32_t segment;
    bool loop;
    int32_t previous;
    int32_t start;
    int32_t end;
    int32_t next;
    int32_t slices;
    int32_t stepCount;
    int32_t step;
    bool argLoop;
    int32_t argSlices;
protected:
    ScriptRef<EnumerableSequenceOf<OrvexEngine::Vector3>> CopyFromArguments() override;
private:
    static ScriptRef<SplinePathSequence> Make(const EasingCurves::Nodes& nodes, const ToPoint& toPoint, int32_t slices, bool loop);
    // Sets up the segment starting at node `segment`: false when an open path has none left.
    bool EnterSegment();
    OrvexEngine::Vector3 Point(int32_t index) { return EasingCurves::NodePoint(*nodes, *toPoint, index); }
};

}  // namespace Game

ORVEX_REGISTER_GENERIC(Game::SplinePathSequence, Game::kGameImage, "", "SplinePathSequence`1") {
    c.field(ORVEX_FIELD(Private, nodes)).field(ORVEX_FIELD(Private, toPoint)).field(ORVEX_FIELD(Private, argNodes))
     .field(ORVEX_FIELD(Private, argToPoint)).field(ORVEX_FIELD(Private, last)).field(ORVEX_FIELD(Private, segment))
     .field(ORVEX_FIELD(Private, loop)).field(ORVEX_FIELD(Private, previous)).field(ORVEX_FIELD(Private, start))
     .field(ORVEX_FIELD(Private, end)).field(ORVEX_FIELD(Private, next)).field(ORVEX_FIELD(Private, slices))
     .field(ORVEX_FIELD(Private, stepCount)).field(ORVEX_FIELD(Private, step)).field(ORVEX_FIELD(Private, argLoop))
     .field(ORVEX_FIELD(Private, argSlices)).method(ORVEX_METHOD(Public, MoveNext));
}
