// Time steps: 0, then the time accumulated from each frame's delta time once per pull, ending
// with the first value that reaches the duration; nothing for a duration of 0 or less.
// States: -2 created, 0 not started, 1 after the 0, 2 after a later value, -1 finished.
#pragma once
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequenceOf.h"

namespace Game {

class TimerSequence final : public EnumerableSequenceOf<float> {
    ORVEX_SCRIPT_CLASS(TimerSequence);
public:
    static ScriptRef<TimerSequence> Create(float duration);
    bool MoveNext() override;

    float duration;
    float argDuration;
protected:
    ScriptRef<EnumerableSequenceOf<float>> CopyFromArguments() override;
private:
    static ScriptRef<TimerSequence> Make(float duration);
};

}  // namespace Game
