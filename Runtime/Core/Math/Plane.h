// A plane as normal (a, b, c) and distance d: p is on the inner side when a·p.x + b·p.y + c·p.z + d >= 0.
#pragma once
#include "Runtime/Core/Math/Vector3.h"

struct Plane {
    Vector3f normal;
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3f& n, float d) : normal(n), distance(d) {}
    float GetDistanceToPoint(const Vector3f& p) const { return Dot(normal, p) + distance; }
};
