// Pools of clones behind Spawn and Despawn: clones handed out in turn and taken back, an exhausted
// pool recycling its latest clone with a warning, the later of two pools serving, and plain
// instantiation and destruction without a pool.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/InstancePool.h"
#include "Managed/SecondaryScripts/InstancePoolManager.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

#include <vector>

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;
using SecondaryGame::InstancePool;
using SecondaryGame::InstancePoolManager;
using ManagedObject = ScriptRef<OrvexEngine::GameObject>;

ManagedObject Managed(GameObject& gameObject) { return ManagedObject::FromObject(ObjectToScriptingObject(&gameObject)); }

class InstancePools : public testing::Test {
protected:
    void SetUp() override {
        InstancePoolManager::instance = nullptr;
        prefab = Managed(scene.Make("shot"));
    }
    void TearDown() override { InstancePoolManager::instance = nullptr; }

    // A manager over pools of the prefab with these sizes, started as a scene's manager is: each
    // record holds the clones' array as a loaded scene reads it, empty.
    ScriptRef<InstancePoolManager> StartManager(std::initializer_list<int32_t> sizes) {
        GameObject& holder = scene.Make("pools", false);
        MonoBehaviour& behaviour = scene.Add(holder, InstancePoolManager::StaticClass());
        auto manager = ScriptRef<InstancePoolManager>::FromObject(behaviour.GetInstance());
        manager->pools = ScriptArrayOf<ScriptRef<InstancePool>>::Create(int32_t(sizes.size()));
        int32_t i = 0;
        for (int32_t size : sizes) {
            ScriptRef<InstancePool> pool = New<InstancePool>();
            pool->prefab = prefab;
            pool->size = size;
            pool->instances = ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>::Create(0);
            manager->pools->Set(i++, pool);
        }
        holder.Activate();
        for (int32_t p = 0; p < manager->pools->GetLength(); ++p) {
            ScriptRef<InstancePool> pool = manager->pools->Get(p);
            for (int32_t c = 0; pool->instances && c < pool->instances->GetLength(); ++c)
                scene.Track(*ScriptingObjectToObject<GameObject>(pool->instances->Get(c).Object()));
        }
        return manager;
    }
    static ManagedObject Spawn(const ManagedObject& what, float x) {
        return InstancePoolManager::Spawn(what, Vector3{x, 0, 0}, Quaternion::get_identity());
    }

    OrvexTest::BehaviourScene scene;
    ManagedObject prefab;
};

TEST_F(InstancePools, SpawnHandsOutFreeClonesInTurnAndDespawnTakesThemBack) {
    ScriptRef<InstancePoolManager> manager = StartManager({3});
    ScriptRef<InstancePool> pool = manager->pools->Get(0);
    ASSERT_EQ(pool->instances->GetLength(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(pool->instances->Get(i)->get_activeSelf());
        EXPECT_EQ(pool->instances->Get(i)->get_name()->ToUtf8(), "shot(Clone)" + std::to_string(i));
    }
    const ManagedObject first = Spawn(prefab, 1);
    const ManagedObject second = Spawn(prefab, 2);
    EXPECT_EQ(first.Object(), pool->instances->Get(0).Object());
    EXPECT_EQ(second.Object(), pool->instances->Get(1).Object());
    EXPECT_TRUE(first->get_activeSelf());
    EXPECT_FLOAT_EQ(second->get_transform()->get_position().x, 2.0f);
    // The first goes back; the cursor moves on past the second, so the third comes next, then the first again.
    InstancePoolManager::Despawn(first);
    EXPECT_FALSE(first->get_activeSelf());
    EXPECT_FALSE(manager->activeObjects->get_Item(first));
    EXPECT_EQ(Spawn(prefab, 3).Object(), pool->instances->Get(2).Object());
    EXPECT_EQ(Spawn(prefab, 4).Object(), first.Object());
    EXPECT_TRUE(manager->activeObjects->get_Item(first));
}

TEST_F(InstancePools, DespawningTwiceKeepsTheCloneInItsPool) {
    StartManager({2});
    const ManagedObject clone = Spawn(prefab, 0);
    InstancePoolManager::Despawn(clone);
    InstancePoolManager::Despawn(clone);
    scene.RunFrame();
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(clone));
    EXPECT_FALSE(clone->get_activeSelf());
    EXPECT_FALSE(InstancePoolManager::instance->activeObjects->get_Item(clone));
}

TEST_F(InstancePools, AnExhaustedPoolTakesBackItsLatestCloneWithAWarning) {
    StartManager({1});
    const ManagedObject clone = Spawn(prefab, 1);
    OrvexTest::LogCapture log;
    const ManagedObject again = Spawn(prefab, 5);
    EXPECT_EQ(again.Object(), clone.Object());
    EXPECT_TRUE(again->get_activeSelf());
    EXPECT_FLOAT_EQ(again->get_transform()->get_position().x, 5.0f);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptWarning);
    EXPECT_NE(log.Get()[0].message.find("'shot'"), std::string::npos) << log.Get()[0].message;
    EXPECT_NE(log.Get()[0].message.find("of 1 "), std::string::npos) << log.Get()[0].message;
}

// The warning names the prefab; with the prefab destroyed while its clones are all out, the
// exhausted pool still recycles its latest clone instead of raising at every Spawn.
TEST_F(InstancePools, AnExhaustedPoolWhosePrefabIsGoneStillRecyclesItsLatestClone) {
    StartManager({1});
    const ManagedObject clone = Spawn(prefab, 1);
    OrvexEngine::Object::DestroyImmediate(prefab);
    OrvexTest::LogCapture log;
    for (float x : {2.0f, 3.0f}) {
        const ManagedObject again = Spawn(prefab, x);
        EXPECT_EQ(again.Object(), clone.Object());
        EXPECT_TRUE(again->get_activeSelf());
        EXPECT_FLOAT_EQ(again->get_transform()->get_position().x, x);
    }
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptWarning);
    EXPECT_NE(log.Get()[0].message.find("'' in its pool of 1 "), std::string::npos) << log.Get()[0].message;
}

TEST_F(InstancePools, ACloneDestroyedByOtherMeansIsMadeAgainInItsSlot) {
    ScriptRef<InstancePoolManager> manager = StartManager({2});
    ScriptRef<InstancePool> pool = manager->pools->Get(0);
    const ManagedObject first = Spawn(prefab, 1);
    const ManagedObject second = Spawn(prefab, 2);
    OrvexEngine::Object::DestroyImmediate(first);
    InstancePoolManager::Despawn(second);
    // The cursor is back at the destroyed clone's slot: a fresh clone takes it and is handed out.
    const ManagedObject made = Spawn(prefab, 3);
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(made));
    scene.Track(*ScriptingObjectToObject<GameObject>(made.Object()));
    EXPECT_EQ(made.Object(), pool->instances->Get(0).Object());
    EXPECT_EQ(made->get_name()->ToUtf8(), "shot(Clone)0");
    EXPECT_TRUE(made->get_activeSelf());
    EXPECT_FLOAT_EQ(made->get_transform()->get_position().x, 3.0f);
    EXPECT_EQ(Spawn(prefab, 4).Object(), second.Object());
    // With the prefab gone as well, the slot stays empty and Spawn hands out nothing.
    OrvexEngine::Object::DestroyImmediate(made);
    OrvexEngine::Object::DestroyImmediate(prefab);
    EXPECT_FALSE(Spawn(prefab, 5));
}

// The size is a field scripts may change after the clones are made: the ring's step by a size of
// 0 is the runtime's division error, not the end of the process.
TEST_F(InstancePools, APoolWhoseSizeBecameZeroRaisesTheDivisionError) {
    ScriptRef<InstancePoolManager> manager = StartManager({2});
    manager->pools->Get(0)->size = 0;
    std::string raised;
    try {
        Spawn(prefab, 1);
    } catch (const ScriptException& e) {
        raised = e.GetException()->GetClass()->name;
    }
    EXPECT_EQ(raised, "DivideByZeroException");
}

// A size raised after the warm-up makes no clones: the ring stays the clones made, handing them out in
// turn and recycling the latest once all are out, rather than raising an index error at each Spawn.
TEST_F(InstancePools, APoolWhoseSizeWasRaisedKeepsToTheClonesItMade) {
    ScriptRef<InstancePoolManager> manager = StartManager({2});
    ScriptRef<InstancePool> pool = manager->pools->Get(0);
    pool->size = 5;
    OrvexTest::LogCapture log;
    std::vector<ManagedObject> handed;
    for (float x : {1.0f, 2.0f, 3.0f}) {
        std::string raised = OrvexTest::RaisedMessage([&] { handed.push_back(Spawn(prefab, x)); });
        EXPECT_EQ(raised, "") << x;
    }
    ASSERT_EQ(handed.size(), 3u);
    EXPECT_EQ(handed[0].Object(), pool->instances->Get(0).Object());
    EXPECT_EQ(handed[1].Object(), pool->instances->Get(1).Object());
    EXPECT_EQ(handed[2].Object(), handed[1].Object());
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("of 2 "), std::string::npos) << log.Get()[0].message;
}

// The cursor is serialized with the pool: one past the ring or below it, as scene data or a script
// may leave it, takes its place in the ring instead of failing each Spawn on an index error.
TEST_F(InstancePools, ACursorOutsideTheRingStartsAtItsPlaceInTheRing) {
    ScriptRef<InstancePoolManager> manager = StartManager({3});
    ScriptRef<InstancePool> pool = manager->pools->Get(0);
    const struct { int32_t cursor; int32_t handed; } cases[] = {{4, 1}, {-1, 2}, {INT32_MIN, 1}, {INT32_MAX, 1}};
    for (const auto& c : cases) {
        pool->cursor = c.cursor;
        ManagedObject clone;
        EXPECT_EQ(OrvexTest::RaisedMessage([&] { clone = Spawn(prefab, 1); }), "") << c.cursor;
        EXPECT_EQ(clone.Object(), pool->instances->Get(c.handed).Object()) << c.cursor;
        EXPECT_EQ(pool->cursor, (c.handed + 1) % 3) << c.cursor;
        InstancePoolManager::Despawn(clone);
    }
}

TEST_F(InstancePools, OfTwoPoolsForOnePrefabTheLaterServes) {
    ScriptRef<InstancePoolManager> manager = StartManager({2, 2});
    const ManagedObject clone = Spawn(prefab, 0);
    EXPECT_EQ(clone.Object(), manager->pools->Get(1)->instances->Get(0).Object());
    for (int32_t i = 0; i < 2; ++i) EXPECT_FALSE(manager->pools->Get(0)->instances->Get(i)->get_activeSelf());
}

TEST_F(InstancePools, WithoutAPoolSpawnInstantiatesAndDespawnDestroys) {
    // No manager at all, a refused pool of size 0, and a manager that is gone.
    const ManagedObject loose = Spawn(prefab, 7);
    ASSERT_TRUE(OrvexEngine::Object::op_Implicit(loose));
    scene.Track(*ScriptingObjectToObject<GameObject>(loose.Object()));
    EXPECT_FLOAT_EQ(loose->get_transform()->get_position().x, 7.0f);
    InstancePoolManager::Despawn(loose);
    scene.RunFrame();
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(loose));

    OrvexTest::LogCapture log;
    ScriptRef<InstancePoolManager> refused = StartManager({0});
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].mode, kLogModeScriptError);
    EXPECT_FALSE(refused->pools->Get(0)->instances);
    const ManagedObject made = Spawn(prefab, 1);
    scene.Track(*ScriptingObjectToObject<GameObject>(made.Object()));
    EXPECT_TRUE(made->get_activeSelf());

    // Despawn of an object no pool handed out destroys it, even with a manager.
    InstancePoolManager::Despawn(made);
    scene.RunFrame();
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(made));
}

// A relay whose scene data names no object despawns nothing, as it does without pools.
TEST_F(InstancePools, DespawningNothingDoesNothingWithOrWithoutPools) {
    EXPECT_EQ(OrvexTest::RaisedMessage([] { InstancePoolManager::Despawn(nullptr); }), "");
    ScriptRef<InstancePoolManager> manager = StartManager({2});
    const ManagedObject clone = Spawn(prefab, 0);
    OrvexTest::LogCapture log;
    EXPECT_EQ(OrvexTest::RaisedMessage([] { InstancePoolManager::Despawn(nullptr); }), "");
    EXPECT_TRUE(log.Get().empty());
    EXPECT_TRUE(clone->get_activeSelf());
    EXPECT_TRUE(manager->activeObjects->get_Item(clone));
}

}}  // namespace ::ORVEX_FILE_ID
