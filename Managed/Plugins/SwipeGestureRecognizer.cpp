#include "Managed/Plugins/SwipeGestureRecognizer.h"

#include "Managed/OrvexEngine/Time.h"
#include "Managed/Plugins/Announce.h"
#include "Managed/Plugins/IFingerList.h"
#include "Managed/Plugins/PluginsImage.h"

namespace { namespace ORVEX_FILE_ID {

// A swipe may begin once the fingers spread half a pixel.
constexpr float kBeginSpread = 0.5f;

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

using OrvexEngine::Time;
using OrvexEngine::Vector2;

void SwipeGestureRecognizer::ctor() {
    CentroidGestureRecognizer::ctor();
    allowedDirections = SwipeDirection(15);
    minDistance = 1.0f;
    minVelocity = 1.0f;
    directionTolerance = 0.2f;
}

bool SwipeGestureRecognizer::CanBegin(const ScriptRef<IFingerList>& touches) {
    return CentroidGestureRecognizer::CanBegin(touches) && touches->AverageDistanceFromStart() >= ORVEX_FILE_ID::kBeginSpread;
}

void SwipeGestureRecognizer::Begin(const ScriptRef<IFingerList>& touches) {
    set_position(touches->AveragePosition());
    set_startPosition(get_position());
    direction = SwipeDirection::None;
    swipeStartTime = Time::get_time();
}

RecognizerStatus SwipeGestureRecognizer::UpdateActive(const ScriptRef<IFingerList>& touches) {
    const int32_t count = touches->get_Count();
    if (count != requiredFingerCount) {
        if (count < requiredFingerCount && direction != SwipeDirection::None) {
            Announce(this, Swiped, ScriptRef<SwipeGestureRecognizer>(this));
            return RecognizerStatus::Completed;
        }
        return RecognizerStatus::Failed;
    }
    set_position(touches->AveragePosition());
    move = get_position() - get_startPosition();
    const float distance = move.get_magnitude();
    if (distance < minDistance) return RecognizerStatus::Active;
    const float elapsed = Time::get_time() - swipeStartTime;
    velocity = elapsed > 0.0f ? distance / elapsed : 0.0f;
    if (velocity < minVelocity) return RecognizerStatus::Failed;
    const SwipeDirection judged = TouchGestures::GetSwipeDirection(Vector2::ToVector3(move.get_normalized()), directionTolerance);
    if (!IsDirectionAllowed(judged) || (direction != SwipeDirection::None && direction != judged)) return RecognizerStatus::Failed;
    direction = judged;
    return RecognizerStatus::Active;
}

bool SwipeGestureRecognizer::IsDirectionAllowed(SwipeDirection value) {
    return value != SwipeDirection::None && (int32_t(value) & ~int32_t(allowedDirections)) == 0;
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::SwipeGestureRecognizer, Plugins::kPluginsImage, "", "SwipeGestureRecognizer") {
    c.event(ORVEX_EVENT_OF(Public, Swiped))
     .field(ORVEX_FIELD(Public, allowedDirections)).field(ORVEX_FIELD(Public, minDistance))
     .field(ORVEX_FIELD(Public, minVelocity)).field(ORVEX_FIELD(Public, directionTolerance))
     .field(ORVEX_FIELD(Private, move)).field(ORVEX_FIELD(Private, direction)).field(ORVEX_FIELD(Private, velocity))
     .field(ORVEX_FIELD(Private, swipeStartTime))
     .ctor(ORVEX_METHOD(Private, ctor))
     .method(ORVEX_METHOD(Protected, CanBegin), {"touches"}).method(ORVEX_METHOD(Protected, Begin), {"touches"})
     .method(ORVEX_METHOD(Protected, UpdateActive), {"touches"})
     .method(ORVEX_METHOD(Public, IsDirectionAllowed), {"value"})
     .method(ORVEX_METHOD(Public, get_move)).method(ORVEX_METHOD(Public, set_move), {"value"})
     .method(ORVEX_METHOD(Public, get_direction)).method(ORVEX_METHOD(Public, get_velocity));
}
