// The head-up display's progress widgets: the objective toast's queue, the wave bar's fill and
// markers, the counter's pip row and the countdown's animations.
#include <gtest/gtest.h>

#include <limits>

#include <vector>

#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/EnemySpawner.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/MajorWave_Lists.h"
#include "Managed/Game/MinorWaveList.h"
#include "Managed/Game/Objective.h"
#include "Managed/Game/ObjectiveManager.h"
#include "Managed/Game/ProgressManager.h"
#include "Managed/Game/UI_AnimationToggle.h"
#include "Managed/Game/UI_Gameplay_CountdownDisplay.h"
#include "Managed/Game/UI_Gameplay_CounterPip.h"
#include "Managed/Game/UI_Gameplay_CounterPipRow.h"
#include "Managed/Game/UI_Gameplay_ObjectiveToast.h"
#include "Managed/Game/UI_Gameplay_WaveProgressBar.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/UIToolkit/UILabel.h"
#include "Managed/UIToolkit/UISlider.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/ClipOwner.h"
#include "Tests/Managed/Game/EnemyTags.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;
using OrvexTest::StepPaths;

class HudWidgetTest : public testing::Test {
protected:
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    void Seconds(float seconds) {
        for (int i = static_cast<int>(seconds * 60.0f + 0.5f); i > 0; --i) scene.RunFrame();
    }
    static bool Playing(const ScriptRef<OrvexEngine::Component>& owner, const char* clip) {
        return owner->get_gameObject()->get_animation()->IsPlaying(ScriptString::FromUtf8(clip));
    }

    OrvexTest::EnemyTags tags;
    OrvexTest::BehaviourScene scene;
    OrvexTest::ClipOwner clips;
};

class ObjectiveToastTest : public HudWidgetTest {
protected:
    void SetUp() override {
        GameObject& object = scene.Make("Toast");
        toast = Add<UI_Gameplay_ObjectiveToast>(object);
        toast->keyLabel = Add<UIToolkit::UILabel>(scene.MakeChild("Key", object));
        toast->titleLabel = Add<UIToolkit::UILabel>(scene.MakeChild("Title", object));
        clips.Animate(toast->get_gameObject(), {"toast"});
        toast->toastClip = toast->get_gameObject()->get_animation()->GetClip("toast"_s);
    }
    static ScriptRef<Objective> Made(const char* id, const char* description) {
        ScriptRef<Objective> objective = New<Objective>();
        objective->id = ScriptString::FromUtf8(id);
        objective->description = ScriptString::FromUtf8(description);
        return objective;
    }
    float Speed() { return toast->get_gameObject()->get_animation()->get_Item("toast"_s)->get_speed(); }
    std::string Key() { return toast->keyLabel->get_text()->ToUtf8(); }

    ScriptRef<UI_Gameplay_ObjectiveToast> toast;
};

TEST_F(ObjectiveToastTest, ObjectivesCompletedTogetherShowOneAtATimeAfterEachBackwardPlay) {
    ScriptRef<Objective> first = Made("KillTen", "Destroy ten");
    ScriptRef<Objective> second = Made("NoHits", "Take no hits");
    RaiseEvent(ObjectiveManager::ObjectiveCompleted, first);
    RaiseEvent(ObjectiveManager::ObjectiveCompleted, second);
    RaiseEvent(ObjectiveManager::ObjectiveCompleted, second);   // queued once
    EXPECT_TRUE(toast->showing);
    EXPECT_EQ(Key(), "killten");
    EXPECT_EQ(toast->titleLabel->get_text()->ToUtf8(), "DESTROY TEN");
    EXPECT_EQ(toast->pendingObjectives->get_Count(), 1);
    EXPECT_EQ(Speed(), 1.0f);
    toast->OnClipEnd();   // the forward play's end: held, then played back
    Seconds(0.9f);
    EXPECT_EQ(Speed(), 1.0f);
    Seconds(0.2f);
    EXPECT_EQ(Speed(), -1.0f);
    toast->OnClipEnd();   // the backward play's end holds nothing
    Seconds(1.2f);
    EXPECT_EQ(Speed(), -1.0f);
    toast->ShowNext();
    EXPECT_EQ(Key(), "nohits");
    EXPECT_EQ(toast->pendingObjectives->get_Count(), 0);
    toast->ShowNext();
    EXPECT_FALSE(toast->showing);
}

TEST_F(ObjectiveToastTest, AnObjectiveCompletedWhileAToastShowsWaitsAndDisablingForgetsTheQueue) {
    RaiseEvent(ObjectiveManager::ObjectiveCompleted, Made("A", "a"));
    RaiseEvent(ObjectiveManager::ObjectiveCompleted, Made("B", "b"));
    EXPECT_EQ(Key(), "a");
    toast->set_enabled(false);
    EXPECT_FALSE(toast->showing);
    EXPECT_EQ(toast->pendingObjectives->get_Count(), 0);
    RaiseEvent(ObjectiveManager::ObjectiveCompleted, Made("C", "c"));
    EXPECT_EQ(Key(), "a");
    toast->set_enabled(true);
    RaiseEvent(ObjectiveManager::ObjectiveCompleted, Made("D", "d"));
    EXPECT_EQ(Key(), "d");
}

class WaveProgressBarTest : public HudWidgetTest {
protected:
    void SetUp() override {
        GameObject& object = scene.Make("WaveBar");
        slider = Add<UIToolkit::UISlider>(object);
        bar = Add<UI_Gameplay_WaveProgressBar>(object);
        scene.RunFrame();
    }
    void Finish(int count) {
        ScriptRef<EnemyBehavior> enemy = Add<EnemyBehavior>(scene.Make("Enemy"));
        for (int i = 0; i < count; ++i) RaiseEvent(EnemyBehavior::EnemyRemoved, enemy);
    }
    ScriptRef<MinorWaveList> Wave(std::initializer_list<int32_t> counts) {
        ScriptRef<MinorWaveList> wave = Add<MinorWaveList>(scene.Make("Wave"));
        wave->spawners = New<MinorWaveList::Spawners>();
        for (int32_t count : counts) {
            ScriptRef<EnemySpawner> spawner = Add<EnemySpawner>(scene.Make("Spawner"));
            spawner->count = count;
            wave->spawners->Add(spawner);
        }
        return wave;
    }

    ScriptRef<UIToolkit::UISlider> slider;
    ScriptRef<UI_Gameplay_WaveProgressBar> bar;
};

TEST_F(WaveProgressBarTest, ThreeOfTenFinishedEnemiesFillTheBarToExactlyThreeTenths) {
    EXPECT_EQ(bar->slider.Get(), slider.Get());   // its own slider, taken at start-up
    auto waves = New<MajorWave_Lists::Lists>();
    waves->Add(Wave({4, 2}));
    waves->Add(Wave({4}));
    RaiseEvent(MajorWave_Lists::ListsAnnounced, waves);
    EXPECT_EQ(bar->totalEnemies, 10);
    EXPECT_EQ(bar->waveCount, 2);
    Finish(3);
    EXPECT_EQ(bar->targetFraction, 0.3f);
    scene.RunFrame();
    EXPECT_GT(bar->shownFraction, 0.0f);
    EXPECT_LT(bar->shownFraction, 0.3f);
    Seconds(0.5f);
    EXPECT_EQ(bar->shownFraction, 0.3f);
    EXPECT_EQ(slider->get_sliderValue(), 0.3f);
}

// A level holds several waves of lists, and each announces its own lists as it starts: the bar
// fills with the share of all of them, as the level's three waves of 3, 5 and 6 enemies do.
TEST_F(WaveProgressBarTest, EveryWaveOfTheLevelCountsTowardsTheBarWhicheverStartsLast) {
    for (const std::initializer_list<int32_t>& counts : {std::initializer_list<int32_t>{3}, {2, 3}, {6}}) {
        ScriptRef<MajorWave_Lists> wave = Add<MajorWave_Lists>(scene.Make("MajorWave"));
        wave->minorLists->Add(Wave(counts));
    }
    scene.RunFrame();   // each wave's start announces its lists
    EXPECT_EQ(bar->totalEnemies, 14);
    EXPECT_EQ(bar->waveCount, 3);
    Finish(7);
    EXPECT_EQ(bar->targetFraction, 0.5f);
    Seconds(0.5f);
    EXPECT_EQ(slider->get_sliderValue(), 0.5f);
}

// A fill time of nothing, below nothing or no number, from a scene's data, moves the bar at once,
// as no time does, rather than never or through a value that is no number.
TEST_F(WaveProgressBarTest, AFillOfNoDurationShowsItsTargetFromItsFirstStep) {
    for (float fillTime : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(fillTime);
        bar->set_enabled(false);   // the last case's bar hears no more
        SetUp();
        bar->fillTime = fillTime;
        auto waves = New<MajorWave_Lists::Lists>();
        waves->Add(Wave({10}));
        RaiseEvent(MajorWave_Lists::ListsAnnounced, waves);
        Finish(3);
        EXPECT_EQ(slider->get_sliderValue(), 0.3f);
        scene.RunFrame();
        EXPECT_EQ(bar->shownFraction, 0.3f);
        EXPECT_EQ(slider->get_sliderValue(), 0.3f);
    }
}

// A list's spawner link broken in the scene spawns nothing: the announcement raised out of the
// wave's start, and the lists after it went uncounted, so the bar filled before the level's end.
TEST_F(WaveProgressBarTest, AListWithAMissingSpawnerCountsTheEnemiesOfTheOthers) {
    auto waves = New<MajorWave_Lists::Lists>();
    waves->Add(Wave({4}));
    waves->get_Item(0)->spawners->Add(ScriptRef<EnemySpawner>());
    waves->Add(Wave({6}));
    EXPECT_NO_THROW(RaiseEvent(MajorWave_Lists::ListsAnnounced, waves));
    EXPECT_EQ(bar->totalEnemies, 10);
    EXPECT_EQ(bar->waveCount, 2);
    Finish(5);
    EXPECT_EQ(bar->targetFraction, 0.5f);
}

// A wave ends at a missing list: the announcement raised out of the wave's start on it, and the
// bar counted none of the wave's lists.
TEST_F(WaveProgressBarTest, AMissingListEndsTheCountWhereTheWaveEnds) {
    auto waves = New<MajorWave_Lists::Lists>();
    waves->Add(Wave({4}));
    waves->Add(ScriptRef<MinorWaveList>());
    waves->Add(Wave({6}));
    EXPECT_NO_THROW(RaiseEvent(MajorWave_Lists::ListsAnnounced, waves));
    EXPECT_EQ(bar->totalEnemies, 4);
    Finish(2);
    EXPECT_EQ(bar->targetFraction, 0.5f);
}

TEST_F(WaveProgressBarTest, AnEnemyFinishedBeforeAnyWaveWasAnnouncedLeavesTheBarAsItIs) {
    Finish(1);
    Seconds(0.5f);
    EXPECT_EQ(bar->finishedEnemies, 1);
    EXPECT_EQ(bar->shownFraction, 0.0f);
    EXPECT_EQ(bar->targetFraction, 0.0f);
    EXPECT_EQ(slider->get_sliderValue(), 0.0f);
}

TEST_F(WaveProgressBarTest, MarkersAreSpacedEvenlyFromTheStartToTheFullWidthOfTheBar) {
    GameObject& markerObject = scene.Make("Marker");
    ScriptRef<UI_AnimationToggle> marker = Add<UI_AnimationToggle>(markerObject);
    marker->get_transform()->set_localScale(Vector3(2, 2, 2));
    bar->markerPrefab = marker;
    slider->set_fullSize(OrvexEngine::Vector2(90.0f, 10.0f));
    const int32_t before = bar->get_transform()->get_childCount();
    bar->BuildMarkers(10, 3);
    ScriptRef<OrvexEngine::Transform> row = bar->get_transform();
    ASSERT_EQ(row->get_childCount() - before, 4);
    for (int32_t i = 0; i < 4; ++i) {
        ScriptRef<OrvexEngine::Transform> placed = row->GetChild(before + i);
        OrvexTest::ExpectNear(placed->get_localPosition(), Vector3(30.0f * i, 0, 0));
        OrvexTest::ExpectNear(placed->get_localScale(), Vector3(2, 2, 2));
        EXPECT_TRUE(placed->GetComponent<UI_AnimationToggle>());
    }
    EXPECT_EQ(bar->totalEnemies, 10);
    EXPECT_EQ(bar->waveCount, 3);
}

TEST_F(WaveProgressBarTest, TheDemonstrationPlacesMarkersAtOneSecondThenFillsATenthEachSecondFromThreeSeconds) {
    ScriptRef<UI_AnimationToggle> marker = Add<UI_AnimationToggle>(scene.Make("Marker"));
    bar->markerPrefab = marker;
    const int32_t before = bar->get_transform()->get_childCount();
    bar->StartCoroutine("DemoSequence"_s);
    Seconds(0.9f);
    EXPECT_EQ(bar->get_transform()->get_childCount(), before);
    Seconds(0.2f);
    EXPECT_EQ(bar->get_transform()->get_childCount() - before, 4);
    EXPECT_EQ(bar->totalEnemies, 10);
    Seconds(1.8f);
    EXPECT_EQ(bar->finishedEnemies, 0);
    for (int32_t step = 1; step <= 10; ++step) {
        Seconds(step == 1 ? 0.2f : 1.0f);
        EXPECT_EQ(bar->finishedEnemies, step) << step;
        EXPECT_FLOAT_EQ(bar->targetFraction, 0.1f * static_cast<float>(step)) << step;
    }
    Seconds(2.0f);
    EXPECT_EQ(bar->finishedEnemies, 10);
    EXPECT_EQ(slider->get_sliderValue(), 1.0f);
}

class CounterPipRowTest : public HudWidgetTest {
protected:
    void SetUp() override {
        GameObject& prefab = scene.Make("Pip");
        ScriptRef<UI_Gameplay_CounterPip> pip = Add<UI_Gameplay_CounterPip>(prefab);
        pip->visual = StepPaths::Managed(scene.MakeChild("Visual", prefab));
        pip->visual->get_transform()->set_localScale(Vector3(12, 1, 1));
        clips.Animate(pip->get_gameObject(), {"idle", "intro", "lose", "cycle"});
        pip->introClip = pip->get_gameObject()->get_animation()->GetClip("intro"_s);
        pip->loseClip = pip->get_gameObject()->get_animation()->GetClip("lose"_s);
        pip->cycleClip = pip->get_gameObject()->get_animation()->GetClip("cycle"_s);
        row = Add<UI_Gameplay_CounterPipRow>(scene.Make("Row"));
        row->pipParent = StepPaths::Managed(scene.Make("Pips"))->get_transform();
        row->pipPrefab = pip->get_gameObject();
    }
    ScriptRef<UI_Gameplay_CounterPip> Pip(int32_t index) { return row->pips->get_Item(index); }
    // Stops every pip's clips, so that what plays next shows what was started since.
    void StopPips() {
        for (int32_t i = 0; i < row->pips->get_Count(); ++i) Pip(i)->get_gameObject()->get_animation()->Stop();
    }

    // Each pip's frames that start the clip over the next `seconds`, as seconds from now; a pip
    // is stopped once seen, so a later start shows again.
    std::vector<std::vector<float>> Starts(const char* clip, float seconds) {
        std::vector<std::vector<float>> starts(static_cast<size_t>(row->pips->get_Count()));
        const float from = OrvexEngine::Time::get_time();
        for (int i = static_cast<int>(seconds * 60.0f + 0.5f); i > 0; --i) {
            scene.RunFrame();
            for (int32_t j = 0; j < row->pips->get_Count(); ++j) {
                if (!Playing(Pip(j), clip)) continue;
                starts[static_cast<size_t>(j)].push_back(OrvexEngine::Time::get_time() - from);
                Pip(j)->get_gameObject()->get_animation()->Stop();
            }
        }
        return starts;
    }

    ScriptRef<UI_Gameplay_CounterPipRow> row;
};

TEST_F(CounterPipRowTest, ACounterDropLosesThePipsAboveItFromTheLastAndIsIgnoredBeforeTheRowIsBuilt) {
    RaiseEvent(ProgressManager::LivesChanged, 1);   // lit count 0: nothing yet
    EXPECT_EQ(row->litCount, 0);
    Seconds(0.7f);   // built after the start delay
    ASSERT_EQ(row->pips->get_Count(), 3);
    EXPECT_EQ(row->litCount, 3);
    EXPECT_EQ(row->pipWidth, 12.0f);
    for (int32_t i = 0; i < 3; ++i) {
        OrvexTest::ExpectNear(Pip(i)->get_transform()->get_localPosition(), Vector3(i * 22.0f, 0, 3));
        OrvexTest::ExpectNear(Pip(i)->get_transform()->get_localScale(), Vector3(0, 0, 0));
    }
    Seconds(0.6f);
    EXPECT_TRUE(Playing(Pip(0), "intro"));
    EXPECT_FALSE(Playing(Pip(1), "intro"));
    RaiseEvent(ProgressManager::LivesChanged, 1);
    EXPECT_FALSE(Playing(Pip(0), "lose"));
    EXPECT_TRUE(Playing(Pip(1), "lose"));
    EXPECT_TRUE(Playing(Pip(2), "lose"));
    EXPECT_EQ(row->litCount, 1);
    Pip(1)->get_gameObject()->get_animation()->Stop();
    RaiseEvent(ProgressManager::LivesChanged, 1);
    EXPECT_FALSE(Playing(Pip(1), "lose"));
    RaiseEvent(ProgressManager::LivesChanged, 3);   // a rise only counts
    EXPECT_EQ(row->litCount, 3);
    RaiseEvent(ProgressManager::LivesChanged, -1);
    EXPECT_EQ(row->litCount, 3);
}

TEST_F(CounterPipRowTest, TheSweepCyclesTheLastPipFirstAndTheRepeatCyclesAllAgain) {
    row->sweepEnabled = true;
    row->repeatEnabled = true;
    Seconds(2.2f);   // built at 0.65 s, the three intros 0.5 s apart
    EXPECT_TRUE(Playing(Pip(2), "intro"));
    StopPips();
    Seconds(0.35f);  // the last pip's cycle comes one step after the intros
    EXPECT_TRUE(Playing(Pip(2), "cycle"));
    EXPECT_FALSE(Playing(Pip(0), "cycle"));
    Seconds(0.6f);
    EXPECT_TRUE(Playing(Pip(0), "cycle"));
    StopPips();
    Seconds(1.0f);   // 4.15 s: nothing more until the repeat
    for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(Playing(Pip(i), "cycle")) << i;
    Seconds(1.0f);   // 5.15 s: the repeat, the interval and the sweep after the last intro
    for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(Playing(Pip(i), "cycle")) << i;
}

// Each pip's first frame playing the clip from now on, as seconds from now (-1 when it never
// plays); a pip is stopped once seen, so a later start shows again.
TEST_F(CounterPipRowTest, FourPipsBlinkLastFirstHalfASecondApartAndRepeatTwoSecondsAfterTheRate) {
    row->sweepEnabled = true;
    row->repeatEnabled = true;
    row->sweepStep = 0.5f;
    row->startDelay = 100.0f;   // no default build
    scene.RunFrame();
    row->Build(4);
    Seconds(2.0f);   // the four intros, half a second apart: the last at 2.0 s
    ASSERT_TRUE(Playing(Pip(3), "intro"));
    const std::vector<std::vector<float>> starts = Starts("cycle", 5.0f);
    for (int32_t j = 0; j < 4; ++j) {
        ASSERT_EQ(starts[j].size(), 2u) << j;
        EXPECT_NEAR(starts[j][0], 0.5f * static_cast<float>(4 - j), 1.5f / 60.0f) << j;
        EXPECT_NEAR(starts[j][1], row->repeatInterval + 2.0f, 1.5f / 60.0f) << j;
    }
}

// The engine repeats a call no more often than every 0.00001 s: a repeat of no length cycles the
// pips every frame.
TEST_F(CounterPipRowTest, ARepeatOfNoLengthCyclesThePipsEveryFrame) {
    const float intervals[] = {0.0f, 0.00001f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
    row->repeatEnabled = true;
    row->startDelay = 100.0f;
    scene.RunFrame();
    for (const float interval : intervals) {
        row->CancelInvoke();
        row->repeatInterval = interval;
        row->Build(3);
        Seconds(1.6f);   // the three intros, then the repeat's first cycle
        StopPips();
        const std::vector<std::vector<float>> starts = Starts("cycle", 0.5f);
        for (int32_t j = 0; j < 3; ++j) EXPECT_EQ(starts[j].size(), 30u) << interval << " " << j;
    }
}

TEST_F(CounterPipRowTest, TheCountDownDemonstrationLosesThePipsAtFourSevenAndTenSeconds) {
    row->startDelay = 100.0f;
    scene.RunFrame();
    row->Build(3);
    Seconds(2.0f);
    StopPips();
    row->StartCoroutine("CountDownDemo"_s);
    const std::vector<std::vector<float>> starts = Starts("lose", 14.0f);
    const float expected[] = {10.0f, 7.0f, 4.0f};
    for (int32_t j = 0; j < 3; ++j) {
        ASSERT_EQ(starts[j].size(), 1u) << j;
        EXPECT_NEAR(starts[j][0], expected[j], 1.5f / 60.0f) << j;
    }
    EXPECT_EQ(row->litCount, 0);
}

TEST_F(HudWidgetTest, EachCountdownValueFromThreeToZeroPlaysItsOwnAnimation) {
    ScriptRef<UI_Gameplay_CountdownDisplay> display = Add<UI_Gameplay_CountdownDisplay>(scene.Make("Countdown"));
    ScriptRef<OrvexEngine::Animation> animations[4];
    for (int i = 0; i < 4; ++i) animations[i] = clips.Animate(StepPaths::Managed(scene.Make("Digit")), {"show"});
    display->animationFor3 = animations[3];
    display->animationFor2 = animations[2];
    display->animationFor1 = animations[1];
    display->animationFor0 = animations[0];
    RaiseEvent(GameFlowController::CountdownTick, 5);
    for (const auto& animation : animations) EXPECT_FALSE(animation->get_isPlaying());
    RaiseEvent(GameFlowController::CountdownTick, 1);
    EXPECT_TRUE(animations[1]->get_isPlaying());
    EXPECT_FALSE(animations[0]->get_isPlaying());
    RaiseEvent(GameFlowController::CountdownTick, 0);
    EXPECT_TRUE(animations[0]->get_isPlaying());
    EXPECT_FALSE(animations[2]->get_isPlaying());
}

}}  // namespace ::ORVEX_FILE_ID
