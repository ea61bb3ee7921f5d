// A collider whose own shape fails logs the failure, and a script told of the line may destroy
// that very collider while its shape is being made or re-posed: the collider reads nothing of
// itself after, and its body goes on.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/Mesh.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/CapsuleCollider.h"
#include "Runtime/Physics/MeshCollider.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Runtime/Physics/WheelCollider.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PhysicsScene;

// The log lines the tests wait for. They are compared whole, so a change of wording in the code
// that logs them must be made here too.
const char* const kNotFinite = "Invalid parameter because it was infinity or nan.";
const char* const kNotReadable =
    "CollisionMeshData couldn't be created because the mesh has been marked as non-accessible";

const char* const kRefusedPose = "Physics kit: refused a non-finite actor pose";
const char* const kRefusedSize = "Physics kit: invalid shape descriptor (sizes must be positive and finite)";

// The instance ID of the object to destroy, or 0 for none. The callbacks set it back to 0 when
// they act, which is how a test knows that the awaited line came.
int s_Doomed = 0;
const char* s_DoomingLine = nullptr;

// Plays the script that destroys an object from inside the log call, while the code that logged is
// still on the stack. s_DoomingLine must be set whenever s_Doomed is.
void DestroyTheDoomedOnItsLine(const char* message, const char*, int) {
    if (s_Doomed == 0 || std::string(message) != s_DoomingLine) return;
    Object* doomed = Object::IDToPointer(s_Doomed);
    // Cleared before the destruction, so a line logged by the destruction itself returns at the
    // check above instead of destroying again.
    s_Doomed = 0;
    DestroyObjectHighLevel(doomed, true);
}

// A corner at the origin with three edges of length 1, its four faces wound to face outwards. It
// encloses a volume, so it serves as a convex mesh and as a triangle mesh. The caller owns it and
// must destroy it.
Mesh& MakeTetrahedron() {
    auto* mesh = static_cast<Mesh*>(Object::Produce(kClassMesh, 0, kMemBaseObject, kCreateDefault));
    const Vector3f vertices[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const uint16_t indices[] = {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3};
    mesh->SetVertices(vertices, 4);
    mesh->SetIndices(indices, 12, 0, kMeshTopologyTriangles, Mesh::kIndices16Bit);
    return *mesh;
}

// Makes a collider on an object of its own at the origin, with no body. The cast is unchecked, so
// classID has to be the class of T.
template <class T>
Collider& MakeCollider(PhysicsScene& scene, const char* kind, int classID) {
    return *static_cast<T*>(scene.Make("collider", Vector3f(), kind, nullptr).QueryComponentDerived(classID));
}

TEST(ColliderLogDestroy, AColliderDestroyedByTheScriptToldOfItsOwnFailureIsLeftAlone) {
    struct Case {
        const char* name;
        const char* line;
        // Makes the collider, which the test puts under the body; `fail` then makes it log its failure.
        std::function<Collider&(PhysicsScene&, Mesh&)> make;
        std::function<void(Collider&, Mesh&)> fail;
        // False where the collider must stay static: under a body the shape would belong to that
        // body instead of having an actor pose of its own to be refused.
        bool underBody = true;
    };
    const Case cases[] = {
        {"a sphere re-posed to no finite place", kNotFinite,
         [](PhysicsScene& scene, Mesh&) -> Collider& {
             return *static_cast<Collider*>(
                 scene.Make("sphere", Vector3f(), "SphereCollider", nullptr).QueryComponentDerived(kClassSphereCollider));
         },
         [](Collider& collider, Mesh&) { static_cast<SphereCollider&>(collider).SetCenter(Vector3f(INFINITY, 0, 0)); }},
        {"a sphere made at no finite place", kNotFinite,
         [](PhysicsScene& scene, Mesh&) -> Collider& {
             auto& sphere = *static_cast<SphereCollider*>(
                 scene.Make("sphere", Vector3f(), "SphereCollider", nullptr).QueryComponentDerived(kClassSphereCollider));
             // Switched off first, so the endless centre finds no shape to re-pose; enabling it
             // later makes the shape there. The case before this one moves a shape that already
             // exists.
             sphere.SetEnabled(false);
             sphere.SetCenter(Vector3f(INFINITY, 0, 0));
             return sphere;
         },
         [](Collider& collider, Mesh&) { collider.SetEnabled(true); }},
        {"a static sphere made at no finite place", kRefusedPose,
         [](PhysicsScene& scene, Mesh&) -> Collider& {
             auto& sphere = MakeCollider<SphereCollider>(scene, "SphereCollider", kClassSphereCollider);
             // The object is inactive while it is moved, so the pose is refused only when the
             // activation makes the shape, with the callback in place.
             sphere.GetGameObject().SetActive(false);
             sphere.GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(INFINITY, 0, 0));
             return sphere;
         },
         [](Collider& collider, Mesh&) { collider.GetGameObject().SetActive(true); }, false},
        {"a convex mesh made at no finite place", kNotFinite,
         [](PhysicsScene& scene, Mesh&) -> Collider& {
             auto& mesh = *static_cast<MeshCollider*>(
                 scene.Make("mesh", Vector3f(), "MeshCollider", nullptr).QueryComponentDerived(kClassMeshCollider));
             mesh.SetConvex(true);  // unscaled: the mesh's own cooked data
             return mesh;
         },
         [](Collider& collider, Mesh& mesh) {
             // Moved here and not in `make`, so that it happens after the parenting. The collider
             // has no mesh yet, so the line comes from the shape made by SetSharedMesh.
             collider.GetGameObject().GetTransformPtr()->SetLocalPosition(Vector3f(INFINITY, 0, 0));
             static_cast<MeshCollider&>(collider).SetSharedMesh(&mesh);
         }},
        {"a mesh that cannot be read", kNotReadable,
         [](PhysicsScene& scene, Mesh& mesh) -> Collider& {
             auto& collider = *static_cast<MeshCollider*>(
                 scene.Make("mesh", Vector3f(), "MeshCollider", nullptr).QueryComponentDerived(kClassMeshCollider));
             collider.SetConvex(true);
             collider.GetGameObject().GetTransformPtr()->SetLocalScale(Vector3f(2, 2, 2));  // a private cook
             // The collider has no mesh yet, so nothing is cooked or logged until `fail` hands
             // this one over.
             mesh.SetIsReadable(false);
             return collider;
         },
         [](Collider& collider, Mesh& mesh) { static_cast<MeshCollider&>(collider).SetSharedMesh(&mesh); }},
        {"a box sized past every number", kRefusedSize,
         [](PhysicsScene& scene, Mesh&) -> Collider& { return MakeCollider<BoxCollider>(scene, "BoxCollider", kClassBoxCollider); },
         [](Collider& collider, Mesh&) { static_cast<BoxCollider&>(collider).SetSize(Vector3f(INFINITY, 1, 1)); }},
        {"a box scaled past every number", kRefusedSize,
         [](PhysicsScene& scene, Mesh&) -> Collider& { return MakeCollider<BoxCollider>(scene, "BoxCollider", kClassBoxCollider); },
         [](Collider& collider, Mesh&) { collider.GetGameObject().GetTransformPtr()->SetLocalScale(Vector3f(3e38f, 1, 1)); }},
        {"a sphere of an endless radius", kRefusedSize,
         [](PhysicsScene& scene, Mesh&) -> Collider& {
             return MakeCollider<SphereCollider>(scene, "SphereCollider", kClassSphereCollider);
         },
         [](Collider& collider, Mesh&) { static_cast<SphereCollider&>(collider).SetRadius(INFINITY); }},
        {"a capsule of an endless height", kRefusedSize,
         [](PhysicsScene& scene, Mesh&) -> Collider& {
             return MakeCollider<CapsuleCollider>(scene, "CapsuleCollider", kClassCapsuleCollider);
         },
         [](Collider& collider, Mesh&) { static_cast<CapsuleCollider&>(collider).SetHeight(INFINITY); }},
        {"a wheel scaled past every number", kRefusedSize,
         [](PhysicsScene& scene, Mesh&) -> Collider& {
             auto& wheel = *static_cast<WheelCollider*>(
                 scene.Make("wheel", Vector3f(), "Rigidbody", "WheelCollider", nullptr).QueryComponentDerived(kClassWheelCollider));
             // The y scale of 3e38 still fits in a float, whose largest value is about 3.4e38, but
             // times a radius of 2 it is 6e38, which overflows to infinity.
             wheel.SetRadius(2.0f);
             return wheel;
         },
         [](Collider& collider, Mesh&) { collider.GetGameObject().GetTransformPtr()->SetLocalScale(Vector3f(1, 3e38f, 1)); }},
    };
    // Each case gets a scene of its own. The collider is made and parented before the capture and
    // the callback start, so only the lines of `fail` count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        Mesh& mesh = MakeTetrahedron();
        GameObject& body = scene.Make("body", Vector3f(0, 5, 0), "Rigidbody", nullptr);
        Collider& collider = c.make(scene, mesh);
        if (c.underBody) collider.GetGameObject().GetTransformPtr()->SetParent(body.GetTransformPtr());
        // Taken while the collider is alive: after `fail` the reference dangles, and only the ID
        // may be used to ask about it. It is the ID of the component, so its game object is not
        // the one doomed.
        const int id = collider.GetInstanceID();
        s_Doomed = id;
        s_DoomingLine = c.line;
        OrvexTest::LogCapture log;
        SetScriptLogCallback(&DestroyTheDoomedOnItsLine, false);
        c.fail(collider, mesh);
        SetScriptLogCallback(nullptr, false);
        // Zero means the callback saw its line and acted; the lookup then shows that the collider
        // is really gone.
        EXPECT_EQ(s_Doomed, 0);
        EXPECT_EQ(Object::IDToPointer(id), nullptr);
        // Stops the test when the count is wrong, since the next check indexes the first line.
        // Exactly one line also shows that the collider did not go on to log more after its
        // destruction.
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message, c.line);
        // The body has lost a collider in the middle of an update; that it still falls over five
        // steps shows the simulation goes on with it.
        const float before = body.GetTransformPtr()->GetPosition().y;
        scene.Step(5);
        EXPECT_LT(body.GetTransformPtr()->GetPosition().y, before);
        Object::DestroySingleObject(&mesh);
    }
}

// A mesh that cannot be cooked is told of by the cooking, and a script told of the line may destroy
// the mesh while its collider is waiting for the mesh's own cooked data: the collider is left
// without a shape, and takes a mesh given after.
TEST(ColliderLogDestroy, AMeshDestroyedByTheScriptToldOfItsFailedCookingIsLeftByItsCollider) {
    struct Case {
        const char* name;
        const char* line;
        bool convex;
        // Makes the mesh impossible to cook. It runs before any collider has the mesh, so the
        // failure is first met inside SetSharedMesh.
        void (*spoil)(Mesh&);
    };
    const Case cases[] = {
        {"a convex mesh that cannot be read", kNotReadable, true, [](Mesh& mesh) { mesh.SetIsReadable(false); }},
        {"a triangle mesh that cannot be read", kNotReadable, false, [](Mesh& mesh) { mesh.SetIsReadable(false); }},
        {"a mesh of lines", "Failed to extract collision data: non-triangle mesh.", false,
         [](Mesh& mesh) {
             // Two segments over the same vertices: the points are sound and only the topology is
             // wrong.
             const uint16_t lines[] = {0, 1, 1, 2};
             mesh.SetIndices(lines, 4, 0, kMeshTopologyLines, Mesh::kIndices16Bit);
         }},
        {"a mesh with a point at no number", "Physics kit: cannot cook a mesh with a point that is not finite", true,
         [](Mesh& mesh) {
             // The tetrahedron with its last point at NaN. The indices stay as they were, so only
             // the point can be refused.
             const Vector3f vertices[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, NAN}};
             mesh.SetVertices(vertices, 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        Mesh& spoilt = MakeTetrahedron();
        c.spoil(spoilt);
        GameObject& body = scene.Make("body", Vector3f(0, 5, 0), "Rigidbody", "MeshCollider", nullptr);
        auto& collider = scene.Get<MeshCollider>(body, kClassMeshCollider);
        // Set while there is no mesh, so the choice is in force before the first cooking.
        collider.SetConvex(c.convex);
        // The mesh is the doomed object here, not the collider, and `spoilt` must not be touched
        // once SetSharedMesh has returned.
        const int meshID = spoilt.GetInstanceID();
        s_Doomed = meshID;
        s_DoomingLine = c.line;
        OrvexTest::LogCapture log;
        SetScriptLogCallback(&DestroyTheDoomedOnItsLine, false);
        collider.SetSharedMesh(&spoilt);  // unscaled: the mesh's own cooked data
        SetScriptLogCallback(nullptr, false);
        EXPECT_EQ(s_Doomed, 0);
        EXPECT_EQ(Object::IDToPointer(meshID), nullptr);
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].message, c.line);
        EXPECT_EQ(collider.GetShape(), nullptr);
        // The same collider has to recover: a sound mesh gives it a shape again, so nothing of the
        // destroyed mesh holds it back.
        Mesh& sound = MakeTetrahedron();
        collider.SetSharedMesh(&sound);
        EXPECT_NE(collider.GetShape(), nullptr);
        scene.Step(5);
        EXPECT_LT(body.GetTransformPtr()->GetPosition().y, 5.0f);
        Object::DestroySingleObject(&sound);
    }
}

// How many more lines to count before the object is destroyed, the last of them included.
int s_LinesLeft = 0;

// Acts on a line by its number, whatever its text. With s_LinesLeft at 3 the first two calls leave
// 2 and 1 and return, and the third reaches 0 and destroys. While s_Doomed is 0 nothing is
// counted.
void DestroyTheDoomedOnACountedLine(const char*, const char*, int) {
    if (s_Doomed == 0 || --s_LinesLeft > 0) return;
    Object* doomed = Object::IDToPointer(s_Doomed);
    s_Doomed = 0;
    DestroyObjectHighLevel(doomed, true);
}

// A collider added at no finite place logs as it is made, reset and finished, each time its shape
// is placed; a script told of any of those lines may destroy the object: the adding stops there.
TEST(ColliderLogDestroy, AnObjectDestroyedByTheScriptToldOfAnyLineOfAColliderAddedAtNoFinitePlaceIsLeft) {
    struct Case {
        const char* kind;
        // Whether the target hangs under a falling body or stands alone as a static object.
        bool underBody;
    };
    const Case cases[] = {{"SphereCollider", false}, {"BoxCollider", false},     {"CapsuleCollider", false},
                          {"RaycastCollider", false}, {"SphereCollider", true}, {"BoxCollider", true},
                          {"CapsuleCollider", true},  {"RaycastCollider", true}};
    for (const Case& c : cases) {
        // Adds the collider; on line `doomedLine` (none for 0) the script destroys the object.
        auto add = [&c](int doomedLine) {
            SCOPED_TRACE(testing::Message() << c.kind << (c.underBody ? " under a body" : "") << ", line " << doomedLine);
            PhysicsScene scene;
            GameObject& body = scene.Make("body", Vector3f(0, 5, 0), "Rigidbody", nullptr);
            GameObject& target = scene.Make("target", Vector3f(), nullptr);
            if (c.underBody) target.GetTransformPtr()->SetParent(body.GetTransformPtr());
            // Set before the collider is added, so even the first placing of its shape is at no
            // finite place. It follows the parenting, so the value is the local position under the
            // body.
            target.GetTransformPtr()->SetLocalPosition(Vector3f(INFINITY, 0, 0));
            const int id = target.GetInstanceID();
            // The whole object is doomed here, so the component being added goes with it.
            s_Doomed = doomedLine > 0 ? id : 0;
            s_LinesLeft = doomedLine;
            OrvexTest::LogCapture log;
            SetScriptLogCallback(&DestroyTheDoomedOnACountedLine, false);
            std::string error;
            Component* added = AddComponentByName(target, c.kind, &error);
            SetScriptLogCallback(nullptr, false);
            // For a numbered line this shows that the run got as far as that line; for 0 it holds
            // from the start.
            EXPECT_EQ(s_Doomed, 0);
            if (doomedLine > 0) {
                EXPECT_EQ(Object::IDToPointer(id), nullptr);
                // The caller must get null and not a pointer to the component that died with its
                // object.
                EXPECT_EQ(added, nullptr);
            }
            const float before = body.GetTransformPtr()->GetPosition().y;
            scene.Step(5);
            EXPECT_LT(body.GetTransformPtr()->GetPosition().y, before);
            // The lambda returns a value, so its checks are all EXPECT: a gtest ASSERT would need
            // it to return void.
            return int(log.Get().size());
        };
        const int lines = add(0);
        // With fewer than two lines the loop would try no destruction later than the first line.
        EXPECT_GE(lines, 2) << c.kind;
        for (int doomedLine = 1; doomedLine <= lines; ++doomedLine) add(doomedLine);
    }
}

// What to do when the awaited line comes; empty when there is nothing to do or it has been done.
std::function<void()> s_OnTheLine;

void ActOnTheDoomingLine(const char* message, const char*, int) {
    // The exchange empties the variable before the action runs, so the same line logged from
    // within the action does not start it again. The action itself lives on in the temporary until
    // it returns.
    if (s_OnTheLine && std::string(message) == s_DoomingLine) std::exchange(s_OnTheLine, nullptr)();
}

// A mesh collider whose mesh changed since the mesh's own copy was cooked cooks a copy of its own,
// which its shape takes; a static one made at no finite place logs once the shape is made, and a
// script told of the line may take the shape away again: the copy is released once, with the shape.
TEST(ColliderLogDestroy, AMeshColliderCopyTakenAwayByTheScriptToldOfItsShapesLineIsReleasedOnce) {
    struct Case {
        const char* name;
        // Takes the shape away from inside the log call, through the mesh, the collider or its
        // object.
        void (*act)(MeshCollider&, Mesh&);
    };
    const Case cases[] = {
        {"the mesh destroyed", [](MeshCollider&, Mesh& mesh) { Object::DestroySingleObject(&mesh); }},
        {"the collider destroyed", [](MeshCollider& collider, Mesh&) { DestroyObjectHighLevel(&collider, true); }},
        {"the collider switched off", [](MeshCollider& collider, Mesh&) { collider.SetEnabled(false); }},
        {"the object switched off", [](MeshCollider& collider, Mesh&) { collider.GetGameObject().SetActive(false); }},
    };
    for (const bool convex : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (convex ? ", convex" : ", triangles"));
            PhysicsScene scene;
            Mesh& mesh = MakeTetrahedron();
            const int meshID = mesh.GetInstanceID();
            // The first collider has the mesh cook its own copy. Without it the mesh would have no
            // older copy for the change below to outdate.
            scene.Get<MeshCollider>(scene.Make("first", Vector3f(), "MeshCollider", nullptr), kClassMeshCollider)
                .SetSharedMesh(&mesh);
            const Vector3f moved[] = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}};
            // The edges along the axes grow from 1 to 2, so what was cooked for the first collider
            // no longer fits the mesh.
            mesh.SetVertices(moved, 4);
            GameObject& object = scene.Make("mesh", Vector3f(), "MeshCollider", nullptr);
            auto& collider = scene.Get<MeshCollider>(object, kClassMeshCollider);
            collider.SetConvex(convex);
            // The object has no body, so its shape is static, and it is moved before it has a
            // mesh: the pose is refused once SetSharedMesh makes the shape.
            object.GetTransformPtr()->SetLocalPosition(Vector3f(INFINITY, 0, 0));
            s_DoomingLine = kRefusedPose;
            // The captured references need only last through SetSharedMesh, the one call made
            // while the callback is set.
            s_OnTheLine = [&collider, &mesh, &c] { c.act(collider, mesh); };
            OrvexTest::LogCapture log;
            SetScriptLogCallback(&ActOnTheDoomingLine, false);
            collider.SetSharedMesh(&mesh);
            SetScriptLogCallback(nullptr, false);
            // Empty again means the action ran.
            EXPECT_FALSE(s_OnTheLine);
            // The action may cause lines of its own, so only the first line is fixed.
            ASSERT_GE(log.Get().size(), 1u);
            EXPECT_EQ(log.Get()[0].message, kRefusedPose);
            // Steps the scene with whatever the action left in it, before the mesh goes.
            scene.Step(2);
            // One of the actions has already destroyed the mesh, so the ID is asked and not the
            // reference.
            if (Object::IDToPointer(meshID) != nullptr) Object::DestroySingleObject(&mesh);
        }
    }
}

}}  // namespace ::ORVEX_FILE_ID
