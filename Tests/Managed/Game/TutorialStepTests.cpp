// Tutorial steps: their popups, the conditions each kind waits for, and a steps list of real
// steps run from its first step to its finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/CoinPickup.h"
#include "Managed/Game/EncounteredEnemyRecord.h"
#include "Managed/Game/EnemyDetails.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemyDetailsScreen.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/MenuScreen.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/MinorWaveList_Steps.h"
#include "Managed/Game/TutorialStep.h"
#include "Managed/Game/TutorialStep_Ability.h"
#include "Managed/Game/TutorialStep_Arrival.h"
#include "Managed/Game/TutorialStep_Hurt.h"
#include "Managed/Game/TutorialStep_Intro.h"
#include "Managed/Game/TutorialStep_ListDone.h"
#include "Managed/Game/TutorialStep_Names.h"
#include "Managed/Game/TutorialStep_Recycle.h"
#include "Managed/Game/TutorialStep_Target.h"
#include "Managed/Game/TutorialTarget.h"
#include "Managed/Game/UI_TutorialPopup.h"
#include "Managed/Game/WeaponBehaviour.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/ClipOwner.h"
#include "Tests/Managed/Game/EncounterRecordRelease.h"
#include "Tests/Managed/Game/EnemyTags.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Answers the steps' popup requests with its one popup and writes what the steps tell as lines.
class TutorialListener final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TutorialListener);
public:
    using Str = ScriptRef<ScriptString>;
    // One static list shared by all listeners. It outlives a test, which is why the fixture
    // empties it in SetUp.
    static std::vector<std::string>& Heard() { static std::vector<std::string> heard; return heard; }
    // Returns the lines heard so far and leaves the list empty, so that a later check sees just
    // what came after.
    static std::vector<std::string> Take() { std::vector<std::string> lines; lines.swap(Heard()); return lines; }
    // Counts whole lines equal to `line` and leaves the list as it was.
    static int Count(const std::string& line) { return int(std::count(Heard().begin(), Heard().end(), line)); }

    // Handed out for each request; the fixture fills it before any step begins.
    ScriptRef<Game::UI_TutorialPopup> popup;

    // The line is written whatever the answer, so a missing "popup" line means that the step never
    // asked. The target is ignored.
    ScriptRef<Game::UI_TutorialPopup> PopupFor(const Str& key, const ScriptRef<OrvexEngine::Transform>&) {
        Heard().push_back("popup " + ToUtf8(key));
        return popup;
    }
    void OnPopupHidden(const Str& key) { Heard().push_back("hidden " + ToUtf8(key)); }
    void OnCompleted() { Heard().push_back("completed"); }
    // The kind is written as its number: Gunship gives "encountered 3" and Hatch gives
    // "encountered 4".
    void OnEncountered(Game::EnemyBehavior::EnemyType kind, const ScriptRef<Game::EnemyDetails>&) {
        Heard().push_back("encountered " + std::to_string(int32_t(kind)));
    }
    void OnListFinished() { Heard().push_back("list finished"); }
    // Begins `replayed` once more from its own finish, as a wave that plays one list twice does.
    ScriptRef<Game::MinorWaveList_Steps> replayed;
    // The handle is cleared before the list begins again, because the replay's own finish calls
    // this method once more and must find nothing to replay. Otherwise each finish would start
    // another round.
    void ReplayList() {
        const ScriptRef<Game::MinorWaveList_Steps> list = replayed;
        replayed = nullptr;
        if (list) list->Begin(1);
    }
};

}  // namespace OrvexTest

// The fixture binds its handlers by name, so a method that a test binds has to be listed here
// under the same name.
ORVEX_REGISTER(OrvexTest::TutorialListener, OrvexTest::kTestScriptsImage, "", "TutorialListener") {
    c.field(ORVEX_FIELD(Public, popup))
     .method(ORVEX_METHOD(Public, PopupFor), {"key", "target"}).method(ORVEX_METHOD(Public, OnPopupHidden), {"key"})
     .method(ORVEX_METHOD(Public, OnCompleted)).method(ORVEX_METHOD(Public, OnEncountered), {"kind", "details"})
     .method(ORVEX_METHOD(Public, OnListFinished)).field(ORVEX_FIELD(Public, replayed)).method(ORVEX_METHOD(Public, ReplayList));
}

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexTest::TutorialListener;
using Kind = EnemyBehavior::EnemyType;
using Lines = std::vector<std::string>;

// Each test begins steps whose popup requests, hidden popups and completions all reach one
// listener. The checks compare the listener's lines, which shows the order of events as well as
// their number. Waits are counted in frames of 1/60 s.
class TutorialStepTest : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame();
    }
    // The popup factory, the hidden event and the encounter event are static, so what is added
    // here stays in place beyond the test until TearDown removes it. Lines left by an earlier test
    // are dropped last.
    void SetUp() override {
        listener = New<TutorialListener>();
        listener->popup = Popup();
        TutorialStep::add_PopupFactory(Factory());
        TutorialStep::add_PopupHidden(BindDelegate<System::Action<ScriptRef<ScriptString>>>(listener, "OnPopupHidden"));
        EncounteredEnemyRecord::add_EnemyEncountered(BindDelegate<EncounteredEnemyRecord::EncounterHandler>(listener, "OnEncountered"));
        TutorialListener::Take();
    }
    // Removal works with newly bound delegates because two delegates are equal when they share the
    // listener and the method. The record stays empty in tests that never call MakeRecord.
    void TearDown() override {
        TutorialStep::remove_PopupFactory(Factory());
        TutorialStep::remove_PopupHidden(BindDelegate<System::Action<ScriptRef<ScriptString>>>(listener, "OnPopupHidden"));
        EncounteredEnemyRecord::remove_EnemyEncountered(BindDelegate<EncounteredEnemyRecord::EncounterHandler>(listener, "OnEncountered"));
        OrvexTest::ReleaseEncounterRecord(record);
    }
    // A pop-up that found its clip: it plays into view and back out.
    ScriptRef<UI_TutorialPopup> Popup() {
        // Made inactive so that the component has its animation and clip name before SetActive
        // wakes it.
        GameObject& object = scene.Make("Popup", false);
        ScriptRef<OrvexEngine::GameObject> handle = OrvexTest::StepPaths::Managed(object);
        ScriptRef<UI_TutorialPopup> made = Add<UI_TutorialPopup>(object);
        made->animation = clips.Animate(handle, {"popup"});
        made->clipName = "popup"_s;
        handle->SetActive(true);
        return made;
    }
    // Binds a new delegate on each call; it equals the one added earlier, so it also serves to
    // remove it.
    ScriptRef<TutorialStep::PopupRequest> Factory() { return BindDelegate<TutorialStep::PopupRequest>(listener, "PopupFor"); }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // A step of kind T pointing at a target of its own, heard when it completes.
    template <class T> ScriptRef<T> Step(const char* name) {
        ScriptRef<T> step = Add<T>(scene.Make(name));
        // A step without a target gets no popup, so each step is given an object to point at.
        step->target = OrvexTest::StepPaths::Managed(scene.Make("Pointee"))->get_transform();
        HearCompleted(step);
        return step;
    }
    void HearCompleted(const ScriptRef<TutorialStep>& step) {
        step->add_Completed(BindDelegate<System::Action<>>(listener, "OnCompleted"));
    }
    // The object's name matters: the names step notes a recycled enemy by it.
    ScriptRef<EnemyBehavior> Enemy(const char* name) { return Add<EnemyBehavior>(scene.Make(name)); }
    void Recycle(const ScriptRef<EnemyBehavior>& enemy) { enemy->Recycle(); }
    // Both tests that expect an "encountered" line make a record first.
    void MakeRecord() { record = New<EncounteredEnemyRecord>(); }
    // Frames until `line` is heard, at most `limit`; the count of frames run.
    int FramesUntil(const std::string& line, int limit) {
        // The list is looked at before a frame is run, so a line already heard gives 0, and one
        // that never comes gives `limit`. The line is left in the list for the checks that follow.
        int frames = 0;
        while (frames < limit && std::find(TutorialListener::Heard().begin(), TutorialListener::Heard().end(), line) ==
                                     TutorialListener::Heard().end()) {
            scene.RunFrame();
            ++frames;
        }
        return frames;
    }

    // Members go in reverse order, so the tags outlast the scene, and the clips are released
    // before it.
    OrvexTest::EnemyTags tags;
    OrvexTest::BehaviourScene scene;
    OrvexTest::ClipOwner clips;
    ScriptRef<TutorialListener> listener;
    ScriptRef<EncounteredEnemyRecord> record;
};

TEST_F(TutorialStepTest, ABegunStepShowsThePopupItsFactoryGivesAndCompletingHidesItAndReportsOnce) {
    ScriptRef<TutorialStep_Recycle> step = Step<TutorialStep_Recycle>("Recycle");
    // Hidden first, so that its being visible below is the work of Begin.
    listener->popup->get_gameObject()->SetActive(false);
    step->Begin();
    EXPECT_TRUE(step->active);
    EXPECT_EQ(step->popup.Get(), listener->popup.Get());
    EXPECT_TRUE(listener->popup->get_gameObject()->get_activeSelf());
    step->Complete();
    EXPECT_FALSE(step->active);
    // 40 frames are two thirds of a second.
    Frames(40);   // the clip plays back out of view
    EXPECT_FALSE(listener->popup->get_gameObject()->get_activeSelf());
    EXPECT_EQ(TutorialListener::Take(), (Lines{"popup tutorial.recycle", "hidden tutorial.recycle", "completed"}));
    // Its handlers went with the report: a second completion tells nobody.
    step->Complete();
    // The hidden event belongs to the class and keeps its handler, so it is told again, while the
    // step's own completion event has none left.
    EXPECT_EQ(TutorialListener::Take(), (Lines{"hidden tutorial.recycle"}));
}

TEST_F(TutorialStepTest, WithoutATargetOrAFactoryAStepLogsAndRunsWithoutAPopup) {
    // The case without a factory comes last because the factory is not put back within the loop.
    struct Case { bool target; bool factory; };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        if (!c.factory) TutorialStep::remove_PopupFactory(Factory());
        ScriptRef<TutorialStep_Recycle> step = Add<TutorialStep_Recycle>(scene.Make("Recycle"));
        // Any transform will do as the target here, even the step's own.
        if (c.target) step->target = step->get_transform();
        HearCompleted(step);
        OrvexTest::LogCapture log;
        step->Begin();
        EXPECT_TRUE(OrvexTest::Logged(log, "no popup for tutorial.recycle")) << c.target;
        EXPECT_FALSE(step->popup);
        EXPECT_FALSE(step->ShowPopup());
        // The step still listens without its popup: one recycled enemy meets the default goal. The
        // lines hold no "popup", so without a target the factory was not even asked.
        Recycle(Enemy("Drone"));
        EXPECT_EQ(TutorialListener::Take(), (Lines{"completed"})) << c.target;
    }
}

// A delay of no number (damaged scene data) reports at once, with an error: it never came due,
// and the steps list waiting on the step never went on.
TEST_F(TutorialStepTest, ACompleteDelayOfASecondReportsASecondAfterTheCompletionAndOneOfNoNumberAtOnce) {
    // One second is 60 frames; the delay of no number must report within a frame and leave an
    // error in the log.
    struct Case { float delay; int frames; bool logged; };
    for (const Case& c : {Case{1.0f, 60, false}, Case{std::nanf(""), 0, true}}) {
        SCOPED_TRACE(c.delay);
        ScriptRef<TutorialStep_Recycle> step = Step<TutorialStep_Recycle>("Recycle");
        step->completeDelay = c.delay;
        step->Begin();
        TutorialListener::Take();
        OrvexTest::LogCapture log;
        step->Complete();
        // The popup is told to hide at once, and just the report waits for the delay.
        EXPECT_EQ(TutorialListener::Count("hidden tutorial.recycle"), 1);
        EXPECT_NEAR(FramesUntil("completed", 120), c.frames, 1);
        EXPECT_EQ(OrvexTest::Logged(log, "not a number"), c.logged);
        EXPECT_EQ(TutorialListener::Take(), (Lines{"hidden tutorial.recycle", "completed"}));
    }
}

TEST_F(TutorialStepTest, ARecycleGoalOfThreeCompletesOnTheThirdRecycledEnemyAndABeginCountsAfresh) {
    ScriptRef<TutorialStep_Recycle> step = Step<TutorialStep_Recycle>("Recycle");
    step->goal = 3;
    // A leftover count above the goal, which Begin must set back to 0 before it counts.
    step->count = 7;
    step->Begin();
    EXPECT_EQ(step->count, 0);
    TutorialListener::Take();
    ScriptRef<EnemyBehavior> enemy = Enemy("Drone");
    // Four rounds for a goal of three, so the last one shows that a completed step does not report
    // again. The same enemy counts each time it is recycled.
    for (int i = 1; i <= 4; ++i) {
        Recycle(enemy);
        EXPECT_EQ(TutorialListener::Count("completed"), i >= 3 ? 1 : 0) << i;
    }
}

TEST_F(TutorialStepTest, TheHurtStepCompletesOnTheFirstHurtEnemyOnly) {
    ScriptRef<TutorialStep_Hurt> step = Step<TutorialStep_Hurt>("Hurt");
    step->Begin();
    ScriptRef<EnemyBehavior> enemy = Enemy("Drone");
    RaiseEvent(EnemyBehavior::EnemyHurt, enemy);
    // The second hurt enemy comes after the completion and must not add a report.
    RaiseEvent(EnemyBehavior::EnemyHurt, enemy);
    EXPECT_EQ(TutorialListener::Count("completed"), 1);
    EXPECT_EQ(ToUtf8(step->textKey), "tutorial.hurt");
}

TEST_F(TutorialStepTest, TheNamesStepCountsARepeatedNameOnceAndNotesRecycledEnemies) {
    ScriptRef<TutorialStep_Names> step = Step<TutorialStep_Names>("Names");
    step->goal = 2;
    step->Begin();
    // The goal that the step shows is taken over when it begins.
    EXPECT_EQ(step->shownGoal, 2);
    MenuScreen::ReportEntry(ScriptString::FromUtf8("Store"));
    // The repeated name leaves the count at 1.
    MenuScreen::ReportEntry(ScriptString::FromUtf8("Store"));
    Recycle(Enemy("Drone"));
    // The recycled enemy is noted in a list of its own and does not move the count, or the goal of
    // two would be met here.
    EXPECT_EQ(step->count, 1);
    EXPECT_EQ(TutorialListener::Count("completed"), 0);
    MenuScreen::ReportEntry(ScriptString::FromUtf8("Map"));
    EXPECT_EQ(TutorialListener::Count("completed"), 1);
    // Store and Map, with the repeat left out.
    EXPECT_EQ(step->seenNames->get_Count(), 2);
    // An assertion, because the next line reads the first entry.
    ASSERT_EQ(step->recycledNames->get_Count(), 1);
    EXPECT_EQ(ToUtf8(step->recycledNames->get_Item(0)), "Drone");
}

TEST_F(TutorialStepTest, TheArrivalStepCompletesAfterItsDelayOrAtOnceOnItsGoalWhichCancelsTheTimer) {
    ScriptRef<TutorialStep_Arrival> timed = Step<TutorialStep_Arrival>("Timed");
    timed->Begin();
    // The default delay is six seconds, 360 frames of 1/60 s.
    EXPECT_NEAR(FramesUntil("completed", 500), 360, 1);

    ScriptRef<TutorialStep_Arrival> reached = Step<TutorialStep_Arrival>("Reached");
    reached->goal = 2;
    reached->Begin();
    TutorialListener::Take();
    RaiseEvent(CoinPickup::CoinPickedUp, uint32_t(5), true, true);
    // The goal counts pickups and not their number: one pickup carrying 5 is still one arrival of
    // the two needed.
    EXPECT_EQ(TutorialListener::Count("completed"), 0);
    RaiseEvent(CoinPickup::CoinPickedUp, uint32_t(5), true, true);
    EXPECT_EQ(TutorialListener::Take(), (Lines{"hidden tutorial.arrival", "completed"}));
    // The delay runs as a timer on the method name Complete, and reaching the goal must take it
    // away.
    EXPECT_FALSE(reached->IsInvoking(ScriptString::FromUtf8("Complete")));
    // Longer than the delay's 360 frames, so a timer left running would be heard.
    Frames(400);
    EXPECT_EQ(TutorialListener::Take(), Lines{});

    // A delay of no number (damaged scene data) never came due: without arrivals the step, and the
    // steps list after it, never went on. It completes at once, with an error.
    ScriptRef<TutorialStep_Arrival> damaged = Step<TutorialStep_Arrival>("Damaged");
    damaged->delay = std::nanf("");
    TutorialListener::Take();
    {
        OrvexTest::LogCapture log;
        damaged->Begin();
        // One frame is allowed, since "at once" may still mean the next frame.
        EXPECT_LE(FramesUntil("completed", 500), 1);
        EXPECT_TRUE(OrvexTest::Logged(log, "not a number"));
    }
    TutorialListener::Take();

    // Stopped before its delay ran out, it stays quiet.
    ScriptRef<TutorialStep_Arrival> stopped = Step<TutorialStep_Arrival>("Stopped");
    stopped->Begin();
    stopped->Stop();
    TutorialListener::Take();
    Frames(400);
    // Neither a hidden popup nor a completion follows a stop, though 400 frames outlast the delay.
    EXPECT_EQ(TutorialListener::Take(), Lines{});
}

TEST_F(TutorialStepTest, TheAbilityStepCountsTheChargesUsedDownOnTheDisplayToItsGoal) {
    ScriptRef<TutorialStep_Ability> step = Step<TutorialStep_Ability>("Ability");
    step->goal = 2;
    step->Begin();
    const ScriptRef<ScriptString> weapon = ScriptString::FromUtf8("Blaster");
    RaiseEvent(WeaponBehaviour::ChargeUsed, weapon);
    EXPECT_EQ(TutorialListener::Count("completed"), 0);
    RaiseEvent(WeaponBehaviour::ChargeUsed, weapon);
    EXPECT_EQ(TutorialListener::Count("completed"), 1);
    RaiseEvent(WeaponBehaviour::ChargeUsed, weapon);
    // The third charge comes after the goal of two was met and is no longer counted.
    EXPECT_EQ(step->count, 2);
}

TEST_F(TutorialStepTest, TheListDoneStepCompletesOnTheFirstFinishedListOrWhenTicked) {
    ScriptRef<TutorialStep_ListDone> heard = Step<TutorialStep_ListDone>("Heard");
    heard->Begin();
    RaiseEvent(MinorWaveList::ListFinished);
    // A second finished list finds the step completed and adds no report.
    RaiseEvent(MinorWaveList::ListFinished);
    EXPECT_EQ(TutorialListener::Count("completed"), 1);
    ScriptRef<TutorialStep_ListDone> ticked = Step<TutorialStep_ListDone>("Ticked");
    ticked->Begin();
    // No list finishes here: the tick itself completes the step, which brings the total to two.
    ticked->TickStep();
    EXPECT_EQ(TutorialListener::Count("completed"), 2);
}

TEST_F(TutorialStepTest, TheIntroStepIgnoresOtherKindsAndAnnouncesItsOwnFiveSecondsAfterItsCueThenCompletesOnClose) {
    MakeRecord();
    ScriptRef<TutorialStep_Intro> step = Step<TutorialStep_Intro>("Intro");
    step->kind = Kind::Gunship;
    // The kind is set before Init, and the popup key asked for below ends in that kind's number,
    // 3.
    step->Init();
    step->Begin();
    // The popup stays hidden: the details screen introduces the kind.
    EXPECT_FALSE(listener->popup->get_gameObject()->get_activeSelf());
    EXPECT_EQ(TutorialListener::Take(), (Lines{"popup tutorial.intro.3"}));
    RaiseEvent(EnemySpawner::KindIntroduced, Kind::Drifter);
    // More frames than the 300 of the step's own wait, so an announcement for the wrong kind would
    // have come by now.
    Frames(400);
    EXPECT_EQ(TutorialListener::Take(), Lines{});
    RaiseEvent(EnemySpawner::KindIntroduced, Kind::Gunship);
    // Five seconds at 60 frames each make 300.
    EXPECT_NEAR(FramesUntil("encountered 3", 400), 300, 1);
    // The announcement alone does not complete the step; closing the details screen does.
    EXPECT_EQ(TutorialListener::Count("completed"), 0);
    EnemyDetailsScreen::RaiseClosed();
    EXPECT_EQ(TutorialListener::Count("completed"), 1);
    // Completed, it no longer listens to the screen.
    EnemyDetailsScreen::RaiseClosed();
    EXPECT_EQ(TutorialListener::Count("completed"), 1);

    // Stopped while its details wait, it announces nothing.
    step->Begin();
    RaiseEvent(EnemySpawner::KindIntroduced, Kind::Gunship);
    // The stop falls inside the five seconds, before the announcement is due.
    step->Stop();
    TutorialListener::Take();
    Frames(400);
    EXPECT_EQ(TutorialListener::Count("encountered 3"), 0);

    // A delay of no number (damaged scene data) announces at once: it never came due, and the
    // tutorial stood at this step.
    step->delay = std::nanf("");
    step->Begin();
    RaiseEvent(EnemySpawner::KindIntroduced, Kind::Gunship);
    // Checked without running a frame, so the announcement came from within the event itself.
    EXPECT_EQ(TutorialListener::Count("encountered 3"), 1);
}

TEST_F(TutorialStepTest, TheTargetStepPlacesItsTargetRolledAndCompletesWhenItIsReached) {
    ScriptRef<TutorialStep_Target> step = Step<TutorialStep_Target>("Target");
    GameObject& prefabObject = scene.Make("TargetPrefab");
    step->targetPrefab = Add<TutorialTarget>(prefabObject);
    step->rollAngle = 30.0f;
    step->Begin();
    ASSERT_TRUE(step->spawnedTarget);
    // The step places a copy, and the prefab itself stays as it was.
    EXPECT_NE(step->spawnedTarget.Get(), step->targetPrefab.Get());
    // The roll is a turn about z, in degrees, compared with a small tolerance because it is read
    // back from a rotation.
    EXPECT_NEAR(step->spawnedTarget->get_transform()->get_eulerAngles().z, 30.0f, 1e-3f);
    // Raised on the copy, the one the step has to listen to.
    RaiseEvent(step->spawnedTarget->Reached);
    EXPECT_EQ(TutorialListener::Count("completed"), 1);
}

TEST_F(TutorialStepTest, AStepsListOfRealStepsRunsFromItsFirstStepToItsFinish) {
    MakeRecord();
    ScriptRef<MinorWaveList_Steps> list = Add<MinorWaveList_Steps>(scene.Make("Tutorial"));
    list->add_Finished(BindDelegate<System::Action<>>(listener, "OnListFinished"));
    ScriptRef<TutorialStep_Recycle> recycle = Step<TutorialStep_Recycle>("Recycle");
    recycle->goal = 2;
    ScriptRef<TutorialStep_Intro> intro = Step<TutorialStep_Intro>("Intro");
    intro->kind = Kind::Hatch;
    // With no delay the encounter is announced within the event, so the steps can follow each
    // other without frames in between.
    intro->delay = 0.0f;
    intro->Init();
    ScriptRef<TutorialStep_Arrival> arrival = Step<TutorialStep_Arrival>("Arrival");
    list->steps = New<MinorWaveList_Steps::Steps>();
    list->steps->Add(recycle);
    list->steps->Add(intro);
    list->steps->Add(arrival);
    list->Begin(0);
    ScriptRef<EnemyBehavior> enemy = Enemy("Drone");
    Recycle(enemy);
    // The second enemy meets the goal of two, and the list begins the intro step within this same
    // call.
    Recycle(enemy);
    EXPECT_TRUE(intro->active);
    RaiseEvent(EnemySpawner::KindIntroduced, Kind::Hatch);
    EnemyDetailsScreen::RaiseClosed();
    EXPECT_TRUE(arrival->active);
    // One pickup is enough, as this step keeps its default goal.
    RaiseEvent(CoinPickup::CoinPickedUp, uint32_t(1), true, true);
    // The list waits half a second, 30 frames, after its last step before it reports its finish.
    EXPECT_NEAR(FramesUntil("list finished", 120), 30, 1);
    // Nothing was taken from the list since the start, so these lines are the whole run in order:
    // each step hides its popup and completes before the next one asks for its own.
    EXPECT_EQ(TutorialListener::Take(),
              (Lines{"popup tutorial.recycle", "hidden tutorial.recycle", "completed", "popup tutorial.intro.4", "encountered 4",
                     "hidden tutorial.intro.4", "completed", "popup tutorial.arrival", "hidden tutorial.arrival", "completed",
                     "list finished"}));
    EXPECT_FALSE(recycle->active || intro->active || arrival->active);
}

// A tutorial stopped mid-step and begun again: its first step completes once and the list moves
// one step on, not two.
TEST_F(TutorialStepTest, AStepsListBegunAgainAfterAStopAdvancesOneStepPerCompletion) {
    ScriptRef<MinorWaveList_Steps> list = Add<MinorWaveList_Steps>(scene.Make("Tutorial"));
    list->finishDelay = 0.0f;
    list->add_Finished(BindDelegate<System::Action<>>(listener, "OnListFinished"));
    ScriptRef<TutorialStep_Recycle> recycle = Step<TutorialStep_Recycle>("Recycle");
    recycle->goal = 1;
    ScriptRef<TutorialStep_Arrival> arrival = Step<TutorialStep_Arrival>("Arrival");
    // A delay of zero still waits for a frame, and none is run here, so this step is found active
    // at the end.
    arrival->delay = 0.0f;
    list->steps = New<MinorWaveList_Steps::Steps>();
    list->steps->Add(recycle);
    list->steps->Add(arrival);
    list->Begin(0);
    // Stopping must also let go of the step's completion. A handler left behind would be joined by
    // that of the second Begin, and one completion would move the list two steps on.
    list->Stop();
    list->Begin(0);
    EXPECT_TRUE(recycle->active);
    Recycle(Enemy("Drone"));
    // One completion, one step: the index goes from 0 to 1.
    EXPECT_EQ(list->stepIndex, 1);
    EXPECT_TRUE(arrival->active);
    EXPECT_EQ(TutorialListener::Count("list finished"), 0);
}

// A one-step list begun again from its own finish: the step's second completion still reaches it.
TEST_F(TutorialStepTest, AOneStepListBegunAgainFromItsOwnFinishFinishesAgain) {
    ScriptRef<MinorWaveList_Steps> list = Add<MinorWaveList_Steps>(scene.Make("Tutorial"));
    list->finishDelay = 0.0f;
    list->add_Finished(BindDelegate<System::Action<>>(listener, "OnListFinished"));
    // Added after the listener's own handler, so each finish is written down before the list is
    // begun again.
    list->add_Finished(BindDelegate<System::Action<>>(listener, "ReplayList"));
    listener->replayed = list;
    ScriptRef<TutorialStep_Recycle> recycle = Step<TutorialStep_Recycle>("Recycle");
    recycle->goal = 1;
    list->steps = New<MinorWaveList_Steps::Steps>();
    list->steps->Add(recycle);
    list->Begin(0);
    ScriptRef<EnemyBehavior> enemy = Enemy("Drone");
    Recycle(enemy);
    // The replay began inside the finish that this enemy caused, so the step is already active
    // again with its count back at 0.
    EXPECT_TRUE(recycle->active);
    // ReplayList begins the list with index 1, while the first run had 0.
    EXPECT_EQ(list->listIndex, 1);
    Recycle(enemy);
    EXPECT_FALSE(recycle->active);
    // The second finish finds nothing left to replay, so the count stops at two.
    EXPECT_EQ(TutorialListener::Count("list finished"), 2);
}

}}  // namespace ::ORVEX_FILE_ID
