/*
 * Produces a stepped range of integers as floats, one for each MoveNext call. Create builds a
 * sequence and marks it as created, while CopyFromArguments builds a fresh one from the kept
 * arguments, so a new pass does not depend on how far this one has got.
 */
#include "Managed/Game/CounterSequence.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

ScriptRef<CounterSequence> CounterSequence::Create(int32_t start, int32_t end, int32_t step) {
    ScriptRef<CounterSequence> sequence = Make(start, end, step);
    sequence->MarkCreated();
    return sequence;
}

ScriptRef<CounterSequence> CounterSequence::Make(int32_t start, int32_t end, int32_t step) {
    ScriptRef<CounterSequence> sequence = New<CounterSequence>();
    sequence->start = sequence->argStart = start;
    sequence->end = sequence->argEnd = end;
    sequence->step = sequence->argStep = step;
    return sequence;
}

ScriptRef<EnumerableSequenceOf<float>> CounterSequence::CopyFromArguments() { return Make(argStart, argEnd, argStep); }

bool CounterSequence::MoveNext() {
    const int32_t resume = state;
    // Set before any return, so each path that yields no value leaves the sequence finished; only
    // a yielded value sets the state back to 1.
    state = EnumerableSequence::kFinished;
    if (resume == 0) value = start;
    // A step past the 32-bit range ends the count rather than wrapping round below its end.
    else if (resume != 1 || __builtin_add_overflow(value, step, &value)) return false;
    // With start 1, end 6 and step 2 the values are 1, 3 and 5; the next, 7, is above the end and
    // finishes the sequence.
    if (value > end) return false;
    current = static_cast<float>(value);
    state = 1;
    return true;
}

}  // namespace Game

ORVEX_REGISTER(Game::CounterSequence, Game::kGameImage, "", "CounterSequence") {
    c.field(ORVEX_FIELD(Private, start)).field(ORVEX_FIELD(Private, end)).field(ORVEX_FIELD(Private, step))
     .field(ORVEX_FIELD(Private, value)).field(ORVEX_FIELD(Private, argStart)).field(ORVEX_FIELD(Private, argEnd))
     .field(ORVEX_FIELD(Private, argStep)).method(ORVEX_METHOD(Public, MoveNext));
}
