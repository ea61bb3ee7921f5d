/*
 * Recognizes a press held long enough without moving too far. Begin records where and when the
 * press started, and UpdateActive then compares finger count, time and movement with the limits.
 * Its returned status keeps the gesture going or ends it.
 */
#include "Managed/Plugins/LongPressGestureRecognizer.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/PluginsImage.h"

namespace Plugins {

void LongPressGestureRecognizer::ctor() {
    // The base constructor runs first, so the defaults set after it stand.
    CentroidGestureRecognizer::ctor();
    duration = 1.0f;
    moveTolerance = 5.0f;
}

void LongPressGestureRecognizer::Begin(const ScriptRef<IFingerList>& touches) {
    set_position(touches->AveragePosition());
    set_startPosition(get_position());
    pressStartTime = OrvexEngine::Time::get_time();
}

RecognizerStatus LongPressGestureRecognizer::UpdateActive(const ScriptRef<IFingerList>& touches) {
    // Checked before the time, so an extra or lifted finger fails the press even when the duration
    // has just passed.
    if (touches->get_Count() != requiredFingerCount) return RecognizerStatus::Failed;
    if (OrvexEngine::Time::get_time() - pressStartTime >= duration) {
        Announce(this, LongPressed, ScriptRef<LongPressGestureRecognizer>(this));
        return RecognizerStatus::Completed;
    }
    // Reached only while time is still short, so movement in the completing update is not
    // considered. A distance of exactly moveTolerance stays active.
    return touches->AverageDistanceFromStart() > moveTolerance ? RecognizerStatus::Failed : RecognizerStatus::Active;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::LongPressGestureRecognizer, Plugins::kPluginsImage, "", "LongPressGestureRecognizer") {
    c.event(ORVEX_EVENT_OF(Public, LongPressed))
     .field(ORVEX_FIELD(Public, duration)).field(ORVEX_FIELD(Public, moveTolerance)).field(ORVEX_FIELD(Private, pressStartTime))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Protected, Begin), {"touches"}).method(ORVEX_METHOD(Protected, UpdateActive), {"touches"})
     .method(ORVEX_METHOD(Public, get_pressStartTime));
}
