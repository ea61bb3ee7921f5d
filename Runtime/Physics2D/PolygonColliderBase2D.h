// The base of the colliders whose shape is a set of closed paths: the paths are tessellated
// under the odd winding rule into convex pieces of at most eight vertices, one fixture each.
#pragma once
#include "Runtime/Physics2D/Collider2D.h"

class Polygon2D;

class PolygonColliderBase2D : public Collider2D {
public:
    explicit PolygonColliderBase2D(MemoryLabel label) : Collider2D(label) {}

    int GetClassID() const override { return kClassPolygonColliderBase2D; }
    static void RegisterClass();

    virtual const Polygon2D& GetPolygon() const = 0;

private:
    void CreateShapes(Rigidbody2D* ignore) override;
};

// True for 3 to 8 points whose welded hull has edges and an area the library can carry.
bool IsValidConvexPolygon(const Vector2f* points, int count);
