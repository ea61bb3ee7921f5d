// An eased vector for every value of a step sequence: each coordinate eased from start towards
// end at the step value out of `duration`. The sequence owns the walk over its steps: it is
// disposed when the steps end, when a step fails, and with the sequence.
// States: -2 created, 0 not started, 1 after a value, -1 finished.
#pragma once
#include "Managed/Game/EasingCurves.h"
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequenceOf.h"

namespace Game {

class EaseSequence final : public EnumerableSequenceOf<OrvexEngine::Vector3> {
    ORVEX_SCRIPT_CLASS(EaseSequence);
public:
    using Vector3 = OrvexEngine::Vector3;
    static ScriptRef<EaseSequence> Create(const EasingCurves::EaseRef& ease, Vector3 start, Vector3 end, const EasingCurves::Steps& steps,
                                          float duration);
    bool MoveNext() override;
    void Dispose() override;

    EasingCurves::EaseRef ease;
    Vector3 start;
    Vector3 end;
    EasingCurves::Steps steps;
    float duration;
    ScriptRef<System::Collections::Generic::IEnumerator<float>> stepEnumerator;
    EasingCurves::EaseRef argEase;
    Vector3 argStart;
    Vector3 argEnd;
    EasingCurves::Steps argSteps;
    float argDuration;
protected:
    ScriptRef<EnumerableSequenceOf<Vector3>> CopyFromArguments() override;
private:
    static ScriptRef<EaseSequence> Make(const EasingCurves::EaseRef& ease, Vector3 start, Vector3 end, const EasingCurves::Steps& steps,
                                        float duration);
};

}  // namespace Game
