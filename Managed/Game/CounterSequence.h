// Range steps: start, start + step, ... as floats while not above end; nothing when start is
// above end. A step of 0 or one that moves away from the end never ends: callers pass a positive
// step. States: -2 created, 0 not started, 1 after a value, -1 finished.
#pragma once
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequenceOf.h"

#include <cstdint>

namespace Game {

class CounterSequence final : public EnumerableSequenceOf<float> {
    ORVEX_SCRIPT_CLASS(CounterSequence);
public:
    static ScriptRef<CounterSequence> Create(int32_t start, int32_t end, int32_t step);
    bool MoveNext() override;

    int32_t start;
    int32_t end;
    int32_t step;
    int32_t value;
    int32_t argStart;
    int32_t argEnd;
    int32_t argStep;
protected:
    ScriptRef<EnumerableSequenceOf<float>> CopyFromArguments() override;
private:
    static ScriptRef<CounterSequence> Make(int32_t start, int32_t end, int32_t step);
};

}  // namespace Game
