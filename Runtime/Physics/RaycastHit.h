// The ray-cast hit record of the scene and collider queries, in the field order of the managed
// RaycastHit value (the collider pointer is widened to 64 bits).
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"

class Collider;
namespace PhysicsKit {
struct RaycastHit;
}

struct RaycastHit {
    Vector3f point;
    Vector3f normal;
    uint32_t faceID = 0;
    float distance = 0.0f;
    Vector2f uv;
    Collider* collider = nullptr;
};

// The kit's hit with its shape's collider.
RaycastHit CopyRaycastHit(const PhysicsKit::RaycastHit& hit);

// The maximum distance a ray is cast to by the kit: an endless ray reaches as far as a float
// does; one of negative length, endless or not, reaches nothing.
float KitRayDistance(float distance);
