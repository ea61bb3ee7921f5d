// A 2-D joint with an anchor on each body, scaled with its object before it reaches the world.
#pragma once
#include "Runtime/Physics2D/Joint2D.h"

class AnchoredJoint2D : public Joint2D {
public:
    explicit AnchoredJoint2D(MemoryLabel label) : Joint2D(label) {}

    int GetClassID() const override { return kClassAnchoredJoint2D; }
    void Reset() override;
    void CheckConsistency() override;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AnchoredJoint2D)

    const Vector2f& GetAnchor() const { return m_Anchor; }
    const Vector2f& GetConnectedAnchor() const { return m_ConnectedAnchor; }
    void SetAnchor(const Vector2f& anchor);
    void SetConnectedAnchor(const Vector2f& anchor);

protected:
    // The anchors in the bodies' local coordinates, scaled by the objects' scale; false when either
    // lies out of the library's reach, and the joint is then not built.
    bool ScaledAnchors(Vector2f& anchor, Vector2f& connectedAnchor);

private:
    Vector2f m_Anchor;
    Vector2f m_ConnectedAnchor;
};
