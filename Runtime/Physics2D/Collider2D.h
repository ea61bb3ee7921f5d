// The base of the 2-D colliders: one shape of the 2-D world, on the body of the Rigidbody2D on
// its object or above it, or else on a static body of its own.
#pragma once
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Component.h"

class Rigidbody2D;
class p2Body;
class p2Fixture;
class p2Shape;
struct p2BodyDef;

class Collider2D : public Component {
public:
    explicit Collider2D(MemoryLabel label) : Component(label) {}
    ~Collider2D() override;

    int GetClassID() const override { return kClassCollider2D; }
    // The body's rigid body once the shape exists; null for a static collider or without a shape.
    Rigidbody2D* GetAttachedRigidbody() const;
    p2Fixture* GetShape() const { return m_Shape; }
    void ReleaseShape();

    static void RegisterClass();

protected:
    // Replaces the shape; the concrete colliders give theirs.
    void CreateShape(const p2Shape& shape);

private:
    p2Fixture* m_Shape = nullptr;
    p2Body* m_StaticBody = nullptr;
};

// A body definition with the library's defaults, at the position's x and y.
p2BodyDef MakeBodyDef(int type, const Vector3f& position, void* userData);
