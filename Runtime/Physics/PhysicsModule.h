// The physics module behind the core's slot: body state, gravity and collider settings for
// subsystems outside physics, collision meshes cooked from engine meshes, made into kit meshes
// and released again, and the kit's height fields.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Settings/IPhysics.h"

class Mesh;

struct CollisionMeshData {
    std::vector<Vector3f> vertices;
    std::vector<uint32_t> triangles;
    std::vector<uint16_t> weldMap;           // the welded index of each mesh vertex
    std::vector<uint32_t> sourceTriangles;   // the triangles before welding
};

// The welded triangles of every sub-mesh; false, with an error, for an unreadable mesh, a
// sub-mesh that is not made of triangles or one whose indices pass the vertex count.
bool ExtractCollisionMeshData(Mesh& mesh, CollisionMeshData& out);

class PhysicsModule final : public IPhysics {
public:
    void SetBodyState(Component& rigidbody, const BodyState& state) override;
    void GetBodyState(Component& rigidbody, BodyState& state) override;
    Vector3f GetVelocity(Component& rigidbody) override;
    Vector3f GetGravity() override;
    void* CreateMeshFromCookedData(int kind, MemoryStream* cookedData) override;
    void ReleaseTriangleMesh(void* mesh) override;
    void ReleaseConvexMesh(void* mesh) override;
    void SetCapsuleHeight(Component& capsuleCollider, float height) override;
    ScriptRef<ScriptObject> CreateScriptCollision(const ContactRecord& record) override;
    PPtr<PhysicMaterial> GetColliderMaterial(Component& collider) override;
    PPtr<Mesh> GetMeshColliderMesh(Component& meshCollider) override;
    // A mirroring matrix flips the triangles so that their normals stay outward.
    bool CookMeshToStream(Mesh& mesh, int kind, const Matrix4x4f& matrix, bool transformed,
                          MemoryStream& stream) override;
    void* CreateMesh(Mesh& mesh, int kind, const Matrix4x4f& scale, bool scaled) override;
    MemoryStream* CookMesh(Mesh& mesh, int kind) override;
    void ReleaseCookedData(MemoryStream* cookedData) override;
    void ReleaseHeightField(PhysicsKit::HeightField& heightField) override;
    PhysicsKit::HeightField* CreateHeightField(const PhysicsKit::HeightFieldDesc& desc) override;
    void UpdateSkinnedCloth(Component& skinnedCloth, void* positions, void* normals, void* tangents, int stride) override;
};
