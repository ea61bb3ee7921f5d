// The 2-D physics world and the queries other subsystems make of it. Colliders are fixtures of
// the world whose user data is their Collider2D.
#pragma once
#include <cstdint>
#include <memory>

#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"

class Collider2D;
class p2World;

// One hit of a 2-D query, in the field order of the managed RaycastHit2D (the collider pointer
// widened to 64 bits).
struct RaycastHit2D {
    Vector2f centroid;
    Vector2f point;
    Vector2f normal;
    float distance = 0.0f;
    float fraction = 0.0f;
    Collider2D* collider = nullptr;
};

class Physics2DManager {
public:
    Physics2DManager();
    ~Physics2DManager();
    Physics2DManager(const Physics2DManager&) = delete;
    Physics2DManager& operator=(const Physics2DManager&) = delete;

    p2World& GetWorld() { return *m_World; }

    // The colliders on the layer mask that the 3-D ray meets within the distance, each collider
    // standing for its shape swept along z; nearest first, at most capacity of them into hits.
    int GetRayIntersection(const Vector3f& origin, const Vector3f& direction, float distance, uint32_t layerMask,
                           RaycastHit2D* hits, int capacity);

private:
    std::unique_ptr<p2World> m_World;
};

Physics2DManager& GetPhysics2DManager();
