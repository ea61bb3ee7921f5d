// The floating reward score: taken from its pool where a rewarded enemy fell, four staggered
// copies rising and fading, and the return to the pool 2.001 s after it was shown.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyRewardPopupSpawner.h"
#include "Managed/Game/UI_Gameplay_FloatingScore.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/SpawnPool.h"
#include "Managed/UIToolkit/TweenColor.h"
#include "Managed/UIToolkit/TweenPosition.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/EnemyTags.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Color;
using OrvexEngine::Vector3;
using UIToolkit::UILabel;

class FloatingScoreTest : public testing::Test {
protected:
    void SetUp() override {
        pool = Add<Plugins::SpawnPool>(scene.Make("RewardPopupsPool"));
        GameObject& prefab = scene.Make("Score");
        ScriptRef<UI_Gameplay_FloatingScore> score = Add<UI_Gameplay_FloatingScore>(prefab);
        score->label = Add<UILabel>(scene.MakeChild("Label", prefab));
        score->trailLabel1 = Add<UILabel>(scene.MakeChild("Trail1", prefab));
        score->trailLabel2 = Add<UILabel>(scene.MakeChild("Trail2", prefab));
        score->trailLabel3 = Add<UILabel>(scene.MakeChild("Trail3", prefab));
        score->startColour = Color(1, 1, 1, 1);
        score->endColour = Color(1, 1, 1, 0);
        spawner = Add<EnemyRewardPopupSpawner>(scene.Make("Spawner"));
        spawner->scorePrefab = score->get_gameObject();
        prefabScore = score;
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    ScriptRef<EnemyBehavior> Enemy(const char* name, Vector3 at, int32_t reward) {
        ScriptRef<EnemyBehavior> enemy = Add<EnemyBehavior>(scene.Make(name));
        enemy->get_transform()->set_position(at);
        enemy->reward = reward;
        return enemy;
    }
    ScriptRef<UI_Gameplay_FloatingScore> Spawned(int32_t index) {
        return pool->get_Item(index)->GetComponent<UI_Gameplay_FloatingScore>();
    }
    static bool Rising(const ScriptRef<UILabel>& copy) {
        return static_cast<bool>(copy->get_gameObject()->GetComponent<UIToolkit::TweenPosition>());
    }
    // Runs frames until `seconds` of game time have passed since the first of them.
    void Seconds(float seconds) {
        for (int i = static_cast<int>(seconds * 60.0f + 0.5f); i > 0; --i) scene.RunFrame();
    }

    OrvexTest::EnemyTags tags;
    OrvexTest::BehaviourScene scene;
    ScriptRef<Plugins::SpawnPool> pool;
    ScriptRef<EnemyRewardPopupSpawner> spawner;
    ScriptRef<UI_Gameplay_FloatingScore> prefabScore;
};

TEST_F(FloatingScoreTest, ARewardedEnemyGetsAScoreFromThePoolThatRisesInFourStepsAndReturnsAfter2001Milliseconds) {
    ScriptRef<EnemyBehavior> enemy = Enemy("Enemy", Vector3(0, 10, 0), 250);
    RaiseEvent(EnemyBehavior::EnemyKilled, enemy);
    ASSERT_EQ(pool->get_Count(), 1);
    ScriptRef<UI_Gameplay_FloatingScore> score = Spawned(0);
    OrvexTest::ExpectNear(score->get_transform()->get_position(), Vector3(0, 10, 0));
    EXPECT_EQ(score->label->get_text()->ToUtf8(), "+250");
    EXPECT_EQ(score->trailLabel3->get_text()->ToUtf8(), "+250");
    EXPECT_EQ(ToUtf8(score->poolName), "RewardPopups");
    OrvexTest::ExpectNear(score->riseTarget, Vector3(0, 7, 0));
    Seconds(0.1f);   // the first copy has started
    EXPECT_EQ(score->stepIndex, 1);
    EXPECT_TRUE(Rising(score->label));
    EXPECT_FALSE(Rising(score->trailLabel1));
    Seconds(0.55f);  // 0.65 s: all four, and the repeat stopped with the fourth
    EXPECT_EQ(score->stepIndex, 0);
    EXPECT_TRUE(Rising(score->trailLabel3));
    EXPECT_EQ(score->trailLabel3->get_gameObject()->GetComponent<UIToolkit::TweenColor>()->to.a, 0.0f);
    Seconds(0.5f);   // no fifth step
    EXPECT_EQ(score->stepIndex, 0);
    Seconds(0.8f);   // 1.95 s
    EXPECT_EQ(pool->get_Count(), 1);
    Seconds(0.1f);   // 2.05 s
    EXPECT_EQ(pool->get_Count(), 0);
    EXPECT_FALSE(score->get_gameObject()->get_activeSelf());
}

// The score starts the enemy's popup height above it, away from the planet's centre, so that it
// shows clear of the enemy's death burst wherever round the planet the enemy falls.
TEST_F(FloatingScoreTest, AScoreStartsItsEnemysPopupHeightAboveItAwayFromTheCentre) {
    const struct { Vector3 at; Vector3 score; } cases[] = {{Vector3(0, 10, 0), Vector3(0, 13, 0)}, {Vector3(10, 0, 0), Vector3(13, 0, 0)}};
    for (const auto& c : cases) {
        ScriptRef<EnemyBehavior> enemy = Enemy("Enemy", c.at, 100);
        enemy->popupHeight = 3.0f;
        RaiseEvent(EnemyBehavior::EnemyKilled, enemy);
        ASSERT_GT(pool->get_Count(), 0);
        OrvexTest::ExpectNear(Spawned(pool->get_Count() - 1)->get_transform()->get_position(), c.score);
    }
}

TEST_F(FloatingScoreTest, TwoRewardsInOneFrameGiveTwoScoresAndADisabledSpawnerGivesNone) {
    RaiseEvent(EnemyBehavior::EnemyKilled, Enemy("A", Vector3(5, 0, 0), 10));
    RaiseEvent(EnemyBehavior::EnemyKilled, Enemy("B", Vector3(0, 0, 5), 20));
    ASSERT_EQ(pool->get_Count(), 2);
    EXPECT_NE(Spawned(0).Get(), Spawned(1).Get());
    // Up away from the planet's centre, turned about it to face back along the world's forward axis.
    ScriptRef<OrvexEngine::Transform> placed = Spawned(0)->get_transform();
    OrvexTest::ExpectNear(placed->get_up(), Vector3(1, 0, 0));
    OrvexTest::ExpectNear(placed->get_forward(), Vector3(0, 0, -1));
    EXPECT_EQ(Spawned(0)->label->get_text()->ToUtf8(), "+10");
    EXPECT_EQ(Spawned(1)->label->get_text()->ToUtf8(), "+20");
    spawner->set_enabled(false);
    RaiseEvent(EnemyBehavior::EnemyKilled, Enemy("C", Vector3(0, 5, 0), 30));
    EXPECT_EQ(pool->get_Count(), 2);
}

TEST_F(FloatingScoreTest, AScoreWithoutAPoolNameRisesButStaysInTheScene) {
    prefabScore->Show(7, ""_s);
    EXPECT_EQ(prefabScore->label->get_text()->ToUtf8(), "+7");
    Seconds(3.0f);
    EXPECT_TRUE(Rising(prefabScore->trailLabel3));
    EXPECT_TRUE(prefabScore->get_gameObject()->get_activeSelf());
}

// A score shown again while it still rises starts over: the earlier show's steps, its return to
// the pool and its copies' rises end with it.
TEST_F(FloatingScoreTest, AShowDuringARiseStartsOverAndTheEarlierShowNeitherStepsNorReturns) {
    RaiseEvent(EnemyBehavior::EnemyKilled, Enemy("Enemy", Vector3(0, 10, 0), 250));
    ASSERT_EQ(pool->get_Count(), 1);
    ScriptRef<UI_Gameplay_FloatingScore> score = Spawned(0);
    Seconds(1.0f);   // all four copies rise; the return is due 2.001 s after the first show
    ASSERT_TRUE(Rising(score->trailLabel3));
    score->Show(40, ScriptRef<ScriptString>(score->poolName));
    EXPECT_EQ(score->stepIndex, 0);
    Seconds(0.1f);   // only the new show's first step
    EXPECT_EQ(score->stepIndex, 1);
    const ScriptRef<UILabel> waiting[] = {score->trailLabel1, score->trailLabel2, score->trailLabel3};
    for (const ScriptRef<UILabel>& copy : waiting) {
        OrvexTest::ExpectNear(copy->get_transform()->get_localPosition(), Vector3(0, 0, 0));
        EXPECT_EQ(copy->get_color().a, 1.0f);
    }
    Seconds(1.0f);   // 2.1 s after the first show, 1.1 s after the second
    EXPECT_EQ(pool->get_Count(), 1);
    EXPECT_TRUE(score->get_gameObject()->get_activeSelf());
    Seconds(1.0f);   // 2.1 s after the second
    EXPECT_EQ(pool->get_Count(), 0);
}

// A step interval of nothing, below nothing or no number, from a prefab's data, starts the four
// copies together, and the score still goes back to its pool.
TEST_F(FloatingScoreTest, AStepIntervalOfNoLengthStartsTheFourCopiesTogetherAndStillReturns) {
    for (float interval : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(interval);
        prefabScore->stepInterval = interval;
        RaiseEvent(EnemyBehavior::EnemyKilled, Enemy("Enemy", Vector3(0, 10, 0), 5));
        ASSERT_EQ(pool->get_Count(), 1);
        ScriptRef<UI_Gameplay_FloatingScore> score = Spawned(0);
        Seconds(0.1f);
        for (const ScriptRef<UILabel>& copy : {score->label, score->trailLabel1, score->trailLabel2, score->trailLabel3})
            EXPECT_TRUE(Rising(copy));
        EXPECT_EQ(score->stepIndex, 0);
        Seconds(1.5f);
        EXPECT_EQ(pool->get_Count(), 0);
    }
}

// A rise time of no number, from a prefab's data, never came due: each reward's score stayed on the
// screen for good. Its copies end at once, as their tweens take it, and it goes back, with an error.
TEST_F(FloatingScoreTest, ARiseTimeOfNoNumberReturnsTheScoreAfterItsStepsWithAnError) {
    prefabScore->riseTime = std::nanf("");
    OrvexTest::LogCapture log;
    RaiseEvent(EnemyBehavior::EnemyKilled, Enemy("Enemy", Vector3(0, 10, 0), 5));
    ASSERT_EQ(pool->get_Count(), 1);
    Seconds(1.0f);   // the four steps by 0.65 s, and the return's margin
    EXPECT_EQ(pool->get_Count(), 0);
    EXPECT_TRUE(OrvexTest::Logged(log, "its rise time is not a number"));
}

}}  // namespace ::ORVEX_FILE_ID
