// The tally of a won level with the game paused: the lines count up and the stars come on real
// time; the planet's best is stored as score and stars.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Managed/Game/LevelResult.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/UI_Gameplay_CountUpLabel.h"
#include "Managed/Game/UI_Gameplay_LevelTally.h"
#include "Managed/Game/UI_Gameplay_RatingStar.h"
#include "Managed/Game/UI_Gameplay_TallyLabel.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/LevelEndScene.h"
#include "Tests/Managed/Game/LoggedText.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

// The scene, the tally and its lines come from LevelEndTest; this class adds the step that builds
// the tally and a few readers for what the player would see or what was stored.
class LevelTallyTest : public OrvexTest::LevelEndTest {
protected:
    // The base has to be set up first, since BuildTally works on what it prepared.
    void SetUp() override {
        LevelEndTest::SetUp();
        BuildTally();
    }
    // A pip shows as good through its first child. Only the child's own active flag is read, so a
    // hidden parent makes no difference to the answer.
    static bool GoodShown(const ScriptRef<UI_Gameplay_TallyLabel>& line, int32_t pip) {
        return line->pips->get_Item(pip)->get_transform()->GetChild(0)->get_gameObject()->get_activeSelf();
    }
    static std::string Text(const ScriptRef<UIToolkit::UILabel>& label) { return ToUtf8(label->get_text()); }
    // The key is fixed to planet p3 of sector1, so this is of use only to a test that selected
    // that planet.
    static std::string Stored() { return ToUtf8(PrefsStore::GetString(ScriptString::FromUtf8("levelScore.sector1_p3"))); }
    static bool StarPlaying(const ScriptRef<UI_Gameplay_RatingStar>& star) {
        return PlayingOnRealTime(star->get_animation(), star->starClip);
    }
};

// The first run checks the text the label ends on; the second swaps the renderer for a recorder to
// see each step value the count passes through.
TEST_F(LevelTallyTest, ACountUpRunsOnRealTimeAndRendersTheFinalValueOnceMore) {
    marginLine->SetInt(100, false);
    marginLine->Run();
    // The limit of 100 frames, about 1.7 seconds at 60 a second, leaves ample room for a count of
    // 0.75 seconds and keeps a count that never finishes from hanging the test.
    for (int i = 0; i < 100 && !marginLine->finished; ++i) scene.RunFrame();
    ASSERT_TRUE(marginLine->finished);
    EXPECT_EQ(Text(marginLine->label), "100");

    // The line is still marked finished from the first run; unless that is reset, the loop below
    // would end before its first frame.
    marginLine->ResetLine();
    marginLine->stepRenderer = BindDelegate<System::Action<float>>(New<OrvexTest::StepRecorder>(), "Record");
    const float started = OrvexEngine::Time::get_realtimeSinceStartup();
    marginLine->Run();
    float finishedAt = 0.0f;
    for (int i = 0; i < 100 && !marginLine->finished; ++i) {
        scene.RunFrame();
        finishedAt = OrvexEngine::Time::get_realtimeSinceStartup();
    }
    ASSERT_TRUE(marginLine->finished);
    const std::vector<float>& steps = OrvexTest::StepRecorder::steps;
    // Three is the least that shows the pattern: one rising step, the step that reaches 1, and the
    // closing 1. It also keeps the index size() - 2 below in range.
    ASSERT_GE(steps.size(), 3u);
    // Rising steps, the last of them the first to reach 1, then 1 itself.
    for (size_t i = 0; i + 2 < steps.size(); ++i) {
        EXPECT_LT(steps[i], 1.0f) << i;
        EXPECT_LT(steps[i], steps[i + 1]) << i;
    }
    EXPECT_GE(steps[steps.size() - 2], 1.0f);
    EXPECT_EQ(steps.back(), 1.0f);
    // The count takes 0.75 seconds and one more frame for the closing render, about 0.767 in all.
    // The tolerance of one and a half frames accepts roughly 0.742 to 0.792, as time is only seen
    // at frame ends.
    EXPECT_NEAR(finishedAt - started, 0.75f + 1.0f / 60.0f, 1.5f / 60.0f);
}

TEST_F(LevelTallyTest, ACountUpOfNoDurationRendersItsEndFromItsFirstStep) {
    // NaN is listed beside zero and the negative because it fails every ordered comparison, so a
    // plain test for "not above zero" would let it through.
    for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        marginLine->ResetLine();
        // The recorder's list is static and would otherwise still hold the steps of the previous
        // duration.
        OrvexTest::StepRecorder::steps.clear();
        marginLine->countDuration = duration;
        marginLine->stepRenderer = BindDelegate<System::Action<float>>(New<OrvexTest::StepRecorder>(), "Record");
        marginLine->Run();
        for (int i = 0; i < 10 && !marginLine->finished; ++i) scene.RunFrame();
        ASSERT_TRUE(marginLine->finished) << duration;
        // Two entries are expected: the first step is already at the end, and the finish renders 1
        // once more.
        EXPECT_EQ(OrvexTest::StepRecorder::steps, (std::vector<float>{1.0f, 1.0f})) << duration;
    }
}

// The app back from the background, or a hitch, makes one long frame in real time: the count
// ends at its value and shows no number past it on the way, as it did on the ordinary last step.
TEST_F(LevelTallyTest, ACountUpNeverShowsANumberPastItsValue) {
    // 0 keeps all frames ordinary, 2 is a small hitch, and 300 is about five seconds at 60 frames
    // a second, far longer than the whole count.
    for (int longFrame : {0, 2, 300}) {
        marginLine->ResetLine();
        // With a negative value the count runs downwards, so "past its value" means below -10.5
        // and the allowed range is -10.5 to 0.
        marginLine->SetFloat(-10.5f, false);
        marginLine->Run();
        std::vector<float> shown;
        for (int i = 0; i < 100 && !marginLine->finished; ++i) {
            // The long frame comes at the eleventh pass, when the count is under way but not yet
            // done, so it crosses the end from the middle.
            scene.RunFrame(i == 10 && longFrame > 0 ? longFrame : 1);
            shown.push_back(std::stof(Text(marginLine->label)));
        }
        ASSERT_TRUE(marginLine->finished) << longFrame;
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_LE(shown[i], 0.0f) << longFrame << " frame " << i;
            EXPECT_GE(shown[i], -10.5f) << longFrame << " frame " << i;
        }
        EXPECT_EQ(shown.back(), -10.5f) << longFrame;
    }
}

TEST_F(LevelTallyTest, ATallyLightsOnlyThePipsItHasAndShowsGoodChildrenWhileGoodOnesAreLeft) {
    {
        OrvexTest::LogCapture log;
        // Six blocks in total, two of them good, on a line that has only four pips. The setup must
        // warn about the mismatch exactly once and still go on.
        blocksLine->SetupTally(2, 6, 50, 300, false);
        int warnings = 0;
        for (const auto& line : log.Get()) warnings += line.message.find("4 pips for a total of 6") != std::string::npos;
        EXPECT_EQ(warnings, 1);
    }
    blocksLine->Run();
    for (int i = 0; i < 100 && !blocksLine->finished; ++i) scene.RunFrame();
    ASSERT_TRUE(blocksLine->finished);
    EXPECT_TRUE(GoodShown(blocksLine, 0));
    EXPECT_TRUE(GoodShown(blocksLine, 1));
    EXPECT_FALSE(GoodShown(blocksLine, 2));
    EXPECT_FALSE(GoodShown(blocksLine, 3));
    // The text is the worth of the good ones, 2 x 50, whatever the number of pips.
    EXPECT_EQ(Text(blocksLine->label), "+100");
    // The count of lit pips follows the total of 6 and not the 4 pips present, so it must not be
    // used as a pip index unchecked.
    EXPECT_EQ(blocksLine->litCount, 6);

    // With none good the line still runs to its end, but no pip shows its good child and the worth
    // stays at 0.
    livesLine->SetupTally(0, 3, 100, 0, false);
    livesLine->Run();
    for (int i = 0; i < 100 && !livesLine->finished; ++i) scene.RunFrame();
    for (int32_t pip = 0; pip < 3; ++pip) EXPECT_FALSE(GoodShown(livesLine, pip)) << pip;
    EXPECT_EQ(Text(livesLine->label), "+0");
}

// A count-up step that jumps several pips (a long frame) lights the pips it passes, so the line
// ends at the worth of every good pip, not of the steps it happened to render.
TEST_F(LevelTallyTest, AStepOverSeveralPipsLightsThePipsItPasses) {
    struct Case {
        const char* what;
        uint32_t good, total;
        std::vector<float> steps;
        std::vector<bool> goodShown;
        const char* text;
        int32_t lit;
    };
    // In the first case 0.1 of 3 reaches only the first pip, then 1.0 jumps over the second; all
    // three must be lit and the text must be 3 x 100. In the last, 3 good of 6 at 50 each give
    // +150 on four pips.
    const Case cases[] = {
        {"from the first pip to the end", 3, 3, {0.1f, 1.0f}, {true, true, true}, "+300", 3},
        {"from nothing to the middle", 2, 3, {0.7f, 1.0f}, {true, true, false}, "+200", 3},
        {"past the pips the line has", 3, 6, {0.0f, 1.0f}, {true, true, true, false}, "+150", 6},
    };
    for (const Case& c : cases) {
        // The total picks the line: 3 goes to the lives line at 100 a pip, 6 to the blocks line at
        // 50.
        ScriptRef<UI_Gameplay_TallyLabel> line = c.total == 3 ? livesLine : blocksLine;
        line->ResetLine();
        // The steps are rendered directly, without Run, so the test itself puts the line back to
        // "nothing lit yet". The lives line serves two cases: the first leaves its third pip good,
        // which the second expects to be off.
        line->litCount = 0;
        line->lastPip = -1;
        for (int32_t pip = 0; pip < line->pips->get_Count(); ++pip) line->pips->get_Item(pip)->get_transform()->GetChild(0)->get_gameObject()->SetActive(false);
        line->SetupTally(c.good, c.total, c.total == 3 ? 100 : 50, 0, false);
        for (float t : c.steps) line->RenderTallyStep(t);
        for (size_t pip = 0; pip < c.goodShown.size(); ++pip) EXPECT_EQ(GoodShown(line, static_cast<int32_t>(pip)), c.goodShown[pip]) << c.what << " pip " << pip;
        EXPECT_EQ(Text(line->label), c.text) << c.what;
        EXPECT_EQ(line->litCount, c.lit) << c.what;
    }
    // A step of no bound lights no more than the line's total.
    livesLine->ResetLine();
    livesLine->litCount = 0;
    livesLine->lastPip = -1;
    livesLine->SetupTally(1, 3, 100, 0, false);
    // The step is an int32 maximum, so the lighting has to stop at the total of 3; one good at 100
    // leaves the text at +100.
    livesLine->ShowTallyStep(INT32_MAX);
    EXPECT_EQ(livesLine->litCount, 3);
    EXPECT_EQ(Text(livesLine->label), "+100");
}

// The result is worth 1600 points and two stars. Score and stars are each kept at their better
// value on their own: "2000,1" keeps its score but gains a star, and "1600,3" keeps its three
// stars.
TEST_F(LevelTallyTest, TheBestIsStoredAsScoreAndStarsAndAStoredTextThatDoesNotParseReadsAsAbsent) {
    SelectPlanet("p3", "Kepler");
    const struct { const char* stored; const char* after; bool newBest; } cases[] = {
        {nullptr, "1600,2", true},
        {"2000,1", "2000,2", false},
        {"1600,3", "1600,3", false},   // an equal score is no new best
        {"1200,x", "1600,2", true},
        {"99", "1600,2", true},
        // Stars no level earns, from an edited save, are refused and the earned ones stored.
        {"2000,99", "2000,2", false},
    };
    for (const auto& c : cases) {
        // A null entry means that nothing is stored, so the key is deleted; otherwise the text
        // left by the previous case would be read.
        if (c.stored) PrefsStore::SetString(ScriptString::FromUtf8("levelScore.sector1_p3"), ScriptString::FromUtf8(c.stored));
        else PrefsStore::DeleteKey(ScriptString::FromUtf8("levelScore.sector1_p3"));
        // One tally serves all cases, so what the previous case found is cleared before Prepare.
        tally->bestScore = tally->bestStars = 0;
        tally->newBest = false;
        OrvexTest::LogCapture log;
        tally->Prepare(MakeResult());
        EXPECT_EQ(Stored(), c.after) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(tally->newBest, c.newBest) << (c.stored ? c.stored : "absent");
        // The sum of the best scores is logged only along with a new best, and the capture is made
        // anew for each case so that it sees just this Prepare.
        EXPECT_EQ(OrvexTest::Logged(log, "the best scores sum to"), c.newBest) << (c.stored ? c.stored : "absent");
    }
    EXPECT_EQ(ToUtf8(UI_Gameplay_LevelTally::BestKey()), "levelScore.sector1_p3");
}

// The result earns two stars: the wave time and the lives, not the blocks.
TEST_F(LevelTallyTest, TheLinesFillOneAfterAnotherAndTheStarsComeOneARealSecond) {
    SelectPlanet("p3", "Kepler");
    tally->Prepare(MakeResult());
    tally->Show();
    // Prepare has already stored the new best, so the label shows 1600 as soon as the panel
    // appears, while the badge waits until the lines have run.
    EXPECT_EQ(Text(tally->bestLabel), "1600");
    EXPECT_FALSE(tally->newBestBadge->get_activeSelf());
    RunTallyLines();
    EXPECT_EQ(Text(tally->lines->get_Item(0)->label), "1:35");
    EXPECT_EQ(Text(tally->lines->get_Item(1)->label), "1:21");
    EXPECT_EQ(Text(marginLine->label), "15");
    EXPECT_EQ(Text(livesLine->label), "+300");
    EXPECT_EQ(Text(blocksLine->label), "+150");
    EXPECT_EQ(Text(tally->rewardLabel), "1600");
    EXPECT_TRUE(tally->newBestBadge->get_activeSelf());
    EXPECT_TRUE(livesLine->highlight);
    EXPECT_FALSE(blocksLine->highlight);
    // The first star needs one more frame after the last line to start its clip.
    scene.RunFrame();
    EXPECT_TRUE(StarPlaying(tally->stars->get_Item(0)));
    EXPECT_FALSE(StarPlaying(tally->stars->get_Item(1)));
    // The second star is due a second after the first: not yet at 0.9, but playing at 0.9 + 0.15 =
    // 1.05 seconds. The further 1.05 brings it to 2.1, when a third star would have started had it
    // been earned.
    Wait(0.9f);
    EXPECT_FALSE(StarPlaying(tally->stars->get_Item(1)));
    Wait(0.15f);
    EXPECT_TRUE(StarPlaying(tally->stars->get_Item(1)));
    EXPECT_FALSE(StarPlaying(tally->stars->get_Item(2)));
    Wait(1.05f);
    EXPECT_FALSE(StarPlaying(tally->stars->get_Item(2)));
}

TEST_F(LevelTallyTest, ASpecialPlanetStoresScoreAndSuffixHidesItsStarObjectsAndPlaysNoStars) {
    SelectPlanet("special_1", "Bonus");
    GameObject& starRow = scene.Make("star row");
    tally->specialStarObjects->Add(Managed(starRow));
    // Prepare alone stores the result and hides the star objects, before Show is called. The stars
    // are stored as 0 although the same result earns two on an ordinary planet.
    tally->Prepare(MakeResult());
    EXPECT_EQ(ToUtf8(PrefsStore::GetString(ScriptString::FromUtf8("levelScore.sector1_special_1"))), "1600,0");
    EXPECT_FALSE(Managed(starRow)->get_activeSelf());
    EXPECT_FALSE(livesLine->highlight);   // no highlight on a special planet
    tally->Show();
    RunTallyLines();
    // At one star a second, three stars would all have started within 2.5 seconds, so none playing
    // means none will come. The badge for a new best is shown all the same.
    Wait(2.5f);
    for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(StarPlaying(tally->stars->get_Item(i))) << i;
    EXPECT_TRUE(tally->newBestBadge->get_activeSelf());
}

}}  // namespace ::ORVEX_FILE_ID
