/*
 * Yields a growing time, one value per pull, until it reaches the duration. Create marks its
 * sequence as created, while CopyFromArguments makes an unmarked one from the argument kept in
 * argDuration.
 */
#include "Managed/Game/TimerSequence.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Time.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

ScriptRef<TimerSequence> TimerSequence::Create(float duration) {
    ScriptRef<TimerSequence> sequence = Make(duration);
    sequence->MarkCreated();
    return sequence;
}

ScriptRef<TimerSequence> TimerSequence::Make(float duration) {
    ScriptRef<TimerSequence> sequence = New<TimerSequence>();
    sequence->duration = sequence->argDuration = duration;
    return sequence;
}

ScriptRef<EnumerableSequenceOf<float>> TimerSequence::CopyFromArguments() { return Make(argDuration); }

bool TimerSequence::MoveNext() {
    const int32_t resume = state;
    // Set first, so that each path returning false leaves the sequence finished.
    state = EnumerableSequence::kFinished;
    if (resume == 0) {
        if (duration <= 0.0f) return false;
        current = 0.0f;
        state = 1;
        return true;
    }
    // The last value is tested before the next step is added, so the end can overshoot: a duration
    // of 1 with frames of 0.4 gives 0, 0.4, 0.8, 1.2.
    if ((resume != 1 && resume != 2) || current >= duration) return false;
    current += OrvexEngine::Time::get_deltaTime();
    state = 2;
    return true;
}

}  // namespace Game

ORVEX_REGISTER(Game::TimerSequence, Game::kGameImage, "", "TimerSequence") {
    c.field(ORVEX_FIELD(Private, duration)).field(ORVEX_FIELD(Private, argDuration)).method(ORVEX_METHOD(Public, MoveNext));
}
