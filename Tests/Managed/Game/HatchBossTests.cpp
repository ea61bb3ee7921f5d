#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <type_traits>
#include <vector>

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/BlockPool.h"
#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/ContactTrigger.h"
#include "Managed/Game/EnemyBehavior_Hatch.h"
#include "Managed/Game/EnemyBehavior_HatchBoss.h"
#include "Managed/Game/EnemyFSM_T6.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/HatchPatterns.h"
#include "Managed/Game/KeyDisplayMarker.h"
#include "Managed/Game/NameGenerator.h"
#include "Managed/Game/ProjectileBlocker.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/RecordingFSM.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/StripMaterials.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Keeps the colliders a blocker reports.
class BlockHitRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(BlockHitRecorder);
public:
    ScriptRef<OrvexEngine::Collider> last;
    int32_t heard;
    void OnBlockHit(const ScriptRef<OrvexEngine::Collider>& collider) {
        last = collider;
        ++heard;
    }
};

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::BlockHitRecorder, OrvexTest::kTestScriptsImage, "", "BlockHitRecorder") {
    c.field(ORVEX_FIELD(Public, last)).field(ORVEX_FIELD(Public, heard)).method(ORVEX_METHOD(Public, OnBlockHit), {"collider"});
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using OrvexTest::RecordingFSM;
using OrvexTest::StepPaths;

// A hatch boss over the battle world's planet with its lamps, key strip, blockers and a recording
// state machine, and hatches with their lids, triggers and lamps.
class HatchBossTest : public testing::Test {
protected:
    void SetUp() override { RecordingFSM::Take(); }
    void TearDown() override {
        RecordingFSM::Take();
        // What a test with buildings left behind; the blocks draw their names from a generator they make.
        BuildingManager::SingletonInstance = nullptr;
        BlockPool::SingletonInstance = nullptr;
        if (IsLive(NameGenerator::instance)) OrvexEngine::Object::DestroyImmediate(NameGenerator::instance->get_gameObject());
        NameGenerator::instance = nullptr;
        NameGenerator::Reset();
    }

    ScriptRef<OrvexEngine::GameObject> Child(GameObject& owner, const char* name) { return StepPaths::Managed(scene.MakeChild(name, owner)); }
    ScriptRef<KeyDisplayMarker> Lamp(GameObject& owner, const char* name) {
        ScriptRef<KeyDisplayMarker> lamp = world.Add<KeyDisplayMarker>(scene.MakeChild(name, owner));
        lamp->lampMaterial = materials.Make();
        return lamp;
    }
    ScriptRef<ProjectileBlocker> Blocker(GameObject& owner, const char* name) {
        GameObject& object = scene.MakeChild(name, owner);
        StepPaths::Managed(object)->AddComponent<OrvexEngine::SphereCollider>();
        return world.Add<ProjectileBlocker>(object);
    }
    template <class Machine = RecordingFSM> ScriptRef<EnemyBehavior_HatchBoss> MakeBoss(float health = 1.0f) {
        GameObject& object = scene.Make("boss", false);
        ScriptRef<EnemyBehavior_HatchBoss> made = world.Add<EnemyBehavior_HatchBoss>(object);
        made->fsm = world.Add<Machine>(object);
        made->health = health;
        made->keyMaterial = materials.Make();
        made->keyDisplay1 = Lamp(object, "lamp1");
        made->keyDisplay2 = Lamp(object, "lamp2");
        made->keyDisplay3 = Lamp(object, "lamp3");
        made->firstBlocker = Blocker(object, "blockerA");
        made->secondBlocker = Blocker(object, "blockerB");
        made->get_gameObject()->SetActive(true);
        scene.RunFrame();
        made->Spawn(0, nullptr, 0.0f, 30.0f, 1, 2, ScriptString::FromUtf8("spawner"), false);
        // It came hidden.
        if constexpr (std::is_same_v<Machine, RecordingFSM>) {
            EXPECT_EQ(RecordingFSM::Take(), (std::vector<int32_t>{4}));
        }
        return made;
    }
    ScriptRef<EnemyBehavior_Hatch> MakeHatch(const char* name) {
        GameObject& object = scene.Make(name, false);
        ScriptRef<EnemyBehavior_Hatch> hatch = world.Add<EnemyBehavior_Hatch>(object);
        hatch->lid = Child(object, "lid");
        hatch->lid->AddComponent<OrvexEngine::SphereCollider>();
        GameObject& triggerObject = scene.MakeChild("trigger", object);
        StepPaths::Managed(triggerObject)->AddComponent<OrvexEngine::SphereCollider>();
        hatch->hitTrigger = world.Add<ContactTrigger>(triggerObject);
        hatch->keyMarker = Lamp(object, "marker");
        hatch->get_gameObject()->SetActive(true);
        scene.RunFrame();
        hatch->Spawn(0, nullptr, 0.0f, 30.0f, 1, 2, ScriptString::FromUtf8("spawner"), false);
        return hatch;
    }
    // The six hatches a boss arranges, each registered with it.
    std::vector<ScriptRef<EnemyBehavior_Hatch>> RegisteredHatches(const ScriptRef<EnemyBehavior_HatchBoss>& boss) {
        std::vector<ScriptRef<EnemyBehavior_Hatch>> hatches;
        for (const char* name : {"h1", "h2", "h3", "h4", "h5", "h6"}) {
            hatches.push_back(MakeHatch(name));
            boss->RegisterHatch(hatches.back());
        }
        return hatches;
    }
    ScriptRef<OrvexEngine::Collider> Shot() {
        GameObject& object = scene.Make("shot");
        ScriptRef<OrvexEngine::GameObject> shot = StepPaths::Managed(object);
        shot->set_tag(ScriptString::FromUtf8(Names::kProjectileTag));
        world.Add<AddoProjectile>(object);
        return shot->AddComponent<OrvexEngine::SphereCollider>();
    }
    // The planet's one building, with its one block, standing 10 units up.
    ScriptRef<Building> OneBuilding() {
        GameObject& blockPrefab = scene.Make("blockPrefab");
        world.Add<BuildingBlock>(blockPrefab);
        const ScriptRef<BlockPool> blocks = world.Add<BlockPool>(scene.Make("blocks"));
        blocks->Prefabs = New<System::List<ScriptRef<OrvexEngine::GameObject>>>();
        blocks->Prefabs->Add(StepPaths::Managed(blockPrefab));
        BlockPool::SingletonInstance = blocks;
        GameObject& managerObject = scene.Make("buildings", false);
        const ScriptRef<BuildingManager> manager = world.Add<BuildingManager>(managerObject);
        GameObject& buildingObject = scene.Make("building");
        StepPaths::Managed(buildingObject)->get_transform()->set_position({0.0f, 10.0f, 0.0f});
        const ScriptRef<Building> building = world.Add<Building>(buildingObject);
        building->BuildingId = 1;
        building->BlockValue = 1;
        manager->Buildings->Add(building);
        managerObject.Activate();
        manager->InitBuildings();
        return building;
    }
    static bool TriggerOn(const ScriptRef<EnemyBehavior_Hatch>& hatch) { return hatch->hitTrigger->get_collider()->get_enabled(); }
    static bool Dark(const ScriptRef<KeyDisplayMarker>& lamp) { return lamp->lampMaterial->GetColor("_Color"_s).r == 0.0f; }

    OrvexTest::BehaviourScene scene;
    OrvexTest::BattleWorld world{scene};
    OrvexTest::StripMaterials materials;
};

TEST_F(HatchBossTest, TheReelReducesItsPositionModuloThreeQuartersAndStopsOnTheQuarterBelow) {
    struct Case { float position; float remainder; float stop; };
    for (const Case c : {Case{1.1f, 0.35f, 0.25f}, Case{-0.2f, -0.2f, 0.0f}, Case{0.5f, 0.5f, 0.5f}, Case{0.75f, 0.0f, 0.0f},
                         Case{2.2f, 0.7f, 0.5f}, Case{0.1f, 0.1f, 0.0f}}) {
        const float q = EnemyBehavior_HatchBoss::KeyRemainder(c.position);
        EXPECT_NEAR(q, c.remainder, 1e-5f) << c.position;
        EXPECT_FLOAT_EQ(EnemyBehavior_HatchBoss::ReelStop(q), c.stop) << c.position;
    }
}

// Each spin starts from a reel turned by chance, so the puzzles' keys vary; each is where the reel
// stopped, and three quarters stays a decoy.
TEST_F(HatchBossTest, ThePuzzleKeyIsWhereEachSpinStopsAndChangesFromPuzzleToPuzzle) {
    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss(9.0f);
    boss->StartUp();
    OrvexEngine::Random::set_seed(11);
    std::set<float> keys;
    for (int roll = 0; roll < 8; ++roll) {
        boss->OnStateChanged(EnemyFSM::FSMState::Aiming);
        world.Frames(250);   // past the spin's 4 s
        boss->OnStateChanged(EnemyFSM::FSMState::Engaged);
        EXPECT_FLOAT_EQ(boss->puzzleKey, boss->keyOffset.x) << roll;
        EXPECT_FLOAT_EQ(boss->keyMaterial->GetTextureOffset(Name<Names::kKeyStripTexture>()).x, boss->puzzleKey) << roll;
        keys.insert(boss->puzzleKey);
    }
    EXPECT_EQ(keys, (std::set<float>{0.0f, 0.25f, 0.5f}));
    RecordingFSM::Take();
}

// Damaged data's reel start of no number, or past every number, turned the key strip to no number
// for the whole spin: the strip turns from its first key to where it stops, with an error.
TEST_F(HatchBossTest, AReelStartOfNoNumberOrInfiniteSpinsTheStripThroughNumbersToItsKeyWithAnError) {
    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss(9.0f);
    boss->StartUp();
    for (const float spin : {std::nanf(""), INFINITY}) {
        boss->keySpin = spin;
        OrvexTest::LogCapture log;
        boss->OnStateChanged(EnemyFSM::FSMState::Aiming);
        const float stop = EnemyBehavior_HatchBoss::ReelStop(EnemyBehavior_HatchBoss::KeyRemainder(boss->keyOffset.x));
        for (int frame = 0; frame < 250; ++frame) {
            world.Frames(1);
            ASSERT_TRUE(std::isfinite(boss->keyMaterial->GetTextureOffset(Name<Names::kKeyStripTexture>()).x)) << spin << " frame " << frame;
        }
        EXPECT_FLOAT_EQ(boss->keyOffset.x, stop) << spin;
        EXPECT_TRUE(OrvexTest::Logged(log, "reel start")) << spin;
    }
    RecordingFSM::Take();
}

// A hatch registered twice, or none at all, counted towards the six: the boss arranged and opened
// only five, the sixth hatch left where it stood and shut, so that a puzzle short of its keyed
// hatches could never be solved. Only a hatch not yet registered counts.
TEST_F(HatchBossTest, AHatchRegisteredTwiceOrNoneCountsOnceTowardsTheSixTheBossArrangesAndOpens) {
    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss(1.0f);
    std::vector<ScriptRef<EnemyBehavior_Hatch>> hatches;
    OrvexTest::LogCapture log;
    for (const char* name : {"h1", "h2", "h3", "h4", "h5", "h6"}) {
        hatches.push_back(MakeHatch(name));
        boss->RegisterHatch(hatches.back());
        boss->RegisterHatch(hatches.front());
        boss->RegisterHatch(nullptr);
    }
    ASSERT_EQ(boss->hatches->get_Count(), 6);
    EXPECT_TRUE(OrvexTest::Logged(log, "registered already"));
    const float own = boss->orientation.get_eulerAngles().z;
    for (size_t i = 0; i < hatches.size(); ++i) {
        const float expected = std::fmod(static_cast<float>(i + 1) * 360.0f / 7.0f + own, 360.0f);
        EXPECT_NEAR(hatches[i]->orientation.get_eulerAngles().z, expected, 1e-3f) << i;
    }
    boss->NextPuzzle();
    for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) EXPECT_NE(hatch->get_Key(), EnemyBehavior_Hatch::kNoKey);
}

TEST_F(HatchBossTest, EveryPatternGivesThePuzzleKeyToThreeHatchesOrMoreAndThreeQuartersStaysADecoy) {
    for (int32_t i = 0; i < kHatchPatternCount; ++i) {
        const HatchPattern& pattern = HatchPatternAt(i);
        EXPECT_GE(std::count(pattern.begin(), pattern.end(), 1), 3) << i;
        for (int32_t entry : pattern) {
            EXPECT_GE(entry, 1) << i;
            EXPECT_LE(entry, 4) << i;
        }
    }
    for (int step = -400; step <= 400; ++step)
        EXPECT_LT(EnemyBehavior_HatchBoss::KeyRemainder(static_cast<float>(step) * 0.01f), 0.75f) << step;

    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss();
    boss->puzzleKey = 0.25f;
    const ScriptRef<System::List<float>> others = New<System::List<float>>(boss->keys);
    others->Remove(boss->puzzleKey);
    EXPECT_FLOAT_EQ(boss->HatchKey(1, others), 0.25f);
    EXPECT_FLOAT_EQ(boss->HatchKey(2, others), 0.0f);
    EXPECT_FLOAT_EQ(boss->HatchKey(3, others), 0.5f);
    EXPECT_FLOAT_EQ(boss->HatchKey(4, others), 0.75f);
    for (int i = 0; i < 20; ++i) {
        const ScriptRef<ScriptArrayOf<int32_t>> pattern = boss->RandomPattern();
        ASSERT_EQ(pattern->GetLength(), kHatchPatternLength);
    }
}

TEST_F(HatchBossTest, AHitOnTheBossCostsAPointOnlyAfterThreeMatchesAndItsLastPointSendsTheDestroyedEvent) {
    struct Case { float health; int32_t matches; float left; std::vector<int32_t> events; };
    for (const Case& c : {Case{1.0f, 3, 0.0f, {9}}, Case{2.0f, 3, 1.0f, {11}}, Case{0.5f, 3, -0.5f, {9}}, Case{1.0f, 2, 1.0f, {}},
                          Case{1.0f, 0, 1.0f, {}}}) {
        ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss(c.health);
        boss->matches = c.matches;
        boss->OnHitBy(Shot());
        EXPECT_FLOAT_EQ(boss->health, c.left) << c.health << " " << c.matches;
        EXPECT_EQ(RecordingFSM::Take(), c.events) << c.health << " " << c.matches;
        EXPECT_EQ(boss->matches, c.matches == 3 ? 0 : c.matches);
    }
    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss();
    boss->matches = 3;
    ScriptRef<OrvexEngine::GameObject> untagged = StepPaths::Managed(scene.Make("rock"));
    boss->OnHitBy(untagged->AddComponent<OrvexEngine::SphereCollider>());
    EXPECT_EQ(boss->matches, 3);
    boss->targetBuilding = world.Add<Building>(scene.Make("house"));
    boss->ReleaseBuilding();   // no record: both fields are only cleared
    EXPECT_FALSE(boss->targetBuilding);
    EXPECT_FALSE(boss->buildingRecord);
}

// A damaged health of no number never came to its last point: the boss could not be beaten, and
// its wave never ended. The first hit after three matches beats it, with an error.
TEST_F(HatchBossTest, AHealthOfNoNumberIsBeatenByTheFirstHitAfterThreeMatchesWithAnError) {
    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss(std::nanf(""));
    boss->matches = 2;
    boss->OnHitBy(Shot());
    EXPECT_EQ(RecordingFSM::Take(), std::vector<int32_t>{});
    boss->matches = 3;
    OrvexTest::LogCapture log;
    boss->OnHitBy(Shot());
    EXPECT_EQ(RecordingFSM::Take(), std::vector<int32_t>{9});
    EXPECT_TRUE(OrvexTest::Logged(log, "not a number"));
}

TEST_F(HatchBossTest, AKeyedHatchIgnoresAnotherOpeningAndItsTriggerTakesOneHitPerOpening) {
    ScriptRef<EnemyBehavior_Hatch> hatch = MakeHatch("hatch");
    EXPECT_FALSE(hatch->lid->get_collider()->get_enabled());
    EXPECT_FLOAT_EQ(hatch->get_Key(), -1.0f);
    hatch->Open(0.75f);   // the fourth key shows a symbol of its own, not the first key's
    EXPECT_FLOAT_EQ(hatch->keyMarker->CurrentValue(), EnemyBehavior_Hatch::kFourthKeyMark);
    EXPECT_NE(EnemyBehavior_Hatch::MarkerValue(0.75f), EnemyBehavior_Hatch::MarkerValue(0.0f));
    hatch->Open(0.5f);   // already keyed: no tween, no lamp
    EXPECT_FLOAT_EQ(hatch->get_Key(), 0.75f);
    EXPECT_FLOAT_EQ(hatch->keyMarker->CurrentValue(), EnemyBehavior_Hatch::kFourthKeyMark);
    world.Frames(100);   // the lid's 1.5 s arms the trigger
    OrvexTest::ExpectNear(hatch->lid->get_transform()->get_localPosition(), Vector3(0, 46, 0), 1e-3f);
    EXPECT_TRUE(TriggerOn(hatch));
    // Something that is no shot, touching the hatch, takes nothing from the opening.
    ScriptRef<OrvexEngine::GameObject> sheet = StepPaths::Managed(scene.Make("sheet"));
    hatch->OnHitBy(sheet->AddComponent<OrvexEngine::SphereCollider>());
    EXPECT_TRUE(TriggerOn(hatch));
    hatch->hitTrigger->OnTriggerEnter(Shot());
    EXPECT_FALSE(TriggerOn(hatch));
    world.Frames(10);
    EXPECT_FALSE(TriggerOn(hatch));
    hatch->Close();
    world.Frames(100);
    EXPECT_FLOAT_EQ(hatch->get_Key(), -1.0f);
    hatch->Open(0.5f);
    EXPECT_NEAR(hatch->keyMarker->CurrentValue(), 0.33f, 1e-6f);
}

// Two shots inside a hatch's trigger in one physics step both report their entry, though the first
// switches the trigger off: one opening counted twice, and two keyed hatches solved the puzzle.
TEST_F(HatchBossTest, AnOpeningCountsOnceHoweverManyShotsReportItsHitAndTheNextOpeningCountsAgain) {
    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss(1.0f);
    ScriptRef<EnemyBehavior_Hatch> hatch = MakeHatch("hatch");
    boss->puzzleKey = 0.25f;
    hatch->Open(0.25f);
    world.Frames(100);
    boss->OnHatchHit(hatch);
    boss->OnHatchHit(hatch);
    EXPECT_EQ(boss->matches, 1);
    EXPECT_FALSE(Dark(boss->keyDisplay2));
    hatch->Close();
    world.Frames(100);
    hatch->Open(0.25f);
    world.Frames(100);
    boss->OnHatchHit(hatch);
    EXPECT_EQ(boss->matches, 2);
    EXPECT_TRUE(Dark(boss->keyDisplay2));
}

TEST_F(HatchBossTest, ABlockerStopsShotsAndTheFirstWhileBlockingBreaksItAndIsReported) {
    ScriptRef<ProjectileBlocker> blocker = Blocker(scene.Make("holder"), "blocker");
    auto recorder = New<OrvexTest::BlockHitRecorder>();
    blocker->SetHitCallback(BindDelegate<ProjectileBlocker::HitHandler>(recorder, "OnBlockHit"));
    EXPECT_FALSE(blocker->get_collider()->get_enabled());
    blocker->OnContact(Shot());   // not blocking yet
    EXPECT_EQ(recorder->heard, 0);
    blocker->EnableBlock();
    EXPECT_TRUE(blocker->get_collider()->get_enabled());
    ScriptRef<OrvexEngine::GameObject> rock = StepPaths::Managed(scene.Make("rock"));
    blocker->OnContact(rock->AddComponent<OrvexEngine::SphereCollider>());
    EXPECT_EQ(recorder->heard, 0);
    blocker->OnContact(Shot());
    EXPECT_EQ(recorder->heard, 1);
    EXPECT_EQ(recorder->last, blocker->get_collider());
    EXPECT_FALSE(blocker->blocking);
    EXPECT_FALSE(blocker->get_collider()->get_enabled());
}

TEST_F(HatchBossTest, OnePuzzleRunsFromTheReelToTheBossDestroyed) {
    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss(1.0f);
    std::vector<ScriptRef<EnemyBehavior_Hatch>> hatches = RegisteredHatches(boss);
    const float own = boss->orientation.get_eulerAngles().z;
    for (size_t i = 0; i < hatches.size(); ++i) {
        const float expected = std::fmod(static_cast<float>(i + 1) * 360.0f / 7.0f + own, 360.0f);
        EXPECT_NEAR(hatches[i]->orientation.get_eulerAngles().z, expected, 1e-3f) << i;
    }
    const ScriptRef<EnemyBehavior_Hatch> seventh = MakeHatch("h7");
    const float before = seventh->orientation.get_eulerAngles().z;
    boss->RegisterHatch(seventh);   // no second arrangement
    EXPECT_FLOAT_EQ(seventh->orientation.get_eulerAngles().z, before);
    EXPECT_NEAR(hatches[0]->orientation.get_eulerAngles().z, std::fmod(360.0f / 7.0f + own, 360.0f), 1e-3f);
    boss->hatches->Remove(seventh);

    boss->StartUp();
    boss->SetKey(1.1f);
    boss->firstBlocker->EnableBlock();
    boss->RollKey();
    world.Frames(60);
    EXPECT_LT(boss->keyOffset.x, 0.0f);   // the reel runs up from -4
    world.Frames(200);                    // past its 4 s
    EXPECT_FLOAT_EQ(boss->keyOffset.x, 0.25f);
    EXPECT_FLOAT_EQ(boss->keyMaterial->GetTextureOffset(Name<Names::kKeyStripTexture>()).x, 0.25f);
    EXPECT_EQ(RecordingFSM::Take(), (std::vector<int32_t>{12}));
    EXPECT_FALSE(boss->firstBlocker->blocking);
    EXPECT_TRUE(boss->secondBlocker->blocking);

    boss->NextPuzzle();
    EXPECT_FLOAT_EQ(boss->puzzleKey, 0.25f);
    EXPECT_FLOAT_EQ(boss->keyDisplay2->CurrentValue(), 0.25f);
    std::vector<ScriptRef<EnemyBehavior_Hatch>> keyed, decoys;
    for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) {
        if (hatch->get_Key() == 0.25f) {
            keyed.push_back(hatch);
            EXPECT_NEAR(hatch->keyMarker->CurrentValue(), 0.166f, 1e-6f);
        } else {
            decoys.push_back(hatch);
            EXPECT_TRUE(hatch->get_Key() == 0.0f || hatch->get_Key() == 0.5f || hatch->get_Key() == 0.75f) << hatch->get_Key();
        }
    }
    ASSERT_GE(keyed.size(), 3u);
    world.Frames(100);
    for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) EXPECT_TRUE(TriggerOn(hatch));

    if (!decoys.empty()) {
        boss->OnHatchHit(decoys.front());
        EXPECT_EQ(boss->matches, 0);
        EXPECT_NEAR(decoys.front()->keyMarker->CurrentValue(), EnemyBehavior_Hatch::kWrongMark, 1e-6f);
    }
    boss->OnHitBy(Shot());   // not open yet
    EXPECT_FLOAT_EQ(boss->health, 1.0f);
    for (int i = 0; i < 3; ++i) {
        boss->OnHatchHit(keyed[i]);
        EXPECT_NEAR(keyed[i]->keyMarker->CurrentValue(), EnemyBehavior_Hatch::kCorrectMark, 1e-6f);
    }
    EXPECT_EQ(boss->matches, 3);
    EXPECT_TRUE(Dark(boss->keyDisplay1));
    EXPECT_TRUE(Dark(boss->keyDisplay2));
    EXPECT_TRUE(Dark(boss->keyDisplay3));
    world.Frames(100);   // every lid closes, and each hatch lets its key go
    for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) EXPECT_FLOAT_EQ(hatch->get_Key(), -1.0f);
    EXPECT_TRUE(RecordingFSM::Take().empty());

    boss->OnHitBy(Shot());
    EXPECT_FLOAT_EQ(boss->health, 0.0f);
    EXPECT_EQ(boss->matches, 0);
    EXPECT_EQ(RecordingFSM::Take(), (std::vector<int32_t>{9}));
}

// A planet of one building: the boss drags it in every puzzle, as the hit that ends a puzzle hands it back.
TEST_F(HatchBossTest, TheBuildingAHitFreesIsTheBossesToDragAgainInTheNextPuzzle) {
    const ScriptRef<Building> building = OneBuilding();
    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss(3.0f);
    for (int puzzle = 0; puzzle < 2; ++puzzle) {
        boss->OnStateChanged(EnemyFSM::FSMState::Aiming);
        ASSERT_TRUE(IsLive(boss->buildingRecord)) << "puzzle " << puzzle;
        EXPECT_EQ(boss->targetBuilding.Get(), building.Get());
        EXPECT_GT(boss->approachSpeed, 0.0f);
        boss->matches = 3;
        boss->OnHitBy(Shot());
        EXPECT_FALSE(IsLive(boss->buildingRecord));
        EXPECT_FALSE(building->Claimed) << "puzzle " << puzzle;
        EXPECT_EQ(building->BlockCount, 1);
    }
    EXPECT_FLOAT_EQ(boss->health, 1.0f);
}

// The block the boss drags is the building's hidden one: it moved unseen, and the boss seemed to
// drag nothing. Shown and spinning it comes, and freed it falls home.
TEST_F(HatchBossTest, TheDraggedBlockShowsOnItsWayToTheBossAndFallsHomeWhenFreed) {
    const ScriptRef<Building> building = OneBuilding();
    const ScriptRef<BuildingBlock> block = building->Blocks->get_Item(0);
    const Vector3 home = block->get_transform()->get_position();
    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss(2.0f);
    boss->OnStateChanged(EnemyFSM::FSMState::Aiming);
    ASSERT_EQ(boss->buildingRecord.Get(), block.Get());
    EXPECT_TRUE(block->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(block->Present);
    const float before = Vector3::Distance(home, boss->get_transform()->get_position());
    for (int frame = 0; frame < 120; ++frame) {
        world.Frames(1);
        boss->Tick();
    }
    EXPECT_LT(Vector3::Distance(block->get_transform()->get_position(), boss->get_transform()->get_position()), before - 1.0f);
    EXPECT_TRUE(block->get_gameObject()->get_activeSelf());
    boss->matches = 3;
    boss->OnHitBy(Shot());
    EXPECT_TRUE(block->Present);
    world.Frames(600);
    OrvexTest::ExpectNear(block->get_transform()->get_position(), home, 1e-3f);
    EXPECT_FALSE(block->get_gameObject()->get_activeSelf());   // home, hidden in its building again
    EXPECT_EQ(building->BlockCount, 1);
}

// Damaged data's approach time of no number hid the block (its way was of no number) and one below
// 0 sent it away from the boss; one of 0, taken at once, was of no number too in a paused frame. The
// block comes at once in each, paused or not, with an error for the damaged ones.
TEST_F(HatchBossTest, AnApproachTimeOfNoNumberOrNotAbove0BringsTheBlockAtOnce) {
    struct Case { float time; bool damaged; };
    for (const Case c : {Case{std::nanf(""), true}, Case{-5.0f, true}, Case{0.0f, false}}) {
        const ScriptRef<Building> building = OneBuilding();
        const ScriptRef<BuildingBlock> block = building->Blocks->get_Item(0);
        ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss(2.0f);
        boss->approachTime = c.time;
        OrvexTest::LogCapture log;
        boss->OnStateChanged(EnemyFSM::FSMState::Aiming);
        ASSERT_EQ(boss->buildingRecord.Get(), block.Get()) << c.time;
        OrvexEngine::Time::set_timeScale(0.0f);
        world.Frames(1);
        boss->Tick();
        OrvexEngine::Time::set_timeScale(1.0f);
        world.Frames(1);
        boss->Tick();
        OrvexTest::ExpectNear(block->get_transform()->get_position(), boss->get_transform()->get_position(), 1e-3f);
        EXPECT_EQ(OrvexTest::Logged(log, "approach time"), c.damaged) << c.time;
        boss->matches = 3;
        boss->OnHitBy(Shot());
        TearDown();
    }
}

// A puzzle may give its key to more than three hatches; a fourth struck while the lids close must
// not carry the count past the three that open the boss, or no hit could hurt it again.
TEST_F(HatchBossTest, HatchHitsAfterTheThirdMatchLeaveTheBossOpenToItsHit) {
    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss(2.0f);
    std::vector<ScriptRef<EnemyBehavior_Hatch>> hatches = RegisteredHatches(boss);
    boss->puzzleKey = 0.25f;
    for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) hatch->Open(0.25f);
    world.Frames(100);   // every lid is up and its trigger armed
    for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) {
        boss->OnHatchHit(hatch);
        EXPECT_LE(boss->matches, 3);
    }
    EXPECT_EQ(boss->matches, 3);
    boss->OnHitBy(Shot());
    EXPECT_FLOAT_EQ(boss->health, 1.0f);
    EXPECT_EQ(boss->matches, 0);
    EXPECT_EQ(RecordingFSM::Take(), (std::vector<int32_t>{11}));
}


// Six hatches keyed alike and three of them struck: the other three close unhit. Armed while they
// close, a shot into one after the boss's hit counted a match for the next puzzle, as its key was
// still the puzzle's; closed, it lit its lamp "wrong".
TEST_F(HatchBossTest, ClosingLidsTakeNoShotsSoNoMatchOutlivesItsPuzzle) {
    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss(2.0f);
    std::vector<ScriptRef<EnemyBehavior_Hatch>> hatches = RegisteredHatches(boss);
    boss->puzzleKey = 0.25f;
    for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) hatch->Open(0.25f);
    world.Frames(100);
    for (int i = 0; i < 3; ++i) {
        hatches[i]->hitTrigger->OnTriggerEnter(Shot());
        boss->OnHatchHit(hatches[i]);
    }
    ASSERT_EQ(boss->matches, 3);
    boss->OnHitBy(Shot());
    EXPECT_EQ(RecordingFSM::Take(), (std::vector<int32_t>{11}));
    world.Frames(5);   // the lids are on their way down, each keeping its key
    for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) {
        EXPECT_FLOAT_EQ(hatch->get_Key(), 0.25f);
        EXPECT_FALSE(TriggerOn(hatch));
    }
    world.Frames(100);
    for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) {
        EXPECT_FLOAT_EQ(hatch->get_Key(), -1.0f);
        EXPECT_FALSE(TriggerOn(hatch));
    }
    EXPECT_EQ(boss->matches, 0);
    // The next opening arms them again.
    for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) hatch->Open(0.5f);
    world.Frames(100);
    for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) EXPECT_TRUE(TriggerOn(hatch));
}

// Every battle's lamps are made from the materials the battle was built with, which stay loaded
// from one battle to the next, a retry's included: the boss of the next battle came up with the
// interrupted puzzle's key and its spent lamps dark, and its hatches with the last hits' verdicts.
TEST_F(HatchBossTest, ALampLightsItsOwnCopySoTheNextBattlesLampComesUpAsBuilt) {
    const ScriptRef<OrvexEngine::Material> built = materials.Make();
    std::vector<ScriptRef<OrvexEngine::Material>> copies;
    const auto lampOf = [&](const char* name) {
        GameObject& object = scene.Make(name, false);
        const ScriptRef<OrvexEngine::Renderer> renderer = StepPaths::Managed(object)->AddComponent<OrvexEngine::MeshRenderer>();
        renderer->set_sharedMaterial(built);
        const ScriptRef<KeyDisplayMarker> lamp = world.Add<KeyDisplayMarker>(object);
        lamp->lampMaterial = built;
        object.Activate();
        EXPECT_NE(lamp->lampMaterial.Get(), built.Get()) << name;
        EXPECT_EQ(renderer->get_sharedMaterial().Get(), lamp->lampMaterial.Get()) << name << ": the lamp draws what it lights";
        copies.push_back(lamp->lampMaterial);
        return lamp;
    };
    const ScriptRef<KeyDisplayMarker> interrupted = lampOf("lastBattle");
    interrupted->ShowValue(0.5f);
    interrupted->Darken();
    EXPECT_TRUE(Dark(interrupted));
    const ScriptRef<KeyDisplayMarker> next = lampOf("nextBattle");
    EXPECT_FALSE(Dark(next));
    EXPECT_FLOAT_EQ(next->CurrentValue(), 0.0f);
    EXPECT_FLOAT_EQ(built->GetFloat(Name<Names::kKeyLampProperty>()), 0.0f);
    for (const ScriptRef<OrvexEngine::Material>& copy : copies) OrvexEngine::Object::DestroyImmediate(copy);
}

// A damaged reveal wait of no number never came due: the boss stayed hidden, its wave never ending.
TEST_F(HatchBossTest, ARevealWaitOfNoNumberShowsTheBossAtOnceWithAnError) {
    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss<EnemyFSM_T6>(1.0f);
    RegisteredHatches(boss);
    boss->aimReference = StepPaths::Managed(scene.Make("battle"))->get_transform();
    boss->aimReference->set_rotation(boss->orientation);
    boss->CancelInvoke("CheckFacing"_s);
    boss->revealWait = std::nanf("");
    OrvexTest::LogCapture log;
    boss->OnStateChanged(EnemyFSM::FSMState::Initial);   // hidden again, now with the damaged wait
    world.Frames(400);   // facing, shown and spun: the 4 s reel, without the waits
    EXPECT_EQ(boss->fsm->state, EnemyFSM::FSMState::Engaged);
    EXPECT_TRUE(OrvexTest::Logged(log, "not a number"));
}

// The whole fight through the boss's own state machine: it shows itself when it faces the battle,
// spins, opens a puzzle; the hit that lands while the solved puzzle's lids still close sends it
// back into hiding, and the next puzzle opens every hatch again with its own key and lit lamps.
TEST_F(HatchBossTest, TheBosssOwnMachineRunsTwoPuzzlesWhenTheHitLandsAsTheLidsClose) {
    ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss<EnemyFSM_T6>(2.0f);
    std::vector<ScriptRef<EnemyBehavior_Hatch>> hatches = RegisteredHatches(boss);
    boss->aimReference = StepPaths::Managed(scene.Make("battle"))->get_transform();
    boss->aimReference->set_rotation(boss->orientation);
    OrvexEngine::Random::set_seed(5);
    for (int puzzle = 0; puzzle < 2; ++puzzle) {
        world.Frames(800);   // facing, shown, spun and opened
        ASSERT_EQ(boss->fsm->state, EnemyFSM::FSMState::Engaged) << puzzle;
        std::vector<ScriptRef<EnemyBehavior_Hatch>> keyed;
        for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) {
            EXPECT_NE(hatch->get_Key(), -1.0f) << puzzle;
            EXPECT_TRUE(TriggerOn(hatch)) << puzzle;
            if (hatch->get_Key() == boss->puzzleKey) keyed.push_back(hatch);
        }
        EXPECT_FALSE(Dark(boss->keyDisplay1)) << puzzle;
        ASSERT_GE(keyed.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            keyed[i]->hitTrigger->OnTriggerEnter(Shot());
            boss->OnHatchHit(keyed[i]);
        }
        ASSERT_EQ(boss->matches, 3);
        world.Frames(2);
        boss->OnHitBy(Shot());
        EXPECT_FLOAT_EQ(boss->health, 1.0f - static_cast<float>(puzzle));
    }
    EXPECT_EQ(boss->fsm->state, EnemyFSM::FSMState::Destroyed);
    EXPECT_TRUE(boss->get_Dead());
    EXPECT_EQ(boss->hatches->get_Count(), 0);
}

// A damaged key list of too few keys to give every hatch its decoy left those hatches shut, and a
// puzzle of fewer than three keyed hatches open could never be solved: the boss took no hurt for good.
TEST_F(HatchBossTest, AKeyListOfTooFewKeysOpensEveryHatchWithTheFourKeysAndAnError) {
    const struct { const char* how; std::vector<float> keys; } cases[] = {
        {"empty", {}}, {"two", {0.0f, 0.25f}}, {"the puzzle key twice", {0.25f, 0.25f, 0.5f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss(1.0f);
        std::vector<ScriptRef<EnemyBehavior_Hatch>> hatches = RegisteredHatches(boss);
        boss->keys->Clear();
        for (float key : c.keys) boss->keys->Add(key);
        boss->SetKey(0.25f);
        OrvexTest::LogCapture log;
        boss->NextPuzzle();
        EXPECT_TRUE(OrvexTest::Logged(log, "too few for its hatches"));
        size_t keyed = 0;
        for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) {
            const float key = hatch->get_Key();
            EXPECT_TRUE(key == 0.0f || key == 0.25f || key == 0.5f || key == 0.75f) << key;
            keyed += key == 0.25f ? 1 : 0;
        }
        EXPECT_GE(keyed, 3u);
        boss->CloseHatches();
        for (const ScriptRef<EnemyBehavior_Hatch>& hatch : hatches) hatch->ResetKey();
    }
}

// Switched off while it shows itself, the boss loses the wait that ends the showing: back on, it
// stood shown in its machine's seeking state for good, and the battle's last wave never ended. So
// did a boss switched off while it lurked, whose look for the player, which runs on while it is off,
// found the player facing it. Whether its object or its component went off, it goes on to one spin
// of its reel.
TEST_F(HatchBossTest, ABossSwitchedOffWhileItLurksOrShowsItselfGoesOnToOneSpinWhenBackOn) {
    const struct { const char* how; bool object; int framesBefore; EnemyFSM::FSMState offIn; } cases[] = {
        {"object, showing", true, 200, EnemyFSM::FSMState::Seeking},
        {"component, showing", false, 200, EnemyFSM::FSMState::Seeking},
        {"object, lurking", true, 10, EnemyFSM::FSMState::Initial}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss<EnemyFSM_T6>(2.0f);
        boss->aimReference = StepPaths::Managed(scene.Make("battle"))->get_transform();
        boss->aimReference->set_rotation(boss->orientation);
        world.Frames(c.framesBefore);   // lurking, or faced and showing itself
        ASSERT_EQ(boss->fsm->state, c.offIn);
        const auto switchOn = [&](bool on) {
            if (c.object) boss->get_gameObject()->SetActive(on);
            else boss->set_enabled(on);
        };
        OrvexTest::LogCapture log;
        switchOn(false);
        world.Frames(400);   // long enough to be faced while off
        switchOn(true);
        world.Frames(480);   // shown for 3 s, then the reel spins for 4 s and stops
        EXPECT_EQ(boss->fsm->state, EnemyFSM::FSMState::Engaged);
        EXPECT_EQ(OrvexTest::CountLogged(log, "Hatch boss reel at"), 1);
        EXPECT_EQ(OrvexTest::CountLogged(log, "couldn't be started"), 0);
    }
}

// Switched off in its death's shudder, the boss lost the wait that removes it: back on, it stayed
// dead in play, and its wave, which ends as it is removed, never did.
TEST_F(HatchBossTest, ABossSwitchedOffInItsDeathsShudderLeavesPlayWhenBackOn) {
    const struct { const char* how; bool object; } cases[] = {{"object", true}, {"component", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ScriptRef<EnemyBehavior_HatchBoss> boss = MakeBoss<EnemyFSM_T6>(1.0f);
        boss->matches = 3;
        boss->OnHitBy(Shot());   // its last point
        ASSERT_TRUE(boss->get_Dead());
        const auto switchOn = [&](bool on) {
            if (c.object) boss->get_gameObject()->SetActive(on);
            else boss->set_enabled(on);
        };
        switchOn(false);
        world.Frames(60);
        switchOn(true);
        world.Frames(60);
        EXPECT_TRUE(boss->get_Dying());   // removed: its wave's next tick ends the wave
    }
}

}}  // namespace ::ORVEX_FILE_ID

