// A collider made of closed paths of local points (a Polygon2D).
#pragma once
#include "Runtime/Graphics/Polygon2D.h"
#include "Runtime/Physics2D/PolygonColliderBase2D.h"

class PolygonCollider2D final : public PolygonColliderBase2D {
public:
    explicit PolygonCollider2D(MemoryLabel label) : PolygonColliderBase2D(label) {}

    int GetClassID() const override { return kClassPolygonCollider2D; }
    void Reset() override;
    // The paths from the sprite renderer's sprite, else a pentagon over the object's bounds.
    void ResetWithAuthoredDefaults() override;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(PolygonCollider2D)

    const Polygon2D& GetPolygon() const override { return m_Poly; }
    Polygon2D& GetPolygonForEditing() { return m_Poly; }
    // One path of n points on a circle, the first straight above the centre, going clockwise.
    void MakeRegularPath(int count, float radius, const Vector2f& center);

private:
    Polygon2D m_Poly;
};
