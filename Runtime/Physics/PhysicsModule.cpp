/*
 * Lets engine code outside physics reach bodies, colliders, cloth and collision meshes through
 * plain components, whose class is checked before they are cast. For meshes, the render mesh is
 * reduced to a welded triangle list, optionally moved by a matrix, cooked into a stream, and the
 * stream is made into a kit mesh by the SDK. CookMesh stops at the stream, while CreateMesh goes
 * all the way. Streams and kit meshes are handed out as raw pointers, and the caller gives them
 * back through the matching release method.
 */
#include "Runtime/Physics/PhysicsModule.h"

#include <memory>

#include "Platform/PhysicsKit/Cooking.h"
#include "Platform/PhysicsKit/Meshes.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Objects/VertexWelding.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/TriangleStrips.h"
#include "Runtime/Physics/CapsuleCollider.h"
#include "Runtime/Physics/MemoryStream.h"
#include "Runtime/Physics/MeshCollider.h"
#include "Runtime/Physics/PhysicMaterial.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SkinnedCloth.h"

namespace { namespace ORVEX_FILE_ID {

// Callers outside physics hold plain components; anything of another class is left alone.
template <class T>
T* ComponentAs(Component& component, int classID) {
    // The cast itself is unchecked, so classID must be the ID of T or of a class derived from it.
    return component.IsDerivedFrom(classID) ? static_cast<T*>(&component) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

void PhysicsModule::SetBodyState(Component& rigidbody, const BodyState& state) {
    Rigidbody* body = ORVEX_FILE_ID::ComponentAs<Rigidbody>(rigidbody, kClassRigidbody);
    if (body == nullptr) return;
    body->SetPosition(state.position);
    body->SetRotation(state.rotation);
    body->SetVelocity(state.velocity);
    body->SetAngularVelocity(state.angularVelocity);
}

// A component that is no rigid body leaves state as the caller passed it, with nothing to tell
// that it was not filled.
void PhysicsModule::GetBodyState(Component& rigidbody, BodyState& state) {
    Rigidbody* body = ORVEX_FILE_ID::ComponentAs<Rigidbody>(rigidbody, kClassRigidbody);
    if (body == nullptr) return;
    state.position = body->GetPosition();
    state.rotation = body->GetRotation();
    state.velocity = body->GetVelocity();
    state.angularVelocity = body->GetAngularVelocity();
}

// A zero answer does not tell a body at rest from a component of another class.
Vector3f PhysicsModule::GetVelocity(Component& rigidbody) {
    Rigidbody* body = ORVEX_FILE_ID::ComponentAs<Rigidbody>(rigidbody, kClassRigidbody);
    return body != nullptr ? body->GetVelocity() : Vector3f();
}

Vector3f PhysicsModule::GetGravity() {
    const PhysicsManager* manager = GetPhysicsManagerPtr();
    return manager != nullptr ? manager->GetGravity() : Vector3f();
}

void PhysicsModule::SetCapsuleHeight(Component& capsuleCollider, float height) {
    if (auto* capsule = ORVEX_FILE_ID::ComponentAs<CapsuleCollider>(capsuleCollider, kClassCapsuleCollider))
        capsule->SetHeight(height);
}

ScriptRef<ScriptObject> PhysicsModule::CreateScriptCollision(const ContactRecord& record) {
    return Collider::BuildScriptCollision(record);
}

PPtr<PhysicMaterial> PhysicsModule::GetColliderMaterial(Component& collider) {
    const Collider* found = ORVEX_FILE_ID::ComponentAs<Collider>(collider, kClassCollider);
    return found != nullptr ? PPtr<PhysicMaterial>(found->GetMaterial()) : PPtr<PhysicMaterial>();
}

// Only a mesh collider will do here; any other collider gives an empty reference.
PPtr<Mesh> PhysicsModule::GetMeshColliderMesh(Component& meshCollider) {
    const MeshCollider* found = ORVEX_FILE_ID::ComponentAs<MeshCollider>(meshCollider, kClassMeshCollider);
    return found != nullptr ? PPtr<Mesh>(found->GetSharedMesh()) : PPtr<Mesh>();
}

// Gathers all sub-meshes into one triangle list and welds it. The result is cleared first and
// filled only after every check has passed, so a false return leaves it empty. A mesh without
// vertices fails silently; the other refusals are logged.
bool ExtractCollisionMeshData(Mesh& mesh, CollisionMeshData& out) {
    out = CollisionMeshData();
    const uint32_t vertexCount = mesh.GetVertexCount();
    if (vertexCount == 0) return false;
    if (!mesh.CanAccess()) {
        ErrorStringObject("CollisionMeshData couldn't be created because the mesh has been marked as non-accessible",
                          mesh.GetInstanceID());
        return false;
    }
    dynamic_array<Vector3f> positions(kMemTempAlloc);
    positions.resize(vertexCount);
    mesh.GetVertices(positions.data());
    dynamic_array<uint32_t> triangles(kMemTempAlloc);
    for (size_t i = 0; i < mesh.GetSubMeshCount(); ++i) {
        const SubMesh& subMesh = mesh.GetSubMesh(i);
        const uint16_t* indices = mesh.GetSubMeshIndexPointer(i);
        // Stands before the topology test, so an empty sub-mesh of lines or points does not make
        // the whole mesh fail.
        if (subMesh.indexCount == 0) continue;
        // Indices that name no vertex would make the kit read outside the vertex array.
        for (uint32_t k = 0; k < subMesh.indexCount; ++k) {
            if (indices[k] < vertexCount) continue;
            ErrorStringObject("Failed to extract collision data: a sub-mesh index is out of the vertex range.",
                              mesh.GetInstanceID());
            return false;
        }
        if (subMesh.topology == kMeshTopologyTriangles) {
            // The whole-number division drops an incomplete last triangle: 8 indices give 6.
            triangles.insert(triangles.end(), indices, indices + (subMesh.indexCount / 3) * 3);
        } else if (subMesh.topology == kMeshTopologyTriangleStrip) {
            AppendTrianglesFromStrip16(indices, subMesh.indexCount, triangles);
        } else {
            ErrorStringObject("Failed to extract collision data: non-triangle mesh.", mesh.GetInstanceID());
            return false;
        }
    }
    // Taken before welding, while the indices still name the mesh's own vertices.
    out.sourceTriangles.assign(triangles.begin(), triangles.end());
    dynamic_array<uint16_t> welded(kMemTempAlloc);
    welded.reserve(triangles.size());
    // Nothing is lost in narrowing: the indices were read from a 16-bit buffer.
    for (uint32_t index : triangles) welded.push_back(uint16_t(index));
    dynamic_array<uint16_t> remap(kMemTempAlloc);
    WeldVertices(positions, welded, remap);
    // A successful weld gives one remap entry per original vertex, so the length tells whether it
    // took place.
    if (remap.size() == vertexCount) {
        out.weldMap.assign(remap.begin(), remap.end());
    } else {
        // Welding refused the mesh: every vertex stays its own.
        for (uint32_t i = 0; i < vertexCount; ++i) out.weldMap.push_back(uint16_t(i));
    }
    // These are the positions as welding left them, which may be fewer than the mesh's vertices;
    // weldMap leads from an original vertex to its place here.
    out.vertices.assign(positions.begin(), positions.end());
    out.triangles.assign(welded.begin(), welded.end());
    return true;
}

// Answers false when cooking has not been started, when the mesh yields no collision data, or when
// the cooker fails. The matrix is read only if transformed is set.
bool PhysicsModule::CookMeshToStream(Mesh& mesh, int kind, const Matrix4x4f& matrix, bool transformed,
                                     MemoryStream& stream) {
    if (!PhysicsKit::IsCookingStarted()) return false;
    CollisionMeshData data;
    if (!ExtractCollisionMeshData(mesh, data)) return false;
    // Applied after welding, so the scale has no say in which vertices are merged.
    if (transformed)
        for (Vector3f& vertex : data.vertices) vertex = matrix.MultiplyPoint3(vertex);
    // A one-triangle mesh is cooked as two identical triangles.
    if (data.triangles.size() == 3) data.triangles.insert(data.triangles.end(), data.triangles.begin(), data.triangles.end());
    // The source only points into data, so the arrays must not grow between here and the cooking
    // call. The doubling of a lone triangle therefore comes first.
    PhysicsKit::MeshSource source;
    source.points = data.vertices.data();
    source.pointCount = uint32_t(data.vertices.size());
    // A convex hull is cooked from the points alone, so it leaves before the winding is looked at.
    if (kind == kConvexMesh) return PhysicsKit::CookConvexMesh(source, stream);
    // A mirroring scale turns the winding inside out: flip it back.
    if (transformed && matrix.Determinant() < 0.0)
        for (size_t i = 0; i + 2 < data.triangles.size(); i += 3) std::swap(data.triangles[i + 1], data.triangles[i + 2]);
    // By now a mirrored mesh has its winding mended: a scale of (-1, 1, 1) has determinant -1, and
    // triangle 0, 1, 2 has become 0, 2, 1.
    source.triangles = data.triangles.data();
    // Counted in triangles, not indices: 6 indices are 2 triangles.
    source.triangleCount = uint32_t(data.triangles.size() / 3);
    return PhysicsKit::CookTriangleMesh(source, stream);
}

// The caller owns the stream and returns it through ReleaseCookedData. The cooking result is not
// passed on: if cooking was not started or the mesh was refused, the stream is empty, and
// CreateMeshFromCookedData answers null for it.
MemoryStream* PhysicsModule::CookMesh(Mesh& mesh, int kind) {
    auto* stream = new MemoryStream;
    CookMeshToStream(mesh, kind, Matrix4x4f(), false, *stream);
    return stream;
}

// The real type behind the pointer follows kind: a convex mesh for kConvexMesh, a triangle mesh
// for any other value. The caller must remember which, to choose the release method. The stream
// remains the caller's.
void* PhysicsModule::CreateMeshFromCookedData(int kind, MemoryStream* cookedData) {
    PhysicsKit::Sdk* sdk = GetPhysicsSDK();
    if (sdk == nullptr || cookedData == nullptr || cookedData->RemainingBytes() == 0) return nullptr;
    if (kind == kConvexMesh) return sdk->CreateConvexMesh(*cookedData);
    return sdk->CreateTriangleMesh(*cookedData);
}

void* PhysicsModule::CreateMesh(Mesh& mesh, int kind, const Matrix4x4f& scale, bool scaled) {
    // Tested ahead of cooking, which would be wasted work with no SDK to build the mesh.
    if (GetPhysicsSDK() == nullptr) return nullptr;
    MemoryStream stream;
    if (!CookMeshToStream(mesh, kind, scale, scaled, stream)) return nullptr;
    return CreateMeshFromCookedData(kind, &stream);
}

void PhysicsModule::ReleaseCookedData(MemoryStream* cookedData) { delete cookedData; }

// The pointer carries no type and the cast cannot check it: pass only meshes created with a kind
// other than kConvexMesh. Null is accepted.
void PhysicsModule::ReleaseTriangleMesh(void* mesh) {
    PhysicsKit::Sdk* sdk = GetPhysicsSDK();
    if (sdk != nullptr && mesh != nullptr) sdk->ReleaseTriangleMesh(*static_cast<PhysicsKit::TriangleMesh*>(mesh));
}

// The counterpart for meshes created with kConvexMesh.
void PhysicsModule::ReleaseConvexMesh(void* mesh) {
    PhysicsKit::Sdk* sdk = GetPhysicsSDK();
    if (sdk != nullptr && mesh != nullptr) sdk->ReleaseConvexMesh(*static_cast<PhysicsKit::ConvexMesh*>(mesh));
}

void PhysicsModule::ReleaseHeightField(PhysicsKit::HeightField& heightField) {
    if (PhysicsKit::Sdk* sdk = GetPhysicsSDK()) sdk->ReleaseHeightField(heightField);
}

// Null without an SDK; a height field obtained here goes back through ReleaseHeightField.
PhysicsKit::HeightField* PhysicsModule::CreateHeightField(const PhysicsKit::HeightFieldDesc& desc) {
    PhysicsKit::Sdk* sdk = GetPhysicsSDK();
    return sdk != nullptr ? sdk->CreateHeightField(desc) : nullptr;
}

// The three arrays share one stride and are handed on as they are, without a check.
void PhysicsModule::UpdateSkinnedCloth(Component& skinnedCloth, void* positions, void* normals, void* tangents,
                                       int stride) {
    if (auto* cloth = ORVEX_FILE_ID::ComponentAs<SkinnedCloth>(skinnedCloth, kClassSkinnedCloth))
        cloth->SetSkinnedVertices(positions, normals, tangents, stride);
}
