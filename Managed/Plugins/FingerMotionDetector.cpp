/*
 * Turns one finger's touch data into motion states and raises events when the state changes. The
 * base class calls ProcessFingers inside a step; it derives motionState from the finger, lets
 * RaiseMotionEvents compare it with previousMotionState, and only afterwards moves the previous
 * values on. OnEnable uses the same comparison to close a touch that was cut short by switching
 * off.
 */
#include "Managed/Plugins/FingerMotionDetector.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/PluginsImage.h"

namespace Plugins {

using OrvexEngine::Vector2;

void FingerMotionDetector::ctor() { moveThreshold = 5.0f; }

float FingerMotionDetector::get_StationaryElapsed() { return OrvexEngine::Time::get_time() - stationaryStartTime; }

// There is nothing to close when no finger was down at the last step. During a step the running
// ProcessFingers finishes the bookkeeping itself, so a handler's off-and-on must not raise the
// events a second time.
void FingerMotionDetector::OnEnable() {
    FingerProcessor::OnEnable();
    if (!finger || !fingerWasDown || get_stepping()) return;
    // With None as the new state, only the finished event of the old state can be raised, and
    // nothing starts.
    motionState = FingerMotionState::None;
    Stepping([this] { RaiseMotionEvents(); });
    previousMotionState = motionState;
    // Makes the next update with the finger down take the landing branch, which resets the count
    // and the anchor.
    fingerWasDown = false;
}

void FingerMotionDetector::ProcessFingers(const ScriptRef<IFingerList>&) {
    // A detector given no finger watches nothing; it must not stop the recognizers heard after it.
    if (!finger) return;
    if (finger->get_isDown()) {
        if (!fingerWasDown) {
            moveCount = 0;
            anchorPosition = finger->get_position();
            motionState = FingerMotionState::Stationary;
        }
        // Any phase but Moved ends a move at once; the dead zone applies only to starting one.
        if (finger->get_phase() != FingerTouchPhase::Moved) {
            motionState = FingerMotionState::Stationary;
        } else if (motionState != FingerMotionState::Moving) {
            // Once moving, every moved frame keeps moving; a resting finger must leave its anchor.
            const Vector2 offset = finger->get_position() - anchorPosition;
            // Squared lengths are compared, which spares a square root. With the threshold 5, an
            // offset of (3, 4) gives 25 >= 25 and starts a move, while (3, 3) gives 18 and stays
            // stationary.
            motionState = Vector2::Dot(offset, offset) >= moveThreshold * moveThreshold ? FingerMotionState::Moving
                                                                                        : FingerMotionState::Stationary;
        }
    } else {
        motionState = FingerMotionState::None;
    }
    RaiseMotionEvents();
    // Copied after the events, so that handlers asking WasMoving still get the state of the update
    // before.
    previousMotionState = motionState;
    fingerWasDown = finger->get_isDown();
}

// The end of the old state is announced before the start of the new one, and the held or moving
// event comes last. It therefore also follows in the very pass that started the state.
void FingerMotionDetector::RaiseMotionEvents() {
    const ScriptRef<FingerMotionDetector> self(this);
    if (motionState != previousMotionState) {
        if (previousMotionState == FingerMotionState::Moving) {
            Announce(this, MoveFinished, self);
            // The next move is measured from where this one stopped. MoveFinished handlers still
            // see the old anchor.
            anchorPosition = finger->get_position();
        } else if (previousMotionState == FingerMotionState::Stationary) {
            Announce(this, StationaryFinished, self);
        }
        if (motionState == FingerMotionState::Moving) {
            Announce(this, MoveStarted, self);
            // Counted after the announcement: MoveStarted handlers of a touch's first move still
            // find HasMoved false, and the Moving event that follows finds it true.
            ++moveCount;
        } else if (motionState == FingerMotionState::Stationary) {
            // Set before the announcement, so that StationaryStarted handlers read an elapsed time
            // counted from now.
            stationaryStartTime = OrvexEngine::Time::get_time();
            Announce(this, StationaryStarted, self);
        }
    }
    if (motionState == FingerMotionState::Stationary) Announce(this, StationaryHeld, self);
    else if (motionState == FingerMotionState::Moving) Announce(this, Moving, self);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::FingerMotionState, Plugins::kPluginsImage, "", "FingerMotionState") {
    c.constant("None", 0).constant("Stationary", 1).constant("Moving", 2);
}
ORVEX_REGISTER(Plugins::FingerMotionDetector, Plugins::kPluginsImage, "", "FingerMotionDetector") {
    c.nonSerialized(ORVEX_FIELD(Private, finger))
     .event(ORVEX_EVENT_OF(Public, MoveStarted)).event(ORVEX_EVENT_OF(Public, Moving))
     .event(ORVEX_EVENT_OF(Public, MoveFinished)).event(ORVEX_EVENT_OF(Public, StationaryStarted))
     .event(ORVEX_EVENT_OF(Public, StationaryHeld)).event(ORVEX_EVENT_OF(Public, StationaryFinished))
     .field(ORVEX_FIELD(Public, moveThreshold))
     .field(ORVEX_FIELD(Private, motionState)).field(ORVEX_FIELD(Private, previousMotionState))
     .field(ORVEX_FIELD(Private, moveCount)).field(ORVEX_FIELD(Private, stationaryStartTime))
     .field(ORVEX_FIELD(Private, anchorPosition)).field(ORVEX_FIELD(Private, fingerWasDown))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, set_finger), {"value"}).method(ORVEX_METHOD(Public, get_finger))
     .method(ORVEX_METHOD(Protected, ProcessFingers), {"touches"}).method(ORVEX_METHOD(Protected, OnEnable))
     .method(ORVEX_METHOD(Public, HasMoved)).method(ORVEX_METHOD(Public, WasMoving)).method(ORVEX_METHOD(Public, IsMoving))
     .method(ORVEX_METHOD(Public, get_StationaryElapsed))
     .method(ORVEX_METHOD(Public, get_motionState)).method(ORVEX_METHOD(Public, set_motionState), {"value"})
     .method(ORVEX_METHOD(Public, get_previousMotionState)).method(ORVEX_METHOD(Public, set_previousMotionState), {"value"})
     .method(ORVEX_METHOD(Public, get_moveCount)).method(ORVEX_METHOD(Public, set_moveCount), {"value"})
     .method(ORVEX_METHOD(Public, get_anchorPosition)).method(ORVEX_METHOD(Public, set_anchorPosition), {"value"});
}
