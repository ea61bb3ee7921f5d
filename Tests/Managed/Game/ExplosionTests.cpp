// The area shot: its fall-off over its sphere's radius, its damage reports and its staying put.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/BoomsicleExplosionProjectile.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Tests/Managed/Game/ShotWorld.h"
#include "Tests/Managed/Game/StepPaths.h"

namespace { namespace ORVEX_FILE_ID {

using Game::BoomsicleExplosionProjectile;
using OrvexEngine::Vector3;
using OrvexTest::ShotListener;
using Lines = std::vector<std::string>;

// Checks the damage a BoomsicleExplosionProjectile works out for a distance, the lines
// ShotListener takes from it and where it ends up once it is finished. The fixture gives a prefab
// its sphere and damage and spawns shots from it through ShotWorld; the tests then call the shot's
// methods directly.
class ExplosionTest : public testing::Test {
protected:
    ScriptRef<BoomsicleExplosionProjectile> Explosion(float radius) {
        ScriptRef<BoomsicleExplosionProjectile> prefab = world.Prefab<BoomsicleExplosionProjectile>("Blast");
        // Radius and damage are set on the prefab before the spawn, so the copy starts with both.
        prefab->get_gameObject()->AddComponent<OrvexEngine::SphereCollider>()->set_radius(radius);
        prefab->Damage = 4.0f;
        return world.Spawn(prefab);
    }

    OrvexTest::BehaviourScene scene;
    // Built from scene, so it has to be declared after it: members are constructed in declaration
    // order and destroyed in reverse.
    OrvexTest::ShotWorld world{scene};
};

TEST_F(ExplosionTest, FullDamageInsideTheThresholdReducedFromItOnAndFullEverywhereBelowAHalfRadius) {
    struct Case { float radius; float distance; float damage; };
    // With radius 2 the damage of 4 holds at 0.99 and is halved from exactly 1.0, with no further
    // drop even at 40. With radius 0.4 it stays 4 at 100.
    for (const Case& c : {Case{2.0f, 0.0f, 4.0f}, Case{2.0f, 0.99f, 4.0f}, Case{2.0f, 1.0f, 2.0f}, Case{2.0f, 1.5f, 2.0f},
                          Case{2.0f, 40.0f, 2.0f}, Case{0.4f, 0.3f, 4.0f}, Case{0.4f, 100.0f, 4.0f}}) {
        ScriptRef<BoomsicleExplosionProjectile> explosion = Explosion(c.radius);
        EXPECT_FLOAT_EQ(explosion->DamageAtDistance(c.distance), c.damage) << "radius " << c.radius << " at " << c.distance;
        // The two points differ only in y, so they lie c.distance apart: 1.5 puts the second at y
        // 2.5.
        EXPECT_FLOAT_EQ(explosion->DamageBetween(Vector3(1, 1, 0), Vector3(1, 1 + c.distance, 0)), c.damage);
    }
}

TEST_F(ExplosionTest, EachDamageIsReportedWithTheHitValueAndAHitLeavesTheExplosionInPlace) {
    ScriptRef<BoomsicleExplosionProjectile> explosion = Explosion(2.0f);
    explosion->HitValue = 3;
    explosion->Activate();
    explosion->Launch();
    EXPECT_FLOAT_EQ(explosion->GetDamage(world.Enemy("near", 5.0f, Vector3(0, 0.5f, 0))), 4.0f);
    EXPECT_FLOAT_EQ(explosion->GetDamage(world.Enemy("far", 5.0f, Vector3(0, 1.5f, 0))), 2.0f);
    explosion->OnHitTarget(nullptr);
    explosion->Expire();
    // The damage lines carry the HitValue of 3, not the 4 and 2 returned, and Expire adds no line.
    EXPECT_EQ(ShotListener::Take(), (Lines{"launched 1", "damaged near 3", "damaged far 3", "hit 1 x1"}));
    EXPECT_TRUE(explosion->IsActive());
    EXPECT_FALSE(world.InPool(explosion->get_transform()));
}

TEST_F(ExplosionTest, WithoutADespawnRootTheExplosionRootGoesBackToThePool) {
    GameObject& root = scene.Make("Burst", false);
    // ExplosionRoot names the prefab's own root, yet the copy's root is the one expected back in
    // the pool below.
    world.Add<BoomsicleExplosionProjectile>(scene.MakeChild("Core", root))->ExplosionRoot =
        OrvexTest::StepPaths::Managed(root)->get_transform();
    const ScriptRef<OrvexEngine::Transform> made = world.pool->Spawn(OrvexTest::StepPaths::Managed(root)->get_transform(),
                                                                    Vector3(), OrvexEngine::Quaternion::get_identity());
    world.Frames(1);
    ScriptRef<BoomsicleExplosionProjectile> explosion = made->GetComponentInChildren<BoomsicleExplosionProjectile>();
    ASSERT_TRUE(explosion);
    explosion->Activate();
    explosion->Despawn();
    EXPECT_TRUE(world.InPool(made));
    EXPECT_EQ(ShotListener::Take(), (Lines{"finished 1"}));
}

}}  // namespace ::ORVEX_FILE_ID
