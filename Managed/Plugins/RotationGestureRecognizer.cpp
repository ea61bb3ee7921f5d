/*
 * Recognises two fingers turning round each other and reports the turn through three events.
 * CanBegin measures the turn since touch-down, Begin announces the start plus a first update, and
 * UpdateActive then adds up the turn of each step until the number of fingers changes. Handlers
 * receive the recognizer itself and read totalRotation and rotationDelta from it, so both fields
 * have to be set before an event is announced.
 */
#include "Managed/Plugins/RotationGestureRecognizer.h"

#include <cmath>

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/FingerPairTracking.h"
#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TouchGestures.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kDegreesPerRadian = 57.29578f;

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Vector2;

void RotationGestureRecognizer::ctor() {
    FingerPairGestureRecognizer::ctor();
    oppositeDirectionDot = -0.7f;
    minRotation = 1.0f;
}

bool RotationGestureRecognizer::MovingOpposite(const ScriptRef<Finger>& a, const ScriptRef<Finger>& b) {
    return TouchGestures::MovingInOppositeDirections(a, b, oppositeDirectionDot);
}

// Both differences are normalised first, so only the direction of the line counts: moving the pair
// or spreading it gives 0. A line that pointed along (1, 0) and now points along (0, 1) gives 90.
float RotationGestureRecognizer::AngleBetween(const ScriptRef<Finger>& a, const ScriptRef<Finger>& b, Vector2 ra, Vector2 rb) {
    return TouchGestures::SignedAngle((ra - rb).get_normalized(), (a->get_position() - b->get_position()).get_normalized()) *
           ORVEX_FILE_ID::kDegreesPerRadian;
}

// The base check comes first because the two get_Item calls rely on its result. The size of the
// angle is compared, so a turn either way can begin the gesture.
bool RotationGestureRecognizer::CanBegin(const ScriptRef<IFingerList>& touches) {
    if (!FingerPairGestureRecognizer::CanBegin(touches)) return false;
    ScriptRef<Finger> f0 = touches->get_Item(0), f1 = touches->get_Item(1);
    return BothMoving(f0, f1) && MovingOpposite(f0, f1) &&
           std::fabs(AngleBetween(f0, f1, f0->get_startPosition(), f1->get_startPosition())) >= minRotation;
}

void RotationGestureRecognizer::Begin(const ScriptRef<IFingerList>& touches) {
    ScriptRef<Finger> f0 = touches->get_Item(0), f1 = touches->get_Item(1);
    StorePositions(*this, f0, f1, true);
    // Measured from touch-down, as in CanBegin. With minRotation 1 and an angle of 3.5,
    // RotationStarted sees total 1 and delta 0, then RotationUpdated sees delta 2.5 and total 3.5.
    const float angle = AngleBetween(f0, f1, f0->get_startPosition(), f1->get_startPosition());
    // The first step leaves out the turn it took to recognise the rotation.
    totalRotation = OrvexEngine::Mathf::Sign(angle) * minRotation;
    rotationDelta = 0.0f;
    Announce(this, RotationStarted, ScriptRef<RotationGestureRecognizer>(this));
    rotationDelta = angle - totalRotation;
    totalRotation = angle;
    Announce(this, RotationUpdated, ScriptRef<RotationGestureRecognizer>(this));
}

RecognizerStatus RotationGestureRecognizer::UpdateActive(const ScriptRef<IFingerList>& touches) {
    const int32_t count = touches->get_Count();
    if (count != 2) {
        // A third finger fails the gesture without RotationFinished; that event comes only when
        // fewer than two fingers remain.
        if (count > 2) return RecognizerStatus::Failed;
        Announce(this, RotationFinished, ScriptRef<RotationGestureRecognizer>(this));
        return RecognizerStatus::Completed;
    }
    ScriptRef<Finger> f0 = touches->get_Item(0), f1 = touches->get_Item(1);
    // Positions are stored even on a frame that reports no turn because one finger rests.
    StorePositions(*this, f0, f1, false);
    if (!BothMoving(f0, f1)) return RecognizerStatus::Active;
    // Taken from the previous positions, not from touch-down, so the sum can grow past a half
    // turn.
    rotationDelta = AngleBetween(f0, f1, f0->get_previousPosition(), f1->get_previousPosition());
    totalRotation += rotationDelta;
    Announce(this, RotationUpdated, ScriptRef<RotationGestureRecognizer>(this));
    return RecognizerStatus::Active;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::RotationGestureRecognizer, Plugins::kPluginsImage, "", "RotationGestureRecognizer") {
    c.event(ORVEX_EVENT_OF(Public, RotationStarted)).event(ORVEX_EVENT_OF(Public, RotationUpdated))
     .event(ORVEX_EVENT_OF(Public, RotationFinished))
     .field(ORVEX_FIELD(Public, oppositeDirectionDot)).field(ORVEX_FIELD(Public, minRotation))
     .field(ORVEX_FIELD(Private, totalRotation)).field(ORVEX_FIELD(Private, rotationDelta))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Public, get_totalRotation)).method(ORVEX_METHOD(Public, get_rotationDelta))
     .method(ORVEX_METHOD(Public, get_RequiredFingerCount))
     .method(ORVEX_METHOD(Protected, CanBegin), {"touches"}).method(ORVEX_METHOD(Protected, Begin), {"touches"})
     .method(ORVEX_METHOD(Protected, UpdateActive), {"touches"})
     .method(ORVEX_METHOD(Public, MovingOpposite), {"a", "b"})
     .method(ORVEX_STATIC_METHOD(Public, AngleBetween), {"a", "b", "ra", "rb"});
}
