/*
 * Offers an assertion and several ways to draw an arrow for debugging. Each arrow is a shaft plus
 * two short lines from its tip, and HeadRays computes those two for all the variants. The gizmo
 * variants draw through Gizmos and the others through Debug; the variants also differ in how the
 * shaft length is chosen and how colour is passed.
 */
#include "Managed/Game/DebugDraw.h"

#include "Managed/Game/GameImage.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/Gizmos.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Quaternion;

void DebugDraw::Assert(bool condition) {
    if (!condition) RaiseSystemException("Exception", "Exception of type 'System.Exception' was thrown.");
}

// Turns the forward axis by 180 degrees plus or minus headAngle, so that it points back along the
// shaft, then rotates it to face the direction. With an angle of 20 and a length of 1, each ray
// runs about 0.94 back from the tip and 0.34 sideways, on opposite sides.
DebugDraw::Head DebugDraw::HeadRays(Vector3 direction, float headLength, float headAngle) {
    const Quaternion look = Quaternion::LookRotation(direction);
    const Vector3 ahead(0, 0, 1);
    return {look * Quaternion::Euler(0, 180 + headAngle, 0) * ahead * headLength,
            look * Quaternion::Euler(0, 180 - headAngle, 0) * ahead * headLength};
}

// The direction's own length is the shaft length, and the arrow takes whatever gizmo colour is
// current.
void DebugDraw::GizmoArrow(Vector3 origin, Vector3 direction, float headLength, float headAngle) {
    OrvexEngine::Gizmos::DrawRay(origin, direction);
    const Head head = HeadRays(direction, headLength, headAngle);
    OrvexEngine::Gizmos::DrawRay(origin + direction, head.right);
    OrvexEngine::Gizmos::DrawRay(origin + direction, head.left);
}

void DebugDraw::GizmoArrowColored(Vector3 origin, Vector3 direction, Color color, float shaftLength, float headLength,
                                  float headAngle) {
    // A zero vector has no heading to normalise or to turn the head towards. Returning here also
    // leaves the gizmo colour untouched.
    if (direction == Vector3(0, 0, 0)) return;
    // The colour stays set after the call, so gizmos drawn later use it until it is changed.
    OrvexEngine::Gizmos::set_color(color);
    // Only the heading of the direction counts: (0, 0, 5) with a shaftLength of 2 puts the tip 2
    // units from the origin.
    const Vector3 tip = origin + direction.get_normalized() * shaftLength;
    OrvexEngine::Gizmos::DrawLine(origin, tip);
    const Head head = HeadRays(direction, headLength, headAngle);
    OrvexEngine::Gizmos::DrawRay(tip, head.right);
    OrvexEngine::Gizmos::DrawRay(tip, head.left);
}

// The colour goes along with each line, so no shared drawing colour is changed. The shaft covers
// the full length of the direction.
void DebugDraw::DebugArrowColored(Vector3 origin, Vector3 direction, Color color, float headLength, float headAngle) {
    const Vector3 tip = origin + direction;
    OrvexEngine::Debug::DrawLine(origin, tip, color);
    const Head head = HeadRays(direction, headLength, headAngle);
    OrvexEngine::Debug::DrawLine(tip, tip + head.right, color);
    OrvexEngine::Debug::DrawLine(tip, tip + head.left, color);
}

void DebugDraw::DebugArrow(Vector3 origin, Vector3 direction, float headLength, float headAngle) {
    OrvexEngine::Debug::DrawRay(origin, direction);
    const Head head = HeadRays(direction, headLength, headAngle);
    OrvexEngine::Debug::DrawRay(origin + direction, head.right);
    OrvexEngine::Debug::DrawRay(origin + direction, head.left);
}

}  // namespace Game

ORVEX_REGISTER(Game::DebugDraw, Game::kGameImage, "", "DebugDraw") {
    c.method(ORVEX_STATIC_METHOD(Public, Assert), {"condition"})
     .method(ORVEX_STATIC_METHOD(Public, GizmoArrow), {"origin", "direction", "headLength", "headAngle"})
     .method(ORVEX_STATIC_METHOD(Public, GizmoArrowColored), {"origin", "direction", "color", "shaftLength", "headLength", "headAngle"})
     .method(ORVEX_STATIC_METHOD(Public, DebugArrowColored), {"origin", "direction", "color", "headLength", "headAngle"})
     .method(ORVEX_STATIC_METHOD(Public, DebugArrow), {"origin", "direction", "headLength", "headAngle"});
}
