/*
 * Builds a collision shape from a mesh by cooking it, or by borrowing the cooked data the mesh
 * keeps, and rebuilds it when the mesh, scale, owner or flags change. CreateShape picks the source
 * and hands the result to CreateShapeFromCooked, which makes the shape. m_SharedCook records who
 * owns the data of the current shape, and Cleanup goes by it. Building may run scripts that
 * destroy the collider, so callers with work left check an ObjectDestroyWatch before touching
 * members again.
 */
#include "Runtime/Physics/MeshCollider.h"

#include "Platform/PhysicsKit/Meshes.h"
#include "Platform/PhysicsKit/Sdk.h"
#include "Platform/PhysicsKit/Shape.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/IPhysics.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Physics/PhysicsManager.h"

namespace { namespace ORVEX_FILE_ID {

void HandleMeshDeleted(void* receiver, int, MessageData&) { static_cast<MeshCollider*>(receiver)->Cleanup(); }

}}  // namespace ::ORVEX_FILE_ID

MeshCollider::MeshCollider(MemoryLabel label) : Collider(label), m_MeshUser(this) {}

MeshCollider::~MeshCollider() { Cleanup(); }

// The untyped result must be paired with the shape's type, since ReleasePrivateCopy casts it back
// by the convex flag.
void* MeshCollider::GetCookedMesh() const {
    if (m_Shape == nullptr) return nullptr;
    const PhysicsKit::ShapeDesc& desc = m_Shape->GetDesc();
    return desc.type == PhysicsKit::kShapeConvex ? static_cast<void*>(desc.convexMesh)
                                                 : static_cast<void*>(desc.triangleMesh);
}

void MeshCollider::CreateShape(Rigidbody* ignore) {
    Cleanup();
    Mesh* mesh = m_Mesh;
    // Recorded before the early return below, so a mesh with no vertices also counts as built
    // from, and setting it again through SetSharedMesh does nothing. TransformChanged is what
    // retries it.
    m_BuiltFromMesh = mesh != nullptr ? mesh->GetInstanceID() : 0;
    IPhysics* physics = GetPhysicsModule();
    if (mesh == nullptr || physics == nullptr || mesh->GetVertexCount() == 0 || mesh->GetPrimitiveCount() == 0) return;
    Matrix4x4f scale;
    const int scaleKind = GetGameObject().GetTransformPtr()->GetWorldScaleMatrix(scale);
    const bool scaled = (scaleKind & (kScaleUniform | kScaleNonUniform)) != 0;
    const bool convex = m_Convex != 0;
    const int kind = convex ? IPhysics::kConvexMesh : IPhysics::kTriangleMesh;
    void* cooked = nullptr;
    // Cooking that fails logs, and a script told of the line may destroy this collider.
    const ObjectDestroyWatch self(*this);
    // The mesh's own cooked data is unscaled, so it serves only a collider without scale, and only
    // while it is not stale. A collider scaled by 2 therefore cooks for itself even if the cache
    // is fresh.
    if (scaled || mesh->GetCollisionCache().IsStale()) {
        m_SharedCook = false;
        cooked = physics->CreateMesh(*mesh, kind, scale, scaled);
        if (self.Gone()) {
            // With the collider gone, no Cleanup will release this copy, so it goes here through a
            // static function that needs no members. The shared branch has nothing to release, as
            // the mesh keeps its data.
            ReleasePrivateCopy(cooked, convex);
            return;
        }
    } else {
        m_SharedCook = true;
        cooked = convex ? mesh->GetConvexMeshShape() : mesh->GetTriangleMeshShape();
        if (self.Gone()) return;
    }
    // Set only once cooking was really tried; TransformChanged reads it to avoid cooking a bad
    // mesh again on every move.
    m_CookFailed = cooked == nullptr;
    if (cooked == nullptr) return;
    m_MeshUser.SetTarget(&mesh->GetObjectUsers());
    CreateShapeFromCooked(cooked, convex, ignore);
}

void MeshCollider::CreateShapeFromCooked(void* cooked, bool convex, Rigidbody* ignore) {
    PhysicsKit::ShapeDesc desc;
    if (convex) {
        desc.type = PhysicsKit::kShapeConvex;
        desc.convexMesh = static_cast<PhysicsKit::ConvexMesh*>(cooked);
    } else {
        desc.type = PhysicsKit::kShapeMesh;
        desc.triangleMesh = static_cast<PhysicsKit::TriangleMesh*>(cooked);
    }
    // FinishLoad compares this same bit with the setting to tell whether the shape is out of date.
    desc.meshFlags = m_SmoothSphereCollisions ? 1u : 0u;
    // Copied to a local because the collider may be destroyed inside CreateShapeFromDesc; after
    // that call only locals and a static function are used.
    const bool shared = m_SharedCook;
    // A private copy that no shape took goes at once. One that a shape took goes with the shape,
    // however soon: a script told of a line of the making may take the shape away again.
    bool taken = false;
    CreateShapeFromDesc(desc, true, ignore, &taken);
    if (!taken && !shared) ReleasePrivateCopy(cooked, convex);
}

void MeshCollider::ReleasePrivateCopy(void* cooked, bool convex) {
    PhysicsKit::Sdk* sdk = GetPhysicsSDK();
    if (sdk == nullptr || cooked == nullptr) return;
    if (convex)
        sdk->ReleaseConvexMesh(*static_cast<PhysicsKit::ConvexMesh*>(cooked));
    else
        sdk->ReleaseTriangleMesh(*static_cast<PhysicsKit::TriangleMesh*>(cooked));
}

void MeshCollider::Cleanup() {
    // Runs even without a shape, so the link to the mesh is dropped also when making the shape
    // failed after the target was set.
    m_MeshUser.Clear();
    if (m_Shape == nullptr) return;
    const bool convex = m_Shape->GetType() == PhysicsKit::kShapeConvex;
    // The type and the cooked pointer are read while the shape still exists; the base Cleanup then
    // lets go of the shape, and only after that may the data it used be released.
    void* cooked = GetCookedMesh();
    Collider::Cleanup();
    if (!m_SharedCook) ReleasePrivateCopy(cooked, convex);
}

void MeshCollider::RecreateCollider() {
    if (m_Shape == nullptr) return;
    // A new owner reuses the cooked data: only the shape is made again.
    const bool convex = m_Shape->GetType() == PhysicsKit::kShapeConvex;
    void* cooked = GetCookedMesh();
    // Calls the base version on purpose: this class's Cleanup would release a private copy that
    // the next line still needs, and would clear the mesh link. m_SharedCook stays as it was, so
    // ownership carries over to the new shape.
    Collider::Cleanup();
    CreateShapeFromCooked(cooked, convex, nullptr);
}

void MeshCollider::TransformChanged(int mask) {
    const ObjectDestroyWatch self(*this);
    RecreateOnOwnerChange(mask);
    if (self.Gone()) return;
    if (m_Shape == nullptr) {
        // A missing or empty mesh gets another try on every change; a mesh that failed to cook
        // only when the scale changes.
        if ((!m_CookFailed || (mask & kChangeScale)) && IsActiveAndEnabled()) CreateShape(nullptr);
        return;
    }
    if (!ReposeInOwner(mask & ~kChangeRepose)) UpdateStaticPose();
    // Scale is part of the cooking, so a change of it needs a full rebuild, while a plain move
    // only places the existing shape anew.
    if (!self.Gone() && (mask & kChangeScale)) ScaleChanged();
}

void MeshCollider::SetSharedMesh(Mesh* mesh) {
    const int id = mesh != nullptr ? mesh->GetInstanceID() : 0;
    // Out of the world the stored mesh may differ from the one the lost shape was built from.
    if (id == m_BuiltFromMesh && id == m_Mesh.GetInstanceID()) return;
    m_Mesh = mesh;
    m_CookFailed = false;
    // A disabled collider keeps the mesh for when it is enabled again.
    if (IsActiveAndEnabled()) CreateShape(nullptr);
}

void MeshCollider::FinishLoad(int awakeMode) {
    m_CookFailed = false;
    const ObjectDestroyWatch self(*this);
    // Loaded settings may disagree with the existing shape, so its type and then its smoothing bit
    // are compared, each with a rebuild on mismatch. After the first rebuild the second test
    // normally finds the bit already right.
    if (m_Shape != nullptr && (m_Shape->GetType() == PhysicsKit::kShapeConvex) != (m_Convex != 0)) CreateShape(nullptr);
    if (self.Gone()) return;
    if (m_Shape != nullptr && ((m_Shape->GetDesc().meshFlags & 1u) != 0) != (m_SmoothSphereCollisions != 0))
        CreateShape(nullptr);
    if (self.Gone()) return;
    // Passes the stored mesh itself, so the built-from id decides: on a first load it is 0 and a
    // mesh with id 12 gets built, while a later load with the same mesh does nothing.
    SetSharedMesh(m_Mesh);
    if (!self.Gone()) Collider::FinishLoad(awakeMode);
}

void MeshCollider::Reset() {
    Collider::Reset();
    GameObject* gameObject = GetGameObjectPtr();
    auto* filter = gameObject != nullptr ? static_cast<MeshFilter*>(gameObject->QueryComponentDerived(kClassMeshFilter))
                                         : nullptr;
    // Takes the mesh of a filter on the same game object only when none is set, so a mesh already
    // chosen survives a reset.
    if (filter != nullptr && m_Mesh.IsNull()) {
        Mesh* mesh = filter->GetSharedMesh();
        if (mesh != m_Mesh.Get()) {
            m_Mesh = mesh;
            const ObjectDestroyWatch self(*this);
            if (gameObject->IsActive()) CreateShape(nullptr);
            if (self.Gone()) return;
        }
    }
    m_SmoothSphereCollisions = 0;
    m_Convex = 0;
}

void MeshCollider::RegisterClass() {
    // The base class must be registered before a class that names it as parent.
    if (Object::ClassIDToRTTI(kClassCollider) == nullptr) Collider::RegisterClass();
    Object::RegisterClass(kClassMeshCollider, kClassCollider, "MeshCollider", sizeof(MeshCollider),
                          &ProduceObject<MeshCollider>, false);
}

void MeshCollider::InitializeClass() {
    // Ties the deletion message to Cleanup, so the shape is dropped when its mesh is deleted.
    RegisterMessageHandler(kClassMeshCollider, kMsgOnDidModifyMeshDelete, &ORVEX_FILE_ID::HandleMeshDeleted,
                           kMsgOnDidModifyMeshDelete.parameterKind);
}

ORVEX_REGISTER_CLASS_CALLBACKS(MeshCollider, kClassMeshCollider, &MeshCollider::RegisterClass,
                               &MeshCollider::InitializeClass, nullptr, nullptr)

template <class TransferFunction>
void MeshCollider::Transfer(TransferFunction& transfer) {
    Collider::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_SmoothSphereCollisions, "m_SmoothSphereCollisions");
    transfer.Transfer(m_Convex, "m_Convex");
    transfer.Align();
    transfer.Transfer(m_Mesh, "m_Mesh");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(MeshCollider)
