// The pool demonstrations over the pool library, frame by frame: a pool built at run time that
// never holds more than its limit and clears newest first, and a row spawned from a scene's pool
// and cleared after one log of the pool, and effects emitted one an interval.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/PoolDictionary.h"
#include "Managed/Plugins/PoolRegistry.h"
#include "Managed/Plugins/PrefabDictionary.h"
#include "Managed/Plugins/PrefabPool.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Managed/UIToolkit/PoolCreationExample.h"
#include "Managed/UIToolkit/PoolEmitterExample.h"
#include "Managed/UIToolkit/PoolSpawnExample.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Tests/Managed/UIToolkit/UIToolkitTestSupport.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::GameObject;
using OrvexEngine::Transform;
using Plugins::PoolRegistry;
using Plugins::SpawnPool;

ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }

std::vector<std::string> Names(const ScriptRef<SpawnPool>& pool) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < pool->spawned->get_Count(); ++i) names.push_back(pool->spawned->get_Item(i)->get_name()->ToUtf8());
    return names;
}

class UIPoolDemoTest : public UIToolkitTests::UIToolkitTest {
protected:
    // A pool of the scene under the name with one prefab of the name, which stays inactive.
    ScriptRef<SpawnPool> MakeScenePool(const char* poolName, const char* prefabName) {
        ScriptRef<SpawnPool> pool = PoolRegistry::get_Pools()->Create(Text(poolName));
        ScriptRef<GameObject> prefab = MakeObject(prefabName);
        prefab->SetActive(false);
        pool->CreatePrefabPool(New<Plugins::PrefabPool>(prefab->get_transform()));
        return pool;
    }
    // Frames of a twentieth of a second, each calling the check after it ran.
    template <class Check> void RunSeconds(float seconds, Check check) {
        for (int frame = 0; frame < int(seconds * 20); ++frame) {
            RunFrame(3);
            check();
        }
    }
};

// Eight spawns a quarter of a second apart under a limit of five reuse the oldest instances;
// then the five are despawned one by one, newest first.
TEST_F(UIPoolDemoTest, ACreatedPoolKeepsItsLimitAndClearsNewestFirst) {
    MakeScenePool("Shapes", "Cube");
    ScriptRef<GameObject> prefab = MakeObject("Ball");
    prefab->SetActive(false);
    ScriptRef<GameObject> go = MakeObject("demo");
    ScriptRef<UIToolkit::PoolCreationExample> demo = go->AddComponent<UIToolkit::PoolCreationExample>();
    demo->prefab = prefab->get_transform();
    demo->spawnAmount = 8;
    RunFrame();
    ScriptRef<SpawnPool> pool = PoolRegistry::get_Pools()->get_Item(Text("Created"));
    EXPECT_EQ(pool->get_group()->get_parent().Get(), go->get_transform().Get());
    EXPECT_EQ(PoolRegistry::get_Pools()->get_Item(Text("Shapes"))->spawned->get_Item(0)->get_name()->ToUtf8(),
              "Spawned from the Shapes pool by name");

    int most = 0;
    std::vector<std::string> atEnd;
    RunSeconds(2.0f, [&] {
        most = std::max(most, pool->spawned->get_Count());
        if (pool->spawned->get_Count() == 5) atEnd = Names(pool);
    });
    EXPECT_EQ(most, 5);
    std::vector<std::string> gone;
    RunSeconds(2.0f, [&] {
        const std::vector<std::string> now = Names(pool);
        for (const std::string& name : atEnd)
            if (std::find(now.begin(), now.end(), name) == now.end() && std::find(gone.begin(), gone.end(), name) == gone.end())
                gone.push_back(name);
    });
    EXPECT_EQ(pool->spawned->get_Count(), 0);
    EXPECT_EQ(gone, std::vector<std::string>(atEnd.rbegin(), atEnd.rend()));
}

// The row starts two units along and is cleared after the pool is logged once.
TEST_F(UIPoolDemoTest, ASpawnedRowIsLoggedOnceAndCleared) {
    ScriptRef<SpawnPool> pool = MakeScenePool("Row", "Block");
    ScriptRef<UIToolkit::PoolSpawnExample> demo = MakeObject("demo")->AddComponent<UIToolkit::PoolSpawnExample>();
    demo->poolName = Text("Row");
    demo->prefab = pool->prefabsByName->get_Item(Text("Block"));
    demo->spawnAmount = 3;
    OrvexTest::LogCapture log;
    RunFrame();
    std::vector<float> places;
    std::string description;
    RunSeconds(0.75f, [&] {
        if (pool->spawned->get_Count() > int(places.size()))
            places.push_back(pool->spawned->get_Item(pool->spawned->get_Count() - 1)->get_localPosition().x);
        if (places.size() == 3) description = pool->ToString()->ToUtf8();
    });
    EXPECT_EQ(places, (std::vector<float>{2, 3, 4}));
    RunSeconds(1.0f, [] {});
    EXPECT_EQ(pool->spawned->get_Count(), 0);
    ASSERT_NE(description.find("Block"), std::string::npos);
    EXPECT_EQ(std::count_if(log.Get().begin(), log.Get().end(),
                            [&](const OrvexTest::LoggedMessage& m) { return m.message.find(description) != std::string::npos; }),
              1);
}

// Each interval one more effect comes out of the pool at the emitter's place and turn, the first
// at once. (Returning them is the pool's, and this scene runs no particles.)
TEST_F(UIPoolDemoTest, TheEmitterSpawnsAnEffectAtItsPlaceEachInterval) {
    ScriptRef<SpawnPool> pool = PoolRegistry::get_Pools()->Create(Text("Effects"));
    ScriptRef<OrvexEngine::ParticleSystem> spark = MakeObject("Spark")->AddComponent<OrvexEngine::ParticleSystem>();
    spark->set_enableEmission(false);
    ScriptRef<GameObject> go = MakeObject("emitter");
    go->get_transform()->set_position(OrvexEngine::Vector3(1, 2, 3));
    go->get_transform()->set_rotation(OrvexEngine::Quaternion::Euler(0, 90, 0));
    ScriptRef<UIToolkit::PoolEmitterExample> emitter = go->AddComponent<UIToolkit::PoolEmitterExample>();
    emitter->poolName = Text("Effects");
    emitter->effectPrefab = spark;
    emitter->interval = 0.5f;
    RunFrame();
    EXPECT_EQ(pool->spawned->get_Count(), 1);
    RunSeconds(1.6f, [] {});
    ASSERT_EQ(pool->spawned->get_Count(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        ScriptRef<Transform> effect = pool->spawned->get_Item(i);
        EXPECT_EQ(effect->get_position(), OrvexEngine::Vector3(1, 2, 3)) << i;
        EXPECT_NEAR(effect->get_eulerAngles().y, 90, 1e-3f) << i;
    }
}

}}  // namespace ::ORVEX_FILE_ID
