// Primitive shapes made for scripts.
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/CapsuleCollider.h"
#include "Runtime/Physics/PrimitiveCreation.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Renderer.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

// One value on each side of the range. No PhysicsScene is made here: both calls are expected to
// return null without building an object.
TEST(Primitives, TypesOutsideTheTableMakeNothing) {
    EXPECT_EQ(CreatePrimitive(6), nullptr);
    EXPECT_EQ(CreatePrimitive(-1), nullptr);
}

// Runs through four of the types. The component order is part of what is checked: transform, mesh
// filter, collider, then renderer.
TEST(Primitives, EachTypeGetsItsComponentsInOrderAndItsColliderSetUp) {
    OrvexTest::PhysicsScene scene;
    struct Case {
        int type;
        const char* name;
        int collider;
    };
    for (const Case& c : {Case{kPrimitiveSphere, "Sphere", kClassSphereCollider}, Case{kPrimitiveCylinder, "Cylinder", kClassCapsuleCollider},
                          Case{kPrimitiveCube, "Cube", kClassBoxCollider}, Case{kPrimitiveQuad, "Quad", kClassMeshCollider}}) {
        GameObject* primitive = CreatePrimitive(c.type);
        ASSERT_NE(primitive, nullptr);
        EXPECT_STREQ(primitive->GetName(), c.name);
        // An assertion rather than an expectation, since the reads below use indices 0 to 3 and
        // need all four components.
        ASSERT_EQ(primitive->GetComponentCount(), 4);
        EXPECT_EQ(primitive->GetComponentClassIDAtIndex(0), kClassTransform);
        EXPECT_EQ(primitive->GetComponentClassIDAtIndex(1), kClassMeshFilter);
        EXPECT_EQ(primitive->GetComponentClassIDAtIndex(2), c.collider);
        EXPECT_EQ(primitive->GetComponentClassIDAtIndex(3), kClassMeshRenderer);
        // No builtin resources here: the filter stays empty and the primitive is still made.
        EXPECT_EQ(static_cast<MeshFilter*>(primitive->QueryComponentDerived(kClassMeshFilter))->GetSharedMesh(), nullptr);
        // The cylinder is given a capsule collider, and its height must come out as 2.
        if (c.type == kPrimitiveCylinder) {
            EXPECT_EQ(static_cast<CapsuleCollider*>(primitive->QueryComponentDerived(kClassCapsuleCollider))->GetHeight(), 2.0f);
        }
        // Filled by the call below and read only when that call returns true. The extent is half
        // the size, so an extent of 0.5 stands for a side of 1.
        AABB bounds;
        // The box takes the size the object's renderer or mesh gives, else its reset size.
        const Vector3f expected = GetLocalAABBFromRendererOrMesh(*primitive, bounds) ? bounds.m_Extent * 2.0f : Vector3f(1, 1, 1);
        if (c.type == kPrimitiveCube) {
            EXPECT_EQ(static_cast<BoxCollider*>(primitive->QueryComponentDerived(kClassBoxCollider))->GetSize(), expected);
        }
        // Removed on each pass, so the next type is made without the previous object around.
        DestroyObjectHighLevel(primitive);
    }
}

// Looks the renderer up by its base class, so any renderer type will do. The result is used
// unchecked: the object must have a renderer. Returning the PPtr lets a caller test for null
// without resolving it.
PPtr<Material> FirstMaterial(GameObject& gameObject) {
    return static_cast<Renderer*>(gameObject.QueryComponentDerived(kClassRenderer))->GetMaterial(0);
}

// Makes a primitive first without a shader and then with one named "Diffuse", so the material seen
// in the second half depends on the mapper set up in between.
TEST(Primitives, RenderersGetTheDefaultMaterialOrNoneWithoutOne) {
    OrvexTest::PhysicsScene scene;
    // No shaders at all: no default material.
    GameObject* bare = CreatePrimitive(kPrimitiveSphere);
    EXPECT_TRUE(FirstMaterial(*bare).IsNull());
    DestroyObjectHighLevel(bare);

    auto* mapper = static_cast<ScriptMapper*>(Object::Produce(kClassScriptMapper, 0, kMemManager, kCreateDefault));
    // The mapper has to be in the manager slot before the next primitives are made, as that is
    // where the engine finds it.
    SetManagerPtrInContext(kScriptMapperIndex, mapper);
    auto* diffuse = static_cast<Shader*>(Object::Produce(kClassShader, 0, kMemShader, kCreateDefault));
    mapper->AddShader(diffuse, "Diffuse");
    GameObject* first = CreatePrimitive(kPrimitiveCube);
    GameObject* second = CreatePrimitive(kPrimitivePlane);
    Material* material = FirstMaterial(*first);
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material, Material::GetDefault());
    // Compared by instance ID, which shows that the material refers to this very shader object and
    // not to another one of the same name.
    EXPECT_EQ(material->GetShaderPPtr().GetInstanceID(), diffuse->GetInstanceID());
    EXPECT_EQ(FirstMaterial(*second).Get(), material);  // one material for every primitive
    // Users go before what they use: the primitives, then the material, then its shader.
    DestroyObjectHighLevel(first);
    DestroyObjectHighLevel(second);
    Object::DestroySingleObject(material);
    Object::DestroySingleObject(diffuse);
    // The slot is emptied before the mapper is destroyed, so the context never holds a pointer to
    // a dead manager.
    SetManagerPtrInContext(kScriptMapperIndex, nullptr);
    Object::DestroySingleObject(mapper);
    Shader::CleanupShaderSystem();
}

}}  // namespace ::ORVEX_FILE_ID
