// What subsystems outside physics ask of the 3-D physics module through its slot
// (GetPhysicsModule): body state, gravity, a few collider settings, the script side of a contact,
// and the kit's collision meshes and height fields. The module implements it. Components are
// passed as such; one of another class than the operation names is ignored.
#pragma once

#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/PPtr.h"

class Component;
class Mesh;
class MemoryStream;
class Matrix4x4f;
class PhysicMaterial;
class ScriptObject;
struct ContactRecord;
namespace PhysicsKit {
class HeightField;
struct HeightFieldDesc;
}

struct BodyState {
    Vector3f position;
    Quaternionf rotation;
    Vector3f velocity;
    Vector3f angularVelocity;
};

class IPhysics {
public:
    virtual ~IPhysics() = default;

    // Kinds of collision mesh.
    enum MeshKind : int { kTriangleMesh = 0, kConvexMesh = 1 };

    // Rigid bodies: the pose and both velocities, set in that order.
    virtual void SetBodyState(Component& rigidbody, const BodyState& state) = 0;
    virtual void GetBodyState(Component& rigidbody, BodyState& state) = 0;
    virtual Vector3f GetVelocity(Component& rigidbody) = 0;
    // The physics settings' gravity; zero while none are loaded.
    virtual Vector3f GetGravity() = 0;
    // The kit's convex mesh (kind 1) or triangle mesh (any other kind) from cooked data, or null.
    virtual void* CreateMeshFromCookedData(int kind, MemoryStream* cookedData) = 0;
    virtual void ReleaseTriangleMesh(void* mesh) = 0;
    virtual void ReleaseConvexMesh(void* mesh) = 0;
    virtual void SetCapsuleHeight(Component& capsuleCollider, float height) = 0;
    // The managed Collision for the side of the record being delivered.
    virtual ScriptRef<ScriptObject> CreateScriptCollision(const ContactRecord& record) = 0;
    virtual PPtr<PhysicMaterial> GetColliderMaterial(Component& collider) = 0;
    virtual PPtr<Mesh> GetMeshColliderMesh(Component& meshCollider) = 0;
    // Cooks the mesh, transformed by `matrix` when `transformed`, into the stream; false when the
    // mesh gives no collision data or the kit refuses it.
    virtual bool CookMeshToStream(Mesh& mesh, int kind, const Matrix4x4f& matrix, bool transformed,
                                  MemoryStream& stream) = 0;
    // A kit mesh of the geometry transformed by `scale`, or null.
    virtual void* CreateMesh(Mesh& mesh, int kind, const Matrix4x4f& scale, bool scaled) = 0;
    // The cooked data of one kind (identity transform); a stream comes back even when cooking
    // produced nothing. The caller releases it.
    virtual MemoryStream* CookMesh(Mesh& mesh, int kind) = 0;
    // Null is ignored.
    virtual void ReleaseCookedData(MemoryStream* cookedData) = 0;
    virtual void ReleaseHeightField(PhysicsKit::HeightField& heightField) = 0;
    // Null for a descriptor the kit refuses.
    virtual PhysicsKit::HeightField* CreateHeightField(const PhysicsKit::HeightFieldDesc& desc) = 0;
    // A skinned mesh renderer hands its skinned cloth the vertices it has just skinned (normals
    // and tangents may be null); the simulated ones are later written back into the same buffers.
    // Nothing happens until a module has skinned cloth.
    virtual void UpdateSkinnedCloth(Component& /*skinnedCloth*/, void* /*positions*/, void* /*normals*/,
                                    void* /*tangents*/, int /*stride*/) {}
};
