// The level-complete panel's objective rows, their list and the pause menu's summary, with the
// game paused as the level's end leaves it: the list's delays follow real time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/LevelManager.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/UI_Gameplay_ObjectiveElement.h"
#include "Managed/Game/UI_Gameplay_ObjectiveList.h"
#include "Managed/Game/UI_Gameplay_ObjectiveSummary.h"
#include "Managed/OrvexEngine/Animation.h"
#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/TweenPosition.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Managed/Game/CallCounter.h"
#include "Tests/Managed/Game/LevelEndScene.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/MadeManagers.h"
#include "Tests/Managed/Game/VectorExpect.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;
using Strings = std::vector<std::string>;

class ObjectiveListTest : public OrvexTest::LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        BuildList();
    }
    // Opens the list and lets its delayed first step run.
    void OpenList() {
        list->Open();
        Wait(0.12f);
    }
    // Lets the row's show clip play out on real time.
    bool ShowEnds(const Row& row) { return WaitFor([&] { return row->ready; }); }
};

TEST_F(ObjectiveListTest, OpeningWithNothingToShowWaitsARealTenthThenShowsTheAllDoneNotice) {
    list->Open();
    EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kOpening);
    Wait(0.05f);
    EXPECT_FALSE(allDone->get_activeSelf());
    Wait(0.07f);
    EXPECT_TRUE(allDone->get_activeSelf());
    EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kNothingLeft);
    EXPECT_EQ(SlotIds(list), (Strings{"-", "-", "-"}));
}

TEST_F(ObjectiveListTest, RowsShowOneByOneAndWithNoCompletionTheListHasNothingLeft) {
    for (const char* id : {"a", "b", "c"}) MakeObjective(id, Objective::InProgress);
    OpenList();
    EXPECT_EQ(SlotIds(list), (Strings{"a", "b", "c"}));
    for (int32_t i = 0; i < 3; ++i) {
        OrvexTest::ExpectNear(SlotRow(i)->get_transform()->get_localPosition(), Vector3(0, -10.0f * i, 0));
        // Shown at the level's end without being completed.
        EXPECT_EQ(SlotRow(i)->objective->state, Objective::Failed);
    }
    EXPECT_TRUE(Showing(SlotRow(0)));
    EXPECT_FALSE(Showing(SlotRow(1)));
    Wait(0.9f);   // the show clip runs its second on real time
    EXPECT_TRUE(Showing(SlotRow(0)));
    EXPECT_FALSE(SlotRow(0)->ready);
    ASSERT_TRUE(ShowEnds(SlotRow(0)));
    EXPECT_FALSE(Showing(SlotRow(0)));
    EXPECT_TRUE(Showing(SlotRow(1)));
    EXPECT_FALSE(Showing(SlotRow(2)));
    ASSERT_TRUE(ShowEnds(SlotRow(1)));
    EXPECT_TRUE(Showing(SlotRow(2)));
    EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kOpening);
    ASSERT_TRUE(ShowEnds(SlotRow(2)));
    EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kNothingLeft);
    EXPECT_EQ(list->Next(), UI_Gameplay_ObjectiveList::kNothingLeft);
    EXPECT_EQ(list->createdElements->get_Count(), 3);
}

// Two completions in the middle slot: each closes the rows up with a real-time tween and draws a
// new objective into the bottom slot; the fourth row is made, the fifth taken from the pool.
TEST_F(ObjectiveListTest, ACompletedMiddleRowClosesUpAndANewRowIsMadeOnlyWhileFewerThanFourExist) {
    MakeObjective("a", Objective::InProgress);
    MakeObjective("b", Objective::Complete);
    MakeObjective("c", Objective::Complete);
    const ScriptRef<Objective> d = MakeObjective("d", Objective::InProgress, true);
    MakeObjective("e", Objective::InProgress, true);
    OpenList();
    for (int32_t i = 0; i < 3; ++i) ASSERT_TRUE(ShowEnds(SlotRow(i))) << i;
    ASSERT_EQ(list->phase, UI_Gameplay_ObjectiveList::kCompletionsPending);

    EXPECT_EQ(list->Next(), UI_Gameplay_ObjectiveList::kPlayingCompletion);
    const Row b = SlotRow(1);
    const Row c = SlotRow(2);
    EXPECT_TRUE(Completing(b));
    EXPECT_FALSE(list->settled);
    EXPECT_FALSE(ObjectiveManager::ListSettled);
    // The complete clip's end takes the row out.
    ASSERT_TRUE(WaitFor([&] { return SlotRow(1) != b; }));
    EXPECT_EQ(SlotIds(list), (Strings{"a", "c", "d"}));
    EXPECT_TRUE(list->settled);
    EXPECT_TRUE(ObjectiveManager::ListSettled);
    const ScriptRef<UIToolkit::TweenPosition> closeUp = c->get_gameObject()->GetComponent<UIToolkit::TweenPosition>();
    ASSERT_TRUE(closeUp);
    EXPECT_FLOAT_EQ(closeUp->duration, 0.15f);
    EXPECT_EQ(closeUp->easing, UIToolkit::UITweener::Easing::EaseIn);
    OrvexTest::ExpectNear(closeUp->to, Vector3(0, -10, 0));
    Wait(0.2f);
    OrvexTest::ExpectNear(c->get_transform()->get_localPosition(), Vector3(0, -10, 0));
    EXPECT_EQ(d->state, Objective::Closed);
    EXPECT_FALSE(d->Selectable);
    EXPECT_TRUE(ObjectiveManager::LevelObjectives->Contains(d));
    EXPECT_EQ(list->createdElements->get_Count(), 4);
    EXPECT_TRUE(Showing(SlotRow(2)));

    ASSERT_TRUE(ShowEnds(SlotRow(2)));   // the next completion plays by itself
    EXPECT_TRUE(Completing(c));
    ASSERT_TRUE(WaitFor([&] { return SlotRow(1) != c; }));
    EXPECT_EQ(SlotIds(list), (Strings{"a", "d", "e"}));
    EXPECT_EQ(list->createdElements->get_Count(), 4);
    EXPECT_EQ(SlotRow(2), b);   // the first row in no slot
    EXPECT_TRUE(Showing(b));   // shown again from its start
    ASSERT_TRUE(ShowEnds(SlotRow(2)));
    EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kNothingLeft);
    EXPECT_EQ(list->completedObjectives->get_Count(), 2);
}

// A row bought while another's completion plays waited for nothing: its ready event went on to the
// next completion at once, so the bought row's played over the other's, and when that one ended the
// list played the bought row's again, counting it twice. It waits its turn.
TEST_F(ObjectiveListTest, ARowBoughtWhileAnotherCompletesPlaysItsCompletionOnceAfterThatOne) {
    const ScriptRef<Objective> bought = MakeObjective("a", Objective::InProgress);
    const ScriptRef<Objective> earned = MakeObjective("b", Objective::Complete);
    OpenList();
    for (int32_t i = 0; i < 2; ++i) ASSERT_TRUE(ShowEnds(SlotRow(i))) << i;
    ASSERT_EQ(list->Next(), UI_Gameplay_ObjectiveList::kPlayingCompletion);
    const Row first = SlotRow(0);
    const Row second = SlotRow(1);
    ASSERT_TRUE(Completing(second));
    Wait(0.3f);
    LevelManager::set_Coins(50);
    first->OnTap();
    ASSERT_EQ(bought->state, Objective::Complete);
    EXPECT_FALSE(Completing(first));
    EXPECT_TRUE(Completing(second));
    ASSERT_TRUE(WaitFor([&] { return SlotRow(1) != second; }));
    EXPECT_TRUE(Completing(first));
    ASSERT_TRUE(WaitFor([&] { return SlotRow(0) != first; }));
    EXPECT_EQ(SlotIds(list), (Strings{"-", "-", "-"}));
    EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kNothingLeft);
    ASSERT_EQ(list->completedObjectives->get_Count(), 2);
    EXPECT_EQ(list->completedObjectives->get_Item(0).Get(), earned.Get());
    EXPECT_EQ(list->completedObjectives->get_Item(1).Get(), bought.Get());
    EXPECT_TRUE(list->settled);
}

// A shown row bought while the next one shows itself: its ready event asked that row to show again,
// which took its clip back to the start. It shows on, once.
TEST_F(ObjectiveListTest, ARowBoughtWhileTheNextShowsItselfLeavesThatShowToPlayOn) {
    const ScriptRef<Objective> bought = MakeObjective("a", Objective::InProgress);
    MakeObjective("b", Objective::InProgress);
    OpenList();
    ASSERT_TRUE(ShowEnds(SlotRow(0)));
    const Row next = SlotRow(1);
    ASSERT_TRUE(Showing(next));
    Wait(0.5f);
    const float shownFor = next->anim->get_Item(next->showClip->get_name())->get_time();
    ASSERT_GT(shownFor, 0.3f);
    LevelManager::set_Coins(50);
    SlotRow(0)->OnTap();
    ASSERT_EQ(bought->state, Objective::Complete);
    EXPECT_TRUE(Showing(next));
    EXPECT_GE(next->anim->get_Item(next->showClip->get_name())->get_time(), shownFor);
    ASSERT_TRUE(ShowEnds(next));
    EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kCompletionsPending);
}

TEST_F(ObjectiveListTest, ClosingHidesTheRowsAndRaisesClosedAfterHalfARealSecond) {
    MakeObjective("a", Objective::InProgress);
    OpenList();
    OrvexTest::CallCounter::calls = 0;
    auto counter = BindDelegate<System::Action<>>(New<OrvexTest::CallCounter>(), "Count");
    UI_Gameplay_ObjectiveList::add_Closed(counter);
    list->Close();
    EXPECT_EQ(list->phase, UI_Gameplay_ObjectiveList::kClosing);
    EXPECT_TRUE(SlotRow(0)->ready);
    Wait(0.4f);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 0);
    Wait(0.12f);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    UI_Gameplay_ObjectiveList::remove_Closed(counter);
}

TEST_F(ObjectiveListTest, ARowShowsItsObjectiveAndHidesTheCostOnceComplete) {
    const ScriptRef<Objective> o = MakeObjective("Win_Fast", Objective::InProgress);
    rowPrefab->SetObjective(o);
    EXPECT_EQ(ToUtf8(rowPrefab->keyLabel->get_text()), "win_fast");
    EXPECT_EQ(ToUtf8(rowPrefab->titleLabel->get_text()), "DO WIN_FAST");
    EXPECT_EQ(ToUtf8(rowPrefab->valueLabel->get_text()), "25");
    EXPECT_EQ(ToUtf8(rowPrefab->costLabel->get_text()), "x40");
    EXPECT_TRUE(rowPrefab->costBadge->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(rowPrefab->isComplete);
    o->state = Objective::Complete;
    rowPrefab->Refresh();
    EXPECT_TRUE(rowPrefab->isComplete);
    EXPECT_FALSE(rowPrefab->costLabel->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(rowPrefab->costBadge->get_gameObject()->get_activeSelf());
}

// The objective manager answers a row's tap: a purchase it can pay completes the row; one it
// cannot posts the shortfall once, unless the balance would cover it or the row is complete.
TEST_F(ObjectiveListTest, ATapBuysTheObjectiveOrPostsTheShortfallOnlyWhenTheBalanceIsShort) {
    const ScriptRef<Objective> o = MakeObjective("a", Objective::InProgress);
    rowPrefab->SetObjective(o);
    OrvexTest::CallCounter::calls = 0;
    auto ready = BindDelegate<System::Action<>>(New<OrvexTest::CallCounter>(), "Count");
    UI_Gameplay_ObjectiveElement::add_ElementReady(ready);
    // The progress manager's notice counts with the row's ready event: a refused tap raises no ready.
    ProgressManager::add_NoticeRaised(ready);
    {
        LevelManager::set_Coins(10);
        rowPrefab->OnTap();
        EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
        EXPECT_EQ(ToUtf8(ProgressManager::noticeText), "30 coins missing");
        EXPECT_EQ(o->state, Objective::InProgress);
        OrvexTest::CallCounter::calls = 0;
    }
    {
        ObjectiveManager::Instance()->SkipEnabled = false;   // refused although the balance covers it
        LevelManager::set_Coins(50);
        rowPrefab->OnTap();
        EXPECT_EQ(LevelManager::get_Coins(), 50);
        EXPECT_EQ(OrvexTest::CallCounter::calls, 0);
        ObjectiveManager::Instance()->SkipEnabled = true;
    }
    rowPrefab->OnTap();
    EXPECT_EQ(LevelManager::get_Coins(), 10);
    EXPECT_EQ(o->state, Objective::Complete);
    EXPECT_TRUE(rowPrefab->isComplete);
    EXPECT_TRUE(rowPrefab->ready);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    // The completed row tapped again, with less than its price left: nothing to buy, no notice.
    ProgressManager::noticeText = nullptr;
    rowPrefab->OnTap();
    EXPECT_EQ(LevelManager::get_Coins(), 10);
    EXPECT_EQ(OrvexTest::CallCounter::calls, 1);
    EXPECT_EQ(ProgressManager::noticeText, nullptr);
    UI_Gameplay_ObjectiveElement::remove_ElementReady(ready);
    ProgressManager::remove_NoticeRaised(ready);
    ProgressManager::noticeText = nullptr;
    OrvexTest::ReleaseMadeObject(ProgressManager::instance);   // the environment owns its script
}

TEST_F(ObjectiveListTest, ATapIsIgnoredWhileTheRowsClipPlaysOnRealTime) {
    const ScriptRef<Objective> o = MakeObjective("a", Objective::InProgress);
    LevelManager::set_Coins(50);
    rowPrefab->SetObjective(o);
    rowPrefab->PlayShow();
    {
        OrvexTest::LogCapture log;
        rowPrefab->OnTap();
        EXPECT_FALSE(OrvexTest::Logged(log, "completion asked"));
        EXPECT_EQ(o->state, Objective::InProgress);
    }
    ASSERT_TRUE(ShowEnds(rowPrefab));
    rowPrefab->OnTap();
    EXPECT_EQ(o->state, Objective::Complete);
}

TEST_F(ObjectiveListTest, TheSummaryMirrorsTheLevelsObjectivesAndStaysEmptyWithoutAllThreeRows) {
    GameObject& object = scene.Make("summary");
    ScriptRef<UI_Gameplay_ObjectiveSummary> summary = Add<UI_Gameplay_ObjectiveSummary>(object);
    std::vector<Row> rows;
    for (int i = 0; i < 3; ++i) {
        const auto clone = as_cast<OrvexEngine::GameObject>(OrvexEngine::Object::Instantiate(rowPrefab->get_gameObject()));
        clone->get_transform()->set_parent(summary->get_transform());
        rows.push_back(clone->GetComponent<UI_Gameplay_ObjectiveElement>());
    }
    summary->rowA = rows[0];
    summary->rowB = rows[1];
    summary->rowC = rows[2];
    MakeObjective("a", Objective::InProgress);
    MakeObjective("b", Objective::Complete);
    scene.RunFrame();
    summary->Fill();
    EXPECT_EQ(ToUtf8(rows[0]->keyLabel->get_text()), "a");
    EXPECT_EQ(ToUtf8(rows[1]->keyLabel->get_text()), "b");
    EXPECT_TRUE(rows[1]->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(rows[2]->get_gameObject()->get_activeSelf());

    // The pause menu fills its summary as it is first shown, before the engine has started it:
    // the rows are there all the same, and starting it later collects them no second time.
    ScriptRef<UI_Gameplay_ObjectiveSummary> unstarted = Add<UI_Gameplay_ObjectiveSummary>(scene.Make("unstarted summary"));
    unstarted->rowA = rows[2];
    unstarted->rowB = rows[1];
    unstarted->rowC = rows[0];
    unstarted->Fill();
    EXPECT_EQ(ToUtf8(rows[2]->keyLabel->get_text()), "a");
    EXPECT_TRUE(rows[2]->get_gameObject()->get_activeSelf());
    EXPECT_FALSE(rows[0]->get_gameObject()->get_activeSelf());
    scene.RunFrame();
    EXPECT_EQ(unstarted->rows->get_Count(), 3);

    ScriptRef<UI_Gameplay_ObjectiveSummary> broken = Add<UI_Gameplay_ObjectiveSummary>(scene.Make("broken summary"));
    broken->rowA = rows[0];
    OrvexTest::LogCapture log;
    scene.RunFrame();
    EXPECT_TRUE(OrvexTest::Logged(log, "a row is missing"));
    EXPECT_EQ(broken->rows->get_Count(), 0);
}

}}  // namespace ::ORVEX_FILE_ID
