// Buildings and their blocks: enemies get the nearest unclaimed building ahead of them, a taken
// block given back falls home and snaps there, a lost block is no longer standing, the level
// result pays for the standing blocks out of those the pool made, and blocks are named by kind.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/BlockPool.h"
#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelResult.h"
#include "Managed/Game/NameGenerator.h"
#include "Managed/Game/NameWordLists.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/GameWorld.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;

// Runs buildings, their blocks and the name generator in a small test world. SetUp publishes a
// block pool with a single prefab, and MakeBuildings then places buildings round the planet under
// one manager. A test that needs blocks calls InitBuildings next, which fills the buildings from
// that pool. From there the tests claim buildings, take, return or lose blocks, and check the
// building, the block, the manager's counts and the level result against each other. The pool and
// manager singletons are static, so TearDown clears them between tests.
class BuildingTest : public OrvexTest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        MakeConfig();
        AppManager::Instance();
        // Active, as a prefab asset is.
        GameObject& blockPrefab = scene.Make("blockPrefab");
        scene.Add(blockPrefab, BuildingBlock::StaticClass());
        pool = ScriptRef<BlockPool>::FromObject(scene.Add(scene.Make("blocks"), BlockPool::StaticClass()).GetInstance());
        pool->Prefabs = New<System::List<ScriptRef<OrvexEngine::GameObject>>>();
        pool->Prefabs->Add(Handle(blockPrefab));
        BlockPool::SingletonInstance = pool;
    }
    void TearDown() override {
        // Statics outlive the fixture, so they are cleared before the base class takes the world
        // down; otherwise the next test could reach this one's manager and pool.
        BuildingManager::SingletonInstance = nullptr;
        BlockPool::SingletonInstance = nullptr;
        GameWorldTest::TearDown();
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& object) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
    }
    // A manager over buildings at these angles round the planet, each on the surface at radius 30.
    ScriptRef<BuildingManager> MakeBuildings(std::initializer_list<float> angles) {
        // Made inactive so that the manager's scripts start only at Activate below, when its list
        // of buildings is complete.
        GameObject& managerObject = scene.Make("buildings", false);
        auto manager = ScriptRef<BuildingManager>::FromObject(scene.Add(managerObject, BuildingManager::StaticClass()).GetInstance());
        int32_t id = 0;
        for (float angle : angles) {
            GameObject& pivot = scene.Make("pivot");
            // The turned pivot carries its child round the origin: at angle 90 the local position
            // (0, 30, 0) becomes (-30, 0, 0) in the world.
            Handle(pivot)->get_transform()->set_rotation(OrvexEngine::Quaternion::Euler(0.0f, 0.0f, angle));
            GameObject& object = scene.MakeChild("building", pivot);
            Handle(object)->get_transform()->set_localPosition(Vector3{0.0f, 30.0f, 0.0f});
            auto building = ScriptRef<Building>::FromObject(scene.Add(object, Building::StaticClass()).GetInstance());
            // Ids count from 1 in the order of the angles, so GetById(2) is the building at the
            // second angle.
            building->BuildingId = ++id;
            building->BlockValue = 1;
            manager->Buildings->Add(building);
        }
        managerObject.Activate();
        return manager;
    }
    ScriptRef<BlockPool> pool;
};

TEST_F(BuildingTest, EnemiesGetTheNearestUnclaimedBuildingAheadAndWrapPastTheEnds) {
    ScriptRef<BuildingManager> manager = MakeBuildings({10.0f, 50.0f, 90.0f});
    EXPECT_FLOAT_EQ(manager->GetById(2)->Angle, 50.0f);
    // Direction 1 searches towards larger angles and -1 towards smaller ones. A building exactly
    // at the enemy's angle counts as ahead (50 gives 50). Past the last building the search wraps:
    // from 100 upwards it finds 10, from 5 downwards it finds 90.
    struct Case { float angle, direction, chosen; } cases[] = {
        {30.0f, 1.0f, 50.0f}, {30.0f, -1.0f, 10.0f}, {50.0f, 1.0f, 50.0f}, {70.0f, -1.0f, 50.0f},
        {100.0f, 1.0f, 10.0f}, {5.0f, -1.0f, 90.0f}};
    for (const Case& c : cases) {
        ScriptRef<Building> chosen = manager->SelectTargetAt(c.angle, c.direction);
        ASSERT_TRUE(chosen) << c.angle;
        EXPECT_FLOAT_EQ(chosen->Angle, c.chosen) << c.angle << " " << c.direction;
        EXPECT_TRUE(chosen->Claimed);
        // Each case must start with all three buildings free. With the claims kept, the third case
        // would find 50 taken and get 90.
        chosen->ClearClaim();
    }
    // Enemies one after another never share a building, and with all claimed there is none.
    ScriptRef<Building> first = manager->SelectTargetAt(30.0f, 1.0f);
    // 50 is claimed by now, so the same search goes on to 90, and the next one wraps to 10.
    ScriptRef<Building> second = manager->SelectTargetAt(30.0f, 1.0f);
    ScriptRef<Building> third = manager->SelectTargetAt(30.0f, 1.0f);
    EXPECT_FLOAT_EQ(first->Angle, 50.0f);
    EXPECT_FLOAT_EQ(second->Angle, 90.0f);
    EXPECT_FLOAT_EQ(third->Angle, 10.0f);
    EXPECT_FALSE(manager->SelectTargetAt(30.0f, 1.0f));
}

TEST_F(BuildingTest, ABlockGivenBackFallsHomeAndSnapsThereWithinTheHomeDistance) {
    ScriptRef<BuildingManager> manager = MakeBuildings({0.0f});
    manager->InitBuildings();
    ScriptRef<Building> building = manager->GetById(1);
    ASSERT_EQ(building->BlockCount, 1);
    ScriptRef<BuildingBlock> block = manager->Register(building);
    ASSERT_TRUE(block);
    EXPECT_EQ(manager->TakenBlocks->get_Item(0).Get(), block.Get());
    EXPECT_TRUE(building->Claimed);
    const Vector3 home = block->Home;
    // Register lists the block as taken and claims the building but leaves the block itself
    // untaken, so the first Take succeeds and only the second is refused.
    EXPECT_TRUE(block->Take());
    EXPECT_FALSE(block->Take());
    // Lifted six units so that the fall lasts several frames.
    block->get_transform()->set_position(home + Vector3{0.0f, 6.0f, 0.0f});
    manager->ReturnBlock(building);
    EXPECT_FALSE(building->get_HeldBlock());
    EXPECT_TRUE(block->get_gameObject()->get_activeSelf());
    int frames = 0;
    // StepAction is set for as long as the block falls. The frame limit keeps a block that never
    // lands from hanging the test; the position check below then fails.
    while (block->StepAction && frames++ < 600) {
        scene.RunFrame();
        // The frame just run may have landed the block, so the distance is checked only if it is
        // still falling.
        if (block->StepAction) {
            EXPECT_GE(Vector3::Distance(block->get_transform()->get_position(), home), BuildingBlock::kHomeDistance);
        }
    }
    EXPECT_GT(frames, 1);
    // Exact equality holds because the last step puts the block on its home position instead of
    // merely near it.
    EXPECT_EQ(block->get_transform()->get_position(), home);
    // A block at rest has an inactive object yet is still Present, so activity doesn't tell
    // whether it is standing.
    EXPECT_FALSE(block->get_gameObject()->get_activeSelf());
    EXPECT_TRUE(block->Present);
    EXPECT_EQ(building->BlockCount, 1);
}

TEST_F(BuildingTest, ALostBlockIsNoLongerStandingAndTheResultPaysForTheRest) {
    ScriptRef<BuildingManager> manager = MakeBuildings({0.0f, 120.0f});
    manager->InitBuildings();
    EXPECT_EQ(manager->BlockTotal, 2);
    EXPECT_EQ(manager->StandingBlocks(), 2);
    ScriptRef<Building> building = manager->GetById(2);
    ScriptRef<BuildingBlock> block = manager->Register(building);
    building->OnHit(New<ScriptObject>());   // something else: the block is still held
    EXPECT_EQ(manager->StandingBlocks(), 2);
    // Only a hit by the held block itself counts as its loss. It was the building's one block, so
    // nothing is left to take.
    building->OnHit(block);
    EXPECT_EQ(manager->StandingBlocks(), 1);
    EXPECT_FALSE(building->HasBlocks());
    EXPECT_FALSE(building->TakeTopBlock());

    LevelManager::SelectByKey(ScriptString::FromUtf8("inner"), ScriptString::FromUtf8("alpha"));
    ScriptRef<LevelResult> result = LevelManager::Instance()->ComputeResult();
    EXPECT_EQ(result->BlocksStanding, 1);
    EXPECT_EQ(result->BlocksTotal, 2);
    // One of two blocks stands, so the pay is 1 times PointsPerBlock.
    EXPECT_EQ(result->BlockPoints, result->PointsPerBlock);
    EXPECT_FALSE(result->AllBlocksStanding);
}


TEST_F(BuildingTest, ABlockIsNamedFromTheNameListOfItsKindAndAnyOtherKindKeepsItsName) {
    const auto words = [](std::initializer_list<const char*> list) {
        auto made = New<NameWordLists::Words>();
        for (const char* word : list) made->Add(ScriptString::FromUtf8(word));
        return made;
    };
    ScriptRef<NameGenerator> names = NameGenerator::Instance();
    // Tiny lists make every possible name known: two for kind 0, two for kind 1, and all four for
    // kind 2.
    names->lists = New<NameWordLists>();
    names->lists->firstWordsA = words({"Ann"});
    names->lists->firstWordsB = words({"Bo"});
    names->lists->secondWords = words({"Smith", "Jones"});
    ScriptRef<BuildingBlock> prefab = pool->Prefabs->get_Item(0)->GetComponent<BuildingBlock>();
    const auto spawnedName = [&](int32_t kind) {
        // The kind is set on the prefab before spawning, because the block is named as it spawns.
        prefab->NameKind = kind;
        return ToUtf8(pool->Spawn(pool->get_transform())->get_gameObject()->get_name());
    };
    const std::string first = spawnedName(0);
    EXPECT_TRUE(first == "Ann Smith" || first == "Ann Jones") << first;
    const std::string second = spawnedName(1);
    EXPECT_TRUE(second == "Bo Smith" || second == "Bo Jones") << second;
    const std::string either = spawnedName(2);
    const std::set<std::string> all = {"Ann Smith", "Ann Jones", "Bo Smith", "Bo Jones"};
    // Names are not issued twice. After "Ann Smith" and "Bo Jones", for example, kind 2 can only
    // give "Ann Jones" or "Bo Smith".
    EXPECT_TRUE(all.count(either) == 1 && either != first && either != second) << either;
    EXPECT_EQ(NameGenerator::IssuedCount(), 3);
    // -1 and 3 lie just outside the known kinds. Such a block's name still begins with the
    // prefab's, and the unchanged count below shows that no name was drawn for it.
    for (int32_t other : {-1, 3}) EXPECT_EQ(spawnedName(other).find("blockPrefab"), 0u) << other;
    EXPECT_EQ(NameGenerator::IssuedCount(), 3);
}

}}  // namespace ::ORVEX_FILE_ID
