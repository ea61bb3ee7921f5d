// Proximity triggers under the physics steps: the guarded object wakes on the player's entry and
// sleeps on its exit, the activator and the object swap places, the grown sphere holds a player
// standing at 1.05 of the radius only when it came from inside, and each touch spawns one more copy
// turned as the spawner is.
#include <gtest/gtest.h>

#include <cstring>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/SecondaryScripts/ProximityActivator.h"
#include "Managed/SecondaryScripts/SpawnOnPlayerTouch.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using SecondaryGame::ProximityActivator;
using SecondaryGame::SpawnOnPlayerTouch;

// The object goes through the scene's AddScript, and the new instance comes back as a typed
// reference, so a test can set the behaviour's fields and call its methods directly.
template <class T> ScriptRef<T> Attach(OrvexTest::PhysicsScene& scene, GameObject& object) {
    return ScriptRef<T>::FromObject(scene.AddScript(object, T::StaticClass()).GetInstance());
}

// A tagged player ball without gravity, far off until placed.
class PlayerTouches : public testing::Test {
protected:
    // The tag is what sets this ball apart from the untagged stranger in the spawner test. A
    // radius of 0.01 makes the ball almost a point, so its x can be read as its distance from a
    // sensor at the origin. Without gravity it stays at y 0 while the steps run.
    void SetUp() override {
        player.SetTag(StringToTag("Player"));
        scene.Get<SphereCollider>(player, kClassSphereCollider).SetRadius(0.01f);
        scene.Get<Rigidbody>(player, kClassRigidbody).SetUseGravity(false);
    }
    // Moves the body at once, with no path between the two places, then steps the physics so that
    // entry and exit are noticed before the caller looks at the result.
    void PlaceAt(float x) {
        scene.Get<Rigidbody>(player, kClassRigidbody).SetPosition(Vector3f(x, 0, 0));
        scene.Step(2);
    }
    // Must stay declared above the object references: members are initialised in declaration
    // order, and each of those initialisers calls scene.Make.
    OrvexTest::PhysicsScene scene;
    GameObject& player = scene.Make("player", Vector3f(10, 0, 0), "SphereCollider", "Rigidbody", nullptr);
};

// The guarded object in a room, with the activator's unit sphere on a child.
class ProximityActivation : public PlayerTouches {
protected:
    // Builds room, target, sensor from the top down. After initialise and one step the order is
    // expected to be room, sensor, target, with the target inactive.
    void SetUp() override {
        PlayerTouches::SetUp();
        target.GetTransformPtr()->SetParent(room.GetTransformPtr());
        sensor.GetTransformPtr()->SetParent(target.GetTransformPtr());
        SphereCollider& sphere = scene.Get<SphereCollider>(sensor, kClassSphereCollider);
        // Set before initialise, after which baseRadius is expected to be this 1 and the grown
        // radius 1.1.
        sphere.SetRadius(1);
        sphere.SetIsTrigger(true);
        activator = Attach<ProximityActivator>(scene, sensor);
        activator->initialise();
        scene.Step();
    }
    // More than a query: it also checks that the hierarchy and the radius agree with the target's
    // active state. Awake means room, target, sensor and radius 1.1; asleep means room, sensor,
    // target and radius 1. The sensor is thus never left below a sleeping target.
    bool Awake() {
        const bool awake = target.IsActive();
        Transform* upper = awake ? target.GetTransformPtr() : sensor.GetTransformPtr();
        Transform* lower = awake ? sensor.GetTransformPtr() : target.GetTransformPtr();
        EXPECT_EQ(upper->GetParent(), room.GetTransformPtr());
        EXPECT_EQ(lower->GetParent(), upper);
        EXPECT_FLOAT_EQ(activator->sphere->get_radius(), awake ? 1.1f : 1.0f);
        return awake;
    }
    GameObject& room = scene.Make("room", Vector3f(0, 0, 0), nullptr);
    GameObject& target = scene.Make("target", Vector3f(0, 0, 0), nullptr);
    GameObject& sensor = scene.Make("sensor", Vector3f(0, 0, 0), "SphereCollider", nullptr);
    ScriptRef<ProximityActivator> activator;
};

TEST_F(ProximityActivation, StartsAsleepUnderTheActivatorAndWakesAboveItOnEntry) {
    // The activator holds a managed reference and the test a native object, so the two are
    // compared by instance ID.
    EXPECT_EQ(activator->target->GetInstanceID(), target.GetInstanceID());
    EXPECT_FLOAT_EQ(activator->baseRadius, 1.0f);
    EXPECT_FALSE(Awake());
    PlaceAt(0.5f);
    EXPECT_TRUE(Awake());
    PlaceAt(3);
    EXPECT_FALSE(Awake());
}

TEST_F(ProximityActivation, APlayerAtOnePointOFiveRadiiKeepsTheStateItCameWith) {
    // The ball reaches from 1.04 to 1.06, which clears the sphere of radius 1 but lies within the
    // grown one of 1.1. At 1.2 its near side is at 1.19, outside both.
    PlaceAt(1.05f);
    EXPECT_FALSE(Awake()) << "from outside";
    PlaceAt(0.5f);
    PlaceAt(1.05f);
    EXPECT_TRUE(Awake()) << "from inside, held by the grown sphere";
    PlaceAt(1.2f);
    EXPECT_FALSE(Awake());
}

// Looks through all game objects, not just this scene's, and matches the whole name, so copies
// left behind by another test would be counted too.
int Clones(const char* name) {
    dynamic_array<Object*> objects;
    Object::FindAllDerivedObjectPointers(kClassGameObject, &objects, false);
    int count = 0;
    for (Object* object : objects) count += std::strcmp(static_cast<GameObject*>(object)->GetName(), name) == 0;
    return count;
}

TEST_F(PlayerTouches, EveryTouchOfTheSpawnerMakesOneMoreCopyAtItsPlaceTurnedAsItIs) {
    GameObject& pad = scene.Make("pad", Vector3f(0, 0, 0), "BoxCollider", nullptr);
    scene.Get<BoxCollider>(pad, kClassBoxCollider).SetIsTrigger(true);
    pad.GetTransformPtr()->SetPosition(Vector3f(0, 0, 0));
    Quaternionf turned;
    EulerToQuaternion(Vector3f(0.3f, 1.2f, 0), turned);
    pad.GetTransformPtr()->SetRotation(turned);
    // Kept away from the pad, so a copy found at the origin must have taken its place from the
    // spawner and not from the prefab.
    GameObject& crate = scene.Make("crate", Vector3f(0, 5, 5), nullptr);
    ScriptRef<SpawnOnPlayerTouch> spawner = Attach<SpawnOnPlayerTouch>(scene, pad);
    spawner->prefab = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&crate));
    // Overlaps the pad from the start and differs from the player in having no tag, so it shows
    // that contact alone spawns nothing.
    GameObject& stranger = scene.Make("stranger", Vector3f(0, 0, 0), "SphereCollider", "Rigidbody", nullptr);
    scene.Get<Rigidbody>(stranger, kClassRigidbody).SetUseGravity(false);
    scene.Step(2);
    EXPECT_EQ(Clones("crate(Clone)"), 0) << "an untagged body passes";
    // Two entries and two exits. Each stay lasts two steps, so a spawn per step or on exit would
    // push the count above 2.
    for (float x : {0.0f, 10.0f, 0.0f, 10.0f}) PlaceAt(x);
    EXPECT_EQ(Clones("crate(Clone)"), 2);
    dynamic_array<Object*> objects;
    Object::FindAllDerivedObjectPointers(kClassGameObject, &objects, false);
    for (Object* object : objects) {
        GameObject& made = *static_cast<GameObject*>(object);
        if (std::strcmp(made.GetName(), "crate(Clone)") != 0) continue;
        EXPECT_EQ(made.GetTransformPtr()->GetPosition(), Vector3f(0, 0, 0));
        const Quaternionf rotation = made.GetTransformPtr()->GetRotation();
        EXPECT_NEAR(rotation.x, turned.x, 1e-5f);
        EXPECT_NEAR(rotation.y, turned.y, 1e-5f);
        EXPECT_NEAR(rotation.z, turned.z, 1e-5f);
        EXPECT_NEAR(rotation.w, turned.w, 1e-5f);
        // Comes last in the pass, after the name and transform have been read. The spawner made
        // these copies, not scene.Make, so the test removes them itself.
        DestroyObjectHighLevel(&made, true);
    }
}

}}  // namespace ::ORVEX_FILE_ID
