// The base of the 2-D colliders: owns the fixtures that carry its shapes and puts them on its own
// rigid body, the nearest one up the hierarchy, or the world's static ground body, rebuilding
// them when the transform, the hierarchy, the enabled state or the shape changes.
#pragma once
#include <vector>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Core/Objects/PPtr.h"

class PhysicsMaterial2D;
class Rigidbody2D;
class p2Body;
class p2Fixture;
class p2Shape;
struct p2FixtureDef;

class Collider2D : public Behaviour {
public:
    enum ShapeRejection : uint8_t { kShapeAccepted = 0, kShapeRejected = 1, kPieceRejected = 2 };

    explicit Collider2D(MemoryLabel label) : Behaviour(label) {}
    ~Collider2D() override;

    int GetClassID() const override { return kClassCollider2D; }
    void Reset() override;
    void FinishLoad(int awakeMode) override;
    void Deactivate(int operation) override;
    void AddToManager() override;
    void RemoveFromManager() override { DestroyFixtures(false); }

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(Collider2D)

    // Drops the fixtures and builds them again while the collider is enabled on an active object.
    void Recreate(bool keepContacts, Rigidbody2D* ignore);
    // Keeping contacts lets the pair's messages continue as stays when the new fixtures touch.
    void DestroyFixtures(bool keepContacts);
    // The fixtures go, and the contacts and ignored pairs that name the collider.
    void ReleaseFixtures();
    // The world or the body is going: the fixtures go with it.
    void ForgetFixtures() { m_Fixtures.clear(); }
    // The body the fixtures go on, and the matrix from the collider's local space into its frame.
    p2Body* FindBodyAndMatrix(Rigidbody2D* ignore, Matrix4x4f& matrix);

    // The fixtures' rigid body; null for fixtures on the ground or without fixtures.
    Rigidbody2D* GetAttachedRigidbody() const;
    bool OverlapPoint(const Vector2f& point) const;

    const std::vector<p2Fixture*>& GetFixtures() const { return m_Fixtures; }
    uint8_t GetShapeRejected() const { return m_ShapeRejected; }
    bool GetIsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    PhysicsMaterial2D* GetMaterial() const;
    void SetMaterial(PhysicsMaterial2D* material);

    void TransformChanged(int changeMask);
    void LayersChanged();

protected:
    virtual void CreateShapes(Rigidbody2D* ignore) = 0;
    // The defaults every collider gives its fixtures before CreateFixtures fills them.
    static p2FixtureDef MakeFixtureDef();
    // One fixture per shape on the body, or one with the definition's own shape.
    void CreateFixtures(p2FixtureDef& def, p2Body* body, const std::vector<const p2Shape*>* shapes);

    uint8_t m_ShapeRejected = kShapeAccepted;

private:
    PPtr<PhysicsMaterial2D> m_Material;
    bool m_IsTrigger = false;
    std::vector<p2Fixture*> m_Fixtures;
};

// True for a shape point or joint anchor, in its body's frame, that the library can carry: finite and
// at most 10^6 from the origin. Farther points overflow the squared lengths of the contacts to infinity.
bool IsUsableShapePoint(const Vector3f& point);
