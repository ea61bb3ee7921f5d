// The level-complete panel over its objective list and tally, and the level-failed panel's
// button relay, with the game paused as the level-complete context leaves it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Managed/Game/AnimationClipTrigger.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/PrefsStore.h"
#include "Managed/Game/UI_Gameplay_ButtonRelay.h"
#include "Managed/Game/UI_Gameplay_LevelCompletePanel.h"
#include "Managed/Game/UI_Gameplay_LevelTally.h"
#include "Managed/Game/UI_Gameplay_ObjectiveElement.h"
#include "Managed/Game/UI_Gameplay_ObjectiveList.h"
#include "Managed/Game/UI_Gameplay_RatingStar.h"
#include "Managed/Game/UI_Gameplay_TallyLabel.h"
#include "Managed/Game/UI_Gameplay_ValueLabel.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/ActiveAnimation.h"
#include "Managed/UIToolkit/UIButtonMessage.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/LevelEndScene.h"
#include "Tests/Managed/Game/LoggedText.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;
using Strings = std::vector<std::string>;

class LevelCompletePanelTest : public OrvexTest::LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        BuildPanel();
        GameObject& triggerObject = scene.Make("reveal trigger");
        panel->revealTrigger = Add<AnimationClipTrigger>(triggerObject);
        panel->revealTrigger->firstClip = MakeClip("reveal");
        revealAnimation = Managed(triggerObject)->AddComponent<OrvexEngine::Animation>();
        revealAnimation->AddClip(panel->revealTrigger->firstClip, panel->revealTrigger->firstClip->get_name());
        SelectPlanet("p3", "Kepler");
    }
    void TearDown() override {
        const ScriptRef<OrvexEngine::AnimationClip> copy = revealAnimation->GetClip("reveal"_s);
        if (copy && copy != panel->revealTrigger->firstClip) OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(copy));
        for (const auto& [animation, clip] : animated) {
            const ScriptRef<OrvexEngine::AnimationClip> own = animation->GetClip(clip->get_name());
            if (own && own != clip) OrvexEngine::Object::DestroyImmediate(ScriptRef<OrvexEngine::Object>(own));
        }
        LevelEndTest::TearDown();
    }
    // An animation on the object whose default clip is a new one of that name.
    ScriptRef<OrvexEngine::Animation> Animate(const ScriptRef<OrvexEngine::GameObject>& object, const char* clipName) {
        const ScriptRef<OrvexEngine::AnimationClip> clip = MakeClip(clipName);
        const ScriptRef<OrvexEngine::Animation> animation = object->AddComponent<OrvexEngine::Animation>();
        animation->AddClip(clip, clip->get_name());
        animation->set_clip(clip);
        animated.emplace_back(animation, clip);
        return animation;
    }
    static float ClipTime(const ScriptRef<OrvexEngine::Animation>& animation, const char* clipName) {
        return animation->get_Item(ScriptString::FromUtf8(clipName))->get_time();
    }
    // The HUD's level-complete context shows the panel so.
    void ShowPanel() {
        panel->ShowResult(MakeResult());
        panel->StartSummary();
    }
    // The game is paused: a clip the trigger played stays playing.
    bool Revealed() { return revealAnimation->IsPlaying("reveal"_s); }
    bool TallyShown() { return tally->get_gameObject()->get_activeSelf(); }
    bool ListShown() { return list->get_gameObject()->get_activeSelf(); }
    static int Count(const OrvexTest::LogCapture& log, const std::string& part) {
        int found = 0;
        for (const auto& line : log.Get()) found += line.message.find(part) != std::string::npos;
        return found;
    }

    ScriptRef<OrvexEngine::Animation> revealAnimation;
    std::vector<std::pair<ScriptRef<OrvexEngine::Animation>, ScriptRef<OrvexEngine::AnimationClip>>> animated;
};

TEST_F(LevelCompletePanelTest, WithNothingCompletedTheTallyShowsAfterTheRevealsSecondStepAndTheListIsSkipped) {
    ShowPanel();
    EXPECT_EQ(ToUtf8(panel->titleLabel->get_text()), "Planet Kepler cleared");
    EXPECT_TRUE(panel->nothingCompleted);
    EXPECT_FALSE(ListShown());
    Wait(0.2f);
    EXPECT_FALSE(Revealed());
    Wait(0.1f);
    EXPECT_TRUE(Revealed());
    EXPECT_EQ(panel->summaryFinished, 0);
    Wait(0.55f);
    EXPECT_EQ(panel->summaryFinished, 1);
    EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kNothingLeft);
    EXPECT_TRUE(TallyShown());
    EXPECT_EQ(tally->currentLine, tally->lines->get_Item(0));   // the tally runs
    Wait(1.0f);
    EXPECT_FALSE(finalObject->get_activeSelf());
}

// The whole walk: three rows shown one by one, the completed middle one played and closed up
// with a new row drawn, continue presses, the list closed and the tally shown.
TEST_F(LevelCompletePanelTest, CompletedObjectivesWalkTheListThenTheListClosesAndTheTallyShows) {
    MakeObjective("a", Objective::InProgress);
    MakeObjective("b", Objective::Complete);
    MakeObjective("c", Objective::InProgress);
    MakeObjective("d", Objective::InProgress, true);
    ShowPanel();
    EXPECT_FALSE(panel->nothingCompleted);
    EXPECT_TRUE(ListShown());
    EXPECT_FALSE(TallyShown());
    Wait(0.9f);   // the reveal's delay and two steps, then the list's first step
    EXPECT_EQ(SlotIds(list), (Strings{"a", "b", "c"}));
    EXPECT_TRUE(Showing(SlotRow(0)));
    Wait(0.45f);
    EXPECT_TRUE(finalObject->get_activeSelf());
    EXPECT_TRUE(Showing(SlotRow(0)));   // each show clip takes a real second
    ASSERT_TRUE(WaitFor([&] { return list->phase == UI_Gameplay_ObjectiveList::kCompletionsPending; }));
    for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(SlotRow(i)->ready) << i;

    panel->OnContinue();
    EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kPlayingCompletion);
    {
        OrvexTest::LogCapture log;
        panel->OnContinue();   // pressed while the completion plays
        EXPECT_TRUE(OrvexTest::Logged(log, "still playing a completion"));
        EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kPlayingCompletion);
    }
    const Row completed = SlotRow(1);
    EXPECT_TRUE(Completing(completed));
    ASSERT_TRUE(WaitFor([&] { return SlotRow(1) != completed; }));
    EXPECT_EQ(SlotIds(list), (Strings{"a", "c", "d"}));
    EXPECT_TRUE(Showing(SlotRow(2)));
    ASSERT_TRUE(WaitFor([&] { return list->phase == UI_Gameplay_ObjectiveList::kNothingLeft; }));
    ASSERT_TRUE(list->settled);

    ScriptRef<OrvexEngine::Animation> sections = finalObject->AddComponent<OrvexEngine::Animation>();
    sections->AddClip(MakeClip("sectionC"), ScriptString::FromUtf8("sectionC"));
    panel->OnContinue();
    const ScriptRef<OrvexEngine::AnimationState> closing = sections->get_Item(ScriptString::FromUtf8("sectionC"));
    EXPECT_EQ(closing->get_speed(), -1.0f);   // played backwards from its end
    EXPECT_TRUE(sections->IsPlaying(ScriptString::FromUtf8("sectionC")));
    Wait(0.4f);
    EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kNothingLeft);
    Wait(0.15f);
    EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kClosing);
    EXPECT_EQ(panel->summaryFinished, 0);
    Wait(0.55f);
    EXPECT_EQ(panel->summaryFinished, 1);
    EXPECT_TRUE(TallyShown());
    EXPECT_FALSE(ListShown());
}

// The whole reveal with the game paused, every clip's end coming from the clip itself: the rows
// show, a continue press draws a row into the free slot, the next plays the completed one out,
// the last closes the list; the tally's lines run and two of the stars come, and the planet's
// best stands stored.
TEST_F(LevelCompletePanelTest, AWholeRevealRunsFromOpeningToTheStoredBestWhileTheGameStaysPaused) {
    MakeObjective("a", Objective::InProgress);
    MakeObjective("b", Objective::Complete);
    MakeObjective("d", Objective::InProgress, true);
    ShowPanel();
    ASSERT_TRUE(WaitFor([&] { return list->phase == UI_Gameplay_ObjectiveList::kCompletionsPending; }));
    EXPECT_EQ(SlotIds(list), (Strings{"a", "b", "-"}));

    panel->OnContinue();   // first a drawn objective fills the free slot
    ASSERT_TRUE(WaitFor([&] { return SlotRow(2) && SlotRow(2)->ready; }));
    EXPECT_EQ(SlotIds(list), (Strings{"a", "b", "d"}));
    EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kCompletionsPending);

    panel->OnContinue();
    ASSERT_TRUE(WaitFor([&] { return list->phase == UI_Gameplay_ObjectiveList::kNothingLeft && list->settled; }));
    EXPECT_EQ(SlotIds(list), (Strings{"a", "d", "-"}));
    EXPECT_TRUE(SlotRow(1)->ready);
    EXPECT_EQ(list->completedObjectives->get_Count(), 1);

    panel->OnContinue();
    ASSERT_TRUE(WaitFor([&] { return panel->summaryFinished == 1; }));
    EXPECT_FALSE(ListShown());
    EXPECT_TRUE(TallyShown());
    const ScriptRef<UI_Gameplay_RatingStar> second = tally->stars->get_Item(1);
    const auto starPlayedOut = [&](const ScriptRef<UI_Gameplay_RatingStar>& star) {
        const ScriptRef<OrvexEngine::AnimationState> state = star->get_animation()->get_Item(star->starClip->get_name());
        return state->get_time() == state->get_length() && !PlayingOnRealTime(star->get_animation(), star->starClip);
    };
    ASSERT_TRUE(WaitFor([&] { return starPlayedOut(second); }, 15.0f));

    EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 0.0f);
    EXPECT_EQ(tally->lineIndex, tally->lines->get_Count());
    for (int32_t i = 0; i < tally->lines->get_Count(); ++i) EXPECT_TRUE(tally->lines->get_Item(i)->finished) << i;
    EXPECT_EQ(ToUtf8(livesLine->label->get_text()), "+300");
    EXPECT_EQ(ToUtf8(tally->rewardLabel->get_text()), "1600");
    EXPECT_TRUE(starPlayedOut(tally->stars->get_Item(0)));
    EXPECT_FALSE(tally->stars->get_Item(2)->get_gameObject()->GetComponent<UIToolkit::ActiveAnimation>());   // two stars earned
    EXPECT_TRUE(tally->newBestBadge->get_activeSelf());
    EXPECT_EQ(ToUtf8(tally->bestLabel->get_text()), "1600");
    EXPECT_EQ(ToUtf8(PrefsStore::GetString(ScriptString::FromUtf8("levelScore.sector1_p3"))), "1600,2");
}

// Game time stands still while the panel shows, so the clips the reveal plays and waits on move
// on real time rather than standing at their first frame.
TEST_F(LevelCompletePanelTest, TheRevealsClipsAndTheListsOpeningClipMoveWhileTheGameIsPaused) {
    MakeObjective("b", Objective::Complete);
    panel->revealObject = Managed(scene.Make("reveal object"));
    const ScriptRef<OrvexEngine::Animation> revealed = Animate(panel->revealObject, "pop");
    list->panel = Managed(scene.Make("list panel"));
    const ScriptRef<OrvexEngine::Animation> opening = Animate(list->panel, "open");
    list->openClip = opening->get_clip();
    ShowPanel();
    ASSERT_TRUE(WaitFor([&] { return list->phase == UI_Gameplay_ObjectiveList::kCompletionsPending; }));
    EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 0.0f);
    EXPECT_GT(ClipTime(revealAnimation, "reveal"), 0.0f);
    EXPECT_GT(ClipTime(revealed, "pop"), 0.0f);
    EXPECT_GT(ClipTime(opening, "open"), 0.0f);
}

// A row without its show clip and a tally line without its intro clip would be waited for for
// good: each goes on at once and says so once.
TEST_F(LevelCompletePanelTest, ARowAndATallyLineWithoutTheirClipsGoOnAtOnceAndSaySoOnce) {
    MakeObjective("b", Objective::Complete);
    rowPrefab->showClip = nullptr;
    tally->lines->get_Item(0)->introClip = nullptr;
    OrvexTest::LogCapture log;
    ShowPanel();
    ASSERT_TRUE(WaitFor([&] { return list->phase == UI_Gameplay_ObjectiveList::kCompletionsPending; }));
    EXPECT_TRUE(SlotRow(0)->ready);
    panel->OnContinue();
    ASSERT_TRUE(WaitFor([&] { return list->phase == UI_Gameplay_ObjectiveList::kNothingLeft && list->settled; }));
    panel->OnContinue();
    ASSERT_TRUE(WaitFor([&] { return panel->summaryFinished == 1; }));
    RunTallyLines();
    for (int32_t i = 0; i < tally->lines->get_Count(); ++i) EXPECT_TRUE(tally->lines->get_Item(i)->finished) << i;
    EXPECT_EQ(Count(log, "to play; it ends at once"), 1);
    EXPECT_EQ(Count(log, "no intro clip to play; it runs at once"), 1);
}

TEST_F(LevelCompletePanelTest, TheCurrencyBackingWidensByAThirdOfItsDigitsPastTheFirst) {
    LevelManager::set_Coins(12345);
    panel->currencyBacking->get_transform()->set_localScale(Vector3(1, 2, 3));
    panel->OnCurrencyChanged(0);
    EXPECT_EQ(panel->currencyBacking->get_transform()->get_localScale().x, 1.0f);   // no base width taken yet
    panel->backingBaseWidth = 1.0f;
    panel->OnCurrencyChanged(0);
    EXPECT_EQ(ToUtf8(panel->currencyLabel->get_text()), "12345");
    EXPECT_NEAR(panel->currencyBacking->get_transform()->get_localScale().x, 1.6f, 1e-5f);
    EXPECT_EQ(panel->currencyBacking->get_transform()->get_localScale().y, 2.0f);
}

// The won level's panel opens at once, and its reveal starts a quarter of a second later: the
// balance is the player's from the first frame.
TEST_F(LevelCompletePanelTest, ThePanelShowsTheBalanceAsItOpensBeforeItsReveal) {
    panel->get_gameObject()->SetActive(false);
    panel->currencyLabel->set_text("0"_s);
    LevelManager::set_Coins(262);
    panel->get_gameObject()->SetActive(true);
    EXPECT_EQ(ToUtf8(panel->currencyLabel->get_text()), "262");
    ShowPanel();
    EXPECT_EQ(ToUtf8(panel->currencyLabel->get_text()), "262");
}

TEST_F(LevelCompletePanelTest, FinishingTheSummaryAsksForAnAdExceptOnTheStarPadAndOnlyOnce) {
    const struct { const char* planet; int requests; } cases[] = {{"Kepler", 2}, {"Star Pad", 0}};
    for (const auto& c : cases) {
        SelectPlanet("p3", c.planet);
        panel->summaryFinished = 0;
        OrvexTest::LogCapture log;
        panel->FinishSummary();
        panel->FinishSummary();
        // The ad binding was never started here, so each request logs that.
        EXPECT_EQ(Count(log, "not initialised"), c.requests) << c.planet;
        EXPECT_FALSE(ListShown());
    }
}

TEST_F(LevelCompletePanelTest, EnablingThePanelBlocksPressMessagesForTwoRealSecondsAndDisablingLiftsIt) {
    panel->get_gameObject()->SetActive(false);
    panel->get_gameObject()->SetActive(true);
    EXPECT_TRUE(UIToolkit::UIButtonMessage::sendingBlocked);
    Wait(1.9f);
    EXPECT_TRUE(UIToolkit::UIButtonMessage::sendingBlocked);
    Wait(0.15f);
    EXPECT_FALSE(UIToolkit::UIButtonMessage::sendingBlocked);
    panel->get_gameObject()->SetActive(false);
    panel->get_gameObject()->SetActive(true);
    panel->get_gameObject()->SetActive(false);
    EXPECT_FALSE(UIToolkit::UIButtonMessage::sendingBlocked);
}

TEST_F(LevelCompletePanelTest, TheButtonsArePublishedAsEvents) {
    ScriptRef<UI_Gameplay_ButtonRelay> relay = Add<UI_Gameplay_ButtonRelay>(scene.Make("retry panel"));
    ScriptRef<OrvexTest::CallCounter> counter = New<OrvexTest::CallCounter>();
    OrvexTest::CallCounter::calls = 0;
    relay->add_firstPressed(BindDelegate<System::Action<>>(counter, "Count"));
    panel->add_QuitRequested(BindDelegate<System::Action<>>(counter, "Count"));
    relay->OnSecondButton();
    EXPECT_EQ(OrvexTest::CallCounter::calls, 0);
    relay->OnFirstButton();
    panel->OnRetry();
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    panel->OnQuit();
    EXPECT_EQ(OrvexTest::CallCounter::calls, 2);
}

}}  // namespace ::ORVEX_FILE_ID
