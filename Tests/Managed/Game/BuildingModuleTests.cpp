/*
 * Checks how enemy modules pull, carry, hold, deliver and lose the single block of a building, and
 * how an exit module removes its owner. The fixtures build a scene with one building at y 10 and
 * put the carrying enemy at y 30, so a block's height tells how far it has come. Listener objects
 * bound to the modules' class-level events write lines of text into static lists, while
 * ModuleEnemy gathers the numbered events of the enemies. The tests drain those lists between
 * steps, so a comparison covers what has happened since the last drain. The delivery fixture
 * builds on the building fixture, which must be set up first and taken down last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Managed/Game/BlockPool.h"
#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingBlock.h"
#include "Managed/Game/BuildingHoldModule.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/BuildingPullModule.h"
#include "Managed/Game/ClimbAwayModule.h"
#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/NameGenerator.h"
#include "Managed/Game/RewardExitModule.h"
#include "Managed/Game/StepEffect.h"
#include "Managed/Game/TimedBuildingPullModule.h"
#include "Managed/Game/TweenExitModule.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/EnemyListener.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/ModuleTest.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Hears the building pull's class-level events as "started NAME", "ended NAME" and "taken NAME".
class PullListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(PullListener);
public:
    // The list is static, so it belongs to the class and outlives any one listener. It is handed
    // out by reference because the fixtures clear it and swap it out in place.
    static std::vector<std::string>& Heard() {
        static std::vector<std::string> heard;
        return heard;
    }
    void OnStarted(const ScriptRef<ScriptString>& name) { Heard().push_back("started " + ToUtf8(name)); }
    void OnEnded(const ScriptRef<ScriptString>& name) { Heard().push_back("ended " + ToUtf8(name)); }
    void OnTaken(const ScriptRef<ScriptString>& name) { Heard().push_back("taken " + ToUtf8(name)); }
    // Each call binds new delegates, so a removal can't rest on delegate identity: it has to match
    // by target object and method. The same listener must therefore be toggled off that was
    // toggled on, or its handlers stay on the class-level events after the test.
    void Toggle(bool add) {
        using Game::BuildingPullModule;
        using Named = BuildingPullModule::Named;
        const ScriptRef<PullListener> self(this);
        const ScriptRef<Named> started = BindDelegate<Named>(self, "OnStarted");
        const ScriptRef<Named> ended = BindDelegate<Named>(self, "OnEnded");
        const ScriptRef<Named> taken = BindDelegate<Named>(self, "OnTaken");
        if (add) {
            BuildingPullModule::add_PullStarted(started);
            BuildingPullModule::add_PullEnded(ended);
            BuildingPullModule::add_BuildingTaken(taken);
        } else {
            BuildingPullModule::remove_PullStarted(started);
            BuildingPullModule::remove_PullEnded(ended);
            BuildingPullModule::remove_BuildingTaken(taken);
        }
    }
};

// Hears the delivery step's class-level events as "moving", "started NAME", "cancelled NAME"
// and "arrived NAME T", T the time of the arrival.
class DeliveryListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(DeliveryListener);
public:
    static std::vector<std::string>& Heard() {
        static std::vector<std::string> heard;
        return heard;
    }
    // The arrival time is kept here and not in the line of text, so the text can be compared
    // exactly. Nothing resets it between tests, so read it only once an arrival has been heard.
    static inline float arrivalTime;
    void OnMoving() { Heard().push_back("moving"); }
    void OnStarted(const ScriptRef<ScriptString>& name) { Heard().push_back("started " + ToUtf8(name)); }
    void OnCancelled(const ScriptRef<ScriptString>& name) { Heard().push_back("cancelled " + ToUtf8(name)); }
    void OnArrived(const ScriptRef<ScriptString>& name) {
        arrivalTime = OrvexEngine::Time::get_time();
        Heard().push_back("arrived " + ToUtf8(name));
    }
    // Works as in PullListener, with one difference: the event that a move has begun carries no
    // name, so its handler is bound as a plain action and takes no argument.
    void Toggle(bool add) {
        using Game::DeliveryStep;
        using Named = DeliveryStep::Named;
        const ScriptRef<DeliveryListener> self(this);
        const ScriptRef<System::Action<>> moving = BindDelegate<System::Action<>>(self, "OnMoving");
        const ScriptRef<Named> started = BindDelegate<Named>(self, "OnStarted");
        const ScriptRef<Named> cancelled = BindDelegate<Named>(self, "OnCancelled");
        const ScriptRef<Named> arrived = BindDelegate<Named>(self, "OnArrived");
        if (add) {
            DeliveryStep::add_DeliveryMoveBegun(moving);
            DeliveryStep::add_DeliveryStarted(started);
            DeliveryStep::add_DeliveryCancelled(cancelled);
            DeliveryStep::add_DeliveryArrived(arrived);
        } else {
            DeliveryStep::remove_DeliveryMoveBegun(moving);
            DeliveryStep::remove_DeliveryStarted(started);
            DeliveryStep::remove_DeliveryCancelled(cancelled);
            DeliveryStep::remove_DeliveryArrived(arrived);
        }
    }
};

}  // namespace OrvexTest

// Toggle binds the handlers by name, so the names registered here and the strings there have to
// agree.
ORVEX_REGISTER(OrvexTest::DeliveryListener, OrvexTest::kTestScriptsImage, "", "DeliveryListener") {
    c.method(ORVEX_METHOD(Public, OnMoving)).method(ORVEX_METHOD(Public, OnStarted), {"name"})
     .method(ORVEX_METHOD(Public, OnCancelled), {"name"}).method(ORVEX_METHOD(Public, OnArrived), {"name"});
}

ORVEX_REGISTER(OrvexTest::PullListener, OrvexTest::kTestScriptsImage, "", "PullListener") {
    c.method(ORVEX_METHOD(Public, OnStarted), {"name"}).method(ORVEX_METHOD(Public, OnEnded), {"name"})
     .method(ORVEX_METHOD(Public, OnTaken), {"name"});
}

namespace { namespace ORVEX_FILE_ID {

using Game::Building;
using Game::BuildingBlock;
using Game::BuildingManager;
using OrvexEngine::Vector3;
using OrvexTest::ModuleEnemy;
using OrvexTest::DeliveryListener;
using OrvexTest::ModuleEnemyWith;
using OrvexTest::PullListener;
using Events = std::vector<int32_t>;
using Lines = std::vector<std::string>;

// One building of one block at angle 0 on the surface at radius 10, and an enemy above it.
class BuildingModuleTest : public OrvexTest::ModuleTest {
protected:
    // The order matters. The block pool with its prefab is installed as the singleton before there
    // is a building, and the building has its position, id and block value before it joins the
    // manager's list.
    void SetUp() override {
        ModuleTest::SetUp();
        GameObject& blockPrefab = scene.Make("blockPrefab");
        Add<BuildingBlock>(blockPrefab);
        blocks = Add<Game::BlockPool>(scene.Make("blocks"));
        blocks->Prefabs = New<System::List<ScriptRef<OrvexEngine::GameObject>>>();
        blocks->Prefabs->Add(OrvexTest::StepPaths::Managed(blockPrefab));
        Game::BlockPool::SingletonInstance = blocks;
        // Made switched off, and activated further down once its list holds the building, so the
        // manager never wakes to an empty list.
        GameObject& managerObject = scene.Make("buildings", false);
        manager = Add<BuildingManager>(managerObject);
        GameObject& object = scene.Make("building");
        OrvexTest::StepPaths::Managed(object)->get_transform()->set_position({0.0f, 10.0f, 0.0f});
        building = Add<Building>(object);
        building->BuildingId = 1;
        building->BlockValue = 1;
        manager->Buildings->Add(building);
        managerObject.Activate();
        manager->InitBuildings();
        // The listener comes on last and the list is cleared after that, so a test starts with
        // nothing heard, whatever the set-up or an earlier test left.
        listener = New<PullListener>();
        listener->Toggle(true);
        PullListener::Heard().clear();
    }
    // The listener goes off first, so nothing that is destroyed below can add lines for the next
    // test. The singletons are static and would otherwise keep pointing at objects of a scene that
    // is gone.
    void TearDown() override {
        listener->Toggle(false);
        PullListener::Heard().clear();
        BuildingManager::SingletonInstance = nullptr;
        Game::BlockPool::SingletonInstance = nullptr;
        // The blocks draw their names from the generator, which they make where there is none.
        if (Game::IsLive(Game::NameGenerator::instance)) OrvexEngine::Object::DestroyImmediate(Game::NameGenerator::instance->get_gameObject());
        // Cleared whether or not the instance was still live, since a dead one would otherwise
        // remain in the static for the next test.
        Game::NameGenerator::instance = nullptr;
        Game::NameGenerator::Reset();
        ModuleTest::TearDown();
    }
    // Returns the lines and leaves the list empty, so a second call straight after gives nothing
    // and each check sees its own stretch of time.
    static Lines Heard() { return std::exchange(PullListener::Heard(), {}); }
    // The pull time must be set before InitWithTarget, because that call starts the pull and
    // already takes its first step. From y 10 to y 30 the block has 20 units to go: with a pull
    // time of 2 seconds that is 10 units a second, or about 0.17 a frame at sixty frames a second.
    template <class M> ModuleEnemyWith<M> Puller(float pullTime) {
        ModuleEnemyWith<M> made = Make<M>("Puller");
        made.enemy->get_transform()->set_position({0.0f, 30.0f, 0.0f});
        made.module->pullTime = pullTime;
        made.module->InitWithTarget(ScriptRef<Game::EnemyBehavior>(made.enemy), building);
        return made;
    }

    ScriptRef<Game::BlockPool> blocks;
    ScriptRef<BuildingManager> manager;
    ScriptRef<Building> building;
    ScriptRef<PullListener> listener;
};

TEST_F(BuildingModuleTest, ATwoSecondPullCarriesTheBlockUpToTheEnemyAndReportsItOnce) {
    ModuleEnemyWith<Game::TimedBuildingPullModule> made = Puller<Game::TimedBuildingPullModule>(2.0f);
    const ScriptRef<BuildingBlock> block = made.module->buildingRecord;
    ASSERT_TRUE(block);
    EXPECT_EQ(building->get_HeldBlock().Get(), block.Get());
    EXPECT_FALSE(block->Present);   // taken from the building
    EXPECT_FLOAT_EQ(made.module->travelTime, 10.0f);
    EXPECT_EQ(Heard(), (Lines{"started Puller"}));

    // 60 of the pull's 120 frames: 10 + 20 * 1 / 2 = 20. The tolerance of 0.5 is about three
    // frames of travel.
    Frames(60);
    EXPECT_NEAR(block->get_transform()->get_position().y, 20.0f, 0.5f);   // half way after a second
    EXPECT_TRUE(ModuleEnemy::Take().empty());
    int frames = 60;
    // The loop peeks with Heard and does not drain, so the event is still there for the Take at
    // the end. The cap of 300 frames makes a pull that never finishes fail the test and not hang
    // it.
    while (ModuleEnemy::Heard().empty() && frames < 300) {
        Frames(1);
        ++frames;
    }
    // Two seconds are 120 frames; one frame either way allows for rounding in the summed frame
    // times.
    EXPECT_NEAR(frames, 120, 1);
    OrvexTest::ExpectNear(block->get_transform()->get_position(), {0.0f, 30.0f, 0.0f});
    EXPECT_FALSE(block->get_gameObject()->get_activeSelf());   // carried off
    EXPECT_EQ(Heard(), (Lines{"taken Puller"}));
    // A further second runs before the events are taken, so a pull that reported the block twice
    // would show up as a second 3 in the list.
    Frames(60);
    EXPECT_EQ(ModuleEnemy::Take(), (Events{3}));
}

// The pull says it begins and takes its first step at once, before its first frame's wait: every
// frame carries the block its share of the way.
TEST_F(BuildingModuleTest, APullLogsItsStartAndStepsBeforeEachFrame) {
    // The capture has to exist before Puller is called, since the line is logged while the pull is
    // being started.
    OrvexTest::LogCapture log;
    ModuleEnemyWith<Game::TimedBuildingPullModule> made = Puller<Game::TimedBuildingPullModule>(2.0f);
    EXPECT_TRUE(OrvexTest::Logged(log, "Building pull carries its block: Puller"));
    const ScriptRef<OrvexEngine::Transform> block = made.module->recordTransform;
    ASSERT_TRUE(block);
    // Starts at one frame's time and not at zero, because the first step was taken inside Puller.
    // At sixty frames a second the heights looked for are 10.167, then 10.333, then 10.5.
    float elapsed = Dt();
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_NEAR(block->get_position().y, 10.0f + 20.0f * elapsed / 2.0f, 1e-3f) << frame;
        Frames(1);
        elapsed += Dt();
    }
}

TEST_F(BuildingModuleTest, AStopThatReleasesGivesTheBlockBackWhileAPlainStopOnlyStops) {
    {
        ModuleEnemyWith<Game::TimedBuildingPullModule> made = Puller<Game::TimedBuildingPullModule>(2.0f);
        const ScriptRef<BuildingBlock> block = made.module->buildingRecord;
        Frames(30);
        made.module->Stop(true);
        // With release the module lets go of building and block and the building no longer counts
        // the block as held. No frame has run since the stop, so this is done within the call.
        EXPECT_FALSE(made.module->targetBuilding);
        EXPECT_FALSE(made.module->buildingRecord);
        EXPECT_FALSE(building->get_HeldBlock());
        EXPECT_TRUE(block->Present);   // falling home
        EXPECT_EQ(Heard(), (Lines{"started Puller", "ended Puller"}));
        // 150 frames are longer than the whole pull of 120, so a pull that was still running would
        // have reached its end and been heard.
        Frames(150);
        EXPECT_TRUE(ModuleEnemy::Take().empty());
        // Drops any claim left by the first pull, so the second one below starts on an unclaimed
        // building.
        building->ClearClaim();
    }
    ModuleEnemyWith<Game::TimedBuildingPullModule> made = Puller<Game::TimedBuildingPullModule>(2.0f);
    Frames(30);
    made.module->Stop(false);
    // A plain stop leaves the module's building and the held block as they were and tells no
    // listener that the pull ended. Whoever stops a pull this way still has the block to deal
    // with.
    EXPECT_TRUE(made.module->targetBuilding);
    EXPECT_TRUE(building->get_HeldBlock());
    EXPECT_EQ(Heard(), (Lines{"started Puller"}));
    Frames(150);
    EXPECT_TRUE(ModuleEnemy::Take().empty());
}

// A switched-off object's coroutines stop, the pull's among them: back on, the block hung half way
// for good, never taken, and the seeker stayed seeking, its wave open and its unit icon busy. A
// component switched off keeps its pull, which must not report the block taken twice.
TEST_F(BuildingModuleTest, APullSwitchedOffHalfWayCarriesTheBlockOnWhenBackOn) {
    for (const bool object : {true, false}) {
        SCOPED_TRACE(object ? "object" : "component");
        ModuleEnemyWith<Game::TimedBuildingPullModule> made = Puller<Game::TimedBuildingPullModule>(2.0f);
        const ScriptRef<BuildingBlock> block = made.module->buildingRecord;
        ASSERT_TRUE(block);
        const auto switchOn = [&](bool on) {
            if (object) made.enemy->get_gameObject()->SetActive(on);
            else made.module->set_enabled(on);
        };
        Frames(60);
        EXPECT_NEAR(block->get_transform()->get_position().y, 20.0f, 0.5f);   // half way
        switchOn(false);
        Frames(60);
        switchOn(true);
        // Back on, the pull carries on up to where the enemy is then; the component's ran on meanwhile.
        const Vector3 to = object ? made.enemy->get_transform()->get_position() : Vector3(0.0f, 30.0f, 0.0f);
        // In the object case 60 of the 120 frames are done and the other 60 are still to come. In
        // the component case the 60 frames spent switched off have already finished the pull, so
        // its event is waiting and the loop should hardly run, if at all.
        int frames = 0;
        while (ModuleEnemy::Heard().empty() && frames < 300) {
            Frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames, object ? 60 : 0, 1);   // the second it had left
        OrvexTest::ExpectNear(block->get_transform()->get_position(), to);
        EXPECT_FALSE(block->get_gameObject()->get_activeSelf());   // carried off
        // One start and one end: carrying on is not announced as a new pull, and the interruption
        // is not announced as an ended one.
        EXPECT_EQ(Heard(), (Lines{"started Puller", "taken Puller"}));
        EXPECT_EQ(ModuleEnemy::Take(), (Events{3}));
        // 120 frames are the length of a full pull, so one that had wrongly begun again would
        // report within them.
        Frames(120);
        EXPECT_TRUE(Heard().empty());
        EXPECT_TRUE(ModuleEnemy::Take().empty());
        // The block back on the building for the next case.
        block->get_gameObject()->SetActive(true);
        block->get_transform()->set_position({0.0f, 10.0f, 0.0f});
        building->ClearClaim();
    }
    // An escape ends a life without a stop: the pooled owner's object back on for its next life,
    // whose spawn stops what the last left running, carries nothing on.
    ModuleEnemyWith<Game::TimedBuildingPullModule> escaper = Puller<Game::TimedBuildingPullModule>(2.0f);
    const ScriptRef<BuildingBlock> block = escaper.module->buildingRecord;
    ASSERT_TRUE(block);
    Frames(60);
    // The object goes off first, so there is a half-done pull that could be resumed, and then the
    // removal ends the life with no call to Stop.
    escaper.enemy->get_gameObject()->SetActive(false);
    escaper.enemy->Remove(false, true);
    const float hung = block->get_transform()->get_position().y;
    EXPECT_NEAR(hung, 20.0f, 0.5f);
    escaper.enemy->get_gameObject()->SetActive(true);
    Frames(120);
    // Compared with the height noted just after the removal, not with a rounded one: a single
    // further step would already move the block by about 0.17.
    EXPECT_FLOAT_EQ(block->get_transform()->get_position().y, hung);
    EXPECT_EQ(Heard(), (Lines{"started Puller"}));
    EXPECT_TRUE(ModuleEnemy::Take().empty());
}

TEST_F(BuildingModuleTest, AClimbNearItsRadiusSnapsThereLosesTheBlockAndEscapesUnpaid) {
    const ScriptRef<BuildingBlock> block = manager->Register(building);
    // The climb is handed a block and does not fetch one itself, so the test registers and takes
    // it by hand. A taken block still counts as standing, as the next line shows; it stops
    // counting once it is carried off.
    block->Take();
    ASSERT_EQ(manager->StandingBlocks(), 1);
    ModuleEnemyWith<Game::ClimbAwayModule> made = Make<Game::ClimbAwayModule>("Climber");
    made.module->Hold(ScriptRef<Game::EnemyBehavior>(made.enemy), block);
    // 0.05 short of 70. A single frame has to bring the radius to 70 and set off the escape, which
    // is why the checks below follow after just one frame.
    made.enemy->moduleRadius = 69.95f;
    // Drops what making the enemy may have left in the static list.
    OrvexTest::EnemyListener::Take();
    Frames(1);
    EXPECT_FLOAT_EQ(made.enemy->moduleRadius, 70.0f);
    EXPECT_TRUE(made.enemy->get_Dying());
    EXPECT_TRUE(made.enemy->get_Escaped());
    EXPECT_FALSE(made.enemy->awardOnRemove);
    EXPECT_EQ(ModuleEnemy::Take(), (Events{4}));
    // Carried off, the block no longer stands: the level's result paid for it.
    EXPECT_EQ(manager->StandingBlocks(), 0);
    // The building had one block, so losing it leaves the building with none and with nothing
    // held.
    EXPECT_FALSE(building->HasBlocks());
    EXPECT_FALSE(building->get_HeldBlock());
    // A few more frames show that the escape is reported once and not again on each frame spent at
    // the radius.
    Frames(5);
    EXPECT_TRUE(ModuleEnemy::Take().empty());
}

TEST_F(BuildingModuleTest, AHoldStoppedWithReleaseDropsTheBlockWhereTheOwnerIs) {
    const ScriptRef<BuildingBlock> block = manager->Register(building);
    block->Take();
    ModuleEnemyWith<Game::BuildingHoldModule> made = Make<Game::BuildingHoldModule>("Holder");
    // Off to the side of the building, so a block dropped at the owner can't be mistaken for one
    // put back at its home at x 0, y 10.
    made.enemy->get_transform()->set_position({5.0f, 25.0f, 0.0f});
    made.module->Hold(ScriptRef<Game::EnemyBehavior>(made.enemy), block);
    made.module->Stop(true);
    // Checked before any frame runs, while the block is still where it was let go.
    OrvexTest::ExpectNear(block->get_transform()->get_position(), {5.0f, 25.0f, 0.0f});
    EXPECT_TRUE(block->Present);
    EXPECT_FALSE(made.module->initialized);
}

TEST_F(BuildingModuleTest, AnExitPaysOnBindingAndTheTweenExitShakesThenRemovesTheOwnerWithItsAward) {
    ScriptRef<OrvexTest::EnemyListener> enemies = New<OrvexTest::EnemyListener>();
    enemies->Listen(nullptr);
    ModuleEnemyWith<Game::TweenExitModule> made = Make<Game::TweenExitModule>("Leaver", 40.0f, 20.0f);
    // Empties the list after the enemy is made, so the next check sees just what Init sends. No
    // frame runs in between, so the kill is reported by the call itself.
    OrvexTest::EnemyListener::Take();
    made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
    EXPECT_EQ(OrvexTest::EnemyListener::Take(), (Lines{"killed Leaver"}));
    // The shake of a hit enemy, by the exit's amount on every axis for its time, in local axes.
    const ScriptRef<Tween::TweenKit> shake = made.enemy->get_gameObject()->GetComponent<Tween::TweenKit>();
    ASSERT_TRUE(shake);
    EXPECT_EQ(ToUtf8(shake->kind), "jitter");
    EXPECT_EQ(ToUtf8(shake->variant), "place");
    EXPECT_EQ(shake->duration, 0.5f);
    EXPECT_TRUE(shake->useLocal);
    for (ScriptString* axis : {Tween::Arg::axisX(), Tween::Arg::axisY(), Tween::Arg::axisZ()})
        EXPECT_EQ(Unbox<float>(shake->args->get_Item(ScriptRef<ScriptObject>(axis))), 2.0f) << ToUtf8(ScriptRef<ScriptString>(axis));
    made.module->Run();   // an exit does not move
    // The shake lasts 0.5 seconds, or 30 frames. After 25 the owner must still be in play; the 10
    // frames that follow make 35, which is past the end.
    Frames(25);
    EXPECT_TRUE(ModuleEnemy::Take().empty());
    EXPECT_FALSE(made.enemy->get_Dying());
    Frames(10);
    EXPECT_EQ(ModuleEnemy::Take(), (Events{14}));
    EXPECT_TRUE(made.enemy->get_Dying());
    EXPECT_TRUE(made.enemy->awardOnRemove);
    EXPECT_FALSE(made.enemy->get_Escaped());
    OrvexTest::ExpectNear(made.enemy->get_transform()->get_localScale(), {1.0f, 1.0f, 1.0f});   // shaken, not grown

    made.module->Stop(false);   // the owner is left at the planet's centre, unturned
    // A radius of 1 along the unturned up axis is the local position (0, 1, 0) checked next.
    EXPECT_FLOAT_EQ(made.enemy->moduleRadius, 1.0f);
    OrvexTest::ExpectNear(made.enemy->get_transform()->get_localPosition(), {0.0f, 1.0f, 0.0f});
    // This listener was made by the test and not by the fixture, so the test takes it off the
    // events itself.
    enemies->Stop();
    OrvexTest::EnemyListener::Take();
}

// A switched-off object's coroutines stop, the exit's wait among them: back on, the paid enemy
// stayed in play for good, holding its wave open. A component switched off keeps its wait, and
// must not remove the enemy twice.
TEST_F(BuildingModuleTest, ATweenExitSwitchedOffInItsShakeRemovesTheOwnerOnceWhenBackOn) {
    for (const bool object : {true, false}) {
        SCOPED_TRACE(object ? "object" : "component");
        ScriptRef<OrvexTest::EnemyListener> enemies = New<OrvexTest::EnemyListener>();
        enemies->Listen(nullptr);
        ModuleEnemyWith<Game::TweenExitModule> made = Make<Game::TweenExitModule>("Leaver", 40.0f, 20.0f);
        made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
        // 10 of the exit's 30 frames. The 60 frames switched off outlast the rest, so a
        // component's wait runs out while it is off, whereas an object's wait still has its
        // remainder to go once it is back on.
        Frames(10);
        const auto switchOn = [&](bool on) {
            if (object) made.enemy->get_gameObject()->SetActive(on);
            else made.module->set_enabled(on);
        };
        switchOn(false);
        Frames(60);
        switchOn(true);
        Frames(60);
        EXPECT_EQ(ModuleEnemy::Take(), (Events{14}));
        EXPECT_TRUE(made.enemy->get_Dying());
        // The list was not drained after Init, so it holds the whole run in order: the kill from
        // the binding, then one removal for this enemy and the general one. A second removal would
        // lengthen it.
        EXPECT_EQ(OrvexTest::EnemyListener::Take(), (Lines{"killed Leaver", "enemy removed Leaver", "any removed"}));
        enemies->Stop();
    }
}

// A damaged parameter table's exit time of no number never came due: the dying enemy stayed, holding its wave open.
TEST_F(BuildingModuleTest, ATweenExitTimeOfNoNumberRemovesTheOwnerAtOnceWithAnError) {
    ModuleEnemyWith<Game::TweenExitModule> made = Make<Game::TweenExitModule>("Leaver", 40.0f, 20.0f);
    // Set before Init, which starts the wait. Any ordered comparison with a NaN is false, so a
    // plain check of whether the time has passed would never come true.
    made.module->tweenTime = std::nanf("");
    OrvexTest::LogCapture log;
    made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
    Frames(2);
    EXPECT_EQ(ModuleEnemy::Take(), (Events{14}));
    EXPECT_TRUE(made.enemy->get_Dying());
    EXPECT_TRUE(OrvexTest::Logged(log, "not a number"));
}

}}  // namespace ::ORVEX_FILE_ID

namespace { namespace ORVEX_FILE_ID {

// A delivery step on an enemy above the building, bringing building 1 with that duration
// factor; the enemy lists a step effect.
class DeliveryStepTest : public BuildingModuleTest {
protected:
    // The call count is static like the lists, so it is set back to zero here and not left to a
    // new counter object.
    void SetUp() override {
        BuildingModuleTest::SetUp();
        deliveries = New<DeliveryListener>();
        deliveries->Toggle(true);
        DeliveryListener::Heard().clear();
        OrvexTest::CallCounter::calls = 0;
    }
    void TearDown() override {
        deliveries->Toggle(false);
        DeliveryListener::Heard().clear();
        BuildingModuleTest::TearDown();
    }
    // The settings and the effect list are filled before Begin is called. The factor scales a
    // delivery of ten seconds: 0.5 gives five seconds and 0.2 gives two. Each call makes a new
    // effect, so the effect member refers to the one of the latest carrier.
    ModuleEnemyWith<Game::DeliveryStep> Carrier(float durationFactor) {
        ModuleEnemyWith<Game::DeliveryStep> made = Make<Game::DeliveryStep>("Carrier");
        made.enemy->get_transform()->set_position({0.0f, 30.0f, 0.0f});
        made.module->deliverySettings->buildingId = 1;
        made.module->deliverySettings->durationFactor = durationFactor;
        effect = Add<Game::StepEffect>(scene.Make("Glow"));
        made.enemy->extraList->Add(effect);
        made.module->Begin(0);
        return made;
    }
    static Lines Delivered() { return std::exchange(DeliveryListener::Heard(), {}); }
    // Each callback gets its own counter object, but they add to one static count, so calls
    // through several of these delegates sum up.
    static ScriptRef<System::Action<>> Counted() {
        return BindDelegate<System::Action<>>(New<OrvexTest::CallCounter>(), "Count");
    }

    ScriptRef<DeliveryListener> deliveries;
    ScriptRef<Game::StepEffect> effect;
};

TEST_F(DeliveryStepTest, AHalfFactorDeliveryArrivesInFiveSecondsExactlyOnTheStepWhateverTheFrameTimes) {
    ModuleEnemyWith<Game::DeliveryStep> made = Carrier(0.5f);
    const Vector3 to = made.module->get_transform()->get_position();
    // The first step of the move is taken in the frame of the play, with that frame's time.
    const float start = Now() - Dt();
    made.module->Play();
    const ScriptRef<BuildingBlock> block = made.module->buildingRecord;
    ASSERT_TRUE(block);
    EXPECT_EQ(building->get_HeldBlock().Get(), block.Get());
    // The count stands at -1 while the block is on its way and is back at 0 once it has arrived,
    // as checked further down.
    EXPECT_EQ(made.module->settings->repeatCount, -1);
    EXPECT_EQ(effect->stepTransform.Get(), made.module->get_transform().Get());
    EXPECT_EQ(Delivered(), (Lines{"started Carrier", "moving"}));
    // Handed to RunFrame in turn, so that the frames differ in length and the end of the move does
    // not fall on an even beat.
    const int refreshes[] = {1, 3, 2, 5, 1, 4};
    float longest = 0.0f;
    for (int i = 0; DeliveryListener::Heard().empty() && i < 2000; ++i) {
        scene.RunFrame(refreshes[i % 6]);
        longest = std::max(longest, Dt());
    }
    EXPECT_EQ(Delivered(), (Lines{"arrived Carrier"}));
    // The arrival may not come before the five seconds are over, and may come late by no more than
    // the longest frame, since it can be noticed only when a frame runs. The small extra allows
    // for float rounding.
    EXPECT_GE(DeliveryListener::arrivalTime - start, 5.0f - 1e-3f);
    EXPECT_LE(DeliveryListener::arrivalTime - start, 5.0f + longest + 1e-3f);
    const Vector3 at = block->get_transform()->get_position();
    // Exact comparison on purpose: the last step must put the block on the target itself, not on a
    // value interpolated close to it.
    EXPECT_EQ(at.x, to.x);
    EXPECT_EQ(at.y, to.y);
    EXPECT_EQ(at.z, to.z);
    EXPECT_EQ(made.module->settings->repeatCount, 0);
    EXPECT_FALSE(block->get_gameObject()->get_activeSelf());
    // Stopped at its end, the building loses the block for good.
    made.module->onStopped = Counted();
    made.module->Stop(false);
    EXPECT_FALSE(building->HasBlocks());
    EXPECT_FALSE(made.module->building);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    // A stop after the arrival is not a cancel, so no further line is heard.
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(DeliveryStepTest, ADeliveryOfNoDurationOrLessArrivesAtOnce) {
    for (float factor : {0.0f, -0.5f}) {
        ModuleEnemyWith<Game::DeliveryStep> made = Carrier(factor);
        const Vector3 to = made.module->get_transform()->get_position();
        made.module->Play();
        // No frame has run since Play, so all three events come from within that call. A negative
        // factor is treated like zero and not as a move that never reaches its end.
        EXPECT_EQ(Delivered(), (Lines{"started Carrier", "moving", "arrived Carrier"})) << factor;
        const Vector3 at = made.module->recordTransform->get_position();
        EXPECT_EQ(at.y, to.y);
        made.module->Stop(true);   // the block goes home for the next round
        Delivered();
        Frames(120);
    }
}

TEST_F(DeliveryStepTest, ACancelGivesTheBlockBackAndEndsTheEffects) {
    ModuleEnemyWith<Game::DeliveryStep> made = Carrier(1.0f);
    made.module->Play();
    const ScriptRef<BuildingBlock> block = made.module->buildingRecord;
    // One second of ten. At an even pace the block would be at y 12, so asking for more than 11
    // leaves room and still shows that it has left y 10.
    Frames(60);
    EXPECT_GT(block->get_transform()->get_position().y, 11.0f);
    Delivered();
    made.module->Cancel();
    EXPECT_EQ(Delivered(), (Lines{"cancelled Carrier"}));
    EXPECT_TRUE(block->Present);
    EXPECT_FALSE(building->get_HeldBlock());
    EXPECT_TRUE(building->HasBlocks());
    EXPECT_FALSE(made.module->buildingRecord);
    // 600 frames are the full ten seconds, so a move that had outlived the cancel would have
    // arrived by now.
    Frames(600);   // the move is over
    EXPECT_TRUE(Delivered().empty());
}

TEST_F(DeliveryStepTest, ADeliverySwitchedOffHalfWayCarriesTheBlockOnWhenBackOn) {
    for (const bool object : {true, false}) {
        SCOPED_TRACE(object ? "object" : "component");
        ModuleEnemyWith<Game::DeliveryStep> made = Carrier(0.2f);   // two seconds
        const Vector3 to = made.module->get_transform()->get_position();
        made.module->Play();
        const ScriptRef<BuildingBlock> block = made.module->buildingRecord;
        ASSERT_TRUE(block);
        const auto switchOn = [&](bool on) {
            if (object) made.enemy->get_gameObject()->SetActive(on);
            else made.module->set_enabled(on);
        };
        Frames(60);
        EXPECT_NEAR(block->get_transform()->get_position().y, 20.0f, 0.5f);   // half way
        EXPECT_EQ(Delivered(), (Lines{"started Carrier", "moving"}));
        switchOn(false);
        Frames(60);
        switchOn(true);
        // Back on, the move goes on for the second it had left; the component's ran on meanwhile.
        int frames = 0;
        // Same reckoning as for the pull: 60 frames left for a switched-off object, about none for
        // a component whose two seconds ran out while it was off.
        while (DeliveryListener::Heard().empty() && frames < 300) {
            Frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames, object ? 60 : 0, 1);
        EXPECT_EQ(Delivered(), (Lines{"arrived Carrier"}));
        OrvexTest::ExpectNear(block->get_transform()->get_position(), to);
        EXPECT_EQ(made.module->settings->repeatCount, 0);
        made.module->Stop(true);
        Delivered();
        Frames(120);
        EXPECT_TRUE(Delivered().empty());
        block->get_transform()->set_position({0.0f, 10.0f, 0.0f});   // home for the next case
    }
    // Stopped while switched off, it carries nothing on when back on.
    ModuleEnemyWith<Game::DeliveryStep> made = Carrier(0.2f);
    made.module->Play();
    const ScriptRef<BuildingBlock> block = made.module->buildingRecord;
    Frames(60);
    made.enemy->get_gameObject()->SetActive(false);
    made.module->Stop(true);
    made.enemy->get_gameObject()->SetActive(true);
    // Three seconds, well over the one second the move had left. The list below then shows the
    // cancel and no arrival.
    Frames(180);
    EXPECT_EQ(Delivered(), (Lines{"started Carrier", "moving", "cancelled Carrier"}));
    EXPECT_TRUE(block->Present);
}

TEST_F(DeliveryStepTest, WithoutABuildingAPlayDoesNothingAndAStopOnlyCallsBack) {
    // First a building id the manager does not know, then no manager at all.
    for (bool withManager : {true, false}) {
        ModuleEnemyWith<Game::DeliveryStep> made = Carrier(0.5f);
        // Changed after Carrier has called Begin, and Play still finds no building, so it is the
        // id at the time of the play that counts.
        made.module->deliverySettings->buildingId = withManager ? 9 : 1;
        // This case has to come second, because the manager is destroyed here and is not made
        // again for this test.
        if (!withManager) {
            OrvexEngine::Object::DestroyImmediate(manager->get_gameObject());
            BuildingManager::SingletonInstance = nullptr;
        }
        // A count other than zero, so the check below can tell that Play resets it even when there
        // is no building to deliver.
        made.module->set_RepeatsDone(3);
        made.module->Play();
        EXPECT_EQ(made.module->get_RepeatsDone(), 0);
        EXPECT_FALSE(made.module->buildingRecord);
        EXPECT_FALSE(effect->stepTransform);
        made.module->onStopped = Counted();
        made.module->Stop(false);
        Frames(10);
        EXPECT_TRUE(Delivered().empty()) << withManager;
        EXPECT_FALSE(building->get_HeldBlock());
    }
    // One callback for each of the two passes: a stop calls back even when no delivery ever
    // started.
    EXPECT_EQ(OrvexTest::CallCounter::calls, 2);
}

}}  // namespace ::ORVEX_FILE_ID
