// A collider made from a render mesh: its triangles as a triangle-mesh shape or its convex hull.
// Unscaled colliders share the cooked data kept on the mesh; a scaled one (or one whose mesh
// changed since that data was cooked) cooks a private copy and owns it.
#pragma once
#include "Runtime/Core/Objects/UserList.h"
#include "Runtime/Physics/Collider.h"

class Mesh;

class MeshCollider : public Collider {
public:
    explicit MeshCollider(MemoryLabel label);
    ~MeshCollider() override;

    void FinishLoad(int awakeMode) override;
    void Reset() override;
    int GetClassID() const override { return kClassMeshCollider; }

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(MeshCollider)

    void CreateShape(Rigidbody* ignore) override;
    void ScaleChanged() override { CreateShape(nullptr); }
    void Cleanup() override;
    void RecreateCollider() override;
    void TransformChanged(int mask) override;

    Mesh* GetSharedMesh() const { return m_Mesh; }
    void SetSharedMesh(Mesh* mesh);
    bool GetConvex() const { return m_Convex != 0; }
    void SetConvex(bool convex) { m_Convex = convex; }
    bool GetSmoothSphereCollisions() const { return m_SmoothSphereCollisions != 0; }
    void SetSmoothSphereCollisions(bool smooth) { m_SmoothSphereCollisions = smooth; }
    bool UsesSharedCookedData() const { return m_SharedCook; }
    // The kit mesh the shape uses (a convex or a triangle mesh), or null.
    void* GetCookedMesh() const;

private:
    // Fills the descriptor with cooked data and makes the shape.
    void CreateShapeFromCooked(void* cooked, bool convex, Rigidbody* ignore);
    static void ReleasePrivateCopy(void* cooked, bool convex);

    uint8_t m_SmoothSphereCollisions = 0;
    uint8_t m_Convex = 0;
    bool m_SharedCook = false;
    PPtr<Mesh> m_Mesh;
    int m_BuiltFromMesh = 0;
    // Cooking failed for the built-from mesh at this scale: a plain move does not try again.
    bool m_CookFailed = false;
    UserListNode m_MeshUser;
};
