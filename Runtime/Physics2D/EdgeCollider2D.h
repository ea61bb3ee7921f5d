// An open chain through local points; points closer than the weld distance merge.
#pragma once
#include <vector>

#include "Runtime/Physics2D/Collider2D.h"

class EdgeCollider2D final : public Collider2D {
public:
    explicit EdgeCollider2D(MemoryLabel label);

    int GetClassID() const override { return kClassEdgeCollider2D; }
    void Reset() override;
    // From the object's local bounds (renderer or mesh), else the defaults.
    void ResetWithAuthoredDefaults() override;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(EdgeCollider2D)

    const std::vector<Vector2f>& GetPoints() const { return m_Points; }
    // False, changing nothing, for fewer than two points.
    bool SetPoints(const Vector2f* points, size_t count);

private:
    void CreateShapes(Rigidbody2D* ignore) override;

    std::vector<Vector2f> m_Points;
};
