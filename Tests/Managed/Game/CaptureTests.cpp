// The capture shot and its effect: which hits capture, how the effect holds and frees its enemy,
// and what a rewarded release pays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/CaptureProjectile.h"
#include "Managed/Game/EffectFollowUpArea.h"
#include "Managed/Game/EffectProjectile.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Tests/Managed/Game/EnemyListener.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/ShotWorld.h"
#include "Tests/Managed/Game/StepPaths.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;

class CaptureTest : public testing::Test {
protected:
    void SetUp() override {
        GameFlowController::activeEffects = 0;
        GameFlowController::effectsActive = false;
        EffectProjectile::SharedSecondaryPrefab = nullptr;
        GameObject& root = scene.Make("Bubble", false);
        GameObject& shell = scene.MakeChild("Shell", root);
        effectPrefab = world.Add<EffectProjectile>(root);
        effectPrefab->Collider = effectPrefab->get_gameObject()->AddComponent<OrvexEngine::SphereCollider>();
        effectPrefab->Renderer = OrvexTest::StepPaths::Managed(shell)->AddComponent<OrvexEngine::MeshRenderer>();
        ScriptRef<CaptureProjectile> prefab = world.Prefab<CaptureProjectile>("Spinner");
        prefab->EffectPrefab = effectPrefab->get_transform();
        prefab->CaptureChance = 1.0f;
        prefab->CaptureDuration = 0.5f;
        shot = world.Spawn(prefab);
        shot->Launch();
    }
    // The effects the pool has out, and the first of them.
    int32_t EffectsOut() { return static_cast<int32_t>(Effects().size()); }
    std::vector<ScriptRef<EffectProjectile>> Effects() {
        std::vector<ScriptRef<EffectProjectile>> out;
        for (int32_t i = 0; i < world.pool->get_Count(); ++i)
            if (ScriptRef<EffectProjectile> effect = world.pool->get_Item(i)->GetComponent<EffectProjectile>()) out.push_back(effect);
        return out;
    }

    OrvexTest::BehaviourScene scene;
    OrvexTest::ShotWorld world{scene};
    ScriptRef<EffectProjectile> effectPrefab;
    ScriptRef<CaptureProjectile> shot;
};

TEST_F(CaptureTest, OnlyAHitThatLeavesNoHealthCapturesAndTheShotFliesOn) {
    ScriptRef<EnemyBehavior> standing = world.Enemy("standing", 2.0f, Vector3(0, 3, 0));
    shot->OnHitTarget(standing);
    EXPECT_EQ(EffectsOut(), 0);
    ScriptRef<EnemyBehavior> beaten = world.Enemy("beaten", 0.0f, Vector3(0, 4, 0));
    shot->OnHitTarget(beaten);
    ASSERT_EQ(EffectsOut(), 1);
    EXPECT_EQ(AddoProjectile::ShotHitCounts->get_Item(shot->ShotId), 2);
    EXPECT_TRUE(shot->IsActive());
    EXPECT_EQ(GameFlowController::activeEffects, 1);
    EXPECT_TRUE(GameFlowController::effectsActive);
    ScriptRef<EffectProjectile> effect = Effects().front();
    EXPECT_EQ(effect->Enemy, beaten);
    EXPECT_EQ(beaten->get_transform()->get_parent(), effect->Holder);

    world.Frames(33);   // past the half-second hold: released, and finished two seconds on
    EXPECT_FALSE(effect->Enemy);
    EXPECT_NE(beaten->get_transform()->get_parent(), effect->Holder);
    EXPECT_EQ(GameFlowController::activeEffects, 1);
    world.Frames(121);
    EXPECT_EQ(EffectsOut(), 0);
    EXPECT_EQ(GameFlowController::activeEffects, 0);
    EXPECT_FALSE(GameFlowController::effectsActive);
}

TEST_F(CaptureTest, AnEnemyCaughtByTheHitThatEmptiedItIsHeldAliveAndDiesWhenLetGo) {
    ScriptRef<EnemyBehavior> caught = world.Enemy("caught", 1.0f, Vector3(0, 4, 0));
    caught->get_gameObject()->SetActive(true);
    shot->get_gameObject()->set_tag(ScriptString::FromUtf8(Names::kProjectileTag));   // as its prefab carries it
    shot->get_gameObject()->AddComponent<OrvexEngine::SphereCollider>();
    caught->OnHitBy(shot->get_collider());
    ASSERT_EQ(EffectsOut(), 1);
    EXPECT_LE(caught->health, 0.0f);
    EXPECT_TRUE(caught->get_Frozen());
    EXPECT_FALSE(caught->get_Dead());
    world.Frames(33);   // past the half-second hold
    EXPECT_FALSE(Effects().front()->Enemy);
    EXPECT_FALSE(caught->get_Frozen());
    EXPECT_TRUE(caught->get_Dead());
}

// A hold of no time lets the enemy go, and so kills it, inside the hit that emptied it: the hit's
// own death came after and killed it again, paying and removing it twice.
TEST_F(CaptureTest, AnEnemyLetGoAtOnceByTheHitThatEmptiedItDiesOnce) {
    shot->set_CaptureDuration(0.0f);
    ScriptRef<EnemyBehavior> caught = world.Enemy("caught", 1.0f, Vector3(0, 4, 0));
    caught->awardOnRemove = true;
    caught->get_gameObject()->SetActive(true);
    shot->get_gameObject()->set_tag(ScriptString::FromUtf8(Names::kProjectileTag));   // as its prefab carries it
    shot->get_gameObject()->AddComponent<OrvexEngine::SphereCollider>();
    ScriptRef<OrvexTest::EnemyListener> listener = New<OrvexTest::EnemyListener>();
    listener->Listen(caught);
    OrvexTest::EnemyListener::Take();
    caught->OnHitBy(shot->get_collider());
    ASSERT_EQ(EffectsOut(), 1);
    EXPECT_FALSE(Effects().front()->Enemy);
    EXPECT_FALSE(caught->get_Frozen());
    EXPECT_TRUE(caught->get_Dead());
    world.Frames(30);   // past the death's wait
    listener->Stop();
    EXPECT_EQ(OrvexTest::EnemyListener::Take(),
              (std::vector<std::string>{"killed caught", "removed caught", "enemy removed caught", "any removed"}));
}

// A damaged hold of no number never came due: the enemy stayed held and frozen, its death waiting
// on the release, and its wave never ended. It is let go, and dies, at once, with an error.
TEST_F(CaptureTest, AHoldOfNoNumberLetsTheEnemyGoAtOnceWithAnError) {
    shot->set_CaptureDuration(std::nanf(""));
    ScriptRef<EnemyBehavior> caught = world.Enemy("caught", 1.0f, Vector3(0, 4, 0));
    caught->get_gameObject()->SetActive(true);
    shot->get_gameObject()->set_tag(ScriptString::FromUtf8(Names::kProjectileTag));   // as its prefab carries it
    shot->get_gameObject()->AddComponent<OrvexEngine::SphereCollider>();
    OrvexTest::LogCapture log;
    caught->OnHitBy(shot->get_collider());
    ASSERT_EQ(EffectsOut(), 1);
    EXPECT_FALSE(Effects().front()->Enemy);
    EXPECT_FALSE(caught->get_Frozen());
    EXPECT_TRUE(caught->get_Dead());
    EXPECT_TRUE(OrvexTest::Logged(log, "not a number"));
    world.Frames(125);   // the effect's finish
    EXPECT_EQ(EffectsOut(), 0);
    EXPECT_EQ(GameFlowController::activeEffects, 0);
}

TEST_F(CaptureTest, AnEffectAttachedToNoEnemyGoesBackUncounted) {
    ScriptRef<EffectProjectile> effect =
        world.pool->Spawn(effectPrefab->get_transform(), Vector3(), OrvexEngine::Quaternion::get_identity())->GetComponent<EffectProjectile>();
    effect->Attach(nullptr, 1.0f, nullptr, false);
    EXPECT_EQ(EffectsOut(), 0);
    EXPECT_EQ(GameFlowController::activeEffects, 0);
    EXPECT_FALSE(GameFlowController::effectsActive);
}

TEST_F(CaptureTest, ARewardedReleaseMultipliesTheValueAndAZeroHoldReleasesAtOnce) {
    ScriptRef<EnemyBehavior> beaten = world.Enemy("beaten", 0.0f);
    beaten->reward = 7;
    ScriptRef<EffectProjectile> effect =
        world.pool->Spawn(effectPrefab->get_transform(), Vector3(), OrvexEngine::Quaternion::get_identity())->GetComponent<EffectProjectile>();
    effect->ReleaseFactor = 2.5f;
    effect->Attach(beaten, 5.0f, nullptr, false);
    effect->ReleaseWithReward();
    EXPECT_EQ(beaten->reward, 17);
    EXPECT_FALSE(effect->Enemy);

    ScriptRef<EnemyBehavior> other = world.Enemy("other", 0.0f);
    ScriptRef<EffectProjectile> brief =
        world.pool->Spawn(effectPrefab->get_transform(), Vector3(), OrvexEngine::Quaternion::get_identity())->GetComponent<EffectProjectile>();
    brief->Attach(other, 0.0f, nullptr, false);
    EXPECT_FALSE(brief->Enemy);
    EXPECT_EQ(GameFlowController::activeEffects, 2);
    world.Frames(125);
    EXPECT_EQ(GameFlowController::activeEffects, 0);
    EXPECT_EQ(EffectsOut(), 0);
}

// The area a rewarded release leaves lives out its lifetime; a damaged one of no number never came
// due, and the area stayed for good, capturing every enemy that came by. It goes back at once,
// with an error.
TEST_F(CaptureTest, TheAreaOfARewardedReleaseGoesBackAfterItsLifetimeOrAtOnceWithAnErrorForOneOfNoNumber) {
    const auto areasOut = [&] {
        int32_t out = 0;
        for (int32_t i = 0; i < world.pool->get_Count(); ++i) out += world.pool->get_Item(i)->GetComponent<EffectFollowUpArea>() ? 1 : 0;
        return out;
    };
    struct Case { float lifetime; int framesOut; bool error; };
    for (Case c : {Case{1.0f, 50, false}, Case{std::nanf(""), 0, true}}) {
        SCOPED_TRACE(c.lifetime);
        const ScriptRef<EffectFollowUpArea> area = world.Prefab<EffectFollowUpArea>(c.error ? "DamagedArea" : "Area");
        area->Lifetime = c.lifetime;
        ScriptRef<EffectProjectile> effect =
            world.pool->Spawn(effectPrefab->get_transform(), Vector3(), OrvexEngine::Quaternion::get_identity())->GetComponent<EffectProjectile>();
        effect->FollowUpPrefab = area->get_transform();
        effect->Attach(world.Enemy("beaten", 0.0f), 5.0f, nullptr, true);
        OrvexTest::LogCapture log;
        effect->ReleaseWithReward();
        ASSERT_EQ(areasOut(), 1);
        world.Frames(c.framesOut);
        EXPECT_EQ(areasOut(), 1);
        world.Frames(c.framesOut / 2 + 2);
        EXPECT_EQ(areasOut(), 0);
        EXPECT_EQ(OrvexTest::Logged(log, "its lifetime is not a number"), c.error);
        world.Frames(125);   // the effect's finish
    }
}

}}  // namespace ::ORVEX_FILE_ID
