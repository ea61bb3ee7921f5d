/*
 * Builds a game object for a primitive type from a table row that names its collider, its builtin
 * mesh and one extra step. CreatePrimitive makes the object with all its components, gives the
 * mesh to the filter, then sizes or resets the collider and finally assigns the default material.
 */
#include "Runtime/Physics/PrimitiveCreation.h"

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"
#include "Runtime/Core/Settings/IPhysics.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

enum class Extra { kNone, kCapsuleHeight, kColliderReset };

struct Primitive {
    const char* name;
    const char* collider;
    const char* mesh;
    Extra extra;
};

// Indexed by PrimitiveType, so the rows must keep the order of that enum: type 2 is the cylinder,
// which gets a capsule collider.
const Primitive kPrimitives[] = {
    {"Sphere", "SphereCollider", "New-Sphere.fbx", Extra::kNone},
    {"Capsule", "CapsuleCollider", "New-Capsule.fbx", Extra::kCapsuleHeight},
    {"Cylinder", "CapsuleCollider", "New-Cylinder.fbx", Extra::kCapsuleHeight},
    {"Cube", "BoxCollider", "Cube.fbx", Extra::kColliderReset},
    {"Plane", "MeshCollider", "New-Plane.fbx", Extra::kColliderReset},
    {"Quad", "MeshCollider", "Quad.fbx", Extra::kColliderReset},
};

}}  // namespace ::ORVEX_FILE_ID

void ResetComponentToDefaults(Component& component) {
    component.Reset();
    component.ResetWithAuthoredDefaults();
    component.FinishLoad(kAwakeFromCode);
}

GameObject* CreatePrimitive(int type) {
    using namespace ORVEX_FILE_ID;
    if (type < 0 || type >= int(std::size(kPrimitives))) return nullptr;
    const Primitive& primitive = kPrimitives[type];
    // The component names form a list that the null pointer ends.
    GameObject* gameObject = CreateGameObject(primitive.name, "MeshFilter", primitive.collider, "MeshRenderer", nullptr);
    auto* mesh = static_cast<Mesh*>(GetBuiltinResourceManager().GetResource(kClassMesh, primitive.mesh));
    if (auto* filter = static_cast<MeshFilter*>(gameObject->QueryComponentDerived(kClassMeshFilter)))
        filter->SetSharedMesh(PPtr<Mesh>(mesh));
    if (primitive.extra == Extra::kCapsuleHeight) {
        Component* capsule = gameObject->QueryComponentDerived(kClassCapsuleCollider);
        // Goes through the physics slot; with no module there the capsule keeps the height it was
        // created with.
        if (IPhysics* physics = GetPhysicsModule(); physics != nullptr && capsule != nullptr)
            physics->SetCapsuleHeight(*capsule, 2.0f);
    } else if (primitive.extra == Extra::kColliderReset) {
        // Asking for the base class finds the box and the mesh collider alike.
        if (Component* collider = gameObject->QueryComponentDerived(kClassCollider)) ResetComponentToDefaults(*collider);
    }
    if (auto* renderer = static_cast<Renderer*>(gameObject->QueryComponentDerived(kClassRenderer))) {
        // Slot 0 has to exist before the material is written to it.
        if (renderer->GetMaterialCount() < 1) renderer->SetMaterialCount(1);
        renderer->SetMaterial(PPtr<Material>(Material::GetDefault()), 0);
    }
    return gameObject;
}
