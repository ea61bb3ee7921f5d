/*
 * Keeps one finger's touch state consistent from frame to frame. Update compares a report with the
 * stored phase and applies it, replaces it with one that fits, or drops it with a warning; Apply
 * is where the phase, the positions and the down flag are written. RaiseDownUp then compares the
 * down flag with the one last announced, so it has to run after Update for a press or release to
 * be raised in the same frame.
 */
#include "Managed/Plugins/Finger.h"

#include <string>

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TouchGestures.h"

namespace { namespace ORVEX_FILE_ID {

const char* PhaseName(Plugins::FingerTouchPhase phase) {
    switch (phase) {
        case Plugins::FingerTouchPhase::None: return "None";
        case Plugins::FingerTouchPhase::Began: return "Began";
        case Plugins::FingerTouchPhase::Moved: return "Moved";
        case Plugins::FingerTouchPhase::Stationary: return "Stationary";
        case Plugins::FingerTouchPhase::Ended: return "Ended";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "unknown";
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Vector2;

void Finger::ctor(int32_t fingerIndex) { index = fingerIndex; }

void Finger::Update(FingerTouchPhase newPhase, Vector2 newPosition) {
    using ORVEX_FILE_ID::PhaseName;
    if (newPhase == phase) {
        // None, Moved and Stationary may repeat. A second Began would reset the start position and
        // time of the touch in progress, and a second Ended has nothing left to end.
        if (newPhase == FingerTouchPhase::Began || newPhase == FingerTouchPhase::Ended) {
            Warn(std::string("reported ") + PhaseName(newPhase) + " twice in a row; ignored");
            return;
        }
        Apply(newPhase, newPosition);
        return;
    }
    // None may follow only Ended or None. A finger that goes straight from Moved to None is ended
    // first, so that its release is still raised; the next None report then takes it from Ended to
    // None.
    if (newPhase == FingerTouchPhase::None && phase != FingerTouchPhase::Ended) {
        Warn("lost its touch without ending; ended at its previous position");
        Update(FingerTouchPhase::Ended, previousPosition);
        return;
    }
    // The report is replaced by a Began at the same place. A finger first heard of as Moved at
    // (10, 20) starts there, with zero delta and zero distance, and its next Moved is handled
    // normally.
    if (!isDown && (newPhase == FingerTouchPhase::Moved || newPhase == FingerTouchPhase::Stationary)) {
        Warn("moved without beginning; begun here");
        Update(FingerTouchPhase::Began, newPosition);
        return;
    }
    // What remains to refuse is a Began from Moved or Stationary, and an Ended straight after
    // None. The stored state, phase included, stays as it was.
    if ((isDown && newPhase == FingerTouchPhase::Began) || (!isDown && newPhase == FingerTouchPhase::Ended)) {
        Warn(std::string("went from ") + PhaseName(phase) + " to " + PhaseName(newPhase) + "; ignored");
        return;
    }
    Apply(newPhase, newPosition);
}

void Finger::Apply(FingerTouchPhase newPhase, Vector2 newPosition) {
    switch (newPhase) {
        case FingerTouchPhase::None: break;
        // The position that comes with Ended is not stored, so Released handlers read the last one
        // reported while the finger was down.
        case FingerTouchPhase::Ended: isDown = false; break;
        case FingerTouchPhase::Began:
            isDown = true;
            startPosition = newPosition;
            startTime = OrvexEngine::Time::get_time();
            // Set before falling through, so that previousPosition also becomes the new start.
            // Otherwise a touch at (5, 5) after one that ended at (90, 40) would begin with a
            // delta of (-85, -35).
            position = newPosition;
            [[fallthrough]];
        case FingerTouchPhase::Moved:
        case FingerTouchPhase::Stationary:
            // The old position is saved before it is overwritten. For a finger that starts at (0,
            // 0), moves to (3, 4) and returns, the last delta is (-3, -4) and the distance is 0:
            // it is the straight line from the start, not the path travelled.
            previousPosition = position;
            position = newPosition;
            deltaPosition = position - previousPosition;
            distanceFromStart = OrvexEngine::Vector3::Distance(Vector2::ToVector3(startPosition), Vector2::ToVector3(position));
            break;
    }
    phase = newPhase;
}

void Finger::RaiseDownUp() {
    // A press and release that both fall between two calls leave the flags equal, and neither
    // event is raised.
    if (isDown == wasDown) return;
    // Taken before the event, so that a handler that throws neither has the edge raised again every
    // frame nor loses the opposite one.
    wasDown = isDown;
    if (isDown) RaiseEvent(Pressed, ScriptRef<Finger>(this));
    else RaiseEvent(Released, ScriptRef<Finger>(this));
}

ScriptRef<ScriptString> Finger::ToString() { return ScriptString::FromUtf8(std::string(kTextPrefix) + std::to_string(index)); }

void Finger::Warn(const std::string& text) {
    OrvexEngine::Debug::LogWarning(ScriptString::FromUtf8(ToString()->ToUtf8() + " " + text));
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::FingerTouchPhase, Plugins::kPluginsImage, "", "FingerTouchPhase") {
    // These numbers repeat the enumeration's values and have to change with them.
    c.constant("None", 0).constant("Began", 1).constant("Moved", 2).constant("Stationary", 3).constant("Ended", 4);
}
ORVEX_REGISTER(Plugins::Finger, Plugins::kPluginsImage, "", "Finger") {
    c.nestedIn<Plugins::TouchGestures>()
     .event(ORVEX_EVENT_OF(Public, Pressed)).event(ORVEX_EVENT_OF(Public, Released))
     .field(ORVEX_FIELD(Private, index)).field(ORVEX_FIELD(Private, wasDown)).field(ORVEX_FIELD(Private, isDown))
     .field(ORVEX_FIELD(Private, startTime)).field(ORVEX_FIELD(Private, phase)).field(ORVEX_FIELD(Private, startPosition))
     .field(ORVEX_FIELD(Private, position)).field(ORVEX_FIELD(Private, previousPosition))
     .field(ORVEX_FIELD(Private, deltaPosition)).field(ORVEX_FIELD(Private, distanceFromStart))
     .ctor(ORVEX_METHOD(Public, ctor), {"index"})
     .method(ORVEX_METHOD(Public, Update), {"phase", "position"}).method(ORVEX_METHOD(Public, RaiseDownUp))
     .method(ORVEX_METHOD(Public, ToString))
     .method(ORVEX_METHOD(Public, get_index)).method(ORVEX_METHOD(Public, get_wasDown)).method(ORVEX_METHOD(Public, get_isDown))
     .method(ORVEX_METHOD(Public, get_startTime)).method(ORVEX_METHOD(Public, get_phase))
     .method(ORVEX_METHOD(Public, get_startPosition)).method(ORVEX_METHOD(Public, get_position))
     .method(ORVEX_METHOD(Public, get_previousPosition)).method(ORVEX_METHOD(Public, get_deltaPosition))
     .method(ORVEX_METHOD(Public, get_distanceFromStart));
}
