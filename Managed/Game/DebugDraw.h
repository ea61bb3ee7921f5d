// Debugging aids: an assertion, and arrows drawn as editor gizmos or debug lines.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game {

class DebugDraw final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(DebugDraw);
public:
    using Vector3 = OrvexEngine::Vector3;
    using Color = OrvexEngine::Color;
    // Raises a runtime exception when the condition is false.
    static void Assert(bool condition);
    static void GizmoArrow(Vector3 origin, Vector3 direction, float headLength, float headAngle);
    // Draws nothing for a zero direction; the shaft is `shaftLength` long along the direction.
    static void GizmoArrowColored(Vector3 origin, Vector3 direction, Color color, float shaftLength, float headLength, float headAngle);
    static void DebugArrowColored(Vector3 origin, Vector3 direction, Color color, float headLength, float headAngle);
    static void DebugArrow(Vector3 origin, Vector3 direction, float headLength, float headAngle);

    // The two head rays at the tip of an arrow along `direction`, each `headLength` long.
    struct Head {
        Vector3 right;
        Vector3 left;
    };
    static Head HeadRays(Vector3 direction, float headLength, float headAngle);
};

}  // namespace Game
