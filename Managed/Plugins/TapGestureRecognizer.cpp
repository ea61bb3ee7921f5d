/*
 * Recognizes taps by comparing whether the required fingers were down in the last update and are
 * down in this one. Begin fixes the start position and starts the clocks, then UpdateActive checks
 * finger count, time limits and movement in that order before it counts a release.
 */
#include "Managed/Plugins/TapGestureRecognizer.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/PluginsImage.h"

namespace Plugins {

using OrvexEngine::Time;

void TapGestureRecognizer::ctor() {
    CentroidGestureRecognizer::ctor();
    maxTapDelay = 0.25f;
    moveTolerance = 5.0f;
}

void TapGestureRecognizer::Reset() {
    tapCount = 0;
    touching = false;
    wasTouching = false;
    CentroidGestureRecognizer::Reset();
}

void TapGestureRecognizer::Begin(const ScriptRef<IFingerList>& touches) {
    set_position(touches->AveragePosition());
    set_startPosition(get_position());
    lastTapTime = Time::get_time();
    // The duration limit runs from here over the whole sequence, while lastTapTime moves on with
    // each tap.
    sequenceStartTime = lastTapTime;
    // The required fingers are down in this frame: a release in the next one is a tap.
    touching = true;
    lastTouchTime = lastTapTime;
}

bool TapGestureRecognizer::MovedTooFar(OrvexEngine::Vector2 p) {
    // Compares squares to avoid a root. With a tolerance of 5, a move of (3, 4) gives 25 against
    // 25 and already counts as too far.
    return (p - get_startPosition()).get_sqrMagnitude() >= moveTolerance * moveTolerance;
}

bool TapGestureRecognizer::TimedOut() {
    const float now = Time::get_time();
    // A limit of zero or less is off. Before the first release the tap delay runs from Begin, so
    // it also bounds how long the first press may last.
    return (maxTapDelay > 0.0f && now - lastTapTime > maxTapDelay) || (maxDuration > 0.0f && now - sequenceStartTime > maxDuration);
}

RecognizerStatus TapGestureRecognizer::UpdateActive(const ScriptRef<IFingerList>& touches) {
    const float now = Time::get_time();
    const int32_t count = touches->get_Count();
    wasTouching = touching;
    touching = false;
    if (count == requiredFingerCount) {
        touching = true;
        lastTouchTime = now;
    } else if (count > requiredFingerCount || (count > 0 && now - lastTouchTime > kFingerLossSeconds)) {
        return RecognizerStatus::Failed;
    }
    // Checked before the release below, so a tap that ends too late is not counted.
    if (TimedOut()) {
        if (requiredTaps == 0 && tapCount > 0) {
            // With raiseOnEachTap these taps were already announced one by one.
            if (!raiseOnEachTap) Announce(this, Tapped, ScriptRef<TapGestureRecognizer>(this));
            return RecognizerStatus::Completed;
        }
        return RecognizerStatus::Failed;
    }
    // Tested only with the required fingers down, since the average of fewer fingers would shift
    // by itself.
    if (touching && MovedTooFar(touches->AveragePosition())) return RecognizerStatus::Failed;
    if (wasTouching && !touching) {
        ++tapCount;
        lastTapTime = now;
        if (requiredTaps > 0 && tapCount >= requiredTaps) {
            Announce(this, Tapped, ScriptRef<TapGestureRecognizer>(this));
            // Returning here keeps the final tap from being announced a second time below.
            return RecognizerStatus::Completed;
        }
        if (raiseOnEachTap) Announce(this, Tapped, ScriptRef<TapGestureRecognizer>(this));
    }
    return RecognizerStatus::Active;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::TapGestureRecognizer, Plugins::kPluginsImage, "", "TapGestureRecognizer") {
    c.event(ORVEX_EVENT_OF(Public, Tapped))
     .field(ORVEX_FIELD(Public, requiredTaps)).field(ORVEX_FIELD(Public, raiseOnEachTap)).field(ORVEX_FIELD(Public, maxTapDelay))
     .field(ORVEX_FIELD(Public, maxDuration)).field(ORVEX_FIELD(Public, moveTolerance))
     .field(ORVEX_FIELD(Private, tapCount)).field(ORVEX_FIELD(Private, touching)).field(ORVEX_FIELD(Private, wasTouching))
     .field(ORVEX_FIELD(Private, lastTouchTime)).field(ORVEX_FIELD(Private, lastTapTime))
     .field(ORVEX_FIELD(Private, sequenceStartTime))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, Reset))
     .method(ORVEX_METHOD(Protected, Begin), {"touches"}).method(ORVEX_METHOD(Protected, UpdateActive), {"touches"})
     .method(ORVEX_METHOD(Public, MovedTooFar), {"p"}).method(ORVEX_METHOD(Public, TimedOut))
     .method(ORVEX_METHOD(Public, get_tapCount));
}
