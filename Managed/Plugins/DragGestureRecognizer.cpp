/*
 * Decides when a drag starts, reports its movement and settles how it ends. Begin records the
 * first average position and UpdateActive measures later ones against lastPosition. The events
 * pass the recognizer itself, so position and moveDelta are set before the start and update events
 * go out.
 */
#include "Managed/Plugins/DragGestureRecognizer.h"

#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/PluginsImage.h"

namespace Plugins {

void DragGestureRecognizer::ctor() {
    CentroidGestureRecognizer::ctor();
    moveTolerance = 5.0f;
}

bool DragGestureRecognizer::CanBegin(const ScriptRef<IFingerList>& touches) {
    // The comparison includes the limit: at the default tolerance an average distance of exactly 5
    // begins the drag.
    return CentroidGestureRecognizer::CanBegin(touches) && touches->AverageDistanceFromStart() >= moveTolerance;
}

void DragGestureRecognizer::Begin(const ScriptRef<IFingerList>& touches) {
    set_position(touches->AveragePosition());
    // The start is where the drag was recognised, not where the fingers first touched.
    set_startPosition(get_position());
    moveDelta = OrvexEngine::Vector2::get_zero();
    lastPosition = get_position();
    Announce(this, DragStarted, ScriptRef<DragGestureRecognizer>(this));
}

RecognizerStatus DragGestureRecognizer::UpdateActive(const ScriptRef<IFingerList>& touches) {
    const int32_t count = touches->get_Count();
    if (count == requiredFingerCount) {
        set_position(touches->AveragePosition());
        moveDelta = get_position() - lastPosition;
        // Resting fingers raise no event. A move from (10, 10) to (13, 14) reports (3, 4), and the
        // next delta counts from (13, 14).
        if (moveDelta.get_sqrMagnitude() > 0.0f) {
            Announce(this, DragUpdated, ScriptRef<DragGestureRecognizer>(this));
            lastPosition = get_position();
        }
        return RecognizerStatus::Active;
    }
    // An extra finger fails the drag without finishing it.
    if (count > requiredFingerCount) return RecognizerStatus::Failed;
    // Position is not updated here, so lifting one of several fingers does not make the average
    // jump at the end.
    Announce(this, DragFinished, ScriptRef<DragGestureRecognizer>(this));
    return RecognizerStatus::Completed;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::DragGestureRecognizer, Plugins::kPluginsImage, "", "DragGestureRecognizer") {
    c.event(ORVEX_EVENT_OF(Public, DragStarted)).event(ORVEX_EVENT_OF(Public, DragUpdated))
     .event(ORVEX_EVENT_OF(Public, DragFinished))
     .field(ORVEX_FIELD(Public, moveTolerance)).field(ORVEX_FIELD(Private, moveDelta)).field(ORVEX_FIELD(Private, lastPosition))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Protected, CanBegin), {"touches"}).method(ORVEX_METHOD(Protected, Begin), {"touches"})
     .method(ORVEX_METHOD(Protected, UpdateActive), {"touches"})
     .method(ORVEX_METHOD(Public, get_moveDelta)).method(ORVEX_METHOD(Public, set_moveDelta), {"value"});
}
