// What the core asks of the 3-D physics module through its slot (GetPhysicsModule): building
// and releasing the kit's collision meshes. The module implements it.
#pragma once

class Mesh;
class MemoryStream;
class Matrix4x4f;

class IPhysics {
public:
    virtual ~IPhysics() = default;

    // Kinds of collision mesh.
    enum MeshKind : int { kTriangleMesh = 0, kConvexMesh = 1 };

    // The cooked data of one kind (identity transform); a stream comes back even when cooking
    // produced nothing.
    virtual MemoryStream* CookMesh(Mesh& mesh, int kind) = 0;
    // A kit mesh of the geometry transformed by `scale`, or null.
    virtual void* CreateMesh(Mesh& mesh, int kind, const Matrix4x4f& scale, bool scaled) = 0;
    // The kit's convex mesh (kind 1) or triangle mesh (any other kind) from cooked data, or null.
    virtual void* CreateMeshFromCookedData(int kind, MemoryStream* cookedData) = 0;
    // Null is ignored.
    virtual void ReleaseCookedData(MemoryStream* cookedData) = 0;
    virtual void ReleaseTriangleMesh(void* mesh) = 0;
    virtual void ReleaseConvexMesh(void* mesh) = 0;
};
