// A round 2-D collider for the tests of the 2-D calls, registered in place of the concrete 2-D
// colliders the engine does not have.
#pragma once
#include "Runtime/Physics2D/Collider2D.h"

namespace OrvexTest {

inline constexpr int kClassTestCircleCollider2D = 230;

class TestCircleCollider2D final : public Collider2D {
public:
    explicit TestCircleCollider2D(MemoryLabel label) : Collider2D(label) {}
    int GetClassID() const override { return kClassTestCircleCollider2D; }
    // A circle of that radius around the object's origin, kept while the collider is enabled.
    void MakeCircle(float radius);

private:
    void CreateShapes(Rigidbody2D* ignore) override;

    float m_Radius = 0.0f;
};

void RegisterCollider2DStandIn();

}  // namespace OrvexTest
