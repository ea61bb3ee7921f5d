/*
 * Each Update advances t, evaluates a quadratic Bezier curve through the control points p0, p1 and
 * p2, and places the object there. The static helpers use none of that state and can be called
 * without a mover.
 */
#include "Managed/Game/ArcMover.h"

#include <cmath>
#include <string>

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

namespace {
namespace ORVEX_FILE_ID {
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
}  // namespace ORVEX_FILE_ID
}  // namespace

// Sets only p1 and the x of p2. With the remaining coordinates at zero, the arc runs from (0, 0)
// to (50, 0), pulled toward (20, 50).
void ArcMover::ctor() {
    p1 = Vector2(20, 50);
    p2.x = 50;
}

void ArcMover::Update() {
    t += OrvexEngine::Time::get_deltaTime();
    // Restarts at exactly 0 and drops the overshoot: 1.01 becomes 0, not 0.01.
    if (t >= 1.0f) t = 0.0f;
    const float u = 1.0f - t;
    // The weights u*u, 2*t*u and t*t add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, which
    // with the starting points gives (22.5, 25).
    current = Vector2(u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x, u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y);
    get_transform()->set_position(Vector3(current.x, current.y, 0));
}

// Sine goes to x and cosine to y, so angle 0 is straight above the centre and the angle grows
// clockwise: 90 gives (centreX + radius, centreY).
ArcMover::Vector3 ArcMover::PointOnCircle(float centreX, float centreY, float radius, float angle) {
    const float radians = angle * ORVEX_FILE_ID::kDegreesToRadians;
    return Vector3(centreX + std::sin(radians) * radius, centreY + std::cos(radians) * radius, 0.0f);
}

ArcMover::Vector3 ArcMover::RotateAroundPivot(Vector3 point, Vector3 pivot, OrvexEngine::Quaternion rotation) {
    // The rotation turns about the origin, so the pivot is moved there first and added back
    // afterwards.
    return rotation * (point - pivot) + pivot;
}

void ArcMover::LogVector(Vector2 vector) {
    const float length = std::sqrt(vector.x * vector.x + vector.y * vector.y);
    float angle = std::atan2(vector.y, vector.x) / ORVEX_FILE_ID::kDegreesToRadians;
    // atan2 gives -180 to 180, so the lower half is shifted up: (0, -1) gives -90 and is logged as
    // 270.
    if (angle < 0.0f) angle += 360.0f;
    LogLine("ArcMover: length " + std::to_string(length) + ", angle " + std::to_string(angle));
}

}  // namespace Game

ORVEX_REGISTER(Game::ArcMover, Game::kGameImage, "", "ArcMover") {
    c.field(ORVEX_FIELD(Public, p0)).field(ORVEX_FIELD(Public, p1)).field(ORVEX_FIELD(Public, p2))
     .field(ORVEX_FIELD(Public, current)).field(ORVEX_FIELD(Public, t))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_STATIC_METHOD(Public, PointOnCircle), {"centreX", "centreY", "radius", "angle"})
     .method(ORVEX_STATIC_METHOD(Public, RotateAroundPivot), {"point", "pivot", "rotation"})
     .method(ORVEX_STATIC_METHOD(Public, LogVector), {"vector"});
}
