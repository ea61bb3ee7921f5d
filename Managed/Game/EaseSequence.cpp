/*
 * Walks a step sequence and turns each step into an eased vector. Each MoveNext pulls one step
 * through the shared step helper, which hands it to a lambda that sets the current value. The
 * state field decides whether to open the steps, continue or stop.
 */
#include "Managed/Game/EaseSequence.h"

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Game {

ScriptRef<EaseSequence> EaseSequence::Create(const EasingCurves::EaseRef& ease, Vector3 start, Vector3 end,
                                             const EasingCurves::Steps& steps, float duration) {
    ScriptRef<EaseSequence> sequence = Make(ease, start, end, steps, duration);
    sequence->MarkCreated();
    return sequence;
}

// Each argument is stored twice: one to work with, one kept so that a copy starts from the
// original values.
ScriptRef<EaseSequence> EaseSequence::Make(const EasingCurves::EaseRef& ease, Vector3 start, Vector3 end,
                                           const EasingCurves::Steps& steps, float duration) {
    ScriptRef<EaseSequence> sequence = New<EaseSequence>();
    sequence->ease = sequence->argEase = ease;
    sequence->start = sequence->argStart = start;
    sequence->end = sequence->argEnd = end;
    sequence->steps = sequence->argSteps = steps;
    sequence->duration = sequence->argDuration = duration;
    return sequence;
}

ScriptRef<EnumerableSequenceOf<OrvexEngine::Vector3>> EaseSequence::CopyFromArguments() {
    return Make(argEase, argStart, argEnd, argSteps, argDuration);
}

bool EaseSequence::MoveNext() {
    const int32_t resume = state;
    // Marked finished up front, so a step that fails leaves the sequence ended; only a delivered
    // value sets it back to 1.
    state = EnumerableSequence::kFinished;
    if (resume == 0) stepEnumerator = steps->GetTypedEnumerator();
    else if (resume != 1) return false;
    const bool stepped = EasingCurves::NextStep(*stepEnumerator, [this](float t) {
        // The ease is given the change and not the end: from 4 to 10 it gets 4 and 6.
        current = EasingCurves::EaseVector(ease, start, end - start, t, duration);
    });
    if (stepped) state = 1;
    return stepped;
}

void EaseSequence::Dispose() {
    const int32_t old = state;
    state = EnumerableSequence::kFinished;
    // Only a walk paused after a value still has steps to release, so disposing twice does nothing
    // more.
    if (old == 1 && stepEnumerator) stepEnumerator->Dispose();
}

}  // namespace Game

ORVEX_REGISTER(Game::EaseSequence, Game::kGameImage, "", "EaseSequence") {
    c.field(ORVEX_FIELD(Private, ease)).field(ORVEX_FIELD(Private, start)).field(ORVEX_FIELD(Private, end))
     .field(ORVEX_FIELD(Private, steps)).field(ORVEX_FIELD(Private, duration)).field(ORVEX_FIELD(Private, stepEnumerator))
     .field(ORVEX_FIELD(Private, argEase)).field(ORVEX_FIELD(Private, argStart)).field(ORVEX_FIELD(Private, argEnd))
     .field(ORVEX_FIELD(Private, argSteps)).field(ORVEX_FIELD(Private, argDuration))
     .method(ORVEX_METHOD(Public, MoveNext)).method(ORVEX_METHOD(Public, Dispose));
}
