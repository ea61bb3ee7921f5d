// The launchers' first shots and the seeking projectile's strike.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/SecondaryScripts/Damageable.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Managed/SecondaryScripts/JitterLauncher.h"
#include "Managed/SecondaryScripts/SeekingProjectile.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryGame;

// Steps launchers and seeking projectiles by calling Update by hand in a PhysicsScene, then judges
// them by what they leave behind: clones counted by name, health lost, or a position and heading.
// Attach adds the script and returns its managed reference, while CountNamed and DestroyNamed
// search the loaded game objects. InstancePoolManager::instance is static and outlives a test, so
// each test clears it before building its scene.
template <class T> ScriptRef<T> Attach(OrvexTest::PhysicsScene& scene, GameObject& object) {
    return ScriptRef<T>::FromObject(scene.AddScript(object, T::StaticClass()).GetInstance());
}

// The whole name has to match, so counting "shot(Clone)" leaves out the prefab "shot", which is a
// loaded object too.
int CountNamed(const char* name) {
    dynamic_array<int> ids;
    Object::FindAllDerivedObjects(kClassGameObject, &ids, false);
    int count = 0;
    for (int id : ids)
        if (auto* object = static_cast<GameObject*>(Object::IDToPointer(id)); object && std::string(object->GetName()) == name) ++count;
    return count;
}

// The ids are gathered before the first destroy and looked up one by one, so an object that went
// away with an earlier one comes back null and is skipped.
void DestroyNamed(const char* name) {
    dynamic_array<int> ids;
    Object::FindAllDerivedObjects(kClassGameObject, &ids, false);
    for (int id : ids)
        if (auto* object = static_cast<GameObject*>(Object::IDToPointer(id)); object && std::string(object->GetName()) == name)
            DestroyObjectHighLevel(object, true);
}

TEST(Launchers, TheFirstShotComesAtOnceAndTheJitteredOneWaitsItsFirstPause) {
    InstancePoolManager::instance = nullptr;
    OrvexTest::PhysicsScene scene;
    GameObject& shot = scene.Make("shot", Vector3f(0, -50, 0), nullptr);
    GameObject& gun = scene.Make("gun", Vector3f(0, 0, 0), nullptr);
    auto launcher = Attach<ProjectileLauncher>(scene, gun);
    auto jitter = Attach<JitterLauncher>(scene, gun);
    const auto prefab = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&shot));
    launcher->projectilePrefab = jitter->projectilePrefab = prefab;
    EXPECT_FLOAT_EQ(jitter->shotsPerSecond, 2.0f);
    launcher->startFiring();
    jitter->startFiring();
    // No scene step runs between these three calls, yet exactly one clone must exist. The
    // launcher's first Update fires, its second comes too soon for another shot, and the jittered
    // launcher is still in its first pause.
    launcher->Update();
    jitter->Update();
    launcher->Update();
    EXPECT_EQ(CountNamed("shot(Clone)"), 1);
    DestroyNamed("shot(Clone)");
}

TEST(SeekingProjectiles, WithoutATargetItHangsAndStrikesWhatTouchesItsSphere) {
    InstancePoolManager::instance = nullptr;
    OrvexTest::PhysicsScene scene;
    GameObject& crate = scene.Make("crate", Vector3f(0, 0, 0.5f), "BoxCollider", nullptr);
    auto damageable = Attach<Damageable>(scene, crate);
    GameObject& projectile = scene.Make("projectile", Vector3f(0, 0, 0), nullptr);
    auto seeker = Attach<SeekingProjectile>(scene, projectile);
    EXPECT_FALSE(seeker->target);
    GameObject& impact = scene.Make("impact", Vector3f(0, -50, 0), nullptr);
    seeker->impactPrefab = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&impact));
    // One Update is enough for the strike: the crate, centred half a unit ahead, drops from 100
    // health to 95 and one impact appears.
    seeker->Update();
    EXPECT_FLOAT_EQ(damageable->health, 95.0f);
    EXPECT_EQ(CountNamed("impact(Clone)"), 1);
    DestroyNamed("impact(Clone)");
}

// A projectile at its aim point (the target's own centre, no wobble) flies on along its heading:
// the way to the aim had no length, and the heading, rotation and position became no number.
TEST(SeekingProjectiles, AtItsAimPointItFliesOnAlongItsHeading) {
    InstancePoolManager::instance = nullptr;
    OrvexTest::PhysicsScene scene;
    // Target and projectile share one position, which makes the way to the aim a zero vector with
    // no direction to normalise.
    GameObject& target = scene.Make("target", Vector3f(0, 0, 0), nullptr);
    GameObject& projectile = scene.Make("projectile", Vector3f(0, 0, 0), nullptr);
    auto seeker = Attach<SeekingProjectile>(scene, projectile);
    seeker->target = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&target));
    // Pins the starting heading, so the same check after Update shows that it was kept.
    ASSERT_EQ(seeker->direction, (OrvexEngine::Vector3{0, 0, 1}));
    seeker->Update();
    EXPECT_EQ(seeker->direction, (OrvexEngine::Vector3{0, 0, 1}));
    const Vector3f at = projectile.GetTransformPtr()->GetPosition();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    // The heading is positive z, so z may not fall; equality is accepted, which also covers an
    // Update over no elapsed time.
    EXPECT_GE(at.z, 0.0f);
    const Quaternionf rotation = projectile.GetTransformPtr()->GetRotation();
    EXPECT_TRUE(std::isfinite(rotation.x) && std::isfinite(rotation.w));
}

}}  // namespace ::ORVEX_FILE_ID
