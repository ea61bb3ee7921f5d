/*
 * Recognises two fingers moving towards or away from each other and reports the signed change of
 * their distance through events. CanBegin measures from touch-down, Begin announces the start and
 * a first step, and UpdateActive then reports changes since the previous positions until the
 * finger count is no longer two. Handlers read the latest step through get_delta.
 */
#include "Managed/Plugins/PinchGestureRecognizer.h"

#include <cmath>

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/Finger.h"
#include "Managed/Plugins/FingerPairTracking.h"
#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TouchGestures.h"

namespace { namespace ORVEX_FILE_ID {

// Smaller changes of the finger distance are noise.
constexpr float kMinimumStep = 0.001f;

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Vector2;

// The base constructor runs first, then the defaults of this class are set. For unit directions a
// dot product of -0.7 is an angle of about 134 degrees.
void PinchGestureRecognizer::ctor() {
    FingerPairGestureRecognizer::ctor();
    oppositeDirectionDot = -0.7f;
    minDistanceChange = 5.0f;
    deltaScale = 1.0f;
}

bool PinchGestureRecognizer::MovingOpposite(const ScriptRef<Finger>& a, const ScriptRef<Finger>& b) {
    return TouchGestures::MovingInOppositeDirections(a, b, oppositeDirectionDot);
}

// Positive means the fingers moved apart: 120 now against 100 at the reference points gives 20,
// and 80 gives -20.
float PinchGestureRecognizer::DistanceChange(const ScriptRef<Finger>& a, const ScriptRef<Finger>& b, Vector2 ra, Vector2 rb) {
    return (a->get_position() - b->get_position()).get_magnitude() - (ra - rb).get_magnitude();
}

// The base check goes first, before fingers 0 and 1 are read. The size of the change counts, not
// its sign, so with the default limit both 5 and -5 are enough.
bool PinchGestureRecognizer::CanBegin(const ScriptRef<IFingerList>& touches) {
    if (!FingerPairGestureRecognizer::CanBegin(touches)) return false;
    ScriptRef<Finger> f0 = touches->get_Item(0), f1 = touches->get_Item(1);
    return BothMoving(f0, f1) && MovingOpposite(f0, f1) &&
           std::fabs(DistanceChange(f0, f1, f0->get_startPosition(), f1->get_startPosition())) >= minDistanceChange;
}

void PinchGestureRecognizer::Begin(const ScriptRef<IFingerList>& touches) {
    ScriptRef<Finger> f0 = touches->get_Item(0), f1 = touches->get_Item(1);
    StorePositions(*this, f0, f1, true);
    // PinchStarted goes out before delta is set for this pinch; its first value comes with the
    // PinchUpdated below.
    Announce(this, PinchStarted, ScriptRef<PinchGestureRecognizer>(this));
    // The first step leaves out the distance it took to recognise the pinch.
    const float gap = DistanceChange(f0, f1, f0->get_startPosition(), f1->get_startPosition());
    // Taking off the limit with the sign of the gap avoids a jump at the start: with the defaults,
    // a gap of 8 gives 3 and -8 gives -3.
    delta = deltaScale * (gap - OrvexEngine::Mathf::Sign(gap) * minDistanceChange);
    Announce(this, PinchUpdated, ScriptRef<PinchGestureRecognizer>(this));
}

RecognizerStatus PinchGestureRecognizer::UpdateActive(const ScriptRef<IFingerList>& touches) {
    const int32_t count = touches->get_Count();
    if (count != 2) {
        // A third finger fails the gesture without PinchFinished; only a drop below two announces
        // the end.
        if (count > 2) return RecognizerStatus::Failed;
        Announce(this, PinchFinished, ScriptRef<PinchGestureRecognizer>(this));
        return RecognizerStatus::Completed;
    }
    ScriptRef<Finger> f0 = touches->get_Item(0), f1 = touches->get_Item(1);
    StorePositions(*this, f0, f1, false);
    // Fingers at rest keep the gesture active without an event, and delta keeps its last value.
    if (!BothMoving(f0, f1)) return RecognizerStatus::Active;
    const float gap = DistanceChange(f0, f1, f0->get_previousPosition(), f1->get_previousPosition());
    if (std::fabs(gap) <= ORVEX_FILE_ID::kMinimumStep || !MovingOpposite(f0, f1)) return RecognizerStatus::Active;
    // The limit was already taken off in Begin, so later steps are reported whole, only scaled.
    delta = deltaScale * gap;
    Announce(this, PinchUpdated, ScriptRef<PinchGestureRecognizer>(this));
    return RecognizerStatus::Active;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::PinchGestureRecognizer, Plugins::kPluginsImage, "", "PinchGestureRecognizer") {
    c.event(ORVEX_EVENT_OF(Public, PinchStarted)).event(ORVEX_EVENT_OF(Public, PinchUpdated))
     .event(ORVEX_EVENT_OF(Public, PinchFinished))
     .field(ORVEX_FIELD(Public, oppositeDirectionDot)).field(ORVEX_FIELD(Public, minDistanceChange))
     .field(ORVEX_FIELD(Public, deltaScale)).field(ORVEX_FIELD(Protected, delta))
     .ctor(ORVEX_METHOD(Protected, ctor))
     .method(ORVEX_METHOD(Public, get_delta)).method(ORVEX_METHOD(Public, get_RequiredFingerCount))
     .method(ORVEX_METHOD(Protected, CanBegin), {"touches"}).method(ORVEX_METHOD(Protected, Begin), {"touches"})
     .method(ORVEX_METHOD(Protected, UpdateActive), {"touches"})
     .method(ORVEX_METHOD(Public, MovingOpposite), {"a", "b"})
     .method(ORVEX_STATIC_METHOD(Public, DistanceChange), {"a", "b", "ra", "rb"});
}
