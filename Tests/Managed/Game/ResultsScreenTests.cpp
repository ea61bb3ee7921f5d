// The level results screen with the game paused: its tally steps come on real time and its end
// presses the menu request and tells the HUD.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/LevelResult.h"
#include "Managed/Game/SceneChanger.h"
#include "Managed/Game/UI_Gameplay_ResultsScreen.h"
#include "Managed/Game/VYRN_Gameplay_UIRequest.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/LevelEndScene.h"
#include "Tests/Managed/Game/LoggedText.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

class ResultsScreenTest : public OrvexTest::LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        GameObject& object = scene.Make("results");
        screen = Add<UI_Gameplay_ResultsScreen>(object);
        screen->screenName = ScriptString::FromUtf8("Results");
        for (int32_t i = 0; i < UI_Gameplay_ResultsScreen::kLineCount; ++i) {
            screen->valueLabels->Set(i, Add<UIToolkit::UILabel>(scene.MakeChild("value", object)));
            ScriptRef<UIToolkit::UILabel> caption = Add<UIToolkit::UILabel>(scene.MakeChild("caption", object));
            caption->set_text(ScriptString::FromUtf8("caption " + std::to_string(i)));
            screen->captionLabels->Set(i, caption);
        }
        GameObject& requestObject = scene.Make("menu request");
        Add<UIToolkit::UIButtonMessage>(requestObject);   // the button the request points at itself
        screen->menuRequest = Add<VYRN_Gameplay_UIRequest>(requestObject);
        screen->menuRequest->context = VYRN_Gameplay_UIRequest::MenuContext::LevelComplete;
        heardRequest = BindDelegate<VYRN_Gameplay_UIRequest::MenuHandler>(New<OrvexTest::MenuRequestRecorder>(), "Hear");
        VYRN_Gameplay_UIRequest::add_MenuRequested(heardRequest);
        scene.RunFrame();
        OrvexTest::CallCounter::calls = 0;
        finished = BindDelegate<System::Action<>>(New<OrvexTest::CallCounter>(), "Count");
        UI_Gameplay_ResultsScreen::add_ResultsFinished(finished);
    }
    void TearDown() override {
        UI_Gameplay_ResultsScreen::remove_ResultsFinished(finished);
        VYRN_Gameplay_UIRequest::remove_MenuRequested(heardRequest);
        LevelEndTest::TearDown();
    }
    std::string Value(int32_t line) { return ToUtf8(screen->valueLabels->Get(line)->get_text()); }
    std::string Caption(int32_t line) { return ToUtf8(screen->captionLabels->Get(line)->get_text()); }

    ScriptRef<UI_Gameplay_ResultsScreen> screen;
    ScriptRef<System::Action<>> finished;
    ScriptRef<VYRN_Gameplay_UIRequest::MenuHandler> heardRequest;
};

TEST_F(ResultsScreenTest, AStepShowsMultiplierCountAndRoundedPointsAndTheBasePlusThePoints) {
    screen->result = MakeResult();
    const struct { double multiplier; uint32_t count; const char* line; uint32_t total; } cases[] = {
        {2.0, 7, "2.0 x 7 = 14", 1014}, {0.5, 5, "0.5 x 5 = 2", 1002}, {0.5, 3, "0.5 x 3 = 2", 1002}, {0.0, 9, "0.0 x 9 = 0", 1000}};
    for (const auto& c : cases) {
        EXPECT_EQ(screen->TallyStep(c.multiplier, c.count), c.total) << c.line;
        EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTallyLine), c.line);
        EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTotalLine), std::to_string(c.total));
    }
    EXPECT_TRUE(screen->get_gameObject()->GetComponent<SceneChanger>());   // added at start
}

TEST_F(ResultsScreenTest, TheTallyStepsComeOnRealTimeThenTheScreenPressesItsMenuRequestAndReportsFinished) {
    screen->Show(MakeResult());   // no opening clip here: it opens at once
    EXPECT_EQ(Caption(0), "caption 0");
    EXPECT_EQ(Caption(3), "");
    EXPECT_EQ(Caption(6), "caption 6");
    EXPECT_EQ(Value(0), "1000");
    EXPECT_EQ(Value(6), "1000");
    Wait(0.65f);
    EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTallyLine), "");
    Wait(0.1f);
    EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTallyLine), "100.0 x 3 = 300");
    EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTotalLine), "1300");
    Wait(1.0f);
    EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTallyLine), "50.0 x 3 = 150");
    EXPECT_EQ(OrvexTest::CallCounter::calls, 0);
    Wait(2.05f);
    EXPECT_EQ((*screen->tallies)[0], 300);
    EXPECT_EQ((*screen->tallies)[1], 150);
    EXPECT_EQ((*screen->tallies)[UI_Gameplay_ResultsScreen::kStepsShown], 3);
    EXPECT_EQ((*screen->tallies)[UI_Gameplay_ResultsScreen::kPointsSummed], 450);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    EXPECT_EQ(OrvexTest::MenuRequestRecorder::contexts, (std::vector{VYRN_Gameplay_UIRequest::MenuContext::LevelComplete}));

    screen->Show(MakeResult());   // a second show clears everything before it opens again
    EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTallyLine), "");
    EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTotalLine), "");
    EXPECT_EQ(Caption(2), "");
    EXPECT_EQ((*screen->tallies)[UI_Gameplay_ResultsScreen::kPointsSummed], 0);
}

// The total line runs on through the lives, the standing blocks and the time bonus, and ends at
// the level's total: it showed the base with the last step's points alone.
TEST_F(ResultsScreenTest, TheTotalRunsOnFromStepToStepAndEndsAtTheLevelsTotal) {
    const ScriptRef<LevelResult> result = MakeResult();
    result->TimeBonus = 150;
    screen->Show(result);
    Wait(0.75f);
    const char* totals[] = {"1300", "1450", "1600"};
    for (const char* total : totals) {
        EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTotalLine), total);
        Wait(1.0f);
    }
    EXPECT_EQ(std::to_string(result->Total), totals[2]);
    EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTallyLine), "1.0 x 150 = 150");
    EXPECT_EQ((*screen->tallies)[2], 150);
    EXPECT_EQ((*screen->tallies)[UI_Gameplay_ResultsScreen::kPointsSummed], 600);
}

// Each wave's outcome shows the screen again: a show while an earlier one still tallies starts
// over, and the earlier tally neither writes into the new one nor ends it a second time.
TEST_F(ResultsScreenTest, AShowDuringATallyStartsOverAndTheEarlierTallyNeitherWritesNorEnds) {
    screen->Show(MakeResult());
    Wait(1.3f);
    EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTallyLine), "100.0 x 3 = 300");
    screen->Show(MakeResult());
    Wait(0.6f);
    EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTallyLine), "");
    EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTotalLine), "");
    Wait(0.15f);
    EXPECT_EQ(Value(UI_Gameplay_ResultsScreen::kTallyLine), "100.0 x 3 = 300");
    Wait(4.0f);
    EXPECT_EQ((*screen->tallies)[UI_Gameplay_ResultsScreen::kStepsShown], 3);
    EXPECT_EQ((*screen->tallies)[UI_Gameplay_ResultsScreen::kPointsSummed], 450);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    EXPECT_EQ(OrvexTest::MenuRequestRecorder::contexts.size(), 1u);
}

// With its clips the screen waits for each to play out on real time: the tally starts after the
// opening clip, and the end comes after the closing one.
TEST_F(ResultsScreenTest, TheOpeningAndClosingClipsPlayOutOnRealTimeWhileTheGameIsPaused) {
    ScriptRef<OrvexEngine::GameObject> host = Managed(scene.Make("clip host"));
    ScriptRef<OrvexEngine::Animation> animation = host->AddComponent<OrvexEngine::Animation>();
    for (const char* name : {Names::kResultsOpenClip, Names::kResultsCloseClip}) animation->AddClip(MakeClip(name), ScriptString::FromUtf8(name));
    screen->clipHost = host;
    OrvexTest::LogCapture log;
    screen->Show(MakeResult());
    EXPECT_EQ(Value(0), "");
    Wait(0.9f);
    EXPECT_EQ(Value(0), "");   // still opening
    ASSERT_TRUE(WaitFor([&] { return Value(0) == "1000"; }));
    ASSERT_TRUE(WaitFor([&] { return OrvexTest::Logged(log, "the tally is done"); }));
    EXPECT_EQ((*screen->tallies)[UI_Gameplay_ResultsScreen::kStepsShown], 3);
    Wait(0.9f);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 0);   // the closing clip still plays
    ASSERT_TRUE(WaitFor([&] { return OrvexTest::CallCounter::calls == 1; }));
    EXPECT_EQ(OrvexTest::MenuRequestRecorder::contexts, (std::vector{VYRN_Gameplay_UIRequest::MenuContext::LevelComplete}));
}

// A damaged screen's wait of no number never came due: the tally stood still, and the wave after
// it, which its end begins, never came. That wait runs at once, with an error logged.
TEST_F(ResultsScreenTest, ARevealDelayOrTimeOfNoNumberRunsThatWaitAtOnceWithAnErrorAndTheScreenEnds) {
    struct Case { float delay; float time; float endsBy; const char* named; };
    for (Case c : {Case{std::nanf(""), 1.0f, 3.2f, "its reveal delay"}, Case{0.7f, std::nanf(""), 0.8f, "its reveal time"}}) {
        SCOPED_TRACE(c.named);
        screen->revealDelay = c.delay;
        screen->revealTime = c.time;
        OrvexTest::CallCounter::calls = 0;
        OrvexTest::LogCapture log;
        screen->Show(MakeResult());
        Wait(c.endsBy);
        EXPECT_EQ((*screen->tallies)[UI_Gameplay_ResultsScreen::kStepsShown], 3);
        EXPECT_EQ((*screen->tallies)[UI_Gameplay_ResultsScreen::kPointsSummed], 450);
        EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
        EXPECT_TRUE(OrvexTest::Logged(log, std::string("Results: ") + c.named + " is not a number"));
    }
}

}}  // namespace ::ORVEX_FILE_ID
