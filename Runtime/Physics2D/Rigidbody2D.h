// A 2-D rigid body: the world body that the 2-D colliders on its object and below it belong to.
#pragma once
#include "Runtime/Core/Objects/Component.h"

class p2Body;

class Rigidbody2D final : public Component {
public:
    explicit Rigidbody2D(MemoryLabel label) : Component(label) {}
    ~Rigidbody2D() override;

    int GetClassID() const override { return kClassRigidbody2D; }
    // The dynamic world body, made at the transform's position on first use.
    p2Body& GetBody();

    static void RegisterClass();

private:
    p2Body* m_Body = nullptr;
};
