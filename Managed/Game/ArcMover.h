// Moves its object along a quadratic arc in the plane, round and round once a second, and offers
// the circle and pivot helpers that other movers and widgets use.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class ArcMover final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ArcMover);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;
    Vector2 p0;
    Vector2 p1;
    Vector2 p2;
    Vector2 current;
    float t;

    void ctor();
    // (cx + sin(a) r, cy + cos(a) r, 0), the angle in degrees.
    static Vector3 PointOnCircle(float centreX, float centreY, float radius, float angle);
    static Vector3 RotateAroundPivot(Vector3 point, Vector3 pivot, OrvexEngine::Quaternion rotation);
    // Logs the vector's length and its angle in degrees, 0 to 360.
    static void LogVector(Vector2 vector);

private:
    void Update();
};

}  // namespace Game
