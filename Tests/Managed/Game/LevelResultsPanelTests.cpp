// The level results panel's tally stepped frame by frame on real time: the kills count one an
// interval, a level without kills moves on at once, and a progress that settles short of the
// score goal still closes the panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/LevelResultsPanel.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::LevelResultsPanel;

class LevelResultsPanelTest : public testing::Test {
protected:
    void SetUp() override {
        GameObject& object = scene.Make("results");
        panel = ScriptRef<LevelResultsPanel>::FromObject(scene.Add(object, Orvex::Script::ScriptClassOf<LevelResultsPanel>::Get()).GetInstance());
        panel->countLine = Label("count");
        panel->scoreLabel = Label("score");
        panel->progressLine = Label("progress");
        panel->pointsPerKill = 10;
        panel->progressTarget = 0.5f;
        panel->scoreGoal = 1000000;   // out of reach unless a test sets it
    }
    ScriptRef<UIToolkit::UILabel> Label(const char* name) {
        return ScriptRef<UIToolkit::UILabel>::FromObject(scene.Add(scene.Make(name), Orvex::Script::ScriptClassOf<UIToolkit::UILabel>::Get()).GetInstance());
    }
    struct Step { float at; int32_t count; int32_t phase; };
    // Steps the tally one frame apart until it ends (or for at most a minute of frames).
    std::vector<Step> Run(Enumerator& tally) {
        std::vector<Step> steps;
        const float start = OrvexEngine::Time::get_realtimeSinceStartup();
        for (int frame = 0; frame < 3600 && tally->MoveNext(); ++frame) {
            steps.push_back({OrvexEngine::Time::get_realtimeSinceStartup() - start, panel->count, panel->phase});
            scene.RunFrame();
        }
        return steps;
    }
    static std::string Text(const ScriptRef<UIToolkit::UILabel>& label) { return ToUtf8(label->get_text()); }

    OrvexTest::BehaviourScene scene;
    ScriptRef<LevelResultsPanel> panel;
};

TEST_F(LevelResultsPanelTest, ThreeKillsCountOneAnIntervalAndLeaveTheCountInTheFrameOfTheThird) {
    panel->killsCounted = 3;
    Enumerator tally = panel->RunTally();
    const std::vector<Step> steps = Run(tally);
    EXPECT_EQ(tally->GetState(), -1);
    std::vector<float> countedAt;
    for (size_t i = 1; i < steps.size(); ++i) {
        if (steps[i].count == steps[i - 1].count) continue;
        countedAt.push_back(steps[i].at);
        if (steps[i].count == 3) EXPECT_EQ(steps[i].phase, 2);
        else EXPECT_EQ(steps[i].phase, 1);
    }
    ASSERT_EQ(countedAt.size(), 3u);
    for (size_t i = 1; i < countedAt.size(); ++i) EXPECT_GT(countedAt[i] - countedAt[i - 1], panel->countInterval);
    EXPECT_EQ(Text(panel->countLine), "3 x 10 = 30");
    EXPECT_TRUE(panel->finished);
}

// A level without kills would never leave the count (its first count is 1); a progress that stops
// at its target short of 1 without the score goal would never close.
TEST_F(LevelResultsPanelTest, NoKillsMoveOnAtOnceAndASettledProgressClosesThePanel) {
    Enumerator tally = panel->RunTally();
    const std::vector<Step> steps = Run(tally);
    ASSERT_FALSE(steps.empty());
    EXPECT_LT(steps.size(), 3600u);
    EXPECT_EQ(tally->GetState(), -1);
    EXPECT_EQ(panel->count, 0);
    EXPECT_EQ(panel->phase, 4);
    EXPECT_EQ(panel->progress, 0.5f);
    EXPECT_TRUE(panel->finished);
    EXPECT_EQ(Text(panel->progressLine), "0.5%");
    // Phase 1 lasts a single step.
    int phaseOneSteps = 0;
    for (const Step& s : steps) phaseOneSteps += s.phase == 1;
    EXPECT_LE(phaseOneSteps, 1);
}

TEST_F(LevelResultsPanelTest, ReachingTheScoreGoalClosesThePanelBeforeTheProgressSettles) {
    panel->killsCounted = 2;
    panel->progressTarget = 1.0f;
    panel->scoreGoal = 20;   // the kill points alone, shown with no progress yet
    Enumerator tally = panel->RunTally();
    Run(tally);
    EXPECT_TRUE(panel->finished);
    EXPECT_EQ(tally->GetState(), -1);
    EXPECT_EQ(Text(panel->scoreLabel), "20");
}

}}  // namespace ::ORVEX_FILE_ID
