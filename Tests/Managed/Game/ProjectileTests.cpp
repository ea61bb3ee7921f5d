// The player's shots: their numbers, hits, return to the pool, lifetime and flight.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyProjectileEntry.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HomingProjectile.h"
#include "Managed/Game/LaunchedProjectile.h"
#include "Managed/Game/PlainProjectile.h"
#include "Managed/Game/ProjectileRoot.h"
#include "Managed/Game/StraightProjectile.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/ShotWorld.h"
#include "Tests/Managed/Game/StepPaths.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;
using OrvexTest::ShotListener;
using Lines = std::vector<std::string>;

class ProjectileTest : public testing::Test {
protected:
    // Declared before the world, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the scene outlives the world.
    OrvexTest::BehaviourScene scene;
    OrvexTest::ShotWorld world{scene};
};

TEST_F(ProjectileTest, EveryActivationDrawsTheNextShotNumberUntilTheRegistryIsReset) {
    ScriptRef<PlainProjectile> prefab = world.Prefab<PlainProjectile>("Bolt");
    ScriptRef<PlainProjectile> first = world.Spawn(prefab);
    ScriptRef<PlainProjectile> second = world.Spawn(prefab);
    first->Activate();
    second->Activate();
    // Numbers belong to activations and not to objects: this third activation gives the first shot
    // number 3 in place of its 1.
    first->Activate();
    EXPECT_EQ(second->ShotId, 2);
    EXPECT_EQ(first->ShotId, 3);
    // Three entries for two objects: number 1 stays in the registry although no shot carries it
    // any more.
    EXPECT_EQ(AddoProjectile::Shots->get_Count(), 3);
    EXPECT_EQ(AddoProjectile::ShotHitCounts->get_Item(3), 0);
    EXPECT_TRUE(first->IsActive());

    AddoProjectile::ResetShotRegistry();
    EXPECT_EQ(AddoProjectile::Shots->get_Count(), 0);
    EXPECT_EQ(AddoProjectile::ShotHitCounts->get_Count(), 0);
    // The reset empties both tables and starts the numbering over, so the next activation draws 1
    // again and not 4.
    second->Activate();
    EXPECT_EQ(second->ShotId, 1);
}

TEST_F(ProjectileTest, AStartedShotIsTaggedAndNamedAfterItsPrefabAndTheTime) {
    ScriptRef<PlainProjectile> shot = world.Spawn(world.Prefab<PlainProjectile>("Bolt"));
    EXPECT_TRUE(shot->get_gameObject()->CompareTag(ScriptString::FromUtf8(Names::kProjectileTag)));
    const std::string name = ToUtf8(shot->get_gameObject()->get_name());
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(name.rfind("Bolt(Clone)", 0), 0u) << name;
    EXPECT_GT(name.size(), std::string("Bolt(Clone)").size()) << name;
}

TEST_F(ProjectileTest, AHitWithoutATargetEndsTheShotWithoutCountingAHit) {
    ScriptRef<PlainProjectile> shot = world.Spawn(world.Prefab<PlainProjectile>("Bolt"));
    shot->Activate();
    // A null target is a valid call: the shot still finishes and returns to the pool, but no "hit"
    // line is announced and its count stays 0.
    shot->OnHitTarget(nullptr);
    EXPECT_EQ(ShotListener::Take(), (Lines{"finished 1"}));
    EXPECT_EQ(AddoProjectile::ShotHitCounts->get_Item(1), 0);
    EXPECT_TRUE(world.InPool(shot->get_transform()));
    EXPECT_FALSE(shot->IsActive());
}

TEST_F(ProjectileTest, OneShotOnTwoEnemiesCountsItsHitsOneThenTwoAndGoesBackOnce) {
    ScriptRef<PlainProjectile> shot = world.Spawn(world.Prefab<PlainProjectile>("Bolt"));
    shot->Activate();
    shot->OnHitTarget(world.Enemy("first", 1.0f));
    shot->OnHitTarget(world.Enemy("second", 1.0f));
    // The first hit already ends the shot, hence "finished" between the two hits. A second hit in
    // the same flight is still counted and announced, but must not finish the shot again. Take()
    // also empties the list, so each check sees only what is new.
    EXPECT_EQ(ShotListener::Take(), (Lines{"hit 1 x1", "finished 1", "hit 1 x2"}));
    EXPECT_TRUE(world.InPool(shot->get_transform()));
}

TEST_F(ProjectileTest, ASecondDespawnAnnouncesNothingAndLeavesTheObjectWhereItIs) {
    ScriptRef<PlainProjectile> shot = world.Spawn(world.Prefab<PlainProjectile>("Bolt"));
    shot->Activate();
    shot->Despawn();
    EXPECT_EQ(ShotListener::Take(), (Lines{"finished 1"}));
    EXPECT_EQ(shot->get_transform()->get_parent(), world.pool->get_group());
    ScriptRef<OrvexEngine::Transform> elsewhere = OrvexTest::StepPaths::Managed(scene.Make("Elsewhere"))->get_transform();
    // Moved out of the pool's group by hand, so that a second return would show: it would put the
    // shot back under the group.
    shot->get_transform()->set_parent(elsewhere);
    shot->Despawn();
    EXPECT_TRUE(ShotListener::Take().empty());
    EXPECT_EQ(shot->get_transform()->get_parent(), elsewhere);
}

TEST_F(ProjectileTest, WithADespawnRootTheRootGoesBackToThePoolInPlaceOfTheShot) {
    GameObject& root = scene.Make("Rocket", false);
    world.Add<ProjectileRoot>(root);
    world.Add<PlainProjectile>(scene.MakeChild("Warhead", root));
    const ScriptRef<OrvexEngine::Transform> prefab = OrvexTest::StepPaths::Managed(root)->get_transform();
    const ScriptRef<OrvexEngine::Transform> made = world.pool->Spawn(prefab, Vector3(), OrvexEngine::Quaternion::get_identity());
    world.Frames(1);
    ScriptRef<AddoProjectile> shot = made->GetComponentInChildren<AddoProjectile>();
    ASSERT_TRUE(shot);
    // The root has to be the spawned copy and not the prefab, or a despawn would send the wrong
    // object to the pool.
    EXPECT_EQ(shot->DespawnRoot, made);
    shot->Activate();
    shot->Despawn();
    EXPECT_TRUE(world.InPool(made));
    // The warhead stays a child of its rocket, so the two come out of the pool together the next
    // time.
    EXPECT_EQ(shot->get_transform()->get_parent(), made);
}

TEST_F(ProjectileTest, ALaunchedShotEndsAfterItsLifetimeUnlessItWentBackFirst) {
    ScriptRef<PlainProjectile> prefab = world.Prefab<PlainProjectile>("Bolt");
    // Set on the prefab before spawning, so that the copies made from it carry the lifetime.
    prefab->Lifetime = 0.5f;
    ScriptRef<PlainProjectile> shot = world.Spawn(prefab);
    shot->Activate();
    shot->Launch();
    world.Frames(24);   // 0.4 s
    EXPECT_EQ(ShotListener::Take(), (Lines{"launched 1"}));
    // At 60 frames a second these bring the total to 36 frames, or 0.6 s, past the lifetime of 0.5
    // s.
    world.Frames(12);
    EXPECT_EQ(ShotListener::Take(), (Lines{"finished 1"}));
    EXPECT_TRUE(world.InPool(shot->get_transform()));

    // Ended early, then out again unlaunched: the old schedule went with the return.
    ScriptRef<PlainProjectile> again = world.Spawn(prefab);
    again->Activate();
    again->Launch();
    again->OnHitTarget(nullptr);
    ScriptRef<PlainProjectile> reused = world.Spawn(prefab);
    // The pool hands out the same object, which is what makes a leftover schedule dangerous: it
    // would end the new flight.
    EXPECT_EQ(reused, again);
    reused->Activate();
    // 40 frames are about 0.67 s, longer than the lifetime. The shot is active again as number 3
    // but was not launched, so nothing may end it and no "finished 3" may appear.
    world.Frames(40);
    EXPECT_EQ(ShotListener::Take(), (Lines{"launched 2", "finished 2"}));
    EXPECT_TRUE(reused->IsActive());
}

TEST_F(ProjectileTest, AHitRecordExpiresOnceItsDelayHasPassed) {
    ScriptRef<PlainProjectile> shot = world.Prefab<PlainProjectile>("Bolt");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float time; float delay; float now; bool expired; };
    // With a hit at 2.0 and a delay of 0.3, the record still holds at 2.2 and has expired at 2.3,
    // the limit included. A time that is not a number makes the comparison false, so such a record
    // does not expire.
    for (const Case& c : {Case{2.0f, 0.3f, 2.2f, false}, Case{2.0f, 0.3f, 2.3f, true}, Case{2.0f, 0.3f, 9.0f, true},
                          Case{2.0f, 0.3f, nan, false}, Case{nan, 0.3f, 9.0f, false}}) {
        // The delay belongs to the shot: the entry is given only the time of the hit and the shot
        // itself.
        shot->RehitDelay = c.delay;
        ScriptRef<EnemyProjectileEntry> entry = New<EnemyProjectileEntry>(c.time, ScriptRef<AddoProjectile>(shot));
        EXPECT_EQ(entry->Projectile, shot);
        EXPECT_EQ(entry->IsExpired(c.now), c.expired) << c.time << " + " << c.delay << " at " << c.now;
    }
}

TEST_F(ProjectileTest, StraightShotsAlwaysFlyAndLaunchedShotsOnlyWhileActive) {
    ScriptRef<StraightProjectile> straight = world.Spawn(world.Prefab<StraightProjectile>("Dart"));
    ScriptRef<LaunchedProjectile> launched = world.Spawn(world.Prefab<LaunchedProjectile>("Shell"));
    for (const ScriptRef<AddoProjectile>& shot : {ScriptRef<AddoProjectile>(straight), ScriptRef<AddoProjectile>(launched)}) {
        shot->Speed = 6.0f;
        shot->get_transform()->set_position(Vector3());
        shot->get_transform()->set_rotation(OrvexEngine::Quaternion::Euler(0, 0, 90));   // up is -x
    }
    world.Frames(10);
    // 6 units a second for 10 of 60 frames is one unit, along the shot's own up direction. No
    // launch was needed for it.
    EXPECT_NEAR(straight->get_transform()->get_position().x, -1.0f, 1e-4f);
    EXPECT_EQ(launched->get_transform()->get_position(), Vector3());

    launched->LaunchAt(Vector3(5, 5, 0), 0.0f);
    EXPECT_EQ(launched->TargetPoint, Vector3(5, 5, 0));
    world.Frames(10);
    // The target point does not steer this shot: it lies at x = 5, yet the shot moves one unit
    // along its up direction, to x = -1.
    EXPECT_NEAR(launched->get_transform()->get_position().x, -1.0f, 1e-4f);
    launched->Despawn();
    // Despawning clears the target point and the rotation, so the next use of the pooled object
    // does not inherit them.
    EXPECT_EQ(launched->TargetPoint, Vector3());
    EXPECT_EQ(launched->get_transform()->get_rotation(), OrvexEngine::Quaternion::get_identity());
}

TEST_F(ProjectileTest, AHomingShotStopsAtItsTargetAndDestroysItself) {
    OrvexTest::StepPaths::Managed(scene.Make(Names::kHomingShotsObject));
    ScriptRef<HomingProjectile> shot = world.Add<HomingProjectile>(scene.Make("Seeker"));
    EXPECT_EQ(shot->get_transform()->get_parent(), shot->Anchor->get_transform());
    shot->Speed = 600.0f;   // ten units a frame: far past the target in one step
    // The target is 5 units away (3, 4, 5 triangle) and a step is 10. Arrival must be judged by
    // the distance left against the step, or the shot would pass its target and never end.
    ScriptRef<EnemyBehavior> enemy = world.Enemy("target", 1.0f, Vector3(3, 4, 0));
    shot->Init(enemy, nullptr);
    world.Frames(1);
    EXPECT_FALSE(IsLive(shot));
}

TEST_F(ProjectileTest, AHomingShotWhoseTargetIsGoneDestroysItself) {
    ScriptRef<HomingProjectile> shot = world.Add<HomingProjectile>(scene.Make("Seeker"));
    shot->Speed = 1.0f;
    ScriptRef<EnemyBehavior> enemy = world.Enemy("target", 1.0f, Vector3(30, 40, 0));
    // The target is 50 units off at one unit a second, so after two frames the shot has barely
    // moved and cannot have ended by arriving.
    shot->Init(enemy, nullptr);
    world.Frames(2);
    ASSERT_TRUE(IsLive(shot));
    EXPECT_GT(shot->get_transform()->get_position().y, 0.0f);
    OrvexEngine::Object::Destroy(enemy->get_gameObject());
    // Time for the enemy's destruction to take effect and for the shot to find its target gone and
    // destroy itself in turn.
    world.Frames(2);
    EXPECT_FALSE(IsLive(shot));
}

}}  // namespace ::ORVEX_FILE_ID
