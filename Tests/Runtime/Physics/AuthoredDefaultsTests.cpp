// What the joint, wheel, ray and controller components take from their object's mesh when added.
#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Graphics/MeshFilter.h"
#include "Runtime/Physics/CharacterController.h"
#include "Runtime/Physics/HingeJoint.h"
#include "Runtime/Physics/RaycastCollider.h"
#include "Runtime/Physics/WheelCollider.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PhysicsScene;

// An object whose mesh spans (-1, 0, -0.5) to (1, 4, 0.5): centre (0, 2, 0), extent (1, 2, 0.5).
struct MeshedObject {
    // The mesh is produced here and not by the scene, so this object destroys it. Declared after
    // the scene, it goes first.
    explicit MeshedObject(PhysicsScene& scene)
        : mesh(*static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemBaseObject, kCreateDefault))),
          object(scene.Make("meshed", Vector3f(), "MeshFilter", "Rigidbody", nullptr)) {
        // The third vertex lies inside the box spanned by the other two and does not change the
        // bounds.
        const Vector3f vertices[] = {{-1, 0, -0.5f}, {1, 4, 0.5f}, {0, 1, 0}};
        mesh.SetVertices(vertices, 3);
        // The mesh has to be in place before Add, since components read its bounds as they are
        // added.
        static_cast<MeshFilter*>(object.QueryComponentDerived(kClassMeshFilter))->SetSharedMesh(&mesh);
    }
    ~MeshedObject() { DestroyObjectHighLevel(&mesh); }
    // T must be the class that name stands for, as the cast is not checked.
    template <class T>
    T& Add(const char* name) {
        std::string error;
        Component* component = AddComponentByName(object, name, &error);
        EXPECT_NE(component, nullptr) << error;
        return *static_cast<T*>(component);
    }
    Mesh& mesh;
    GameObject& object;
};

TEST(AuthoredDefaults, ComponentsFitTheObjectsMeshBounds) {
    PhysicsScene scene;
    MeshedObject meshed(scene);
    auto& hinge = meshed.Add<Orvex::HingeJoint>("HingeJoint");
    // Centre y 2 plus extent y 2.
    EXPECT_EQ(hinge.GetAnchor(), Vector3f(0, 4, 0));  // the top of the bounds
    EXPECT_EQ(hinge.GetAxis(), Vector3f(1, 0, 0));

    auto& wheel = meshed.Add<WheelCollider>("WheelCollider");
    EXPECT_EQ(wheel.GetCenter(), Vector3f(0, 2, 0));
    // Equal to the y extent; the suspension distance is a tenth of the radius.
    EXPECT_EQ(wheel.GetRadius(), 2.0f);
    EXPECT_FLOAT_EQ(wheel.GetSuspensionDistance(), 0.2f);
    EXPECT_EQ(wheel.GetForwardFriction().extremumValue, 20000.0f);
    EXPECT_EQ(wheel.GetSidewaysFriction().stiffnessFactor, 1.0f);

    auto& ray = meshed.Add<RaycastCollider>("RaycastCollider");
    EXPECT_EQ(ray.GetLength(), 2.0f);  // the extent, not twice it
    EXPECT_EQ(ray.GetCenter(), Vector3f(0, 2, 0));

    auto& controller = meshed.Add<CharacterController>("CharacterController");
    // The radius matches the x extent 1, and the height is four times the y extent 2.
    EXPECT_EQ(controller.GetRadius(), 1.0f);
    EXPECT_EQ(controller.GetHeight(), 8.0f);
    EXPECT_EQ(controller.GetCenter(), Vector3f());  // left alone
}

// The same components on an object with no mesh filter, so there are no bounds to read and the
// fixed defaults show.
TEST(AuthoredDefaults, WithoutAMeshComponentsTakeTheirPlainDefaults) {
    PhysicsScene scene;
    GameObject& plain = scene.Make("plain", Vector3f(), "Rigidbody", "HingeJoint", "WheelCollider", "RaycastCollider",
                                   "CharacterController", nullptr);
    EXPECT_EQ(scene.Get<Orvex::HingeJoint>(plain, kClassHingeJoint).GetAnchor(), Vector3f());
    auto& wheel = scene.Get<WheelCollider>(plain, kClassWheelCollider);
    EXPECT_EQ(wheel.GetRadius(), 1.0f);
    // Again a tenth of the radius, here 1.
    EXPECT_FLOAT_EQ(wheel.GetSuspensionDistance(), 0.1f);
    EXPECT_EQ(scene.Get<RaycastCollider>(plain, kClassRaycastCollider).GetLength(), 1.0f);
    // Compare radius 1 and height 8 with the mesh above: a change to the fitting must leave these
    // two as they are.
    auto& controller = scene.Get<CharacterController>(plain, kClassCharacterController);
    EXPECT_EQ(controller.GetRadius(), 0.5f);
    EXPECT_EQ(controller.GetHeight(), 2.0f);
}

}}  // namespace ::ORVEX_FILE_ID
