// A body whose making or write-back makes something below it log (a kinematic body or a collider
// at no finite place), and a script told of the line that destroys bodies: nothing freed is read
// after, and the bodies that are left go on.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/PhysicsKit/Actor.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/Joint.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::PhysicsScene;

// The object a script's log handler destroys when told of a line, and the words the line must hold
// (any line when null).
int s_DestroyedOnLog = 0;
const char* s_DoomingWords = nullptr;

void DestroyOnLog(const char* message, const char*, int) {
    if (s_DoomingWords != nullptr && std::string(message).find(s_DoomingWords) == std::string::npos) return;
    if (s_DestroyedOnLog != 0) DestroyObjectHighLevel(Object::IDToPointer(std::exchange(s_DestroyedOnLog, 0)));
}

// Puts the object under the parent at no finite place, quietly.
void HangAtNoFinitePlace(GameObject& object, GameObject& parent) {
    object.GetTransformPtr()->SetParent(parent.GetTransformPtr());
    OrvexTest::LogCapture log;
    object.GetTransformPtr()->SetLocalPosition(Vector3f(INFINITY, 0, 0));
}

// Writing a body back moves what its transform carries: a kinematic body below it at no finite
// place logs, and a script told of the line may destroy that body, the next one or the one before.
// None is read after, and every body left is written back.
TEST(BodyLogDestroy, BodiesDestroyedByALogHandlerDuringTheWriteBackAreLeftAndTheRestWritten) {
    for (const size_t doomed : {0u, 1u, 2u}) {
        SCOPED_TRACE(testing::Message() << "doomed " << doomed);
        PhysicsScene scene;
        std::vector<GameObject*> balls;
        for (const float x : {0.0f, 3.0f, 6.0f, 9.0f})
            balls.push_back(&scene.Make("ball", Vector3f(x, 5, 0), "Rigidbody", "SphereCollider", nullptr));
        // The second ball's hitbox.
        GameObject& hitbox = scene.Make("hitbox", Vector3f(3, 5, 0), "Rigidbody", nullptr);
        scene.Get<Rigidbody>(hitbox, kClassRigidbody).SetIsKinematic(true);
        HangAtNoFinitePlace(hitbox, *balls[1]);
        scene.Step(2);
        const int doomedID = balls[doomed]->GetInstanceID();
        s_DestroyedOnLog = doomedID;
        OrvexTest::LogCapture log;
        SetScriptLogCallback(&DestroyOnLog, false);
        scene.Step();
        SetScriptLogCallback(nullptr, false);
        EXPECT_EQ(s_DestroyedOnLog, 0);
        EXPECT_EQ(Object::IDToPointer(doomedID), nullptr);
        for (size_t i = 0; i < balls.size(); ++i) {
            if (i == doomed) continue;
            const float written = balls[i]->GetTransformPtr()->GetPosition().y;
            EXPECT_EQ(written, scene.Get<Rigidbody>(*balls[i], kClassRigidbody).GetActor()->GetGlobalPose().position.y)
                << i;
            EXPECT_LT(written, 5.0f) << i;
        }
    }
}

// Adding a body makes its actor, places it and rebuilds the colliders below it; a collider or the
// body at no finite place logs, and a script told of the line may destroy the body's object. The
// body reads nothing of itself after, and nothing is left of it in the manager.
TEST(BodyLogDestroy, ABodyDestroyedByALogHandlerWhileItIsAddedIsLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(PhysicsScene&, GameObject&)> make;
    };
    const Case cases[] = {
        {"a sphere below at no finite place",
         [](PhysicsScene& scene, GameObject& holder) {
             HangAtNoFinitePlace(scene.Make("sphere", Vector3f(), "SphereCollider", nullptr), holder);
         }},
        {"the body at no finite place",
         [](PhysicsScene& scene, GameObject& holder) {
             GameObject& parent = scene.Make("parent", Vector3f(), nullptr);
             HangAtNoFinitePlace(holder, parent);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        GameObject& holder = scene.Make("holder", Vector3f(0, 5, 0), nullptr);
        c.make(scene, holder);
        s_DestroyedOnLog = holder.GetInstanceID();
        const int id = holder.GetInstanceID();
        OrvexTest::LogCapture log;
        SetScriptLogCallback(&DestroyOnLog, false);
        std::string error;
        AddComponent(holder, kClassRigidbody, nullptr, &error);
        SetScriptLogCallback(nullptr, false);
        EXPECT_EQ(s_DestroyedOnLog, 0);
        EXPECT_EQ(Object::IDToPointer(id), nullptr);
        for (int depth = 0; depth < PhysicsManager::kDepthListCount; ++depth)
            EXPECT_TRUE(scene.physics.GetDepthList(depth).empty()) << depth;
        scene.Step(2);
    }
}

// A body hears its transform change: a new parent too deep to order bodies by logs, so does a
// place that is not finite, which the actor refuses, and a script told of the line may destroy
// the body's object. The body reads nothing of itself after.
TEST(BodyLogDestroy, ABodyDestroyedByALogHandlerAsItsTransformChangesIsLeftAlone) {
    struct Case {
        const char* name;
        bool kinematic;
        std::function<void(PhysicsScene&, GameObject&)> change;
    };
    const auto toNoFinitePlace = [](PhysicsScene&, GameObject& body) {
        body.GetTransformPtr()->SetPosition(Vector3f(INFINITY, 0, 0));
    };
    const Case cases[] = {
        {"a dynamic body moved to no finite place", false, toNoFinitePlace},
        {"a kinematic body moved to no finite place", true, toNoFinitePlace},
        {"a body put under a hierarchy too deep", false,
         [](PhysicsScene& scene, GameObject& body) {
             Transform* parent = nullptr;
             for (int depth = 0; depth < PhysicsManager::kDepthListCount; ++depth) {
                 Transform* next = scene.Make("level", Vector3f(), nullptr).GetTransformPtr();
                 if (parent != nullptr) next->SetParent(parent);
                 parent = next;
             }
             body.GetTransformPtr()->SetParent(parent);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        GameObject& body = scene.Make("body", Vector3f(0, 5, 0), "Rigidbody", "SphereCollider", nullptr);
        scene.Get<Rigidbody>(body, kClassRigidbody).SetIsKinematic(c.kinematic);
        scene.Step();
        const int id = body.GetInstanceID();
        s_DestroyedOnLog = id;
        OrvexTest::LogCapture log;
        SetScriptLogCallback(&DestroyOnLog, false);
        c.change(scene, body);
        SetScriptLogCallback(nullptr, false);
        EXPECT_EQ(s_DestroyedOnLog, 0);
        EXPECT_EQ(Object::IDToPointer(id), nullptr);
        scene.Step(2);
    }
}

// A joint added beside a body at no finite place places the body's actor at its transform, which
// logs, then asks the kit for a joint of frames that are not finite, which the kit refuses and
// logs; a script told of either line may destroy the object. The joint reads nothing of itself
// after, whatever its kind.
TEST(BodyLogDestroy, AJointDestroyedByALogHandlerAsItIsMadeIsLeftAlone) {
    for (const char* words : {static_cast<const char*>(nullptr), "joint descriptor"}) {
        for (const char* kind : {"HingeJoint", "FixedJoint", "SpringJoint", "CharacterJoint", "ConfigurableJoint"}) {
            SCOPED_TRACE(testing::Message() << (words != nullptr ? words : "the body's placing") << ", " << kind);
            PhysicsScene scene;
            GameObject& holder = scene.Make("holder", Vector3f(0, 5, 0), "Rigidbody", nullptr);
            HangAtNoFinitePlace(holder, scene.Make("parent", Vector3f(), nullptr));
            const int id = holder.GetInstanceID();
            s_DestroyedOnLog = id;
            s_DoomingWords = words;
            OrvexTest::LogCapture log;
            SetScriptLogCallback(&DestroyOnLog, false);
            std::string error;
            AddComponentByName(holder, kind, &error);
            SetScriptLogCallback(nullptr, false);
            s_DoomingWords = nullptr;
            EXPECT_EQ(s_DestroyedOnLog, 0);
            EXPECT_EQ(Object::IDToPointer(id), nullptr);
            scene.Step(2);
        }
    }
}

// An object moved under a new parent keeps its world place: each of its sets tells what it carries,
// a kinematic body below at no finite place logs, and a script told of the line may destroy the
// moved object. Nothing of it is read after.
TEST(BodyLogDestroy, AnObjectDestroyedByALogHandlerAsItIsMovedUnderANewParentIsLeftAlone) {
    PhysicsScene scene;
    GameObject& parent = scene.Make("parent", Vector3f(1, 1, 1), nullptr);
    parent.GetTransformPtr()->SetLocalScale(Vector3f(2, 2, 2));
    GameObject& holder = scene.Make("holder", Vector3f(0, 5, 0), nullptr);
    GameObject& hitbox = scene.Make("hitbox", Vector3f(0, 5, 0), "Rigidbody", nullptr);
    scene.Get<Rigidbody>(hitbox, kClassRigidbody).SetIsKinematic(true);
    HangAtNoFinitePlace(hitbox, holder);
    const int id = holder.GetInstanceID();
    s_DestroyedOnLog = id;
    OrvexTest::LogCapture log;
    SetScriptLogCallback(&DestroyOnLog, false);
    holder.GetTransformPtr()->SetParent(parent.GetTransformPtr());
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_DestroyedOnLog, 0);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    EXPECT_EQ(parent.GetTransformPtr()->GetChildrenCount(), 0);
    scene.Step(2);
}

// A body switched on makes again the joints tied to it while it was off; placing the joint's own
// body at no finite place logs, and a script told of the line may destroy the body switched on.
// It reads nothing of itself after.
TEST(BodyLogDestroy, ABodyDestroyedByALogHandlerAsItsJointsAreMadeAgainIsLeftAlone) {
    PhysicsScene scene;
    GameObject& hook = scene.Make("hook", Vector3f(0, 6, 0), "Rigidbody", nullptr);
    GameObject& lamp = scene.Make("lamp", Vector3f(0, 5, 0), "Rigidbody", nullptr);
    std::string error;
    auto* joint = static_cast<Orvex::Joint*>(AddComponentByName(lamp, "HingeJoint", &error));
    ASSERT_NE(joint, nullptr) << error;
    joint->SetConnectedBody(&scene.Get<Rigidbody>(hook, kClassRigidbody));
    joint->CreateOrUpdateKitJoint();
    hook.SetActive(false);
    HangAtNoFinitePlace(lamp, scene.Make("parent", Vector3f(), nullptr));
    const int id = hook.GetInstanceID();
    s_DestroyedOnLog = id;
    OrvexTest::LogCapture log;
    SetScriptLogCallback(&DestroyOnLog, false);
    hook.SetActive(true);
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_DestroyedOnLog, 0);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    scene.Step(2);
}

// A body removed on its own is first moved to the parking scene, which builds again the shapes of
// the colliders below it; one at no finite place logs, and a script told of the line may destroy
// the body's object. The body reads nothing of itself after, and nothing is left of it in the
// manager.
TEST(BodyLogDestroy, ABodyDestroyedByALogHandlerAsItIsRemovedIsLeftAlone) {
    PhysicsScene scene;
    GameObject& holder = scene.Make("holder", Vector3f(0, 5, 0), "Rigidbody", nullptr);
    GameObject& sphere = scene.Make("sphere", Vector3f(), "SphereCollider", nullptr);
    HangAtNoFinitePlace(sphere, holder);
    ASSERT_NE(scene.Get<Collider>(sphere, kClassCollider).GetShape(), nullptr);
    const int id = holder.GetInstanceID();
    s_DestroyedOnLog = id;
    OrvexTest::LogCapture log;
    SetScriptLogCallback(&DestroyOnLog, false);
    DestroyObjectHighLevel(&scene.Get<Rigidbody>(holder, kClassRigidbody));
    SetScriptLogCallback(nullptr, false);
    EXPECT_EQ(s_DestroyedOnLog, 0);
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    for (int depth = 0; depth < PhysicsManager::kDepthListCount; ++depth)
        EXPECT_TRUE(scene.physics.GetDepthList(depth).empty()) << depth;
    scene.Step(2);
}

}}  // namespace ::ORVEX_FILE_ID
