// The base of the 2-D colliders: one shape of the 2-D world, on the body of the Rigidbody2D on
// its object or above it, or else on a static body of its own. The shape exists only while the
// collider is enabled on an active game object.
#pragma once
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Behaviour.h"

class Rigidbody2D;
class p2Body;
class p2Fixture;
class p2Shape;
struct p2BodyDef;

class Collider2D : public Behaviour {
public:
    explicit Collider2D(MemoryLabel label) : Behaviour(label) {}
    ~Collider2D() override;

    int GetClassID() const override { return kClassCollider2D; }
    // The body's rigid body once the shape exists; null for a static collider or without a shape.
    Rigidbody2D* GetAttachedRigidbody() const;
    p2Fixture* GetShape() const { return m_Shape; }
    void ReleaseShape();

    void AddToManager() override;
    void RemoveFromManager() override { ReleaseShape(); }

    static void RegisterClass();

protected:
    // The concrete collider builds its shape through CreateShape.
    virtual void CreateShapes(Rigidbody2D* ignore) = 0;
    // Replaces the shape; nothing while the collider is disabled or its game object inactive.
    void CreateShape(const p2Shape& shape);

private:
    p2Fixture* m_Shape = nullptr;
    p2Body* m_StaticBody = nullptr;
};

// A body definition with the library's defaults, at the position's x and y.
p2BodyDef MakeBodyDef(int type, const Vector3f& position, void* userData);
