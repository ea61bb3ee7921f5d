// The approach steppers: a fixed share of the gap per second, scaled by the frame time.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/Rect.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenKindTable.h"

namespace Tween {

using OrvexEngine::Rect;
using OrvexEngine::Time;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

// The share of the gap closed is speed times frame time: from 0 to 10 at speed 5 and 0.02 seconds
// it is 0.1, giving 1. Between 0 and 1 the gap shrinks without quite closing, so compare with a
// tolerance. Above 1 the result passes the target.
float TweenKit::ApproachFloat(float current, float target, float speed) {
    return current + (target - current) * speed * Time::get_deltaTime();
}

Vector2 TweenKit::ApproachVector2(Vector2 current, Vector2 target, float speed) {
    return current + (target - current) * speed * Time::get_deltaTime();
}

Vector3 TweenKit::ApproachVector3(Vector3 current, Vector3 target, float speed) {
    return current + (target - current) * speed * Time::get_deltaTime();
}

// Position and size close the same share of their gaps, because the frame time does not change
// between the four calls.
Rect TweenKit::ApproachRect(Rect current, Rect target, float speed) {
    return Rect(ApproachFloat(current.x, target.x, speed), ApproachFloat(current.y, target.y, speed),
                ApproachFloat(current.width, target.width, speed), ApproachFloat(current.height, target.height, speed));
}

}  // namespace Tween

namespace { namespace ORVEX_FILE_ID {

const Tween::TweenKitMembers s_Members{[](Tween::TweenKitMembers::Builder& c) {
    using Self = Tween::TweenKit;
    // The names are listed in parameter order, so renaming or reordering a parameter above means
    // changing its entry here too.
    c.method(ORVEX_STATIC_METHOD(Public, ApproachFloat), {"current", "target", "speed"})
     .method(ORVEX_STATIC_METHOD(Public, ApproachVector2), {"current", "target", "speed"})
     .method(ORVEX_STATIC_METHOD(Public, ApproachVector3), {"current", "target", "speed"})
     .method(ORVEX_STATIC_METHOD(Public, ApproachRect), {"current", "target", "speed"});
}};

}}  // namespace ::ORVEX_FILE_ID
