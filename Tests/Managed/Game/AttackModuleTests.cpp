/*
 * Runs the enemies' attack modules frame by frame and checks when they fire, from which muzzle, at
 * what angle and what they report. A test builds the module, gives it a shot prefab and any
 * muzzles it looks up, calls Init and then lets frames pass. Most shots are read from the battle's
 * pool in the order they were handed out, while the barrel module's copies are searched for in the
 * scene. ModuleEnemy::Take() gives the events reported to the enemy. The frame counts rest on a
 * step of about a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/BarrelAlternatingModule.h"
#include "Managed/Game/BoneVolleyModule.h"
#include "Managed/Game/EnemyShotA.h"
#include "Managed/Game/EnemyProjectile.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/EnemyShotB.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/Game/AimedPooledShotModule.h"
#include "Managed/Game/PooledShotModule.h"
#include "Managed/Game/SinkingEnemyProjectile.h"
#include "Managed/Game/VolleyModule.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Tests/Managed/Game/ClipOwner.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/ModuleTest.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using OrvexTest::ModuleEnemy;
using OrvexTest::ModuleEnemyWith;
using Events = std::vector<int32_t>;

class AttackModuleTest : public OrvexTest::ModuleTest {
protected:
    // An inactive prefab object carrying a T, as a prefab asset is kept.
    template <class T> ScriptRef<OrvexEngine::GameObject> ShotPrefab(const char* name) {
        return Add<T>(scene.Make(name, false))->get_gameObject();
    }
    // A child of the parent at that position.
    ScriptRef<Transform> Child(const char* name, const ScriptRef<Transform>& parent, Vector3 at) {
        ScriptRef<Transform> child = OrvexTest::StepPaths::Managed(scene.Make(name))->get_transform();
        // Parented first and placed afterwards, so the position given is the one the child ends up
        // with under its parent.
        child->set_parent(parent);
        child->set_position(at);
        return child;
    }
    // Frames until the pool has handed out `count` instances, at most `limit`; how many were run.
    int FramesUntilSpawned(int32_t count, int limit) {
        int frames = 0;
        // Gives 0 if the pool already holds enough and the limit itself if they did not come in
        // time. Callers therefore check that the result is below the limit, which also counts a
        // shot on the very last frame as too late.
        while (battle.gamePool->get_Count() < count && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    // The index follows the order in which the pool handed the instances out and must be below its
    // count, so callers check the count first.
    ScriptRef<Transform> Spawned(int32_t index) { return battle.gamePool->get_Item(index); }
};

TEST_F(AttackModuleTest, APooledShotModuleFiresOnItsFirstLaterRunThenOncePerIntervalPassed) {
    ModuleEnemyWith<Game::PooledShotModule> made = Make<Game::PooledShotModule>("Gunner");
    made.module->shotPrefab = ShotPrefab<Game::SinkingEnemyProjectile>("Shell");
    made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
    made.module->Run();   // the game time has not moved on since Init
    EXPECT_EQ(battle.gamePool->get_Count(), 0);
    Frames(1);
    ASSERT_EQ(battle.gamePool->get_Count(), 1);
    OrvexTest::ExpectNear(Spawned(0)->get_position(), made.enemy->get_transform()->get_position());
    EXPECT_NEAR(Spawned(0)->get_rotation().get_eulerAngles().y, 180.0f, 1e-3f);
    // The first shot fell on frame 1. After 58 more frames there is still one shot and after 62
    // there are two, which puts the interval at about 60 frames, or one second.
    Frames(58);
    EXPECT_EQ(battle.gamePool->get_Count(), 1);
    Frames(4);
    EXPECT_EQ(battle.gamePool->get_Count(), 2);
    EXPECT_TRUE(ModuleEnemy::Take().empty());   // the plain kind tells nobody
}

TEST_F(AttackModuleTest, AnAimedShotFliesAtTheModulesRollAndIsReported) {
    ModuleEnemyWith<Game::AimedPooledShotModule> made = Make<Game::AimedPooledShotModule>("Aimer", 30.0f);
    made.module->shotPrefab = ShotPrefab<Game::SinkingEnemyProjectile>("Shell");
    made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
    // The owner is placed after Init and before the first frame, because the shot is fired in that
    // frame and has to leave at the module's roll of 30 degrees.
    made.module->PlaceOwner();
    Frames(1);
    ASSERT_EQ(battle.gamePool->get_Count(), 1);
    const ScriptRef<Game::EnemyProjectile> shot = Spawned(0)->GetComponent<Game::EnemyProjectile>();
    EXPECT_NEAR(shot->Angle, 30.0f, 1e-3f);
    EXPECT_EQ(ModuleEnemy::Take(), (Events{2}));
}

TEST_F(AttackModuleTest, TheShotPrefabMustBeAGameObjectInTheParameters) {
    ModuleEnemyWith<Game::PooledShotModule> made = Make<Game::PooledShotModule>("Gunner");
    made.module->shotCount = 2;
    made.module->shotPrefab = ShotPrefab<Game::SinkingEnemyProjectile>("Shell");
    made.module->CreateParameters();
    ScriptRef<System::Hashtable> table = made.module->parameters;
    EXPECT_EQ(table->get_Count(), 4);
    // Set to zero so that the 2 read back can have come only from the table.
    made.module->shotCount = 0;
    made.module->ReadParameters(table);
    EXPECT_EQ(made.module->shotCount, 2);
    // A string under the prefab's key must raise a cast error, and so must a key that is gone
    // altogether: the prefab is not optional.
    Game::WriteParameter(table, "shotPrefab"_s, ScriptRef<ScriptString>(ScriptString::FromUtf8("Shell")));
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { made.module->ReadParameters(table); }).rfind("InvalidCastException", 0), 0u);
    table->Remove(ScriptRef<ScriptObject>("shotPrefab"_s));
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { made.module->ReadParameters(table); }).rfind("InvalidCastException", 0), 0u);
}

TEST_F(AttackModuleTest, ABarrelModuleFiresLeftRightLeftAfterAQuarterSecondThenEveryTwoAndAHalf) {
    const ScriptRef<Transform> mount = OrvexTest::StepPaths::Managed(scene.Make("Mount"))->get_transform();
    // The mount's roll of 30 degrees is the base of the shots' angles: the left barrel adds 5 and
    // the right one takes 5 away, which gives the 35 and 25 expected below.
    mount->set_rotation(OrvexEngine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
    const ScriptRef<Game::BarrelAlternatingModule> module = Add<Game::BarrelAlternatingModule>(scene.Make("Barrels"));
    module->get_transform()->set_parent(mount);
    module->leftBarrel = Child("Left", module->get_transform(), {-1.0f, 0.0f, 0.0f});
    module->rightBarrel = Child("Right", module->get_transform(), {1.0f, 0.0f, 0.0f});
    // Active, so that its copies are: they are made as they stand, not through a pool.
    const ScriptRef<Game::EnemyShotB> prefab = Add<Game::EnemyShotB>(scene.Make("Bomb"));
    module->barrelPrefab = prefab->get_gameObject();
    // One frame lets the module start before it is told to fire; the shot times are measured from
    // the moment after it.
    Frames(1);
    const float fired = Now();
    module->Fire();

    struct Shot { float at; ScriptRef<Game::EnemyShotB> shot; };
    std::vector<Shot> shots;
    const ScriptRef<System::Type> type = OrvexEngine::TypeOfClass<Game::EnemyShotB>();
    // 330 frames are about 5.5 s, enough for the third shot at 5.25 s and too short for a fourth
    // at 7.75 s.
    for (int frame = 0; frame < 330; ++frame) {
        Frames(1);
        ScriptRef<ScriptArray> live = OrvexEngine::Object::FindObjectsOfType(type);
        for (int32_t i = 0; i < live->GetLength(); ++i) {
            ScriptObject* found = live->GetReference(i).Object();
            // The prefab is active, so the search finds it too and it has to be left out. A shot
            // already noted is skipped, which keeps the time at which each was first seen.
            bool seen = found == prefab.Object();
            for (const Shot& s : shots) seen = seen || s.shot.Object() == found;
            if (!seen) shots.push_back({Now() - fired, ScriptRef<Game::EnemyShotB>::FromObject(found)});
        }
    }
    ASSERT_EQ(shots.size(), 3u);
    // A quarter second to the first shot, then 2.5 s between shots: 0.25, 2.75 and 5.25.
    const float expected[] = {0.25f, 2.75f, 5.25f};
    for (size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        // A shot is noticed at the end of the frame that made it, so its time may be off by up to
        // one frame.
        EXPECT_NEAR(shots[i].at, expected[i], Dt() + 1e-4f);
        const bool left = i % 2 == 0;
        EXPECT_NEAR(shots[i].shot->Angle, left ? 35.0f : 25.0f, 1e-3f);
        EXPECT_FLOAT_EQ(shots[i].shot->AngularSpeed, left ? -18.0f : 18.0f);   // the left shot's curve is mirrored
    }
    // These copies did not come from the pool, so the test destroys them itself.
    for (const Shot& s : shots) OrvexEngine::Object::DestroyImmediate(s.shot->get_gameObject());
}

TEST_F(AttackModuleTest, ABarrelModulePlaysItsBarrelClipThreeSecondsAfterItStarts) {
    GameObject& object = scene.Make("Barrels");
    OrvexTest::ClipOwner clips;
    // The clips are in place before the module is added, because the module prepares the barrel
    // clip's state when it starts.
    const ScriptRef<OrvexEngine::Animation> animation = clips.Animate(OrvexTest::StepPaths::Managed(object), {"idle", Game::Names::kModuleBarrelClip});
    const ScriptRef<Game::BarrelAlternatingModule> module = Add<Game::BarrelAlternatingModule>(object);
    OrvexTest::LogCapture log;
    Frames(1);   // its start: the clip's state is prepared and the warm-up begins
    const float started = Now();
    ASSERT_TRUE(module->barrelState);
    int frames = 0;
    // The limit of 400 frames is about 6.7 s, more than twice the expected wait, so a clip that
    // does not play ends the loop and fails the upper bound below.
    while (!animation->IsPlaying(Game::Name<Game::Names::kModuleBarrelClip>()) && frames < 400) {
        EXPECT_FALSE(OrvexTest::Logged(log, "Barrels warmed up"));
        Frames(1);
        ++frames;
    }
    EXPECT_GE(Now() - started, 3.0f - 1e-4f);
    EXPECT_LT(Now() - started, 3.0f + Dt());
    EXPECT_EQ(OrvexTest::CountLogged(log, "Barrels warmed up"), 1);
}

// A rig child with its two muzzles, as the volley module looks it up.
class VolleyModuleTest : public AttackModuleTest {
protected:
    ModuleEnemyWith<Game::VolleyModule> Volley(bool overlap) {
        ModuleEnemyWith<Game::VolleyModule> made = Make<Game::VolleyModule>("Volley");
        const ScriptRef<Transform> rig = Child("Model", made.enemy->get_transform(), {0.0f, 0.0f, 0.0f});
        Child("MuzzleL", rig, {-1.0f, 0.0f, 0.0f});
        Child("MuzzleR", rig, {1.0f, 0.0f, 0.0f});
        made.module->volleyPrefab = ShotPrefab<Game::EnemyShotB>("Bomb");
        made.module->allowOverlap = overlap;
        // Init comes last, once the rig, the muzzles, the prefab and the overlap setting it may
        // draw on are all in place.
        made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
        return made;
    }
};

TEST_F(VolleyModuleTest, WithoutOverlapAVolleyModuleFiresOneVolleyInItsLife) {
    ModuleEnemyWith<Game::VolleyModule> made = Volley(false);
    EXPECT_LT(FramesUntilSpawned(2, 600), 600);
    ASSERT_EQ(battle.gamePool->get_Count(), 2);
    EXPECT_NEAR(Spawned(0)->get_position().x, -1.0f, 1e-4f);
    EXPECT_NEAR(Spawned(1)->get_position().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Spawned(0)->GetComponent<Game::EnemyShotB>()->AngularSpeed, -18.0f);
    EXPECT_FLOAT_EQ(Spawned(1)->GetComponent<Game::EnemyShotB>()->AngularSpeed, 18.0f);
    EXPECT_TRUE(ModuleEnemy::Take().empty());
    Frames(121);   // the volley ends 2 s after its shots
    EXPECT_EQ(ModuleEnemy::Take(), (Events{2}));
    // Ten more seconds cover three cooldowns of 3 s, so a module that was going to fire again
    // would have done so by now.
    Frames(600);
    EXPECT_EQ(made.module->volleysStarted, 1);
    EXPECT_EQ(battle.gamePool->get_Count(), 2);
}

TEST_F(VolleyModuleTest, WithOverlapAVolleyFollowsEveryCooldownAndTheThirdReloads) {
    ModuleEnemyWith<Game::VolleyModule> made = Volley(true);
    int frames = 0;
    // The wait is for the volley's start and not for its shots, so that the cooldowns counted
    // below run from the moment the volley began.
    while (made.module->volleysStarted == 0 && frames < 600) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(made.module->volleysStarted, 1);
    EXPECT_EQ(made.module->volleyIndex, 1);
    // 370 frames are about 6.2 s. Volleys start at 0, 3 and 6 s, which makes three, and the index
    // goes from 1 to 2 and back to 0.
    Frames(370);   // a little over two cooldowns of 3 s
    EXPECT_EQ(made.module->volleysStarted, 3);
    EXPECT_EQ(made.module->volleyIndex, 0);   // the third volley wrapped round and reloaded
    // Three volleys have started, yet a single event has been reported by this time.
    EXPECT_EQ(ModuleEnemy::Take(), (Events{2}));
    // With overlap the module would go on starting volleys, so it is stopped before the test ends.
    made.module->Stop(false);
}

TEST_F(AttackModuleTest, ABoneVolleyBurstsFromMuzzlesThreeAndOneThenTwoAndFour) {
    ModuleEnemyWith<Game::BoneVolleyModule> made = Make<Game::BoneVolleyModule>("Bones");
    const ScriptRef<Transform> model = Child("Model", made.enemy->get_transform(), {0.0f, 0.0f, 0.0f});
    // Muzzle number i stands i units from the centre, so a shell's height at launch tells which
    // muzzle it left.
    for (int i = 1; i <= 4; ++i)
        Child(("Muzzle" + std::to_string(i)).c_str(), model, {static_cast<float>(i), 0.0f, 0.0f});
    made.enemy->model = model;
    made.module->burstPrefab = ShotPrefab<Game::SinkingEnemyProjectile>("Shell");
    made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
    // A shell is launched from its muzzle's distance from the centre, and falls from there a
    // little more than a third a frame.
    std::vector<float> launchedFrom;
    const auto nextShell = [&] {
        // The target is taken before waiting. If two shells came in the same frame the count would
        // pass it, nothing would be noted, and the size check below would fail.
        const int32_t count = battle.gamePool->get_Count() + 1;
        EXPECT_LT(FramesUntilSpawned(count, 300), 300);
        if (battle.gamePool->get_Count() == count)
            launchedFrom.push_back(Spawned(count - 1)->GetComponent<Game::EnemyProjectile>()->Height);
    };
    Frames(1);   // ready at once: the first burst
    EXPECT_EQ(made.module->burstIndex, 1);
    EXPECT_FALSE(made.module->IsReady());   // without overlap, once a burst has begun
    nextShell();
    nextShell();
    EXPECT_TRUE(ModuleEnemy::Take().empty());
    Frames(125);   // the burst ends 2 s after its second shot
    EXPECT_EQ(ModuleEnemy::Take(), (Events{2}));

    // Without overlap the module does not become ready again by itself, so the second burst is
    // started directly, by the routine's name.
    made.module->StartCoroutine("BurstRoutine"_s);   // the next burst, as an overlapping module starts it
    nextShell();
    nextShell();
    ASSERT_EQ(launchedFrom.size(), 4u);
    const float order[] = {3.0f, 1.0f, 2.0f, 4.0f};
    // The tolerance of 0.4 covers the fall in the frame of the launch and stays below half the
    // distance between two muzzles, so a height cannot pass for that of a neighbouring muzzle.
    for (int32_t i = 0; i < 4; ++i) EXPECT_NEAR(launchedFrom[i], order[i], 0.4f) << i;
}

// A burst's shells fly: each is launched down the module's roll as it leaves its muzzle and falls
// toward the planet, where an unlaunched shell would hang at the muzzle, harmless.
TEST_F(AttackModuleTest, ABoneVolleysShellsAreLaunchedDownTheModulesRollAndFall) {
    ModuleEnemyWith<Game::BoneVolleyModule> made = Make<Game::BoneVolleyModule>("Bones", 30.0f);
    const ScriptRef<Transform> model = Child("Model", made.enemy->get_transform(), {0.0f, 0.0f, 0.0f});
    std::vector<ScriptRef<Transform>> muzzles;
    for (int i = 1; i <= 4; ++i) muzzles.push_back(Child(("Muzzle" + std::to_string(i)).c_str(), model, {0.0f, 0.0f, 0.0f}));
    made.enemy->model = model;
    made.module->burstPrefab = ShotPrefab<Game::EnemyShotA>("Shell");
    made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
    made.module->PlaceOwner();
    // The muzzles are moved after the owner has been placed, since placing it would carry its
    // children along. At 20 units up there is room to see the shell fall.
    for (const ScriptRef<Transform>& muzzle : muzzles) muzzle->set_position({0.0f, 20.0f, 0.0f});
    EXPECT_LT(FramesUntilSpawned(1, 300), 300);
    ASSERT_EQ(battle.gamePool->get_Count(), 1);
    const ScriptRef<Transform> spawned = Spawned(0);
    const ScriptRef<Game::EnemyProjectile> shell = spawned->GetComponent<Game::EnemyProjectile>();
    EXPECT_TRUE(shell->armed);
    EXPECT_NEAR(shell->Angle, 30.0f, 1e-3f);
    Frames(10);
    // Falling 4.1 from 20 leaves about 15.9, below the bound of 17, while a shell that hung at its
    // muzzle would still be at 20.
    EXPECT_LT(spawned->get_position().get_magnitude(), 17.0f);   // ten frames' fall: 4.1
}

// An overlapping burst may start while the last still runs, but only once the interval has passed
// since the last one started: a burst every frame would flood the pool.
TEST_F(AttackModuleTest, AnOverlappingBoneVolleyStartsABurstOncePerIntervalWhileTheLastRuns) {
    ModuleEnemyWith<Game::BoneVolleyModule> made = Make<Game::BoneVolleyModule>("Bones");
    const ScriptRef<Transform> model = Child("Model", made.enemy->get_transform(), {0.0f, 0.0f, 0.0f});
    for (int i = 1; i <= 4; ++i)
        Child(("Muzzle" + std::to_string(i)).c_str(), model, {static_cast<float>(i), 0.0f, 0.0f});
    made.enemy->model = model;
    made.module->burstPrefab = ShotPrefab<Game::SinkingEnemyProjectile>("Shell");
    made.module->allowOverlap = true;
    made.module->shotInterval = 1.0f;
    made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
    Frames(1);
    EXPECT_EQ(made.module->burstIndex, 1);
    Frames(30);
    EXPECT_EQ(made.module->burstIndex, 1);   // half the interval: still the one burst
    // This makes 70 frames since the first burst, about 1.17 s: past one interval of 1 s and short
    // of two, so the index is exactly 2.
    Frames(40);
    EXPECT_EQ(made.module->burstIndex, 2);   // a second second: the next, beside the first
    // A burst reports its end 2 s after its second shot, so at this point the first one is still
    // running and the second has begun beside it.
    EXPECT_TRUE(ModuleEnemy::Take().empty());
    made.module->Stop(false);
}

}}  // namespace ::ORVEX_FILE_ID
