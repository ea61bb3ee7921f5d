// A Bezier path through nodes of type T, one point for every value of a step sequence: the
// control points are the nodes' points, refilled for every step (the curve consumes them, and
// moving transforms are followed), and the blends of the construction are eases reaching the last
// node at `duration`. The sequence owns the walk over its steps: it is disposed when the steps
// end, when a step fails, and with the sequence.
// States: -2 created, 0 not started, 1 after a point, -1 finished.
#pragma once
#include "Managed/Game/EasingCurves.h"
#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequenceOf.h"

namespace Game {

template <class T> class EasedPathSequence final : public EnumerableSequenceOf<OrvexEngine::Vector3> {
    ORVEX_GENERIC_CLASS(EasedPathSequence);
public:
    using Vector3 = OrvexEngine::Vector3;
    using ToPoint = ScriptRef<EasingCurves::NodeToPoint<T>>;
    static ScriptRef<EasedPathSequence> Create(const EasingCurves::EaseRef& ease, const EasingCurves::Nodes& nodes, const ToPoint& toPoint,
                                               float duration, const EasingCurves::Steps& steps);
    bool MoveNext() override;
    void Dispose() override;

    EasingCurves::Nodes nodes;
    ScriptRef<EasingCurves::Points> points;
    EasingCurves::Steps steps;
    ScriptRef<System::Collections::Generic::IEnumerator<float>> stepEnumerator;
    ToPoint toPoint;
    EasingCurves::EaseRef ease;
    EasingCurves::Nodes argNodes;
    EasingCurves::Steps argSteps;
    ToPoint argToPoint;
    EasingCurves::EaseRef argEase;
    float stepValue;
    float duration;
    float argDuration;
protected:
    ScriptRef<EnumerableSequenceOf<Vector3>> CopyFromArguments() override;
private:
    static ScriptRef<EasedPathSequence> Make(const EasingCurves::EaseRef& ease, const EasingCurves::Nodes& nodes, const ToPoint& toPoint,
                                             float duration, const EasingCurves::Steps& steps);
};

}  // namespace Game

ORVEX_REGISTER_GENERIC(Game::EasedPathSequence, Game::kGameImage, "", "EasedPathSequence`1") {
    c.field(ORVEX_FIELD(Private, nodes)).field(ORVEX_FIELD(Private, points)).field(ORVEX_FIELD(Private, steps))
     .field(ORVEX_FIELD(Private, stepEnumerator)).field(ORVEX_FIELD(Private, toPoint)).field(ORVEX_FIELD(Private, ease))
     .field(ORVEX_FIELD(Private, argNodes)).field(ORVEX_FIELD(Private, argSteps)).field(ORVEX_FIELD(Private, argToPoint))
     .field(ORVEX_FIELD(Private, argEase)).field(ORVEX_FIELD(Private, stepValue)).field(ORVEX_FIELD(Private, duration))
     .field(ORVEX_FIELD(Private, argDuration)).method(ORVEX_METHOD(Public, MoveNext)).method(ORVEX_METHOD(Public, Dispose));
}
