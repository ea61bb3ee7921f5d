/*
 * Drives enemies through spawning, damage, death, escape, freezing and reuse in a live behaviour
 * scene, then checks their fields and the order of the events they raise. The listener notes
 * events as lines of text, and Take hands over and empties what it has heard, so an expectation
 * covers only what happened since the last Take. Time moves by scene frames of 1/60 s, and the
 * tests call Tick themselves in the spawner's place. Flag events of scripted enemies and variants
 * go to a second recorder with a static list, which has to be cleared between cases.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Managed/Game/AddoProjectile.h"
#include "Managed/Game/DeliveryStep.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyBehavior_Boss.h"
#include "Managed/Game/EnemyBehaviorVariant.h"
#include "Managed/Game/EnemyBehavior_Scripted.h"
#include "Managed/Game/EnemyFSM_T1.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/ModelEventRelay.h"
#include "Managed/Game/StepDriver.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/SphereCollider.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingWrapper.h"
#include "Tests/Managed/Game/EnemyListener.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Hears a flag a class-level event reports.
class ScriptedReportRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ScriptedReportRecorder);
public:
    void OnReport(bool triggered);
};

}  // namespace OrvexTest

namespace { namespace ORVEX_FILE_ID {

using Game::AddoProjectile;
using Game::EnemyBehavior;
using OrvexTest::EnemyListener;
using Lines = std::vector<std::string>;

// Enemies and shots in a behaviour scene, the game's tags registered, a listener on the enemy
// events of every enemy and of the last one made.
class EnemyBehaviorTest : public testing::Test {
protected:
    // Tags come before any enemy, because spawning tags the object "Enemy" or "ScriptedEnemy" and
    // a hit is judged by the "Projectile" tag. Listening with null follows only the class-level
    // events. A test that builds its enemy by hand stays in that mode until it listens again
    // itself.
    void SetUp() override {
        ResetTagsAndLayers();
        RegisterTag(kFirstUserTag, "Enemy");
        RegisterTag(kFirstUserTag + 1, "ScriptedEnemy");
        RegisterTag(kFirstUserTag + 2, "Projectile");
        listener = New<EnemyListener>();
        listener->Listen(nullptr);
        scene.RunFrame();
    }
    // Take is static, so its lines outlive the fixture. Emptying it here keeps one test's leftover
    // events out of the next test's first expectation.
    void TearDown() override {
        listener->Stop();
        EnemyListener::Take();
        ResetTagsAndLayers();
    }
    // The scene adds the native component from T's script class. The managed instance behind it is
    // what the tests hold and call.
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // An enemy woken with its fields set, as an instance of a prefab is, a frame run, and spawned
    // at angle 0 and radius 10 without a path.
    template <class T = EnemyBehavior> ScriptRef<T> MakeEnemy(float health = 3.0f, int32_t baseReward = 100, const char* name = "enemy") {
        ScriptRef<T> enemy = Add<T>(scene.Make(name, false));
        enemy->health = health;
        enemy->baseReward = baseReward;
        enemy->get_gameObject()->SetActive(true);   // its start-up
        scene.RunFrame();
        // Stopping first drops the previous enemy, so in a test that makes several only the newest
        // one gives the per-enemy "removed" line.
        listener->Stop();
        listener->Listen(ScriptRef<EnemyBehavior>(enemy));
        enemy->Spawn(0, nullptr, 0.0f, 10.0f, 1, 2, ScriptString::FromUtf8("spawner"), false);
        return enemy;
    }
    // A shot's collider: tagged as a projectile, with a projectile of that damage unless `bare`.
    ScriptRef<OrvexEngine::Collider> MakeShot(float damage, const char* tag = "Projectile", bool bare = false) {
        GameObject& object = scene.Make("shot");
        ScriptRef<OrvexEngine::GameObject> shot = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&object));
        shot->set_tag(ScriptString::FromUtf8(tag));
        if (!bare) {
            ScriptRef<AddoProjectile> projectile = Add<AddoProjectile>(object);
            projectile->Damage = damage;
            // Incrementing first gives ids 1, 2, 3 and so on within a test, so two shots never
            // share an id and the re-hit interval of one does not hold back another.
            projectile->ShotId = ++shots;
        }
        return shot->AddComponent<OrvexEngine::SphereCollider>();
    }
    // Frames of the scene, the enemy ticked in each as its spawner would.
    void Frames(const ScriptRef<EnemyBehavior>& enemy, int count) {
        for (int i = 0; i < count; ++i) {
            scene.RunFrame();
            enemy->Tick();
        }
    }

    OrvexTest::BehaviourScene scene;
    ScriptRef<EnemyListener> listener;
    int32_t shots = 0;
};

// Contact is simulated by calling OnHitBy again with the same collider. The enemy remembers recent
// hits, and a repeat inside the interval changes neither health nor the event log.
TEST_F(EnemyBehaviorTest, AShotStayingInContactDamagesOncePerReHitInterval) {
    ScriptRef<EnemyBehavior> enemy = MakeEnemy(3.0f);
    ScriptRef<OrvexEngine::Collider> shot = MakeShot(1.0f);
    enemy->OnHitBy(shot);
    EXPECT_FLOAT_EQ(enemy->health, 2.0f);
    Frames(enemy, 6);   // 0.1 s: still inside the 0.3 s interval
    enemy->OnHitBy(shot);
    EXPECT_FLOAT_EQ(enemy->health, 2.0f);
    // With the first 6 frames this makes 19, about 0.317 s, one frame more than the 18 that add up
    // to 0.3 s.
    Frames(enemy, 13);   // past 0.3 s since the first hit: the entry has expired
    enemy->OnHitBy(shot);
    EXPECT_FLOAT_EQ(enemy->health, 1.0f);
    EXPECT_EQ(EnemyListener::Take(), (Lines{"hurt enemy", "hurt enemy"}));

    ScriptRef<OrvexEngine::Collider> second = MakeShot(1.0f);   // another projectile is not held back
    enemy->OnHitBy(second);
    EXPECT_FLOAT_EQ(enemy->health, 0.0f);
    EXPECT_TRUE(enemy->get_Dead());
    // The hit that empties the health reports only the kill, with no "hurt" line before it.
    EXPECT_EQ(EnemyListener::Take(), (Lines{"killed enemy"}));
    enemy->OnHitBy(MakeShot(1.0f));   // after death hits are ignored
    EXPECT_FLOAT_EQ(enemy->health, 0.0f);
    EXPECT_TRUE(EnemyListener::Take().empty());
}

// Three ways to fail: the component under a wrong tag, the right tag without the component, and no
// collider at all. Health and the event log must both stay untouched.
TEST_F(EnemyBehaviorTest, OnlyAProjectileTaggedAndCarryingItsComponentHurts) {
    ScriptRef<EnemyBehavior> enemy = MakeEnemy(3.0f);
    enemy->OnHitBy(MakeShot(1.0f, "Untagged"));
    enemy->OnHitBy(MakeShot(1.0f, "Projectile", true));
    enemy->OnHitBy(nullptr);
    EXPECT_FLOAT_EQ(enemy->health, 3.0f);
    EXPECT_TRUE(EnemyListener::Take().empty());
}

TEST_F(EnemyBehaviorTest, HealthExactlyZeroDiesWhileAHundredthLeftIsHurt) {
    struct Case { float health; float damage; const char* heard; bool dead; };
    // The remainders are 0.5 - 0.5 = 0, 0.51 - 0.5 = about 0.01, and 1 - 2.5 = -1.5. Zero or less
    // kills, while any positive rest, however small, only hurts.
    for (const Case& c : {Case{0.5f, 0.5f, "killed enemy", true}, Case{0.51f, 0.5f, "hurt enemy", false},
                          Case{1.0f, 2.5f, "killed enemy", true}}) {
        ScriptRef<EnemyBehavior> enemy = MakeEnemy(c.health);
        enemy->OnHitBy(MakeShot(c.damage));
        EXPECT_EQ(enemy->get_Dead(), c.dead) << c.health;
        EXPECT_EQ(EnemyListener::Take(), (Lines{c.heard})) << c.health;
    }
}

TEST_F(EnemyBehaviorTest, AngleDeltaTakesTheShortWayAndKeepsTheHalfTurn) {
    struct Case { float from; float to; float delta; };
    // From 10 to 200 is 190, more than half a turn, so it becomes 190 - 360 = -170. From 350 to 10
    // is -340, which becomes 20. Exactly half a turn keeps the sign it came with: 180 stays 180
    // and -180 stays -180.
    for (const Case& c : {Case{10, 200, -170}, Case{200, 10, 170}, Case{0, 180, 180}, Case{0, -180, -180}, Case{350, 10, 20},
                          Case{10, 350, -20}, Case{45, 45, 0}})
        EXPECT_FLOAT_EQ(EnemyBehavior::AngleDelta(c.from, c.to), c.delta) << c.from << " to " << c.to;
}

TEST_F(EnemyBehaviorTest, ScaleRewardTruncatesTowardZeroAndHoldsAtTheIntegersEnds) {
    // A bare instance without a game object is enough here, because only the reward field is read
    // and written.
    ScriptRef<EnemyBehavior> enemy = New<EnemyBehavior>();
    struct Case { int32_t reward; float factor; int32_t scaled; };
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max(), kLeast = std::numeric_limits<int32_t>::min();
    // 101 x 1.5 = 151.5 gives 151, and -4.5 gives -4 rather than -5. Two billion x 1.5 is three
    // billion, beyond 2147483647, so it holds at the end of the range. The largest integer times
    // 1.0 is listed because as a float it rounds up to 2147483648, which no longer fits.
    // Not-a-number gives 0.
    for (const Case& c : {Case{101, 1.5f, 151}, Case{-3, 1.5f, -4}, Case{7, 0.5f, 3}, Case{100, 0.0f, 0},
                          Case{2000000000, 1.5f, kMost}, Case{-2000000000, 1.5f, kLeast}, Case{kMost, 1.0f, kMost},
                          Case{100, std::numeric_limits<float>::quiet_NaN(), 0}}) {
        enemy->reward = c.reward;
        enemy->ScaleReward(c.factor);
        EXPECT_EQ(enemy->reward, c.scaled) << c.reward << " x " << c.factor;
    }
}

// Follows one death to its end. The kill is reported at once, the removal only after a wait, and
// recycling by the tick after the removal. Swapping or merging these steps changes the event order
// checked below.
TEST_F(EnemyBehaviorTest, AKilledEnemyIsPaidOnceThenLeavesAndIsRecycled) {
    ScriptRef<EnemyBehavior> enemy = MakeEnemy(1.0f, 100);
    EXPECT_EQ(enemy->reward, 100);
    EXPECT_TRUE(enemy->awardOnRemove);
    EXPECT_EQ(enemy->minorWaveIndex, 1);
    EXPECT_EQ(enemy->spawnerIndex, 2);
    enemy->OnHitBy(MakeShot(1.0f));
    EXPECT_EQ(EnemyListener::Take(), (Lines{"killed enemy"}));
    EXPECT_TRUE(enemy->IsOutOfPlay());
    // Tick already answers false during the wait, yet it recycles nothing, because the enemy is
    // dead but its removal has not yet run.
    EXPECT_FALSE(enemy->Tick());   // dead: its spawner drops it
    const OrvexEngine::Vector3 fell = enemy->get_transform()->get_position();
    Frames(enemy, 18);   // 0.3 s: the death routine still waits
    EXPECT_TRUE(EnemyListener::Take().empty());
    EXPECT_TRUE(enemy->get_gameObject()->GetComponent(ScriptString::FromUtf8("TweenKit")));   // the shudder
    // These 6 frames bring the total to 24, or 0.4 s. The wait therefore ends after 0.3 s and by
    // 0.4 s, and the frames must cover both the removal and the tick that recycles.
    Frames(enemy, 6);
    const OrvexEngine::Vector3 rest = enemy->get_transform()->get_position();   // the shudder ends where it began
    EXPECT_NEAR(rest.x, fell.x, 1e-4f);
    EXPECT_NEAR(rest.y, fell.y, 1e-4f);
    // The routine's removal, then the next tick recycles the dying enemy.
    EXPECT_EQ(EnemyListener::Take(), (Lines{"removed enemy", "enemy removed enemy", "any removed", "recycled enemy"}));
    // Recycling clears the flags of the past life and drops the list of recent hits, but leaves
    // health at 0 rather than filling it up.
    EXPECT_FALSE(enemy->get_Dying());
    EXPECT_FALSE(enemy->awardOnRemove);
    EXPECT_FALSE(enemy->recentHits);
    EXPECT_EQ(enemy->health, 0.0f);
}

// A base reward of 0 leaves awardOnRemove false at spawn. The hit still kills and the removal runs
// as usual, but no "killed" line is heard, so a listener cannot count deaths by that event alone.
TEST_F(EnemyBehaviorTest, AnEnemyWithoutBaseRewardIsNeverPaid) {
    ScriptRef<EnemyBehavior> enemy = MakeEnemy(1.0f, 0);
    EXPECT_FALSE(enemy->awardOnRemove);
    enemy->OnHitBy(MakeShot(1.0f));
    Frames(enemy, 30);
    EXPECT_EQ(EnemyListener::Take(), (Lines{"removed enemy", "enemy removed enemy", "any removed", "recycled enemy"}));
}

// An escape skips the death wait: OnPathFinished removes the enemy within the call and withdraws
// its award, so no "killed" line comes first.
TEST_F(EnemyBehaviorTest, AnEscapeIsRemovedButNeverKilled) {
    ScriptRef<EnemyBehavior> enemy = MakeEnemy(1.0f, 100);
    // The enemy was spawned without a path, so a step driver is attached by hand to stand for the
    // one that would have finished.
    enemy->driver = enemy->get_gameObject()->AddComponent<Game::StepDriver>();
    enemy->OnPathFinished();
    EXPECT_TRUE(enemy->get_Escaped());
    EXPECT_TRUE(enemy->get_Dying());
    EXPECT_FALSE(enemy->awardOnRemove);
    EXPECT_EQ(EnemyListener::Take(), (Lines{"removed enemy", "enemy removed enemy", "any removed"}));
    // The removal has already marked the enemy as dying, so one tick is enough to recycle it and
    // clear its escaped state.
    EXPECT_FALSE(enemy->Tick());   // still ticked (a boss held by its wave): it recycles
    EXPECT_EQ(EnemyListener::Take(), (Lines{"recycled enemy"}));
    EXPECT_FALSE(enemy->get_Escaped());
}

// Its spawner takes an escaped enemy back only after a moment, and a shot can still reach it
// there: it died then, and its death removed it a second time.
TEST_F(EnemyBehaviorTest, AnEscapedEnemyShotBeforeItIsTakenBackIsNotRemovedAgain) {
    ScriptRef<EnemyBehavior> enemy = MakeEnemy(1.0f, 100);
    enemy->driver = enemy->get_gameObject()->AddComponent<Game::StepDriver>();
    enemy->OnPathFinished();
    EXPECT_EQ(EnemyListener::Take(), (Lines{"removed enemy", "enemy removed enemy", "any removed"}));
    enemy->OnHitBy(MakeShot(1.0f));
    // The helper Frames would not do here: it ticks, and a tick on a dying enemy recycles it and
    // puts a line in the log that must stay empty. Thirty frames are 0.5 s, longer than a death
    // waits.
    for (int i = 0; i < 30; ++i) scene.RunFrame();   // past a death's wait, not ticked: its spawner let it go
    EXPECT_TRUE(EnemyListener::Take().empty());
    EXPECT_FALSE(enemy->get_Dead());
}

TEST_F(EnemyBehaviorTest, FreezingHoldsTheEnemyUntilItShatters) {
    ScriptRef<EnemyBehavior> now = MakeEnemy(1.0f, 100, "now");
    // A delay of zero kills within the call, with no frame needed in between.
    now->FreezeThenDie(0.0f);
    EXPECT_TRUE(now->get_Dead());
    EXPECT_EQ(EnemyListener::Take(), (Lines{"killed now"}));
    Frames(now, 30);
    // Throws away the first enemy's removal and recycling lines, so that the expectations below
    // concern only the second one.
    EnemyListener::Take();

    ScriptRef<EnemyBehavior> later = MakeEnemy(1.0f, 100, "later");
    later->FreezeThenDie(2.0f);
    EXPECT_TRUE(later->get_Frozen());
    EXPECT_TRUE(later->IsOutOfPlay());
    later->Die();   // frozen: sounds and a stop, nothing more
    EXPECT_FALSE(later->get_Dead());
    // A frozen enemy is out of play yet still ticks true, which keeps it with its spawner until it
    // shatters.
    EXPECT_TRUE(later->Tick());
    // Two seconds are 120 frames. After 115, about 1.92 s, nothing may have happened; 10 more make
    // 125, about 2.08 s, and the shatter must have come.
    Frames(later, 115);
    EXPECT_TRUE(EnemyListener::Take().empty());
    Frames(later, 10);   // past 2 s
    EXPECT_FALSE(later->get_Frozen());
    EXPECT_TRUE(later->get_Dead());
    EXPECT_EQ(EnemyListener::Take(), (Lines{"killed later"}));
    Frames(later, 30);
    EXPECT_EQ(EnemyListener::Take(), (Lines{"removed later", "enemy removed later", "any removed", "recycled later"}));
}

// Two shots inside a lone hatch's trigger in one physics step each report the hit that shatters it.
TEST_F(EnemyBehaviorTest, AShatterReportedTwiceKillsAndPaysOnce) {
    ScriptRef<EnemyBehavior> twice = MakeEnemy(1.0f, 100, "twice");
    twice->Shatter();
    twice->Shatter();
    EXPECT_EQ(EnemyListener::Take(), (Lines{"killed twice"}));
    Frames(twice, 30);
    EXPECT_EQ(EnemyListener::Take(), (Lines{"removed twice", "enemy removed twice", "any removed", "recycled twice"}));
}

// A switched-off object's coroutines stop, the death's wait that removes the enemy among them, and
// an enemy killed while off (its freeze's shatter is an invoke, which runs on) never started it:
// back on, it stayed dead in play for good, never taken back to the pool, and what counts the
// enemies that leave (the wave bar, the radar) never counted it.
TEST_F(EnemyBehaviorTest, AnEnemySwitchedOffInItsDeathsShudderOrKilledWhileOffLeavesPlayWhenBackOn) {
    // The first flag picks the scripted class and the second the freeze. A frozen enemy dies while
    // it is off, the other two die before they are switched off.
    const struct { const char* name; bool scripted; bool frozen; } cases[] = {
        {"shuddering", false, false}, {"frozen", false, true}, {"scripted", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptRef<EnemyBehavior> enemy = c.scripted ? ScriptRef<EnemyBehavior>(MakeEnemy<Game::EnemyBehavior_Scripted>(1.0f, 100, c.name))
                                                    : MakeEnemy(1.0f, 100, c.name);
        const std::string name = c.name;
        if (c.frozen) enemy->FreezeThenDie(0.5f);
        else enemy->OnHitBy(MakeShot(1.0f));
        // Six frames are 0.1 s, well inside the death's wait of more than 0.3 s, so the object
        // goes off with the removal still pending. The frozen case is switched off before its 0.5
        // s are over.
        if (!c.frozen) Frames(enemy, 6);
        enemy->get_gameObject()->SetActive(false);
        // Sixty frames are 1 s, enough for the 0.5 s freeze to shatter while the object is off.
        // Only the kill may be heard by then: ticking a dead enemy that is switched off must not
        // remove it.
        Frames(enemy, 60);
        ASSERT_TRUE(enemy->get_Dead());
        EXPECT_EQ(EnemyListener::Take(), (Lines{"killed " + name}));
        enemy->get_gameObject()->SetActive(true);
        // Back on, the enemy has to go through the wait again, and 0.5 s leaves room for the whole
        // of it and for the recycling tick.
        Frames(enemy, 30);
        EXPECT_EQ(EnemyListener::Take(), (Lines{"removed " + name, "enemy removed " + name, "any removed", "recycled " + name}));
    }
}

TEST_F(EnemyBehaviorTest, TheRelaysFirstSignalCuesTheIntroOncePerSpawnThatAsksForIt) {
    GameObject& object = scene.Make("relayed");
    GameObject& modelObject = scene.MakeChild("model", object);
    ScriptRef<Game::ModelEventRelay> relay = Add<Game::ModelEventRelay>(modelObject);
    ScriptRef<EnemyBehavior> enemy = Add<EnemyBehavior>(object);
    // The enemy looks for a relay at its start-up, so the relay must already sit on the child
    // model when this frame runs.
    scene.RunFrame();
    ASSERT_EQ(enemy->modelRelay.Get(), relay.Get());
    listener->Stop();
    listener->Listen(enemy);
    // The third round shows that a spawn arms the cue again after an earlier life has used it up.
    // In the middle round the signal itself still arrives, and only the cue is held back.
    for (bool pending : {true, false, true}) {
        enemy->Spawn(0, nullptr, 0.0f, 10.0f, 0, 0, ScriptString::FromUtf8("spawner"), pending);
        relay->RaiseFirst();
        // The repeated signal must not cue a second time: the first one uses up the pending intro.
        relay->RaiseFirst();
        EXPECT_EQ(EnemyListener::Take(), pending ? Lines{"intro cue"} : Lines{}) << pending;
        EXPECT_TRUE(enemy->ConsumeRelaySignal());
        // The second signal raises relayReset. The next ConsumeRelaySignal then answers false and
        // clears that flag, which leaves the enemy ready for the next round.
        relay->RaiseSecond();
        EXPECT_TRUE(enemy->relayReset);
        EXPECT_FALSE(enemy->ConsumeRelaySignal());
        EXPECT_FALSE(enemy->relayReset);
    }
}

// The model's intro calls the relay by the method name the data gives its event.
TEST_F(EnemyBehaviorTest, AnEventOfTheModelsIntroClipCallsTheRelaysFirstSignalAndCuesTheIntro) {
    GameObject& object = scene.Make("introduced");
    GameObject& modelObject = scene.MakeChild("model", object);
    Add<Game::ModelEventRelay>(modelObject);
    ScriptRef<OrvexEngine::Animation> animation = OrvexTest::StepPaths::Managed(modelObject)->AddComponent<OrvexEngine::Animation>();
    ScriptRef<OrvexEngine::AnimationClip> clip = New<OrvexEngine::AnimationClip>();
    // The curve gives the clip something to play for half a second, so the event at 0.1 s lies
    // inside it.
    clip->SetCurve(""_s, OrvexEngine::TypeOfClass<OrvexEngine::Transform>(), "localPosition.y"_s,
                   OrvexEngine::AnimationCurve::StraightLine(0, 1.0f, 0.5f, 0));
    AnimationEvent cue;
    cue.time = 0.1f;
    cue.functionName = Game::Names::kModelRelayFirstMethod;
    ScriptingObjectToObject<AnimationClip>(clip.Object())->AddEvent(cue);
    clip->set_name(ScriptString::FromUtf8(Game::Names::kEnemyIntroClip));
    animation->AddClip(clip, ScriptString::FromUtf8(Game::Names::kEnemyIntroClip));
    ScriptRef<EnemyBehavior> enemy = Add<EnemyBehavior>(object);
    enemy->model = animation;
    scene.RunFrame();
    listener->Stop();
    listener->Listen(enemy);
    enemy->Spawn(0, nullptr, 0.0f, 10.0f, 0, 0, ScriptString::FromUtf8("spawner"), true);

    ::Animation& played = *ScriptingObjectToObject<::Animation>(animation.Object());
    // The animation is updated by hand with explicit times instead of scene frames. The update at
    // the start time fixes the beginning, 0.05 s lies before the event at 0.1 s, and 0.2 s lies
    // past it, so the cue can only come from crossing the event.
    ASSERT_TRUE(played.Play(Game::Names::kEnemyIntroClip, kPlayModeSameLayer));
    const double start = GetTimeManager().GetCurTime();
    played.UpdateAnimation(start);
    played.UpdateAnimation(start + 0.05);
    EXPECT_TRUE(EnemyListener::Take().empty());   // before the event
    played.UpdateAnimation(start + 0.2);
    EXPECT_EQ(EnemyListener::Take(), Lines{"intro cue"});
    EXPECT_TRUE(enemy->ConsumeRelaySignal());
    OrvexEngine::Object::DestroyImmediate(animation->GetClip(ScriptString::FromUtf8(Game::Names::kEnemyIntroClip)));
    OrvexEngine::Object::DestroyImmediate(clip);
}

TEST_F(EnemyBehaviorTest, SpawnPlacesTheEnemyAtItsAngleAndRadiusTaggedAsAnEnemy) {
    ScriptRef<EnemyBehavior> enemy = MakeEnemy();
    // This second spawn overwrites the placement MakeEnemy gave. The position is read only after
    // ApplyPlacement, and 90 degrees at radius 5 comes out at x = -5, y = 0, with a small
    // tolerance for the float sine and cosine.
    enemy->Spawn(3, nullptr, 90.0f, 5.0f, 0, 0, ScriptString::FromUtf8("spawner"), false);
    enemy->ApplyPlacement();
    const OrvexEngine::Vector3 place = enemy->get_transform()->get_localPosition();
    EXPECT_NEAR(place.x, -5.0f, 1e-4f);
    EXPECT_NEAR(place.y, 0.0f, 1e-4f);
    EXPECT_EQ(enemy->startStep, 3);
    EXPECT_EQ(enemy->spawnAngle, 90.0f);
    EXPECT_EQ(enemy->maxHealth, 3.0f);
    EXPECT_TRUE(enemy->get_gameObject()->CompareTag(ScriptString::FromUtf8("Enemy")));
    EXPECT_TRUE(enemy->Tick());
}

// A pool spawns an enemy in the frame it makes it: its first life starts at the prefab's health.
TEST_F(EnemyBehaviorTest, AnInstanceSpawnedAsItIsMadeStartsItsFirstLifeAtFullHealth) {
    ScriptRef<EnemyBehavior> prefab = Add<EnemyBehavior>(scene.Make("prefab"));
    prefab->health = 4.0f;
    // No frame runs between Instantiate and Spawn, so the prefab's health of 4 has to be known as
    // the maximum by the time Spawn is called, without waiting for a later start-up step.
    ScriptRef<EnemyBehavior> enemy = as_cast<EnemyBehavior>(
        OrvexEngine::Object::Instantiate(prefab, OrvexEngine::Vector3(0, 0, 0), OrvexEngine::Quaternion::get_identity()));
    ASSERT_TRUE(enemy);
    enemy->Spawn(0, nullptr, 0.0f, 10.0f, 0, 0, ScriptString::FromUtf8("spawner"), false);
    EXPECT_FLOAT_EQ(enemy->health, 4.0f);
    EXPECT_FLOAT_EQ(enemy->get_MaxHealth(), 4.0f);
    EXPECT_TRUE(enemy->get_gameObject()->CompareTag(ScriptString::FromUtf8("Enemy")));
    // The instance came from Instantiate and not from the scene's own Make, so the test destroys
    // it itself.
    OrvexEngine::Object::DestroyImmediate(enemy->get_gameObject());
}

TEST_F(EnemyBehaviorTest, ResetForReuseStandsTheEnemyUpWithItsColliderOn) {
    ScriptRef<EnemyBehavior> enemy = MakeEnemy();
    ScriptRef<OrvexEngine::Collider> collider = enemy->get_gameObject()->AddComponent<OrvexEngine::SphereCollider>();
    // Leaves the enemy as a finished life might: collider off, turned by 45 degrees and escaped.
    // ResetForReuse has to undo all three.
    collider->set_enabled(false);
    enemy->get_transform()->set_rotation(OrvexEngine::Quaternion::Euler(0, 0, 45));
    enemy->OnPathFinished();
    ASSERT_TRUE(enemy->get_Escaped());
    enemy->ResetForReuse();
    EXPECT_TRUE(collider->get_enabled());
    EXPECT_FALSE(enemy->get_Escaped());
    EXPECT_EQ(enemy->get_transform()->get_rotation(), OrvexEngine::Quaternion::get_identity());
}

TEST_F(EnemyBehaviorTest, StateMachineEventsReachTheEnemysMachineWhenItHasOne) {
    ScriptRef<EnemyBehavior> enemy = MakeEnemy();
    enemy->SendFsmEvent(1);   // none yet: nothing happens
    // The scene adds components to native objects, so the managed wrapper is first resolved to the
    // native object behind it.
    enemy->fsm = Add<Game::EnemyFSM_T1>(*static_cast<GameObject*>(ScriptingWrapper::GetCachedPtr(enemy->get_gameObject().Get())));
    enemy->SendFsmEvent(1);
    // Event 14 has no row in this machine's table, so the state stays Engaged, where event 1 put
    // it. Event 9 then leads to Destroyed.
    enemy->SendFsmEvent(14);
    EXPECT_EQ(enemy->fsm->state, Game::EnemyFSM::FSMState::Engaged);
    enemy->SendFsmEvent(9);
    EXPECT_EQ(enemy->fsm->state, Game::EnemyFSM::FSMState::Destroyed);
}

TEST_F(EnemyBehaviorTest, AModelWithoutADeathClipIsReportedAndTheEnemyStillDies) {
    GameObject& object = scene.Make("clipless", false);
    GameObject& modelObject = scene.MakeChild("model", object);
    ScriptRef<EnemyBehavior> enemy = Add<EnemyBehavior>(object);
    ScriptRef<OrvexEngine::GameObject> model = ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&modelObject));
    enemy->model = model->AddComponent<OrvexEngine::Animation>();
    // The capture has to exist before the object is activated, because the missing clip is logged
    // during start-up.
    OrvexTest::LogCapture log;
    enemy->get_gameObject()->SetActive(true);
    scene.RunFrame();
    EXPECT_FALSE(enemy->deathState);
    EXPECT_TRUE(OrvexTest::Logged(log, "clipless"));
    enemy->Spawn(0, nullptr, 0.0f, 10.0f, 0, 0, ScriptString::FromUtf8("spawner"), false);
    enemy->Die();
    Frames(enemy, 30);
    // There is no "removed clipless" line: this enemy was built by hand, so the listener still
    // follows only the class-level events. The death itself runs its usual course without a clip.
    EXPECT_EQ(EnemyListener::Take(), (Lines{"killed clipless", "enemy removed clipless", "any removed", "recycled clipless"}));
}

// Keeps the flags a class-level event of the enemies reports while it lives (scripted enemies
// leaving play, variants dying).
class FlagReports {
public:
    using Operation = void (*)(const ScriptRef<System::Action<bool>>&);
    // The handler is a member with its own initializer, so it is already bound when this body
    // runs. The list is emptied before subscribing, so reports from an earlier object do not
    // count.
    FlagReports(Operation add, Operation remove) : m_Remove(remove) {
        Heard().clear();
        add(m_Handler);
    }
    // Unsubscribes the same delegate that was added. A class-level event outlives the test, and a
    // handler left on it would go on recording in later ones.
    ~FlagReports() { m_Remove(m_Handler); }
    // Static because the recorder is a script object with no link back to this one. Two live
    // FlagReports would therefore share a single list.
    static std::vector<bool>& Heard() { static std::vector<bool> heard; return heard; }
private:
    Operation m_Remove;
    ScriptRef<System::Action<bool>> m_Handler = BindDelegate<System::Action<bool>>(New<OrvexTest::ScriptedReportRecorder>(), "OnReport");
};

}}  // namespace ::ORVEX_FILE_ID

// Defined here and not in the class, since the body needs FlagReports, which is declared only
// after the recorder.
void OrvexTest::ScriptedReportRecorder::OnReport(bool triggered) { ORVEX_FILE_ID::FlagReports::Heard().push_back(triggered); }
ORVEX_REGISTER(OrvexTest::ScriptedReportRecorder, OrvexTest::kTestScriptsImage, "", "ScriptedReportRecorder") {
    // BindDelegate names the method by the string "OnReport", so the registered name has to agree
    // with it.
    c.method(ORVEX_METHOD(Public, OnReport), {"triggered"});
}

namespace { namespace ORVEX_FILE_ID {

TEST_F(EnemyBehaviorTest, AScriptedEnemyReportsWhetherAStepTriggeredItAsItLeaves) {
    ScriptRef<Game::EnemyBehavior_Scripted> enemy = MakeEnemy<Game::EnemyBehavior_Scripted>(1.0f, 100, "scripted");
    EXPECT_TRUE(enemy->get_gameObject()->CompareTag(ScriptString::FromUtf8("ScriptedEnemy")));
    enemy->Remove(false, true);   // nobody listens: only the base removal
    EXPECT_EQ(EnemyListener::Take(), (Lines{"removed scripted", "enemy removed scripted", "any removed"}));
    {
        // Repeated calls to Remove on the same enemy each send a report here, which lets one enemy
        // go through all the cases. The list grows to false, then true once a step has begun, then
        // false again after the new spawn clears the flag.
        FlagReports reports(&Game::EnemyBehavior_Scripted::add_ScriptedRemoved, &Game::EnemyBehavior_Scripted::remove_ScriptedRemoved);
        enemy->Remove(false, true);
        RaiseEvent(Game::DeliveryStep::DeliveryMoveBegun);
        EXPECT_TRUE(enemy->triggered);
        enemy->Remove(true, false);
        enemy->Spawn(0, nullptr, 0.0f, 10.0f, 0, 0, ScriptString::FromUtf8("spawner"), false);   // a new life: untriggered
        enemy->Remove(false, true);
        EXPECT_EQ(FlagReports::Heard(), (std::vector<bool>{false, true, false}));
        enemy->released = true;   // held back while released, until a step stops
        // Adds nothing to the list while released is set. Only the removal after the cancelled
        // step reports, which is why the next expectation has four entries and not five.
        enemy->Remove(false, true);
        RaiseEvent(Game::DeliveryStep::DeliveryCancelled, ScriptRef<ScriptString>(ScriptString::FromUtf8("step")));
        enemy->Remove(false, true);
        EXPECT_EQ(FlagReports::Heard(), (std::vector<bool>{false, true, false, false}));
        enemy->get_gameObject()->SetActive(false);   // switched off: the steps no longer reach it
        RaiseEvent(Game::DeliveryStep::DeliveryMoveBegun);
        EXPECT_FALSE(enemy->triggered);
    }
}

TEST_F(EnemyBehaviorTest, RevealActivatesAHiddenBoss) {
    ScriptRef<Game::EnemyBehavior_Boss> boss = MakeEnemy<Game::EnemyBehavior_Boss>(5.0f, 100, "boss");
    boss->get_gameObject()->SetActive(false);
    boss->Reveal();
    EXPECT_TRUE(boss->get_gameObject()->get_activeSelf());
    EXPECT_TRUE(boss->Tick());
}


// The capture effect's messages, sent as the effect sends them.
void Send(const ScriptRef<EnemyBehavior>& enemy, const char* message) {
    enemy->SendMessage(ScriptString::FromUtf8(message), nullptr, OrvexEngine::SendMessageOptions::DontRequireReceiver);
}

TEST_F(EnemyBehaviorTest, AHeldEnemyStandsUntilLetGoThenWalksOnOrDiesOfTheHitThatCaughtIt) {
    ScriptRef<EnemyBehavior> walker = MakeEnemy(3.0f, 100, "walker");
    Send(walker, Game::Names::kEffectHoldMessage);
    EXPECT_TRUE(walker->IsOutOfPlay());
    // Holding takes the tick handler away, and letting go puts it back. That is how a held enemy
    // stands still without being dead or removed.
    EXPECT_FALSE(walker->tickHandler);
    Send(walker, Game::Names::kEffectResumeMessage);
    EXPECT_FALSE(walker->IsOutOfPlay());
    EXPECT_TRUE(walker->tickHandler);
    EXPECT_TRUE(walker->Tick());

    // Held by the hit that emptied it, it dies and is paid only once let go.
    ScriptRef<EnemyBehavior> caught = MakeEnemy(1.0f, 100, "caught");
    Send(caught, Game::Names::kEffectHoldMessage);
    // The hit empties the health but the death is put off: no event is heard, not even "hurt",
    // until the resume message arrives and the kill follows within that call.
    caught->OnHitBy(MakeShot(1.0f));
    EXPECT_FALSE(caught->get_Dead());
    EXPECT_TRUE(caught->IsOutOfPlay());
    EXPECT_TRUE(EnemyListener::Take().empty());
    Send(caught, Game::Names::kEffectResumeMessage);
    EXPECT_TRUE(caught->get_Dead());
    EXPECT_EQ(EnemyListener::Take(), (Lines{"killed caught"}));
    Send(caught, Game::Names::kEffectResumeMessage);   // nothing is held any more
    EXPECT_TRUE(EnemyListener::Take().empty());
    Frames(caught, 30);
    EXPECT_EQ(EnemyListener::Take(), (Lines{"removed caught", "enemy removed caught", "any removed", "recycled caught"}));
}

TEST_F(EnemyBehaviorTest, AVariantsDeathReportsItsFlagUnlessItKeepsQuietAndAFrozenDeathWaits) {
    FlagReports reports(&Game::EnemyBehaviorVariant::add_VariantDied, &Game::EnemyBehaviorVariant::remove_VariantDied);
    struct Case { bool flag; bool quiet; std::vector<bool> heard; };
    for (const Case& c : {Case{true, false, {true}}, Case{false, false, {false}}, Case{true, true, {}}}) {
        // The list is shared by all cases, so it is emptied before each one. The quiet case
        // expects no entry at all, which differs from an entry of false.
        FlagReports::Heard().clear();
        ScriptRef<Game::EnemyBehaviorVariant> variant = MakeEnemy<Game::EnemyBehaviorVariant>(1.0f, 100, "variant");
        EXPECT_FLOAT_EQ(variant->maxHealth, 1.0f);
        variant->variantFlag = c.flag;
        variant->suppressVariantDied = c.quiet;
        variant->OnHitBy(MakeShot(1.0f));
        EXPECT_TRUE(variant->get_Dead());
        EXPECT_EQ(FlagReports::Heard(), c.heard) << c.flag << " " << c.quiet;
    }
    FlagReports::Heard().clear();
    ScriptRef<Game::EnemyBehaviorVariant> frozen = MakeEnemy<Game::EnemyBehaviorVariant>(1.0f, 100, "frozen");
    frozen->variantFlag = true;
    frozen->Freeze();
    // While frozen, Die neither kills nor reports. The single true must come from Shatter, once
    // the real death takes place.
    frozen->Die();
    EXPECT_TRUE(FlagReports::Heard().empty());
    frozen->Shatter();
    EXPECT_EQ(FlagReports::Heard(), (std::vector<bool>{true}));
}

TEST_F(EnemyBehaviorTest, EnemyKindsTheEngineAddsStartFromTheEnemyDefaults) {
    for (ScriptClass* kind : {Game::EnemyBehavior_Boss::StaticClass(), Game::EnemyBehavior_Scripted::StaticClass(),
                              Game::EnemyBehaviorVariant::StaticClass()}) {
        // The object is inactive, so the start-up does not run and the values seen are those the
        // instance was built with. A derived kind must receive the base enemy's defaults as well,
        // including its list of recent hits.
        auto enemy = ScriptRef<EnemyBehavior>::FromObject(scene.Add(scene.Make("added", false), kind).GetInstance());
        EXPECT_FLOAT_EQ(enemy->health, 1.0f) << kind->name;
        EXPECT_EQ(enemy->baseReward, 100) << kind->name;
        EXPECT_TRUE(enemy->recentHits) << kind->name;
        EXPECT_TRUE(enemy->introPending) << kind->name;
    }
}

}}  // namespace ::ORVEX_FILE_ID
