// Spawn pools and their prefab pools in a scene of script behaviours, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleAnimator.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/ActiveState.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/PoolDictionary.h"
#include "Managed/Plugins/PoolRegistry.h"
#include "Managed/Plugins/PrefabDictionary.h"
#include "Managed/Plugins/PrefabPool.h"
#include "Managed/Plugins/PreplacedPoolItem.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/ManagedGarbage.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Particles/ParticleAnimator.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"
#include "Tests/Managed/Plugins/PoolTestScripts.h"
#include "Tests/Managed/Plugins/ServiceTestScripts.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;
using Plugins::PrefabPool;
using Plugins::SpawnPool;
using ManagedTransform = OrvexEngine::Transform;

// Goes from the native object to the script-side transform, the handle that pools take and return.
ScriptRef<ManagedTransform> HandleOf(GameObject& gameObject) {
    return ScriptRef<ManagedTransform>::FromObject(ObjectToScriptingObject(gameObject.GetTransformPtr()));
}

// Gives null when the plugin image is not loaded or has no such class in the empty namespace.
ScriptClass* PluginClass(const char* name) {
    Orvex::Script::Image* image = Domain::Get()->FindImage(Plugins::kPluginsImage);
    return image != nullptr ? image->FindClass("", name) : nullptr;
}

bool IsActive(const ScriptRef<ManagedTransform>& instance) { return Plugins::ActiveState::Get(instance->get_gameObject()); }

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Each test gets a fresh scene with a "Coin" object as prefab and a SpawnPool on "TreasurePool",
// which registers as "Treasure". No prefab pool exists at first: a test adds one through
// AddPrefabPool, or lets the first SpawnCoin make one with default settings.
class Pools : public testing::Test {
protected:
    // m_Scene has to stay declared above scene, since the reference is bound to the object that
    // emplace creates here.
    Pools() : scene(m_Scene.emplace()) {
        prefab = HandleOf(scene.Make("Coin"));
        GameObject& poolObject = scene.Make("TreasurePool");
        // Off the origin on purpose, so that a position taken from the pool's group can be told
        // from a plain zero.
        poolObject.GetTransformPtr()->SetLocalPosition(Vector3f(5, 0, 0));
        pool = static_cast<SpawnPool*>(scene.Add(poolObject, PluginClass("SpawnPool")).GetInstance());
    }
    void TearDown() override { m_Scene.reset(); }

    // The settings are applied before CreatePrefabPool, because that call already preloads and
    // starts culling from them; a change made afterwards comes too late for an immediate preload.
    ScriptRef<PrefabPool> AddPrefabPool(void (*configure)(PrefabPool&)) {
        ScriptRef<PrefabPool> prefabPool = New<PrefabPool>(prefab);
        configure(*prefabPool);
        pool->CreatePrefabPool(prefabPool);
        return prefabPool;
    }

    // The result is null when the pool refuses, as a capped pool does.
    ScriptRef<ManagedTransform> SpawnCoin() { return pool->SpawnAtOrigin(prefab); }

private:
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    OrvexTest::BehaviourScene& scene;
    ScriptRef<ManagedTransform> prefab;
    // A plain pointer to the behaviour's script instance, for use only while the scene and the
    // pool's object are alive.
    SpawnPool* pool;
};

TEST_F(Pools, ADefaultPrefabPoolPreloadsOneInactiveNumberedInstanceUnderTheGroup) {
    ScriptRef<PrefabPool> prefabPool = AddPrefabPool([](PrefabPool&) {});
    // The default preload count is 1.
    ASSERT_EQ(prefabPool->despawned->get_Count(), 1);
    EXPECT_EQ(prefabPool->spawned->get_Count(), 0);
    ScriptRef<ManagedTransform> instance = prefabPool->despawned->get_Item(0);
    EXPECT_FALSE(IsActive(instance));
    EXPECT_EQ(instance->get_name()->ToUtf8(), "Coin(Clone)001");
    EXPECT_TRUE(instance->get_parent() == pool->group);
    // Adding the same prefab pool again only tops up: nothing new is made.
    pool->CreatePrefabPool(prefabPool);
    EXPECT_EQ(pool->prefabPools->get_Count(), 1);
    EXPECT_EQ(prefabPool->get_TotalCount(), 1);
}

// No prefab pool is added first, so SpawnAtOrigin has to create one, preload it and then hand out
// that instance.
TEST_F(Pools, TheFirstSpawnOfANewPrefabHandsOutThePreloadedInstance) {
    ScriptRef<ManagedTransform> instance = SpawnCoin();
    ASSERT_TRUE(instance);
    ASSERT_EQ(pool->prefabPools->get_Count(), 1);
    // A total of 1 shows that the preloaded instance was used; had the spawn instantiated its own,
    // the total would be 2.
    EXPECT_EQ(pool->prefabPools->get_Item(0)->get_TotalCount(), 1);
    EXPECT_EQ(pool->spawned->get_Count(), 1);
    EXPECT_TRUE(IsActive(instance));
    EXPECT_TRUE(pool->IsSpawned(instance));
    EXPECT_EQ(pool->prefabsByName->get_Item(ScriptString::FromUtf8("Coin")).Get(), prefab.Get());
    EXPECT_EQ(pool->get_prefabPoolsByName()->get_Item(ScriptString::FromUtf8("Coin")).Get(), pool->prefabPools->get_Item(0).Get());
    // The pool's text is made of the names of its spawned instances, here just one.
    EXPECT_EQ(pool->ToString()->ToUtf8(), "Coin(Clone)001");
}

// Half a second is 30 frames at 60 frames a second, so the check after 20 frames comes before the
// delay ends and the one after 40 comes after it.
TEST_F(Pools, ADelayedDespawnWaitsItsSecondsAndOnlyWarnsForAnInstanceDespawnedMeanwhile) {
    ScriptRef<ManagedTransform> kept = SpawnCoin();
    ScriptRef<ManagedTransform> early = SpawnCoin();
    pool->DespawnAfterDelay(kept, 0.5f);
    pool->DespawnAfterDelay(early, 0.5f);
    // Leaves the second delayed despawn pending for an instance that is already back in the pool.
    pool->Despawn(early);
    for (int frame = 0; frame < 20; ++frame) scene.RunFrame();
    EXPECT_TRUE(pool->IsSpawned(kept));
    // Opened between the two checks, so it catches what happens when both delays run out: one
    // silent despawn and one warning for the early instance.
    OrvexTest::LogCapture log;
    for (int frame = 0; frame < 20; ++frame) scene.RunFrame();
    EXPECT_FALSE(pool->IsSpawned(kept));
    EXPECT_FALSE(IsActive(kept));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptWarning);
}

TEST_F(Pools, ACappedPoolRefusesTheFourthSpawnQuietly) {
    // The default preload of 1 counts towards the cap, so the three spawns take one ready instance
    // and two new ones.
    AddPrefabPool([](PrefabPool& p) { p.limitEnabled = true; p.limitCount = 3; });
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SpawnCoin()) << i;
    OrvexTest::LogCapture log;
    // The refusal shows only as a null result, so callers of a capped pool have to test what they
    // get.
    EXPECT_FALSE(SpawnCoin());
    EXPECT_TRUE(log.Get().empty());
    EXPECT_EQ(pool->spawned->get_Count(), 3);
}

// With the cap of 3 reached, a fourth spawn despawns the instance at the head of the spawned list
// and hands it out again in place of returning null.
TEST_F(Pools, RecyclingHandsOutTheOldestSpawnedInstanceAgain) {
    ScriptRef<PrefabPool> prefabPool = AddPrefabPool([](PrefabPool& p) { p.limitEnabled = true; p.limitCount = 3; p.recycleOldest = true; });
    ScriptRef<ManagedTransform> first = SpawnCoin();
    SpawnCoin();
    SpawnCoin();
    EXPECT_TRUE(SpawnCoin() == first);
    EXPECT_TRUE(IsActive(first));
    EXPECT_EQ(prefabPool->get_TotalCount(), 3);
    EXPECT_EQ(prefabPool->spawned->get_Count(), 3);
    EXPECT_EQ(pool->spawned->get_Count(), 3);
    // The recycled instance goes to the back of the list: first, second, third becomes second,
    // third, first, which puts it at index 2.
    EXPECT_TRUE(pool->spawned->get_Item(2) == first);
}

TEST_F(Pools, TakingADespawnedInstanceDestroyedBehindThePoolsBackRaisesTheMissingObjectError) {
    ScriptRef<PrefabPool> prefabPool = AddPrefabPool([](PrefabPool&) {});
    ScriptRef<ManagedTransform> stale = prefabPool->despawned->get_Item(0);
    // Destroys the object without telling the pool, whose despawned list still holds the handle.
    OrvexEngine::Object::DestroyImmediate(stale->get_gameObject());
    const std::string raised = OrvexTest::RaisedMessage([&] { SpawnCoin(); });
    // rfind with position 0 matches only at the start of the text, so this checks that the message
    // begins with the error's name.
    EXPECT_EQ(raised.rfind("MissingObjectError", 0), 0u) << raised;
    // The message carries the pool's name, which lets a user find the pool that holds the stale
    // entry.
    EXPECT_NE(raised.find("Treasure"), std::string::npos) << raised;
    // The stale entry has moved on to the spawned list before the error.
    EXPECT_EQ(prefabPool->despawned->get_Count(), 0);
    EXPECT_EQ(prefabPool->spawned->get_Count(), 1);
}

// The destroyed instance was spawned first, so DespawnAll meets it before the live one; an error
// raised there would leave the second instance spawned.
TEST_F(Pools, ASpawnedInstanceDestroyedByOtherCodeLeavesThePoolWhenHandedBack) {
    ScriptRef<PrefabPool> prefabPool = AddPrefabPool([](PrefabPool&) {});
    ScriptRef<ManagedTransform> destroyed = SpawnCoin();
    ScriptRef<ManagedTransform> kept = SpawnCoin();
    OrvexEngine::Object::DestroyImmediate(destroyed->get_gameObject());
    OrvexTest::LogCapture log;
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { pool->DespawnAll(); }), "");
    // The live instance after it is despawned as well, and nothing stale is left to reuse.
    EXPECT_FALSE(pool->IsSpawned(kept));
    EXPECT_FALSE(IsActive(kept));
    EXPECT_EQ(pool->spawned->get_Count(), 0);
    EXPECT_EQ(prefabPool->spawned->get_Count(), 0);
    // Only the live instance returns to the despawned list; the destroyed one is dropped from both
    // lists and cannot be handed out later.
    ASSERT_EQ(prefabPool->despawned->get_Count(), 1);
    EXPECT_TRUE(prefabPool->despawned->get_Item(0) == kept);
    // One error entry for the destroyed instance, and none for the live one.
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptError);
    EXPECT_TRUE(SpawnCoin() == kept);
}

TEST_F(Pools, RecyclingPastAnOldestInstanceDestroyedByOtherCodeMakesAFreshOne) {
    ScriptRef<PrefabPool> prefabPool = AddPrefabPool([](PrefabPool& p) { p.limitEnabled = true; p.limitCount = 2; p.recycleOldest = true; });
    ScriptRef<ManagedTransform> destroyed = SpawnCoin();
    ScriptRef<ManagedTransform> second = SpawnCoin();
    // Destroys the head of the spawned list, which is the entry that recycling picks next.
    OrvexEngine::Object::DestroyImmediate(destroyed->get_gameObject());
    // Four spawns over a cap of 2 go round the spawned list more than once, so a stale entry kept
    // in it would come up again.
    for (int spawn = 0; spawn < 4; ++spawn) {
        ScriptRef<ManagedTransform> instance;
        EXPECT_EQ(OrvexTest::RaisedMessage([&] { instance = SpawnCoin(); }), "") << spawn;
        // A handle to a destroyed object can still be non-null, so the engine object's own
        // conversion is used to ask whether the object is alive.
        EXPECT_TRUE(OrvexEngine::Object::op_Implicit(instance)) << spawn;
    }
    // The dropped entry no longer counts towards the cap: the total falls to 1, and a fresh
    // instance brings it back to 2.
    EXPECT_EQ(prefabPool->get_TotalCount(), 2);
    EXPECT_EQ(pool->spawned->get_Count(), 2);
    EXPECT_TRUE(second);
}

// With a cap of 0 nothing can be spawned, so there is no oldest instance to recycle; the spawn has
// to return null without reading an empty list.
TEST_F(Pools, ARecyclingPoolCappedAtZeroRefusesEverySpawn) {
    AddPrefabPool([](PrefabPool& p) { p.limitEnabled = true; p.limitCount = 0; p.recycleOldest = true; });
    // The second round shows that the first refusal left nothing behind that a later spawn could
    // trip over.
    for (int spawn = 0; spawn < 2; ++spawn) {
        ScriptRef<ManagedTransform> instance;
        EXPECT_EQ(OrvexTest::RaisedMessage([&] { instance = SpawnCoin(); }), "") << spawn;
        EXPECT_FALSE(instance) << spawn;
    }
    EXPECT_EQ(pool->spawned->get_Count(), 0);
}

TEST_F(Pools, AnInstanceThatHandsItselfBackWhenSpawnedIsNotListedAsSpawned) {
    // The scene adds components to native objects, so the managed object's instance ID is used to
    // look up its native counterpart.
    GameObject& prefabObject = *static_cast<GameObject*>(::Object::IDToPointer(prefab->get_gameObject()->GetInstanceID()));
    ScriptClass* despawner = Domain::Get()->FindImage(OrvexTest::kTestScriptsImage)->FindClass("Pools", "SelfDespawner");
    ASSERT_NE(despawner, nullptr);
    // The script goes on the prefab together with its pool name, so every instance cloned from it
    // carries both and hands itself back during its own spawn message.
    static_cast<TestScripts::SelfDespawner*>(scene.Add(prefabObject, despawner).GetInstance())->poolName = pool->poolName;
    for (int spawn = 0; spawn < 3; ++spawn) {
        ScriptRef<ManagedTransform> instance = SpawnCoin();
        // The caller still receives the handle although the instance is already back in the pool,
        // so a non-null result does not prove that the instance is spawned.
        ASSERT_TRUE(instance) << spawn;
        EXPECT_FALSE(IsActive(instance)) << spawn;
        EXPECT_FALSE(pool->IsSpawned(instance)) << spawn;
    }
    EXPECT_EQ(pool->spawned->get_Count(), 0);
    // The same instance served all three spawns; one left out of the despawned list would have
    // forced a new one each time.
    EXPECT_EQ(pool->prefabPools->get_Item(0)->get_TotalCount(), 1);
}

// A handler of the despawned message that spawns its prefab again gets the instance just handed
// back; it must come out active and spawned, not switched off behind the handler's back.
TEST_F(Pools, AnInstanceSpawnedAgainByItsOwnDespawnedHandlerStaysActiveAndSpawned) {
    // Nothing is preloaded, so the instance handed back is the only one the handler's spawn can
    // reuse; a spare one would be taken in its place and the case would not arise.
    ScriptRef<PrefabPool> prefabPool = AddPrefabPool([](PrefabPool& p) { p.preloadCount = 0; });
    GameObject& prefabObject = *static_cast<GameObject*>(::Object::IDToPointer(prefab->get_gameObject()->GetInstanceID()));
    ScriptClass* replacer = Domain::Get()->FindImage(OrvexTest::kTestScriptsImage)->FindClass("Pools", "SelfReplacer");
    ASSERT_NE(replacer, nullptr);
    static_cast<TestScripts::SelfReplacer*>(scene.Add(prefabObject, replacer).GetInstance())->poolName = pool->poolName;
    ScriptRef<ManagedTransform> instance = SpawnCoin();
    ASSERT_TRUE(instance);
    // The despawned message runs inside this call, and its handler spawns before the call returns.
    // The pool must therefore not finish by switching the instance off or moving it between lists.
    pool->Despawn(instance);
    ScriptRef<TestScripts::SelfReplacer> script = instance->GetComponent<TestScripts::SelfReplacer>();
    ASSERT_TRUE(script);
    // Confirms that the nested spawn returned this very instance, which the checks below depend
    // on.
    ASSERT_TRUE(script->replacement == instance);
    EXPECT_TRUE(IsActive(instance));
    EXPECT_TRUE(pool->IsSpawned(instance));
    EXPECT_EQ(pool->spawned->get_Count(), 1);
    EXPECT_EQ(prefabPool->spawned->get_Count(), 1);
    EXPECT_EQ(prefabPool->despawned->get_Count(), 0);
    // Handed back once more (the handler replaces only once), it rests inactive.
    pool->Despawn(instance);
    EXPECT_FALSE(IsActive(instance));
    EXPECT_EQ(pool->spawned->get_Count(), 0);
    EXPECT_EQ(prefabPool->despawned->get_Count(), 1);
}

// The two ways to serve a spawn place the instance differently: zero for a new one ends up at the
// group's position, while a reused one is moved to the world origin.
TEST_F(Pools, ANewInstanceSpawnedAtZeroLandsAtTheGroupAndAReusedOneAtTheOrigin) {
    ScriptRef<ManagedTransform> created = SpawnCoin();
    // The first spawn used up the preloaded instance, so this one has to be newly made.
    ScriptRef<ManagedTransform> made = SpawnCoin();
    // The pool stands at x = 5, and its group with it.
    ExpectNear(made->get_position(), {5, 0, 0});
    pool->Despawn(made);
    ScriptRef<ManagedTransform> reused = SpawnCoin();
    EXPECT_TRUE(reused == made);
    ExpectNear(reused->get_position(), {0, 0, 0});
    EXPECT_TRUE(created);
}

// The two mistakes are told apart by the log: an instance already despawned gives a warning, an
// object the pool never had gives an error.
TEST_F(Pools, DespawningTwiceOrAForeignObjectChangesNothing) {
    ScriptRef<ManagedTransform> instance = SpawnCoin();
    pool->Despawn(instance);
    ScriptRef<ManagedTransform> stranger = HandleOf(scene.Make("Stranger"));
    OrvexTest::LogCapture log;
    pool->Despawn(instance);
    pool->Despawn(stranger);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptWarning);
    EXPECT_EQ(log.Get()[1].mode, kLogModeScriptError);
    // A foreign object is left as it was; the pool does not switch it off.
    EXPECT_TRUE(IsActive(stranger));
    EXPECT_EQ(pool->spawned->get_Count(), 0);
}

// Starting from 60 instances, one pass leaves 55 and the next 50, the default threshold, where the
// loop ends by itself.
TEST_F(Pools, CullingRemovesFivePerIntervalDownToTheThreshold) {
    OrvexTest::LogCapture log;
    ScriptRef<PrefabPool> prefabPool = AddPrefabPool([](PrefabPool& p) {
        p.preloadCount = 60;
        p.cullEnabled = true;
        p.cullIntervalSeconds = 1;
    });
    ASSERT_EQ(prefabPool->get_TotalCount(), 60);
    // The loop starts with the preload, because the preloaded instances already exceed the
    // threshold.
    EXPECT_TRUE(prefabPool->cullRunning);
    // One second is 60 frames of the virtual clock.
    std::vector<std::pair<int, int32_t>> drops;
    // 240 frames are four intervals, twice what the two passes need, so a third pass would be
    // seen.
    for (int frame = 1; frame <= 240; ++frame) {
        const int32_t before = prefabPool->get_TotalCount();
        scene.RunFrame();
        if (prefabPool->get_TotalCount() != before) drops.emplace_back(frame, prefabPool->get_TotalCount());
    }
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].second, 55);
    EXPECT_EQ(drops[1].second, 50);
    // The passes lie one interval apart; two frames of slack allow for the frame on which the
    // waiting coroutine resumes.
    EXPECT_NEAR(drops[1].first - drops[0].first, 60, 2);
    EXPECT_FALSE(prefabPool->cullRunning);
}

TEST_F(Pools, ASpreadPreloadMakesOneInstancePerFrame) {
    ScriptRef<PrefabPool> prefabPool = AddPrefabPool([](PrefabPool& p) { p.preloadCount = 5; p.preloadSpread = true; });
    // The default spread is two frames.
    EXPECT_EQ(prefabPool->preloadFrameCount, 2);
    std::vector<int32_t> totals;
    for (int frame = 0; frame < 10; ++frame) {
        // Sampled before each frame, so the difference between neighbours is what a single frame
        // made. The first sample is the total right after CreatePrefabPool.
        totals.push_back(prefabPool->get_TotalCount());
        scene.RunFrame();
    }
    // Five instances arriving together would show up as one jump greater than 1.
    for (size_t i = 1; i < totals.size(); ++i) EXPECT_LE(totals[i] - totals[i - 1], 1) << i;
    EXPECT_EQ(prefabPool->get_TotalCount(), 5);
    EXPECT_EQ(prefabPool->despawned->get_Count(), 5);
}

// The frame count is held between 1 and the preload count: for 4 instances, 10 frames become 4,
// and both 0 and -3 become 1.
TEST_F(Pools, SpreadFrameCountsOutOfRangeAreRepairedWithAWarning) {
    struct Case { int32_t frames; int32_t repaired; };
    for (const Case c : {Case{10, 4}, Case{0, 1}, Case{-3, 1}}) {
        // A new prefab object for each case, because a second prefab pool for an already pooled
        // prefab is refused.
        ScriptRef<PrefabPool> prefabPool = New<PrefabPool>(HandleOf(scene.Make("Gem")));
        prefabPool->preloadCount = 4;
        prefabPool->preloadSpread = true;
        prefabPool->preloadFrameCount = c.frames;
        OrvexTest::LogCapture log;
        pool->CreatePrefabPool(prefabPool);
        EXPECT_EQ(prefabPool->preloadFrameCount, c.repaired) << c.frames;
        ASSERT_FALSE(log.Get().empty()) << c.frames;
        EXPECT_EQ(log.Get()[0].mode, kLogModeScriptWarning);
        // Eight frames leave room for the longest spread here, four groups.
        for (int frame = 0; frame < 8; ++frame) scene.RunFrame();
        EXPECT_EQ(prefabPool->get_TotalCount(), 4) << c.frames;
    }
}

// The spread pre-load reads its counts when it starts: a pre-load count of 0 clamps the frame count
// to 0 as well, and a count raised before the start then has no groups to divide into.
TEST_F(Pools, ASpreadPreloadWhoseFrameCountFellToZeroMakesItsInstancesInOneGroup) {
    // Two ways to a frame count of 0. In the first, a preload count of 0 clamps it and the count
    // is then raised to 3; in the second, 3 instances are asked for and the frame count itself is
    // set to 0 after the pool was added.
    for (const bool countRaised : {true, false}) {
        ScriptRef<PrefabPool> prefabPool = New<PrefabPool>(HandleOf(scene.Make(countRaised ? "Ruby" : "Opal")));
        prefabPool->preloadCount = countRaised ? 0 : 3;
        prefabPool->preloadSpread = true;
        pool->CreatePrefabPool(prefabPool);
        // Must come after CreatePrefabPool and before the first frame, in the gap between the
        // clamping and the start of the preload.
        if (countRaised) prefabPool->preloadCount = 3;
        else prefabPool->preloadFrameCount = 0;
        OrvexTest::LogCapture log;
        for (int frame = 0; frame < 6; ++frame) scene.RunFrame();
        EXPECT_EQ(prefabPool->get_TotalCount(), 3) << countRaised;
        // Repaired to one group, so that all three instances are still made and nothing is divided
        // by 0.
        EXPECT_EQ(prefabPool->preloadFrameCount, 1) << countRaised;
        ASSERT_FALSE(log.Get().empty()) << countRaised;
        EXPECT_EQ(log.Get()[0].mode, kLogModeScriptWarning) << countRaised;
    }
}

TEST_F(Pools, APrefabPoolWithoutALivePrefabPreloadsNothingAndLogsAnError) {
    ScriptRef<PrefabPool> prefabPool = New<PrefabPool>(HandleOf(scene.Make("Gone")));
    prefabPool->preloadCount = 3;
    // The prefab pool keeps its handles, but the object behind them is gone.
    OrvexEngine::Object::DestroyImmediate(prefabPool->prefabObject);
    // Two kinds of missing prefab: one that was destroyed after the prefab pool was made, and one
    // that was never set.
    for (const ScriptRef<PrefabPool>& candidate : {prefabPool, New<PrefabPool>()}) {
        OrvexTest::LogCapture log;
        // An empty message means that nothing was raised; the failure is reported only through the
        // log.
        EXPECT_EQ(OrvexTest::RaisedMessage([&] { pool->CreatePrefabPool(candidate); }), "");
        EXPECT_EQ(candidate->get_TotalCount(), 0);
        ASSERT_EQ(log.Get().size(), 1u);
        EXPECT_EQ(log.Get()[0].mode, kLogModeScriptError);
        // The error names the pool, since there is no prefab left to name.
        EXPECT_NE(log.Get()[0].message.find("Treasure"), std::string::npos);
    }
}

TEST_F(Pools, ASecondPrefabPoolOfAPooledPrefabIsRefusedWithAWarning) {
    ScriptRef<PrefabPool> first = AddPrefabPool([](PrefabPool&) {});
    // A different PrefabPool object for the same prefab, unlike adding the same object twice,
    // which is accepted and only tops up.
    ScriptRef<PrefabPool> second = New<PrefabPool>(prefab);
    OrvexTest::LogCapture log;
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { pool->CreatePrefabPool(second); }), "");
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptWarning);
    EXPECT_EQ(pool->prefabPools->get_Count(), 1);
    EXPECT_EQ(first->get_TotalCount(), 1);
    // Refused before its preload, so no instances exist that no pool would look after.
    EXPECT_EQ(second->get_TotalCount(), 0);
}

TEST_F(Pools, APoolRegistersUnderItsObjectNameWithoutTheSuffix) {
    ScriptRef<Plugins::PoolDictionary> pools = Plugins::PoolRegistry::get_Pools();
    EXPECT_EQ(pool->poolName->ToUtf8(), "Treasure");
    // The object is called "TreasurePool"; the registry key is that name without its suffix.
    EXPECT_EQ(pools->get_Item(ScriptString::FromUtf8("Treasure")).Get(), pool);
    EXPECT_TRUE(pools->get_IsReadOnly());
    // Reading an unknown name raises, whereas destroying an unknown pool returns false and logs an
    // error.
    const std::string missing = OrvexTest::RaisedMessage([&] { pools->get_Item(ScriptString::FromUtf8("Nowhere")); });
    EXPECT_EQ(missing.rfind("KeyNotFoundException", 0), 0u) << missing;
    OrvexTest::LogCapture log;
    EXPECT_FALSE(pools->Destroy(ScriptString::FromUtf8("Nowhere")));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptError);
}

TEST_F(Pools, ASecondPoolOfATakenNameStaysUnregisteredAndItsDestructionFreesTheName) {
    ScriptRef<Plugins::PoolDictionary> pools = Plugins::PoolRegistry::get_Pools();
    const int32_t before = pools->get_Count();
    // Opened before the twin is added, because the name clash is reported while the component is
    // being added.
    OrvexTest::LogCapture log;
    GameObject& twinObject = scene.Make("TreasurePool");
    scene.Add(twinObject, PluginClass("SpawnPool"));
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptError);
    EXPECT_EQ(pools->get_Count(), before);
    // The entry still leads to the first pool; the twin has not replaced it.
    EXPECT_EQ(pools->get_Item(ScriptString::FromUtf8("Treasure")).Get(), pool);
    OrvexEngine::Object::DestroyImmediate(HandleOf(twinObject)->get_gameObject());
    // The twin's destruction takes the name out of the registry although the entry belonged to the
    // first pool, so that pool can no longer be found by name.
    EXPECT_FALSE(pools->ContainsKey(ScriptString::FromUtf8("Treasure")));
}

TEST_F(Pools, TheRegistryAndThePrefabMapAreReadOnlyDictionaries) {
    SpawnCoin();
    using Name = ScriptRef<ScriptString>;
    ScriptRef<Plugins::PoolDictionary> pools = Plugins::PoolRegistry::get_Pools();
    std::vector<std::string> names;
    // Walked through the generic interface, as script code that knows only IDictionary would see
    // the registry.
    for (const auto& pair : static_cast<System::Collections::Generic::IDictionary<Name, ScriptRef<SpawnPool>>&>(*pools)) {
        names.push_back(ToUtf8(pair.get_Key()));
        // The registry is shared by all pools, so the loop looks for this one and makes no claim
        // about others.
        if (names.back() == "Treasure") { EXPECT_EQ(pair.get_Value().Get(), pool); }
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "Treasure"), names.end());
    ScriptRef<Plugins::PrefabDictionary> prefabs = pool->prefabsByName;
    ScriptRef<System::Collections::Generic::ICollection<Name>> keys = prefabs->get_Keys();
    ASSERT_EQ(keys->get_Count(), 1);
    EXPECT_TRUE(keys->Contains(ScriptString::FromUtf8("Coin")));
    EXPECT_TRUE(prefabs->get_Values()->Contains(prefab));
    // The key collection is read-only as well, and a caller cannot add a prefab name through it.
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { keys->Add(ScriptString::FromUtf8("Gem")); }).rfind("NotSupportedException", 0), 0u);
    EXPECT_TRUE(prefabs->get_IsReadOnly());
    // Unsupported members share a message by kind: adding and copying, removing, the collections.
    const Name key = ScriptString::FromUtf8("Treasure");
    const Plugins::PoolDictionary::Pair pair{key, ScriptRef<SpawnPool>(pool)};
    // The full text is kept as the reference that the pair overload and CopyTo are compared with
    // below.
    const std::string added = OrvexTest::RaisedMessage([&] { pools->Add(key, pool); });
    EXPECT_EQ(added.rfind("NotSupportedException", 0), 0u) << added;
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { pools->Add(pair); }), added);
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { pools->CopyTo(ScriptArrayOf<Plugins::PoolDictionary::Pair>::Create(4), 0); }), added);
    const std::string removed = OrvexTest::RaisedMessage([&] { pools->Remove(key); });
    EXPECT_NE(removed, added);
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { pools->Remove(pair); }), removed);
    // Both getters raise on the registry, with one shared message; the prefab map, by contrast,
    // returns its keys and values above.
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { pools->get_Keys(); }), OrvexTest::RaisedMessage([&] { pools->get_Values(); }));
    for (auto change : std::initializer_list<std::function<void()>>{
             [&] { pools->set_Item(key, pool); }, [&] { pools->Clear(); }, [&] { pools->Contains(pair); },
             [&] { prefabs->Add(ScriptString::FromUtf8("Gem"), prefab); }, [&] { prefabs->Remove(ScriptString::FromUtf8("Coin")); },
             [&] { prefabs->Clear(); }})
        EXPECT_EQ(OrvexTest::RaisedMessage(change).rfind("NotSupportedException", 0), 0u);
    // After all the refused calls, both dictionaries still hold what they held before.
    EXPECT_TRUE(pools->ContainsKey(key));
    EXPECT_EQ(prefabs->get_Count(), 1);
}

TEST_F(Pools, APoolIsAReadOnlyListOfItsSpawnedInstances) {
    ScriptRef<ManagedTransform> first = SpawnCoin();
    ScriptRef<ManagedTransform> second = SpawnCoin();
    // The interface exposes the mutating members that a pool must refuse, so the calls go through
    // it.
    System::Collections::Generic::IList<ScriptRef<ManagedTransform>>& view = *pool;
    ASSERT_EQ(view.get_Count(), 2);
    EXPECT_TRUE(view.get_Item(1) == second);
    std::vector<ScriptObject*> walked;
    for (const ScriptRef<ManagedTransform>& instance : view) walked.push_back(instance.Object());
    // The walk follows the order of spawning and compares object identity.
    EXPECT_EQ(walked, (std::vector<ScriptObject*>{first.Object(), second.Object()}));
    auto copied = ScriptArrayOf<ScriptRef<ManagedTransform>>::Create(3);
    // Copying starts at index 1 of 3, so the two instances fill slots 1 and 2 and slot 0 stays
    // untouched.
    pool->CopyTo(copied, 1);
    EXPECT_TRUE(copied->Get(2) == second);
    // Setting, adding and the membership test explain themselves; the rest raise bare.
    struct Case { std::function<void()> change; bool explained; };
    const Case cases[] = {
        {[&] { view.set_Item(0, second); }, true}, {[&] { view.Add(first); }, true}, {[&] { view.Contains(first); }, true},
        {[&] { view.IndexOf(first); }, false}, {[&] { view.Insert(0, first); }, false}, {[&] { view.RemoveAt(0); }, false},
        {[&] { view.Clear(); }, false}, {[&] { view.Remove(first); }, false}, {[&] { view.get_IsReadOnly(); }, false},
    };
    for (const Case& c : cases) {
        const std::string raised = OrvexTest::RaisedMessage(c.change);
        EXPECT_EQ(raised.rfind("NotSupportedException", 0), 0u) << raised;
        // Text beyond the "NotSupportedException: " prefix means that the member gave an
        // explanation; a bare exception is no longer than the prefix.
        EXPECT_EQ(raised.size() > std::string("NotSupportedException: ").size(), c.explained) << raised;
    }
    EXPECT_EQ(pool->spawned->get_Count(), 2);
}

// A stopped, empty particle system as an effect prefab.
ScriptRef<OrvexEngine::ParticleSystem> MakeEffectPrefab(GameObject& gameObject) {
    // QueryComponentExactClassID returns the native component; the managed wrapper is what
    // SpawnEmitter takes.
    auto system = ScriptRef<OrvexEngine::ParticleSystem>::FromObject(ObjectToScriptingObject(gameObject.QueryComponentExactClassID(kClassParticleSystem)));
    system->Stop();
    system->Clear();
    return system;
}

TEST_F(Pools, AnEffectIsDespawnedOnceItsParticlesAreGone) {
    GameObject& prefabObject = *CreateGameObject("Spark", "Transform", "ParticleSystem", nullptr);
    ScriptRef<OrvexEngine::ParticleSystem> effect = pool->SpawnEmitter(MakeEffectPrefab(prefabObject), Vector3(1, 2, 3), Quaternion::get_identity());
    ASSERT_TRUE(effect);
    effect->Stop();
    // Two particles from an otherwise stopped system keep the effect alive without new ones being
    // added, so the test decides when it ends.
    effect->Emit(2);
    ScriptRef<ManagedTransform> instance = effect->get_transform();
    for (int frame = 0; frame < 30; ++frame) scene.RunFrame();
    EXPECT_TRUE(pool->IsSpawned(instance));
    // Removes the particles at once, which is the condition the pool waits for, so the test need
    // not depend on their lifetime.
    effect->Clear();
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_FALSE(pool->IsSpawned(instance));
    EXPECT_FALSE(IsActive(instance));
    // The prefab was created directly and not through the scene, so the test destroys it itself.
    DestroyObjectHighLevel(&prefabObject);
}

// Switching the object off is not a despawn: the pool clears the particles but keeps the instance
// in its spawned list, and handing it back remains the caller's task.
TEST_F(Pools, AnEffectSwitchedOffWhileItPlaysIsClearedAndStaysSpawned) {
    GameObject& prefabObject = *CreateGameObject("Spark", "Transform", "ParticleSystem", nullptr);
    ScriptRef<OrvexEngine::ParticleSystem> effect = pool->SpawnEmitter(MakeEffectPrefab(prefabObject), Vector3(1, 2, 3), Quaternion::get_identity());
    ASSERT_TRUE(effect);
    effect->Stop();
    effect->Emit(2);
    for (int frame = 0; frame < 30; ++frame) scene.RunFrame();
    // Goes to the game object directly, past the pool.
    effect->get_gameObject()->SetActive(false);
    scene.RunFrame();
    scene.RunFrame();
    EXPECT_EQ(effect->get_particleCount(), 0);
    EXPECT_TRUE(pool->IsSpawned(effect->get_transform()));
    DestroyObjectHighLevel(&prefabObject);
}

TEST_F(Pools, APreplacedItemJoinsItsPoolAtStart) {
    ScriptRef<PrefabPool> prefabPool = AddPrefabPool([](PrefabPool&) {});
    GameObject& placed = scene.Make("Coin");
    auto* item = static_cast<Plugins::PreplacedPoolItem*>(scene.Add(placed, PluginClass("PreplacedPoolItem")).GetInstance());
    // The names are set after the component is added, which is early enough because the item reads
    // them at its start, on the next frame.
    item->poolName = ScriptString::FromUtf8("Treasure");
    item->prefabName = ScriptString::FromUtf8("Coin");
    scene.RunFrame();
    ScriptRef<ManagedTransform> instance = HandleOf(placed);
    EXPECT_TRUE(prefabPool->despawned->Contains(instance));
    EXPECT_FALSE(IsActive(instance));
    // The number continues after the preloaded 001. There is no "(Clone)" because the placed
    // object itself joins the pool and keeps its own name.
    EXPECT_EQ(instance->get_name()->ToUtf8(), "Coin002");
    EXPECT_TRUE(instance->get_parent() == pool->group);
}

TEST_F(Pools, APreplacedItemOfAnUnknownPoolOrPrefabLogsAnError) {
    AddPrefabPool([](PrefabPool&) {});
    struct Case { const char* pool; const char* prefab; };
    // First the pool is unknown, then the pool exists but has no such prefab; each lookup has to
    // fail on its own with one error.
    for (const Case c : {Case{"Nowhere", "Coin"}, Case{"Treasure", "Gem"}}) {
        GameObject& placed = scene.Make("Stray");
        auto* item = static_cast<Plugins::PreplacedPoolItem*>(scene.Add(placed, PluginClass("PreplacedPoolItem")).GetInstance());
        item->poolName = ScriptString::FromUtf8(c.pool);
        item->prefabName = ScriptString::FromUtf8(c.prefab);
        OrvexTest::LogCapture log;
        scene.RunFrame();
        ASSERT_EQ(log.Get().size(), 1u) << c.pool;
        EXPECT_EQ(log.Get()[0].mode, kLogModeScriptError);
        // An item that finds no pool stays in the scene as it was placed, still active.
        EXPECT_TRUE(IsActive(HandleOf(placed)));
    }
}

TEST_F(Pools, ALegacyEffectNeverDestroysItselfAndIsDespawnedWithoutParticles) {
    GameObject& prefabObject = *CreateGameObject("Smoke", "Transform", "EllipsoidParticleEmitter", "ParticleAnimator", nullptr);
    auto prefabEmitter = ScriptRef<OrvexEngine::ParticleEmitter>::FromObject(
        ObjectToScriptingObject(prefabObject.QueryComponentDerived(kClassParticleEmitter)));
    auto animator = ScriptRef<OrvexEngine::ParticleAnimator>::FromObject(
        ObjectToScriptingObject(prefabObject.QueryComponentExactClassID(kClassParticleAnimator)));
    // Set on the prefab, because an instance that destroyed itself when its particles ran out
    // would leave a dead entry in the pool.
    animator->set_autodestruct(true);
    ScriptRef<OrvexEngine::ParticleEmitter> effect = pool->SpawnParticleEmitter(prefabEmitter, Vector3(1, 2, 3), Quaternion::get_identity());
    ASSERT_TRUE(effect);
    ScriptRef<ManagedTransform> instance = effect->get_transform();
    // The checks read the native components, since those are what the particle code acts on.
    GameObject& native = ScriptingObjectToObject<::Transform>(instance.Object())->GetGameObject();
    auto& nativeEmitter = *static_cast<::ParticleEmitter*>(native.QueryComponentDerived(kClassParticleEmitter));
    auto& nativeAnimator = *static_cast<::ParticleAnimator*>(native.QueryComponentExactClassID(kClassParticleAnimator));
    // Autodestruct is off on the instance, which leaves its end to the pool.
    EXPECT_EQ(nativeAnimator.autodestruct, ::ParticleAnimator::kAutodestructOff);
    EXPECT_TRUE(nativeEmitter.emit);
    for (int frame = 0; frame < 3; ++frame) scene.RunFrame();
    EXPECT_FALSE(pool->IsSpawned(instance));
    // Emission is switched off with the despawn, so a resting instance does not emit.
    EXPECT_FALSE(nativeEmitter.emit);
    DestroyObjectHighLevel(&prefabObject);
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// A pool's prefab pools set on its object are written with it, so a copy of the object, as a loaded
// scene's, makes them when it wakes.
TEST_F(Pools, PrefabPoolsSetOnThePoolsObjectAreKeptByACopyOfIt) {
    ScriptRef<PrefabPool> configured = New<PrefabPool>(prefab);
    configured->preloadCount = 2;
    // The original pool is already awake, so the list is set only for the copy to carry; the copy
    // wakes inside Instantiate and reads it there.
    pool->configuredPrefabPools->Add(configured);
    OrvexTest::LogCapture log;
    ScriptRef<OrvexEngine::GameObject> copy =
        as_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(ScriptRef<OrvexEngine::Object>(pool->get_gameObject())));
    ASSERT_TRUE(copy);
    ScriptRef<SpawnPool> copied = copy->GetComponent<SpawnPool>();
    ASSERT_TRUE(copied);
    ASSERT_EQ(copied->configuredPrefabPools->get_Count(), 1);
    // The prefab lies outside the copied object, so the copy refers to the same prefab and not to
    // a duplicate.
    EXPECT_TRUE(copied->configuredPrefabPools->get_Item(0)->prefab == prefab);
    EXPECT_EQ(copied->configuredPrefabPools->get_Item(0)->preloadCount, 2);
    ASSERT_EQ(copied->prefabPools->get_Count(), 1);
    // Both preloaded instances exist as soon as the copy is awake, without a frame having run.
    EXPECT_EQ(copied->prefabPools->get_Item(0)->get_TotalCount(), 2);
    OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(copy));
}

// The pool made on an owner takes the asked name, and the owner keeps its own, whether the owner
// is awake or wakes later.
TEST_F(Pools, APoolMadeOnAnOwnerRegistersUnderTheAskedNameAwakeOrNot) {
    // Create without an owner makes its own object outside the scene, so whatever remains is swept
    // at the end.
    TestScripts::MadeObjectsSweep sweep;
    ScriptRef<Plugins::PoolDictionary> pools = Plugins::PoolRegistry::get_Pools();
    ScriptRef<SpawnPool> made = pools->Create(ScriptString::FromUtf8("Gems"));
    ASSERT_TRUE(made);
    EXPECT_EQ(pools->get_Item(ScriptString::FromUtf8("Gems")).Get(), made.Get());
    // Without an owner the pool's object takes the asked name plus the suffix, which stripping
    // turns back into "Gems".
    EXPECT_EQ(made->get_gameObject()->get_name()->ToUtf8(), "Gems" + std::string(SpawnPool::kPoolNameSuffix));
    OrvexEngine::Object::DestroyImmediate(made->get_gameObject());
    for (const bool awake : {true, false}) {
        // An inactive holder delays the pool's waking, so the asked name must be kept until then;
        // otherwise the pool would register as "Holder".
        GameObject& holder = scene.Make("Holder", awake);
        ScriptRef<SpawnPool> owned = pools->Create(ScriptString::FromUtf8("Pearls"), HandleOf(holder)->get_gameObject());
        ASSERT_TRUE(owned) << awake;
        EXPECT_EQ(std::string(holder.GetName()), "Holder") << awake;
        // Wakes the pool in the second case and changes nothing in the first.
        HandleOf(holder)->get_gameObject()->SetActive(true);
        ScriptRef<SpawnPool> found;
        EXPECT_TRUE(pools->TryGetValue(ScriptString::FromUtf8("Pearls"), found)) << awake;
        EXPECT_EQ(found.Get(), owned.Get()) << awake;
        EXPECT_FALSE(pools->ContainsKey(ScriptString::FromUtf8("Holder"))) << awake;
        OrvexEngine::Object::DestroyImmediate(HandleOf(holder)->get_gameObject());
        // Destroying the owner frees the name, which also lets the second round ask for "Pearls"
        // again.
        EXPECT_FALSE(pools->ContainsKey(ScriptString::FromUtf8("Pearls"))) << awake;
    }
    sweep.Sweep();
}

// A switched-off pool runs no coroutine: switching it off ends a culling loop, and an instance handed
// back meanwhile starts none. Once the pool is on again, the next instance handed back starts culling.
TEST_F(Pools, CullingStartsAgainWithAReturnAfterThePoolWasSwitchedOff) {
    struct Case { const char* name; bool cullingBeforeSwitchingOff; };
    for (const Case c : {Case{"Ruby", true}, Case{"Opal", false}}) {
        ScriptRef<ManagedTransform> gem = HandleOf(scene.Make(c.name));
        ScriptRef<PrefabPool> prefabPool = New<PrefabPool>(gem);
        prefabPool->preloadCount = 60;
        // For "Ruby" the loop starts with the preload and is cut off; for "Opal" culling is
        // enabled only after the preload, so no loop has started when the pool goes off.
        prefabPool->cullEnabled = c.cullingBeforeSwitchingOff;
        prefabPool->cullIntervalSeconds = 1;
        pool->CreatePrefabPool(prefabPool);
        prefabPool->cullEnabled = true;
        ScriptRef<ManagedTransform> held = pool->SpawnAtOrigin(gem);
        // Ten frames are well short of the 60 in one interval, so the pool is switched off before
        // any instance is culled.
        for (int frame = 0; frame < 10; ++frame) scene.RunFrame();
        pool->get_gameObject()->SetActive(false);
        OrvexTest::LogCapture log;
        pool->Despawn(held);
        // Handing back to a switched-off pool must work quietly; trying to start a coroutine there
        // would be reported in the log.
        EXPECT_TRUE(log.Get().empty()) << c.name;
        // The player's safe point at the frame's end lets the stopped coroutines go.
        scene.RunFrame();
        // The running flag of a stopped loop is cleared when the coroutine is let go, so the
        // collection has to come before the check of cullRunning.
        CollectManagedGarbage();
        pool->get_gameObject()->SetActive(true);
        EXPECT_FALSE(prefabPool->cullRunning) << c.name;
        // One spawn and return is enough to start the loop, as 60 instances are above the
        // threshold of 50.
        pool->Despawn(pool->SpawnAtOrigin(gem));
        EXPECT_TRUE(prefabPool->cullRunning) << c.name;
        // Three seconds cover the passes to 55 and 50 and the end of the loop.
        for (int frame = 0; frame < 180; ++frame) scene.RunFrame();
        EXPECT_EQ(prefabPool->get_TotalCount(), 50) << c.name;
        EXPECT_FALSE(prefabPool->cullRunning) << c.name;
    }
}

TEST_F(Pools, ASpreadPreloadEndedBySwitchingThePoolOffLeavesItsLogsOn) {
    ScriptRef<PrefabPool> prefabPool = AddPrefabPool([](PrefabPool& p) { p.preloadCount = 5; p.preloadSpread = true; p.logMessages = true; });
    for (int frame = 0; frame < 2; ++frame) scene.RunFrame();
    // The prefab pool mutes its messages while a spread preload runs, even with logMessages set;
    // this confirms that the preload is under way.
    ASSERT_FALSE(prefabPool->get_LogEnabled());
    pool->get_gameObject()->SetActive(false);
    // The player's safe point at the frame's end lets the stopped pre-load go.
    scene.RunFrame();
    CollectManagedGarbage();
    pool->get_gameObject()->SetActive(true);
    // Fewer than five proves that the preload was cut short and did not turn the logs on by
    // finishing normally.
    EXPECT_LT(prefabPool->get_TotalCount(), 5);
    EXPECT_TRUE(prefabPool->get_LogEnabled());
}

}}  // namespace ::ORVEX_FILE_ID
