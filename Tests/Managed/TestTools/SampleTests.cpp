/*
 * Runs the sample behaviours in a small scene and checks what they do to objects, to the time
 * scale and to the stored preferences. Tests of timed behaviour add a script, set its fields
 * before the first frame and then step the scene clock, so that start-up code sees those values.
 * Others call static functions, coroutines or the GUI callback directly, with no frame in between.
 * The time scale and the preferences are static state shared by the tests, so the fixture resets
 * them after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Managed/OrvexEngine/PlayerPrefs.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/TestTools/Samples/ActivateAfterDelay.h"
#include "Managed/TestTools/Samples/DeactivateAfterDelay.h"
#include "Managed/TestTools/Samples/LevelResultsScreen.h"
#include "Managed/TestTools/Samples/LevelStats.h"
#include "Managed/TestTools/Samples/PauseMenu.h"
#include "Managed/TestTools/Samples/PlanarReflection.h"
#include "Managed/TestTools/Samples/ShuttleDemo.h"
#include "Managed/Plugins/SmoothLookAtConstraint.h"
#include "Managed/Plugins/SmoothTransformConstraint.h"
#include "Managed/TestTools/Samples/SpinPulseDemo.h"
#include "Managed/TestTools/Samples/TargetFollowDemo.h"
#include "Managed/TestTools/Samples/SplashLoader.h"
#include "Managed/TestTools/Samples/TweenOnStartA.h"
#include "Managed/TestTools/Samples/TweenOnStartB.h"
#include "Managed/TestTools/ToolIcons.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Tests/Managed/OrvexEngine/PanelGUI.h"
#include "Tests/Managed/TestTools/TestToolsSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TestToolsTests;
using namespace TestTools::Samples;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;

class SampleTest : public testing::Test {
protected:
    // Steps whole frames until the scene clock has moved on by the given time, so it may end up to
    // one frame late. The 1e-6 margin keeps a rounding error in the summed frame times from
    // costing an extra frame.
    void RunFor(float seconds) {
        const double until = m_Scene.time.GetCurTime() + seconds;
        while (m_Scene.time.GetCurTime() < until - 1e-6) m_Scene.RunFrame();
    }
    // The time scale and preferences do not belong to the scene and would outlive it. Without this
    // reset a test that ends paused, or with the sound off, would hand that state to the next one.
    void TearDown() override {
        OrvexEngine::Time::set_timeScale(1.0f);
        OrvexEngine::PlayerPrefs::DeleteAll();
    }
    OrvexTest::BehaviourScene m_Scene;
};

// The checks fall at about 0.2, 0.4 and 0.6 seconds. With delays of 0.25 and 0.5 nothing has
// switched at the first, only the leaving object at the second, and both listed objects at the
// third.
TEST_F(SampleTest, DelayedSwitchesTurnTheirObjectsOnAndOffAfterTheirDelays) {
    GameObject& first = m_Scene.Make("First", false);
    GameObject& second = m_Scene.Make("Second", false);
    // The script sits on an active object of its own, since the two objects it switches on start
    // inactive.
    GameObject& switcher = m_Scene.Make("Switcher");
    ScriptRef<ActivateAfterDelay> activate = AddScript<ActivateAfterDelay>(m_Scene, switcher);
    activate->delay = 0.5f;
    activate->objects = ScriptArrayOf<ScriptRef<OrvexEngine::GameObject>>::Create(2);
    activate->objects->Set(0, Handle(first));
    activate->objects->Set(1, Handle(second));
    GameObject& leaving = m_Scene.Make("Leaving");
    AddScript<DeactivateAfterDelay>(m_Scene, leaving)->delay = 0.25f;
    RunFor(0.2f);
    EXPECT_TRUE(leaving.IsActive());
    EXPECT_FALSE(first.IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(leaving.IsActive());
    EXPECT_FALSE(second.IsActive());
    RunFor(0.2f);
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
}

TEST_F(SampleTest, ThePauseMenuStopsGameTimeAndKeepsTheSoundChoiceInThePreferences) {
    PauseMenu::TogglePause();
    EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 0.0f);
    PauseMenu::TogglePause();
    EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 1.0f);
    // Half speed is a slowed but running game, so this toggle has to pause it rather than set the
    // scale back to 1.
    OrvexEngine::Time::set_timeScale(0.5f);
    PauseMenu::TogglePause();
    EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 0.0f) << "only an exact 0 counts as paused";
    // Clears any stored choice first, so that the next check sees the default and not an earlier
    // value.
    OrvexEngine::PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PauseMenu::IsSoundOn()) << "no stored choice means sound on";
    PauseMenu::ToggleSound();
    EXPECT_EQ(OrvexEngine::PlayerPrefs::GetInt(ScriptString::FromUtf8(PauseMenu::kSoundPreferenceKey)), 0);
    PauseMenu::ToggleSound();
    EXPECT_TRUE(PauseMenu::IsSoundOn());
    // This device reports the iOS player: no full-screen button, and the keys stay on.
    ScriptRef<PauseMenu> menu = AddScript<PauseMenu>(m_Scene, m_Scene.Make("Menu"));
    // One frame lets the menu's start-up code run before its fields are read.
    m_Scene.RunFrame();
    EXPECT_FALSE(menu->showFullScreenButton);
    EXPECT_TRUE(menu->showQuitButton);
    EXPECT_TRUE(menu->keyboardShortcuts);
}

// The screen is computed three times: with no statistics in the scene, with counts but no layer
// total, and with a layer total that divides the score.
TEST_F(SampleTest, TheResultsScreenScoresTheLevelsStatistics) {
    ScriptRef<LevelResultsScreen> screen = AddScript<LevelResultsScreen>(m_Scene, m_Scene.Make("Results"));
    screen->ComputeScore();
    EXPECT_EQ(screen->score, 0) << "without statistics everything reads 0";
    EXPECT_EQ(screen->elapsedSeconds, 0);
    ScriptRef<LevelStats> stats = AddScript<LevelStats>(m_Scene, m_Scene.Make("Stats"));
    stats->countsByName->set_Item(ScriptString::FromUtf8(LevelResultsScreen::kNameA), 3);
    stats->countsByName->set_Item(ScriptString::FromUtf8(LevelResultsScreen::kNameB), 2);
    stats->countsByName->set_Item(ScriptString::FromUtf8(LevelResultsScreen::kNameD), 1);
    screen->ComputeScore();
    // The count stored under kNameD is the one that shows up in countC.
    EXPECT_EQ(screen->countC, 1);
    EXPECT_EQ(screen->score, 900);
    stats->countedLayerTotal = 2;
    screen->ComputeScore();
    // The divisor is a hundred times the layer total: 2 * 100 = 200, and 900 / 200 = 4.5 becomes
    // 4.
    EXPECT_EQ(screen->score, 4) << "900 / 200, truncated";
    // One name is recorded for each of the three counts set above.
    EXPECT_EQ(LevelStats::GetRecordedNames()->GetLength(), 3);
}

// Counts at their limits score as the runtime's arithmetic does: a sum past the largest integer
// stops at it, and a layer total whose hundredfold wraps to 0 divides by zero as a managed error.
TEST_F(SampleTest, TheResultsScreenScoresCountsAtTheirLimitsAsTheRuntimeDoes) {
    ScriptRef<LevelResultsScreen> screen = AddScript<LevelResultsScreen>(m_Scene, m_Scene.Make("Results"));
    ScriptRef<LevelStats> stats = AddScript<LevelStats>(m_Scene, m_Scene.Make("Stats"));
    // Each count under kNameA is worth 100 points, so 30000000 of them make 3000000000, above the
    // limit of 2147483647.
    stats->countsByName->set_Item(ScriptString::FromUtf8(LevelResultsScreen::kNameA), 30000000);
    screen->ComputeScore();
    EXPECT_EQ(screen->score, 2147483647) << "3e9 points stop at the largest integer";
    // 2^30 * 100 equals 25 * 2^32, whose low 32 bits are all 0, so the divisor becomes 0.
    stats->countedLayerTotal = 1 << 30;
    // Starts empty, so the comparison at the end also fails when nothing is thrown.
    std::string raised;
    try {
        screen->ComputeScore();
    } catch (const ScriptException& e) {
        raised = e.GetException()->GetClass()->name;
    }
    EXPECT_EQ(raised, "DivideByZeroException");
}

TEST_F(SampleTest, TheShuttleMovesTwelveUnitsALegAndThenTurnsBack) {
    GameObject& shuttle = m_Scene.Make("Shuttle");
    ScriptRef<ShuttleDemo> demo = AddScript<ShuttleDemo>(m_Scene, shuttle);
    demo->startDelay = 0.5f;
    // Covers the start delay, a leg of 0.6 seconds and two sixtieths of a second more, enough for
    // the turn to have happened.
    RunFor(0.5f + 0.6f + 2.0f / 60.0f);
    const float z = Handle(shuttle)->get_transform()->get_position().z;
    // Twelve units in 0.6 seconds is 20 units a second, so the tolerance is the distance covered
    // in one sixtieth of a second, plus a little for rounding.
    EXPECT_NEAR(z, 12.0f, 20.0f / 60.0f + 1e-3f);
    EXPECT_FALSE(demo->forward);
}

// A leg duration of 0 must neither divide the position into a NaN nor stop the alternation. The
// check on z at the end would catch the first, the count of turns the second.
TEST_F(SampleTest, AShuttleWithLegsOfNoLengthTurnsBackAfterEachDelayWithoutMoving) {
    GameObject& shuttle = m_Scene.Make("Shuttle");
    ScriptRef<ShuttleDemo> demo = AddScript<ShuttleDemo>(m_Scene, shuttle);
    demo->startDelay = 0.5f;
    demo->legDuration = 0.0f;
    const bool first = demo->forward;
    int turns = 0;
    // Four turns at 0.5 second intervals take about 2 seconds; the limit of 2.2 leaves room for
    // frame steps and ends the loop if the shuttle never turns. The value in last is refreshed
    // only after the comparison, so each pass compares the direction before and after one frame.
    for (bool last = first; turns < 4 && m_Scene.time.GetCurTime() < 2.2; last = demo->forward) {
        m_Scene.RunFrame();
        turns += demo->forward != last;
    }
    EXPECT_EQ(turns, 4);
    // An even number of turns leads back to the first direction.
    EXPECT_EQ(demo->forward, first);
    EXPECT_EQ(Handle(shuttle)->get_transform()->get_position().z, 0.0f);
}

TEST_F(SampleTest, TheSpinPulseDemoTurnsAFixedAngleEachFrameAndRisesWhileItGrows) {
    GameObject& spinner = m_Scene.Make("Spinner");
    ScriptRef<SpinPulseDemo> demo = AddScript<SpinPulseDemo>(m_Scene, spinner);
    demo->startDelay = 0.1f;
    RunFor(0.1f + 10.0f / 60.0f);
    const ScriptRef<OrvexEngine::Transform> transform = Handle(spinner)->get_transform();
    const float turned = transform->get_eulerAngles().y;
    // The turn is 3 degrees a frame whatever the frame time, so the angle is a multiple of 3.
    // Together with the next check, which asks for more than 20, at least seven steps (21 degrees)
    // were made.
    EXPECT_NEAR(std::fmod(turned, 3.0f), 0.0f, 1e-3f) << turned;
    EXPECT_GT(turned, 20.0f);
    EXPECT_GT(transform->get_position().y, 0.5f);
    EXPECT_GT(transform->get_localScale().x, 1.5f);
    EXPECT_TRUE(demo->rising);
}

// Position and scale are compared at the two ends of the downward leg: the height falls again,
// while the scale goes on toward the same target without passing it.
TEST_F(SampleTest, TheSpinPulseDemoKeepsGrowingTowardItsOneTargetScaleOnTheWayDown) {
    GameObject& bouncer = m_Scene.Make("Bouncer");
    ScriptRef<SpinPulseDemo> demo = AddScript<SpinPulseDemo>(m_Scene, bouncer);
    demo->startDelay = 0.1f;
    const ScriptRef<OrvexEngine::Transform> transform = Handle(bouncer)->get_transform();
    // Frames until the leg's direction flips, a few seconds at most.
    auto runLeg = [&] {
        const bool rising = demo->rising;
        // The limit of 300 frames keeps a demo that never turns from hanging the test; the check
        // after the loop then reports it. The first call also spans the start delay.
        for (int frame = 0; frame < 300 && demo->rising == rising; ++frame) m_Scene.RunFrame();
        EXPECT_NE(demo->rising, rising);
    };
    runLeg();
    // Taken at the top of the movement, as plain copies, because the second leg changes the
    // transform.
    const float up = transform->get_position().y, grownUp = transform->get_localScale().x;
    runLeg();
    EXPECT_LT(transform->get_position().y, up - 2.0f) << "down by about speed x leg";
    EXPECT_GT(transform->get_localScale().x, grownUp);
    EXPECT_LE(transform->get_localScale().x, demo->targetScale.x);
    // The second flip has come, so the demo is about to rise again.
    EXPECT_TRUE(demo->rising);
}

TEST_F(SampleTest, TheFollowDemoSetsUpItsConstraintsAndKeepsTheFollowerAStepTowardTheTarget) {
    GameObject& holder = m_Scene.Make("Demo");
    ScriptRef<Plugins::SmoothTransformConstraint> follower = AddScript<Plugins::SmoothTransformConstraint>(m_Scene, holder);
    ScriptRef<Plugins::SmoothLookAtConstraint> looking = AddScript<Plugins::SmoothLookAtConstraint>(m_Scene, holder);
    ScriptRef<TargetFollowDemo> demo = AddScript<TargetFollowDemo>(m_Scene, holder);
    demo->startDelay = 0.1f;
    demo->targetSpeed = 2.5f;
    // The first frame runs the demo's set-up, which puts both constraints on their internal
    // targets and hands targetSpeed on to the look-at constraint.
    m_Scene.RunFrame();
    using Mode = Plugins::TargetConstraintBase::NoTargetMode;
    EXPECT_EQ(follower->get_noTargetMode(), Mode::UseInternalTarget);
    EXPECT_FALSE(follower->constrainRotation);
    EXPECT_EQ(looking->get_noTargetMode(), Mode::UseInternalTarget);
    EXPECT_EQ(looking->speed, 2.5f);
    EXPECT_EQ(looking->upAxis.y, 1.0f);
    EXPECT_EQ(looking->pointAxis.z, 1.0f);
    // 0.15 seconds is past the start delay of 0.1, so a target has been placed and following has
    // begun.
    RunFor(0.15f);  // before the target's next place
    const Vector3 own = Handle(holder)->get_transform()->get_position();
    const Vector3 step = follower->get_position() - own;
    // The follower's position is kept 0.1 units from the holder, however far off the target lies.
    EXPECT_NEAR(step.get_magnitude(), 0.1f, 1e-3f);
    // A positive dot product means that the step and the direction to the target are less than 90
    // degrees apart.
    EXPECT_GT(Vector3::Dot(step, looking->get_position() - own), 0.0f) << "toward the placed target";
    // The constraints' hidden targets go with the scene.
    for (const ScriptRef<OrvexEngine::Transform>& hidden : {follower->get_internalTarget(), looking->get_internalTarget()})
        m_Scene.Track(*ScriptingObjectToObject<GameObject>(hidden->get_gameObject().Get()));
}

TEST_F(SampleTest, TheFollowDemoPlacesItsTargetAfterEveryDelayAndFollowsFromTheFrameAfterItsWait) {
    GameObject& holder = m_Scene.Make("Demo");
    ScriptRef<Plugins::SmoothTransformConstraint> follower = AddScript<Plugins::SmoothTransformConstraint>(m_Scene, holder);
    ScriptRef<Plugins::SmoothLookAtConstraint> looking = AddScript<Plugins::SmoothLookAtConstraint>(m_Scene, holder);
    ScriptRef<TargetFollowDemo> demo = AddScript<TargetFollowDemo>(m_Scene, holder);
    // Set-up needs this one frame. No other frame runs in this test, so below it only the MoveNext
    // calls drive the two coroutines, and positions change just where the test expects.
    m_Scene.RunFrame();
    const Vector3 own = Handle(holder)->get_transform()->get_position();

    Enumerator placing = demo->PlaceTarget();
    Vector3 places[2];
    // Each round takes two calls: the first yields the wait, the second places the target. Getting
    // through two rounds shows that the coroutine loops.
    for (Vector3& place : places) {
        ASSERT_TRUE(placing->MoveNext());
        EXPECT_TRUE(as_cast<OrvexEngine::WaitForSeconds>(placing->get_Current()));
        ASSERT_TRUE(placing->MoveNext()) << "placed again after the next delay";
        place = looking->get_position();
        EXPECT_LE((place - own).get_magnitude(), 100.0f + 1e-3f);
    }
    EXPECT_NE(places[0], places[1]);

    // The two positions lie in different directions from the holder, so the last check can tell a
    // step toward the target from a follower left where it was.
    looking->set_position(own + Vector3{5, 0, 0});
    follower->set_position(own + Vector3{0, 3, 0});
    Enumerator following = demo->Follow();
    ASSERT_TRUE(following->MoveNext());
    EXPECT_TRUE(as_cast<OrvexEngine::WaitForSeconds>(following->get_Current()));
    ASSERT_TRUE(following->MoveNext());
    // An empty yield value means waiting for the next frame. The follower must still be at its old
    // place here and moves only on the third call.
    EXPECT_FALSE(following->get_Current()) << "one frame after the wait";
    EXPECT_EQ(follower->get_position(), own + Vector3(0, 3, 0));
    ASSERT_TRUE(following->MoveNext());
    // The step starts at the holder, not at the follower's last place: 0.1 along x toward (5, 0,
    // 0), with the old height of 3 gone.
    EXPECT_EQ(follower->get_position(), own + Vector3(0.1f, 0, 0));
    for (const ScriptRef<OrvexEngine::Transform>& hidden : {follower->get_internalTarget(), looking->get_internalTarget()})
        m_Scene.Track(*ScriptingObjectToObject<GameObject>(hidden->get_gameObject().Get()));
}

TEST_F(SampleTest, TheSplashIsScaledDownToTheScreenWidthButNeverUp) {
    // The scale is 512 / 1024 = 0.5, so the height is 256 * 0.5 = 128. Centred, x is (512 - 512) /
    // 2 = 0 and y is (384 - 128) / 2 = 128.
    const OrvexEngine::Rect narrow = SplashLoader::SplashRect(512, 384, 1024, 256);
    EXPECT_EQ(narrow.width, 512.0f);
    EXPECT_EQ(narrow.height, 128.0f);
    EXPECT_EQ(narrow.x, 0.0f);
    EXPECT_EQ(narrow.y, 128.0f);
    // The screen is wider than the image, so the size stays and x is (2048 - 1024) / 2 = 512.
    const OrvexEngine::Rect wide = SplashLoader::SplashRect(2048, 1536, 1024, 256);
    EXPECT_EQ(wide.width, 1024.0f);
    EXPECT_EQ(wide.x, 512.0f);
}

TEST_F(SampleTest, TheReflectionMirrorsAcrossTheSurfaceAndTheIndicatorRunsSevenFramesASecond) {
    // A horizontal surface at height 2, pushed by the clip offset: y goes to 2h - y + 2 * offset.
    const float offset = 0.07f;
    // The plane is given as its normal and the negated distance. For y = 5 the mirror gives 5 - 2
    // * (5 - 2.07) = -0.86, the same as 4 - 5 + 0.14.
    const OrvexEngine::Matrix4x4 mirror = PlanarReflection::MakeReflectionMatrix(Vector4{0, 1, 0, -2.0f - offset});
    EXPECT_NEAR(mirror.MultiplyPoint(Vector3{1, 5, 3}).y, 4.0f - 5.0f + 2 * offset, 1e-5f);
    EXPECT_EQ(mirror.MultiplyPoint(Vector3{1, 5, 3}).x, 1.0f);
    EXPECT_EQ(PlanarReflection::SignOf(-3.0f), -1.0f);
    // NaN is neither above nor below zero, so it counts as having no sign.
    EXPECT_EQ(PlanarReflection::SignOf(std::nanf("")), 0.0f);
    EXPECT_EQ(TestTools::ToolIcons::SpinnerFrameAt(0.0f), 0);
    // 0.15 * 7 = 1.05 gives frame 1, while 0.58 * 7 = 4.06 gives 4, which wraps round to 0.
    EXPECT_EQ(TestTools::ToolIcons::SpinnerFrameAt(0.15f), 1);
    EXPECT_EQ(TestTools::ToolIcons::SpinnerFrameAt(0.58f), 0);
    EXPECT_TRUE(TestTools::ToolIcons::GetSpinnerFrame()) << "a record without an image";
}

TEST_F(SampleTest, EachStartTweenLaunchesOneTweenOnItsObject) {
    GameObject& rising = m_Scene.Make("Rising");
    AddScript<TweenOnStartA>(m_Scene, rising);
    GameObject& turning = m_Scene.Make("Turning");
    AddScript<TweenOnStartB>(m_Scene, turning);
    // The tweens are launched at start-up, so none can be counted before a frame has run.
    m_Scene.RunFrame();
    EXPECT_EQ(Handle(rising)->GetComponents<Tween::TweenKit>()->GetLength(), 1);
    EXPECT_EQ(Handle(turning)->GetComponents<Tween::TweenKit>()->GetLength(), 1);
    // Ends the running tweens while the scene and its objects still exist.
    Tween::TweenKit::StopAll();
}

// OnGUI is called directly, once for each event passed to the helper, with a layout pass ahead of
// each mouse event.
TEST_F(SampleTest, ThePauseButtonPausesOnAPressAndTheResumeButtonResumesOnARelease) {
    ScriptRef<PauseMenu> menu = AddScript<PauseMenu>(m_Scene, m_Scene.Make("Menu"));
    OrvexTest::PanelGUI gui(480, 320, [&] { menu->OnGUI(); });
    // The button's centre lies 24 units in from the right and top edges, at (456, 24).
    const OrvexEngine::Vector2 pauseButton{480 - 24, 24};
    gui.Call(kInputEventLayout, pauseButton);
    gui.Call(kInputEventMouseUp, pauseButton);
    EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 1.0f) << "the pause button answers the press";
    gui.Call(kInputEventLayout, pauseButton);
    gui.Call(kInputEventMouseDown, pauseButton);
    EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 0.0f);
    // Resume, sound, restart and quit: this device shows no full-screen button.
    const auto buttons = gui.Controls();
    // Asserted rather than expected, because the next lines index into the list.
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[0].rect.width, PauseMenu::kButtonWidth);
    EXPECT_EQ(buttons[0].rect.height, PauseMenu::kButtonHeight);
    // The index follows the order above: 1 is the sound button and 0 is resume. Changing the sound
    // must leave the game paused.
    gui.Click("", 1);
    EXPECT_FALSE(PauseMenu::IsSoundOn());
    EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 0.0f);
    gui.Click("", 0);
    EXPECT_EQ(OrvexEngine::Time::get_timeScale(), 1.0f);
    EXPECT_TRUE(gui.Controls().empty()) << "running, the panel is gone";
}

}}  // namespace ::ORVEX_FILE_ID
