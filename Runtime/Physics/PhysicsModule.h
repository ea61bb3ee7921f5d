// The physics module behind the core's slot: collision meshes cooked from engine meshes, made
// into kit meshes and released again.
#pragma once
#include <cstdint>
#include <vector>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Settings/IPhysics.h"

class Mesh;

struct CollisionMeshData {
    std::vector<Vector3f> vertices;
    std::vector<uint32_t> triangles;
};

// The welded triangles of every sub-mesh; false, with an error, for an unreadable mesh, a
// sub-mesh that is not made of triangles or one whose indices pass the vertex count.
bool ExtractCollisionMeshData(Mesh& mesh, CollisionMeshData& out);

class PhysicsModule final : public IPhysics {
public:
    MemoryStream* CookMesh(Mesh& mesh, int kind) override;
    void* CreateMesh(Mesh& mesh, int kind, const Matrix4x4f& scale, bool scaled) override;
    void* CreateMeshFromCookedData(int kind, MemoryStream* cookedData) override;
    void ReleaseCookedData(MemoryStream* cookedData) override;
    void ReleaseTriangleMesh(void* mesh) override;
    void ReleaseConvexMesh(void* mesh) override;

    // Cooks the mesh transformed by `matrix` (when `transformed`) into the stream; a mirroring
    // matrix flips the triangles so that their normals stay outward.
    bool CookMeshToStream(Mesh& mesh, int kind, const Matrix4x4f& matrix, bool transformed, MemoryStream& stream);
};
