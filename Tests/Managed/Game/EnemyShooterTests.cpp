/*
 * Checks how six enemy shooters aim, time and spend their attacks, down to the angle and turn of
 * the shots. A test makes an active shot prefab, then has MakeShooter build the enemy asleep,
 * configure it, wake it, spawn it and roll it. StartAttack begins an attack, Frames carries its
 * delays forward, and Shots reads the results back out of the battle world's game pool. Expected
 * angles are therefore offsets from the roll given to MakeShooter. Enemy events go through the
 * static lines of EnemyListener, which SetUp begins to fill and TearDown empties.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/EnemyBeam.h"
#include "Managed/Game/EnemyBehavior_AlternatingShooter.h"
#include "Managed/Game/EnemyBehavior_CarrierShooter.h"
#include "Managed/Game/EnemyBehavior_CyclingShooter.h"
#include "Managed/Game/EnemyBehavior_PacedShooter.h"
#include "Managed/Game/EnemyBehavior_TwinShooter.h"
#include "Managed/Game/EnemyBehavior_VolleyShooter.h"
#include "Managed/Game/EnemyShotA.h"
#include "Managed/Game/EnemyShotB.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/BattleWorld.h"
#include "Tests/Managed/Game/EnemyListener.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Writes the carrier's class-level event to the enemy listener's lines, beside the enemy events.
class CarrierEventRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(CarrierEventRecorder);
public:
    // Sharing the listener's lines, not keeping a list of its own, is what lets a test compare the
    // order of this event with that of the enemy's death.
    void OnCarrierDestroyed() { EnemyListener::Heard().emplace_back("carrier destroyed"); }
};

}  // namespace OrvexTest

// The carrier test binds its handler by the string "OnCarrierDestroyed", so the method name here
// and that string have to change together.
ORVEX_REGISTER(OrvexTest::CarrierEventRecorder, OrvexTest::kTestScriptsImage, "", "CarrierEventRecorder") {
    c.method(ORVEX_METHOD(Public, OnCarrierDestroyed));
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Quaternion;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;
using OrvexTest::EnemyListener;
using OrvexTest::StepPaths;
using Lines = std::vector<std::string>;

// Shooters over the battle world's planet, their shots from its game pool.
class EnemyShooterTest : public testing::Test {
protected:
    void SetUp() override {
        listener = New<EnemyListener>();
        listener->Listen(nullptr);
        scene.RunFrame();
    }
    // The heard lines are static and outlive the fixture, so they are drained here, or the next
    // test would start with this one's events. The clips were made by hand in GiveModel and are
    // destroyed by hand too.
    void TearDown() override {
        listener->Stop();
        EnemyListener::Take();
        for (const ScriptRef<OrvexEngine::AnimationClip>& clip : clips) OrvexEngine::Object::DestroyImmediate(clip);
    }
    // A shooter of class T woken as a pooled instance is, its prefab fields set by `configure`
    // first, rolled by `roll` degrees and spawned without a path.
    template <class T, class F> ScriptRef<T> MakeShooter(const char* name, float roll, F configure) {
        // Made inactive so that adding the component does not wake it yet: `configure` has to set
        // the prefab fields before SetActive(true) lets the shooter read them.
        GameObject& object = scene.Make(name, false);
        ScriptRef<T> shooter = world.Add<T>(object);
        // Two points of health are what the damage in the tests is measured against: a 2.0 shot
        // kills the carrier, and a 1.0 shot leaves the cycling shooter at 1.0.
        shooter->health = 2.0f;
        configure(shooter, object);
        shooter->get_gameObject()->SetActive(true);
        scene.RunFrame();
        shooter->Spawn(0, nullptr, 0.0f, 10.0f, 1, 2, ScriptString::FromUtf8("spawner"), false);
        // The roll is set after Spawn, so it is the last word on the rotation before an attack
        // reads it.
        shooter->get_transform()->set_rotation(Quaternion::Euler(0, 0, roll));
        return shooter;
    }
    template <class T> ScriptRef<T> MakeShooter(const char* name, float roll) {
        return MakeShooter<T>(name, roll, [](const ScriptRef<T>&, GameObject&) {});
    }
    // The position is local to the owner, so a muzzle turns with the shooter's roll. Tests compare
    // a shot with the muzzle's world position, not with `at`.
    ScriptRef<Transform> Muzzle(GameObject& owner, const char* name, Vector3 at) {
        ScriptRef<Transform> muzzle = StepPaths::Managed(scene.MakeChild(name, owner))->get_transform();
        muzzle->set_localPosition(at);
        return muzzle;
    }
    // An active prefab, as a prefab asset is, carrying a shot of class T.
    template <class T> ScriptRef<Transform> ShotPrefab(const char* name) { return world.Add<T>(scene.Make(name))->get_transform(); }
    // The shots of class T the game pool has out, in spawn order.
    template <class T> std::vector<ScriptRef<T>> Shots() {
        // Builds a fresh list on each call by walking the pool in index order. Pool items without
        // a T are skipped, so a count covers one class of shot, and a list taken earlier does not
        // grow with later shots.
        std::vector<ScriptRef<T>> found;
        for (int32_t i = 0; i < world.gamePool->get_Count(); ++i)
            if (ScriptRef<T> shot = world.gamePool->get_Item(i)->GetComponent<T>()) found.push_back(shot);
        return found;
    }
    // A model child with an animation holding clips of these names.
    void GiveModel(const ScriptRef<EnemyBehavior>& enemy, GameObject& owner, std::initializer_list<const char*> clipNames) {
        GameObject& modelObject = scene.MakeChild("Model", owner);
        scene.MakeChild(Names::kShooterUpperBody, modelObject);
        ScriptRef<OrvexEngine::Animation> animation = StepPaths::Managed(modelObject)->AddComponent<OrvexEngine::Animation>();
        for (const char* clipName : clipNames) {
            ScriptRef<OrvexEngine::AnimationClip> clip = New<OrvexEngine::AnimationClip>();
            // A clip needs a curve to have a length to play through; what it moves does not matter
            // to these tests.
            clip->SetCurve(""_s, OrvexEngine::TypeOfClass<Transform>(), "localPosition.x"_s,
                           OrvexEngine::AnimationCurve::StraightLine(0, 0, 0.5f, 1.0f));
            clip->set_name(ScriptString::FromUtf8(clipName));
            animation->AddClip(clip, ScriptString::FromUtf8(clipName));
            // Kept so that TearDown can destroy the clip.
            clips.push_back(clip);
        }
        enemy->model = animation;
    }
    void Frames(int count) { world.Frames(count); }

    // The order of these two members matters: `world` is built from `scene`, so `scene` must be
    // constructed before it and destroyed after it.
    OrvexTest::BehaviourScene scene;
    OrvexTest::BattleWorld world{scene};
    ScriptRef<EnemyListener> listener;
    std::vector<ScriptRef<OrvexEngine::AnimationClip>> clips;
};

TEST_F(EnemyShooterTest, ARolledTwinShooterFiresItsLeftShotMirroredBelowItsRollAndItsRightAbove) {
    const ScriptRef<Transform> prefab = ShotPrefab<EnemyShotA>("shell");
    // A speed other than zero is needed here, because the test tells the two sides apart by the
    // sign of the resulting AngularSpeed.
    prefab->GetComponent<EnemyShotA>()->AngularSpeed0 = 10.0f;
    ScriptRef<EnemyBehavior_TwinShooter> twin =
        MakeShooter<EnemyBehavior_TwinShooter>("twin", 30.0f, [&](const ScriptRef<EnemyBehavior_TwinShooter>& shooter, GameObject& object) {
            shooter->projectilePrefab = prefab;
            shooter->leftMuzzle = Muzzle(object, "left", Vector3(-1, 0, 0));
            shooter->rightMuzzle = Muzzle(object, "right", Vector3(1, 0, 0));
        });
    OrvexTest::LogCapture log;
    // No frame runs between this call and the reading of the pool, so the pair has to leave inside
    // StartAttack itself.
    twin->StartAttack();
    // Its pair are hazards: shells that hit the vehicle, not bombs that only burn on the ground.
    EXPECT_TRUE(Shots<EnemyShotB>().empty());
    const std::vector<ScriptRef<EnemyShotA>> shots = Shots<EnemyShotA>();
    ASSERT_EQ(shots.size(), 2u);
    // The twin spreads its pair by 4 degrees about the roll of 30: 30 - 4 = 26 for the left shot,
    // fired first, and 30 + 4 = 34 for the right.
    EXPECT_NEAR(shots[0]->Angle, 26.0f, 1e-3f);
    EXPECT_NEAR(shots[1]->Angle, 34.0f, 1e-3f);
    // The side flag turns the curve: false for the left shot, true for the right.
    EXPECT_LT(shots[0]->AngularSpeed, 0.0f);
    EXPECT_GT(shots[1]->AngularSpeed, 0.0f);
    OrvexTest::ExpectNear(shots[0]->get_transform()->get_position(), twin->leftMuzzle->get_position());
    EXPECT_FALSE(OrvexTest::Logged(log, "Exception"));
}

TEST_F(EnemyShooterTest, ARolledVolleyShooterAimsFiresAPairAndReloadsOnEveryFourthVolley) {
    const ScriptRef<Transform> prefab = ShotPrefab<EnemyShotB>("bomb");
    ScriptRef<EnemyBehavior_VolleyShooter> volley =
        MakeShooter<EnemyBehavior_VolleyShooter>("volley", 30.0f, [&](const ScriptRef<EnemyBehavior_VolleyShooter>& shooter, GameObject& object) {
            shooter->projectilePrefab = prefab;
            shooter->leftMuzzle = Muzzle(object, "left", Vector3(-1, 0, 0));
            shooter->rightMuzzle = Muzzle(object, "right", Vector3(1, 0, 0));
            // Two numbered volley clips are given, so the shooter has to cope with a gap in its
            // variants: volleyStates must hold just the two it finds.
            GiveModel(shooter, object, {Names::kEnemyIdleClip, Names::kVolleyAimClip, Names::kVolleyReloadClip, "volley1", "volley2"});
        });
    EXPECT_TRUE(volley->stanceState);
    EXPECT_TRUE(volley->aimState);
    EXPECT_TRUE(volley->reloadState);
    EXPECT_EQ(volley->volleyStates->get_Count(), 2);   // the third variant is missing from the model
    const ScriptRef<OrvexEngine::Animation> animation = volley->model->get_animation();

    volley->StartAttack();
    Frames(100);   // 1.67 s: still aiming
    EXPECT_TRUE(Shots<EnemyShotB>().empty());
    // Together with the 100 frames before, this makes 130 frames, about 2.17 s at 60 a second,
    // just beyond the moment of firing.
    Frames(30);    // past 2.04 s
    std::vector<ScriptRef<EnemyShotB>> shots = Shots<EnemyShotB>();
    ASSERT_EQ(shots.size(), 2u);
    // The spread is 5 degrees and runs opposite to the twin shooter's: the first shot leaves at 30
    // + 5 = 35 and the second at 30 - 5 = 25.
    EXPECT_NEAR(shots[0]->Angle, 35.0f, 1e-3f);
    EXPECT_LT(shots[0]->AngularSpeed, 0.0f);
    EXPECT_NEAR(shots[1]->Angle, 25.0f, 1e-3f);
    EXPECT_GT(shots[1]->AngularSpeed, 0.0f);

    // Both lists start with the volley already fired above, which is why the loop counts from 2.
    std::vector<int32_t> counts{volley->shotCount};
    std::vector<bool> reloads{animation->IsPlaying(Name<Names::kVolleyReloadClip>())};
    for (int volleyIndex = 2; volleyIndex <= 8; ++volleyIndex) {
        // Stopping the animation first keeps a reload clip still playing from the previous volley
        // from being read as a reload of this one.
        animation->Stop();
        volley->StartAttack();
        Frames(130);
        counts.push_back(volley->shotCount);
        reloads.push_back(animation->IsPlaying(Name<Names::kVolleyReloadClip>()));
    }
    // The count goes 1, 2, 3 and then returns to 0 on the volley that reloads, so the fourth and
    // the eighth entries are 0 here and true in `reloads`.
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 3, 0, 1, 2, 3, 0}));
    EXPECT_EQ(reloads, (std::vector<bool>{false, false, false, true, false, false, false, true}));
}

TEST_F(EnemyShooterTest, AnAlternatingShooterFiresFromMuzzlesThreeAndOneThenTwoAndFour) {
    const ScriptRef<Transform> prefab = ShotPrefab<EnemyShotA>("shell");
    ScriptRef<EnemyBehavior_AlternatingShooter> alternating = MakeShooter<EnemyBehavior_AlternatingShooter>(
        "alternating", 10.0f, [&](const ScriptRef<EnemyBehavior_AlternatingShooter>& shooter, GameObject& object) {
            shooter->projectilePrefab = prefab;
            shooter->muzzle1 = Muzzle(object, "m1", Vector3(1, 0, 0));
            shooter->muzzle2 = Muzzle(object, "m2", Vector3(2, 0, 0));
            shooter->muzzle3 = Muzzle(object, "m3", Vector3(3, 0, 0));
            shooter->muzzle4 = Muzzle(object, "m4", Vector3(4, 0, 0));
        });
    // Two attacks cover the whole alternation. `before` is 0 on the first pass and 2 on the
    // second, so the indexes below pick out the new pair while the old shots are still in the
    // pool.
    for (const auto& pair : {std::pair{alternating->muzzle3, alternating->muzzle1}, std::pair{alternating->muzzle2, alternating->muzzle4}}) {
        const size_t before = Shots<EnemyShotA>().size();
        alternating->StartAttack();
        Frames(60);   // the 1.0 s wind-up
        EXPECT_EQ(Shots<EnemyShotA>().size(), before);
        // Firing falls due at 1.0 + 0.45 = 1.45 s; 60 + 30 frames reach 1.5 s, so the pair is out
        // by now, whereas at 60 frames it was not.
        Frames(30);   // the 0.45 s clip
        const std::vector<ScriptRef<EnemyShotA>> shots = Shots<EnemyShotA>();
        ASSERT_EQ(shots.size(), before + 2);
        EXPECT_EQ(alternating->pairFirst, pair.first);
        EXPECT_EQ(alternating->pairSecond, pair.second);
        // With a roll of 10, the first muzzle of the pair fires at 10 + 4 = 14 and the second at
        // 10 - 4 = 6, whichever pair has its turn.
        EXPECT_NEAR(shots[before]->Angle, 14.0f, 1e-3f);
        EXPECT_NEAR(shots[before + 1]->Angle, 6.0f, 1e-3f);
    }
}

TEST_F(EnemyShooterTest, ACarrierDyingWhileChargingTellsOnceBeforeItsDeathAndItsBeamGoesBackWithItsLife) {
    const ScriptRef<Transform> prefab = ShotPrefab<EnemyBeam>("beam");
    ScriptRef<EnemyBehavior_CarrierShooter> carrier = MakeShooter<EnemyBehavior_CarrierShooter>(
        "carrier", 0.0f, [&](const ScriptRef<EnemyBehavior_CarrierShooter>& shooter, GameObject&) { shooter->projectilePrefab = prefab; });
    // Launch is what gives the carrier its beam: a child of the carrier, kept inactive until
    // StartAttack switches it on and arms it.
    carrier->Launch(nullptr, 0.0f, 10.0f);
    ASSERT_TRUE(carrier->carriedObject);
    EXPECT_TRUE(carrier->carrying);
    EXPECT_FALSE(carrier->carriedObject->get_gameObject()->get_activeSelf());
    EXPECT_EQ(carrier->carriedObject->get_transform()->get_parent(), carrier->get_transform());
    // Held separately because the carrier drops carriedObject at the end, and the pool must still
    // be asked about this same beam.
    const ScriptRef<Transform> beam = carrier->carriedObject->get_transform();

    auto recorder = New<OrvexTest::CarrierEventRecorder>();
    const auto handler = BindDelegate<System::Action<>>(recorder, "OnCarrierDestroyed");
    EnemyBehavior_CarrierShooter::add_CarrierDestroyed(handler);
    carrier->StartAttack();
    EXPECT_TRUE(carrier->charging);
    EXPECT_TRUE(beam->get_gameObject()->get_activeSelf());
    EXPECT_TRUE(carrier->carriedObject->IsArmed());
    // Drops the lines heard up to now, so that the comparison below sees just what the two shots
    // cause.
    EnemyListener::Take();
    world.Shoot(carrier, 2.0f);
    world.Shoot(carrier, 2.0f);   // dead already: no second report
    // The event belongs to the class, not to this carrier, so a handler left on it would still be
    // called for carriers in later tests.
    EnemyBehavior_CarrierShooter::remove_CarrierDestroyed(handler);
    EXPECT_EQ(EnemyListener::Take(), (Lines{"carrier destroyed", "killed carrier"}));

    // The order counts: the frames let the death routine finish, and the Tick after them does the
    // recycling that returns the beam to the pool and clears the carrier's hold on it.
    Frames(30);            // the death routine removes it
    carrier->Tick();       // and its spawner's tick recycles it
    EXPECT_FALSE(world.gamePool->IsSpawned(beam));
    EXPECT_FALSE(carrier->carriedObject);
    EXPECT_FALSE(carrier->carrying);
}

TEST_F(EnemyShooterTest, ACyclingShooterFiresItsPrefabsInTurnIgnoresItsRicochetsAndFiresNothingFromAnEmptyCycle) {
    const ScriptRef<Transform> first = ShotPrefab<EnemyShotA>("first");
    const ScriptRef<Transform> second = ShotPrefab<EnemyShotA>("second");
    ScriptRef<EnemyBehavior_CyclingShooter> cycling = MakeShooter<EnemyBehavior_CyclingShooter>(
        "cycling", 20.0f, [&](const ScriptRef<EnemyBehavior_CyclingShooter>& shooter, GameObject&) {
            shooter->projectilePrefab = first;
            shooter->projectileCycle = New<EnemyBehavior_CyclingShooter::PrefabList>();
            shooter->projectileCycle->Add(first);
            shooter->projectileCycle->Add(second);
        });
    // Three attacks over a cycle of two prefabs give first, second, first, hence the counts 2 and
    // 1 below. The third attack shows that the cycle wraps round.
    for (int i = 0; i < 3; ++i) {
        cycling->StartAttack();
        Frames(1);
    }
    EXPECT_EQ(world.SpawnedNamed("first"), 2);
    EXPECT_EQ(world.SpawnedNamed("second"), 1);
    const std::vector<ScriptRef<EnemyShotA>> shots = Shots<EnemyShotA>();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_NEAR(shots[0]->Angle, 20.0f, 1e-3f);

    ScriptRef<OrvexEngine::GameObject> ricochet = StepPaths::Managed(scene.Make("RicochetShard"));
    // The shard carries the projectile tag, so the tag alone would make it count as a hit; the
    // health must stay at 2.0 all the same. The ordinary shot after it shows that real hits still
    // hurt.
    ricochet->set_tag(ScriptString::FromUtf8(Names::kProjectileTag));
    cycling->OnHitBy(ricochet->AddComponent<OrvexEngine::SphereCollider>());
    EXPECT_FLOAT_EQ(cycling->health, 2.0f);
    world.Shoot(cycling, 1.0f);
    EXPECT_FLOAT_EQ(cycling->health, 1.0f);

    // projectilePrefab is still set at this point, so the unchanged count of 3 also shows that an
    // empty cycle does not fall back to it.
    cycling->projectileCycle->Clear();
    OrvexTest::LogCapture log;
    cycling->StartAttack();
    Frames(1);
    EXPECT_EQ(Shots<EnemyShotA>().size(), 3u);
    EXPECT_TRUE(OrvexTest::Logged(log, "no shots to cycle"));
    EXPECT_FALSE(OrvexTest::Logged(log, "Exception"));
}

TEST_F(EnemyShooterTest, AShooterWithoutAttackClipOrIdleClipFiresAndStopsQuietlyAndOneWithoutAPrefabNeverFires) {
    const ScriptRef<Transform> prefab = ShotPrefab<EnemyShotA>("shell");
    // Capturing starts before either shooter is made, so an exception logged while they wake or
    // spawn is caught as well as one from an attack.
    OrvexTest::LogCapture log;
    ScriptRef<EnemyBehavior_PacedShooter> paced = MakeShooter<EnemyBehavior_PacedShooter>(
        "paced", 15.0f, [&](const ScriptRef<EnemyBehavior_PacedShooter>& shooter, GameObject& object) {
            shooter->projectilePrefab = prefab;
            shooter->attackClipName = ScriptString::FromUtf8("");
            // The model has an animation but no idle clip in it, so StopAttack has nothing to
            // return to.
            GiveModel(shooter, object, {"walk"});
        });
    // The configuration above leaves paceA alone, so this pins the value the class itself starts
    // with.
    EXPECT_FLOAT_EQ(paced->paceA, 0.1f);
    EXPECT_FALSE(paced->attackState);
    paced->StartAttack();
    paced->StopAttack();
    const std::vector<ScriptRef<EnemyShotA>> shots = Shots<EnemyShotA>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0]->Angle, 15.0f, 1e-3f);
    EXPECT_TRUE(shots[0]->armed);

    // Made without a `configure`, so its projectilePrefab stays unset.
    ScriptRef<EnemyBehavior_TwinShooter> unarmed = MakeShooter<EnemyBehavior_TwinShooter>("unarmed", 0.0f);
    EXPECT_FALSE(unarmed->HasProjectile());
    unarmed->StartAttack();
    Frames(2);
    // The one shot is still the paced shooter's; the unarmed twin has added none, even after two
    // frames in which a delayed shot could have left.
    EXPECT_EQ(Shots<EnemyShotA>().size(), 1u);
    EXPECT_FALSE(OrvexTest::Logged(log, "Exception"));
}

}}  // namespace ::ORVEX_FILE_ID
