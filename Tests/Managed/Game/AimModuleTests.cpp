/*
 * Runs enemy modules frame by frame on a made-up battle and checks when their owner hears an event
 * and where it ends up. Each test makes an enemy with one module, sets the module's fields, binds
 * it with Init, steps frames and then takes the events heard, which empties the list for the next
 * step. Timings are counted at 60 frames a second, so a wait of 5 s is 300 frames. Fields are set
 * before Init because binding starts the module's waits and lookups. Stop ends a module's run, so
 * that it adds no events to the steps that follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/AimModule.h"
#include "Managed/Game/Building.h"
#include "Managed/Game/BuildingManager.h"
#include "Managed/Game/BuildingSeekModule.h"
#include "Managed/Game/CurveMotionModule.h"
#include "Managed/Game/FollowPointModule.h"
#include "Managed/Game/FollowRadiusModule.h"
#include "Managed/Game/ModuleParameters.h"
#include "Managed/Game/OrbitingAimModule.h"
#include "Managed/Game/PulseAimModule.h"
#include "Managed/Game/WavingAimModule.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/ModuleTest.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using OrvexTest::ModuleEnemy;
using OrvexTest::ModuleEnemyWith;
using Events = std::vector<int32_t>;

class AimModuleTest : public OrvexTest::ModuleTest {
protected:
    // Frames until the owner hears an event, at most `limit`; how many were run.
    int FramesUntilHeard(int limit) {
        // The events are only looked at here, not taken, so the caller can still check which ones
        // came. Anything left from an earlier step makes this return 0 at once, and a return equal
        // to the limit can mean that nothing was heard.
        int frames = 0;
        while (ModuleEnemy::Heard().empty() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(AimModuleTest, AnAimModuleTestsItsAimOnEveryThirdFrameAfterItsDelay) {
    Battle({0.0f, 30.0f, 0.0f});
    ModuleEnemyWith<Game::OrbitingAimModule> made = Make<Game::OrbitingAimModule>("Aimer", 0.0f, 10.0f);
    made.enemy->moduleRadius = 20.0f;
    // With no speed the enemy stays at its starting angle, so the aim is either on target at every
    // test or at none: nine frames hold three tests and give three events.
    made.enemy->speedFactor = 0.0f;
    made.module->aimEnabled = true;
    made.module->aimTolerance = 5.0f;
    made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
    Frames(9);
    EXPECT_EQ(ModuleEnemy::Take(), (Events{5, 5, 5}));
    made.module->Stop(false);

    ModuleEnemyWith<Game::OrbitingAimModule> late = Make<Game::OrbitingAimModule>("Late", 90.0f, 10.0f);
    late.enemy->moduleRadius = 20.0f;
    late.enemy->speedFactor = 0.0f;
    late.module->aimEnabled = true;
    late.module->aimTolerance = 5.0f;
    late.module->Init(ScriptRef<Game::EnemyBehavior>(late.enemy));
    Frames(9);
    EXPECT_TRUE(ModuleEnemy::Take().empty());   // a quarter turn off the battle position
    late.module->Stop(false);

    // Half a second is 30 frames, so 29 pass in silence and the next four hold exactly one test.
    // The same module is bound a second time here, which also shows that Stop leaves it fit for
    // another Init.
    made.module->aimDelay = 0.5f;
    made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
    Frames(29);
    EXPECT_TRUE(ModuleEnemy::Take().empty());
    Frames(4);
    EXPECT_EQ(ModuleEnemy::Take(), (Events{5}));
}

TEST_F(AimModuleTest, AnAimPhaseStoppedPartWayOnlyWaitsForTheRestWhenBoundAgain) {
    ModuleEnemyWith<Game::AimModule> made = Make<Game::AimModule>("Phased");
    made.module->phaseTime = 5.0f;
    made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
    // 180 frames are 3 s of the 5 s phase, so Stop has to keep 2 s in phaseLeft.
    Frames(180);
    made.module->Stop(false);
    EXPECT_NEAR(made.module->phaseLeft, 2.0f, 0.02f);
    // Five seconds stopped would outlast the 2 s left, so silence here shows that the remainder
    // stands still until the next Init, which then needs only 120 frames.
    Frames(300);
    EXPECT_TRUE(ModuleEnemy::Take().empty());
    made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
    EXPECT_NEAR(FramesUntilHeard(600), 120, 2);
    EXPECT_EQ(ModuleEnemy::Take(), (Events{6}));
}

// A switched-off object's coroutines stop, the phase's wait among them: back on, the phase never
// ended and the enemy stayed in it for good. Its end comes when it would have, as it does when
// only the component is switched off, whose wait runs on; once.
TEST_F(AimModuleTest, AnAimPhaseSwitchedOffPartWayEndsWhenItWouldHaveOnceBackOn) {
    for (const bool object : {true, false}) {
        SCOPED_TRACE(object ? "object" : "component");
        ModuleEnemyWith<Game::AimModule> made = Make<Game::AimModule>("Phased");
        const auto switchOn = [&](bool on) {
            if (object) made.enemy->get_gameObject()->SetActive(on);
            else made.module->set_enabled(on);
        };
        made.module->phaseTime = 5.0f;
        made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
        // 120 frames on, 60 off and 120 more make up the 300 of the phase: unlike time spent
        // stopped, time switched off counts towards the end.
        Frames(120);
        switchOn(false);
        Frames(60);
        switchOn(true);
        EXPECT_NEAR(FramesUntilHeard(600), 120, 2);
        EXPECT_EQ(ModuleEnemy::Take(), (Events{6}));
        // Ten more seconds, twice the whole phase, would bring out a second end from a wait that
        // had been started again beside the first.
        Frames(600);
        EXPECT_TRUE(ModuleEnemy::Take().empty());
        made.module->Stop(false);
    }
    // An escape ends a life without a stop: the pooled owner's object back on for its next life,
    // whose spawn stops what the last left running, ends no phase.
    ModuleEnemyWith<Game::AimModule> escaper = Make<Game::AimModule>("Escaper");
    escaper.module->phaseTime = 5.0f;
    escaper.module->Init(ScriptRef<Game::EnemyBehavior>(escaper.enemy));
    Frames(120);
    // The phase still has 3 s to go at this point, and the 600 frames below run well past that. No
    // Stop is called on the module, since the escape itself has to leave nothing that ends the
    // phase later.
    escaper.enemy->get_gameObject()->SetActive(false);
    escaper.enemy->Remove(false, true);
    escaper.enemy->get_gameObject()->SetActive(true);
    Frames(600);
    EXPECT_TRUE(ModuleEnemy::Take().empty());
}

TEST_F(AimModuleTest, ASeekFromThreeHundredFiftyToABuildingAtTenGoesTheWayItsSpeedTurns) {
    // The object is made inactive so that the building is in the manager's list before activation
    // starts the manager.
    GameObject& managerObject = scene.Make("buildings", false);
    const ScriptRef<Game::BuildingManager> manager = Add<Game::BuildingManager>(managerObject);
    const ScriptRef<Game::Building> building = Add<Game::Building>(scene.Make("building"));
    manager->Buildings->Add(building);
    managerObject.Activate();
    struct Case { float speed; float angleToGo; };
    // A positive speed turns the angle downwards, so from 350 it has to fall by 340 to reach 10; a
    // negative one turns it upwards, 20 on through 360. The sign of the speed picks the way, not
    // the shorter distance.
    for (const Case& c : {Case{30.0f, -340.0f}, Case{-30.0f, 20.0f}}) {
        SCOPED_TRACE(c.speed);
        // One building serves both cases, so its angle and its claim are set back before each
        // seek.
        building->Angle = 10.0f;
        building->Claimed = false;
        ModuleEnemyWith<Game::BuildingSeekModule> made = Make<Game::BuildingSeekModule>("Seeker", 350.0f, 10.0f);
        made.enemy->speedFactor = c.speed;
        made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
        made.module->PlaceOwner();
        Frames(1);
        EXPECT_EQ(made.module->seekTarget.Get(), building.Get());
        EXPECT_NEAR(made.module->angleToGo, c.angleToGo, 1e-3f);
        EXPECT_NEAR(made.module->seekAngle, 10.0f, 1e-3f);
        // At 30 degrees a second, 340 degrees take 680 frames and 20 take 40; the limit of 1200
        // leaves room for the long way round.
        const int frames = FramesUntilHeard(1200);
        EXPECT_NEAR(made.module->currentAngle, 10.0f, 1.0f);
        EXPECT_NEAR(frames, std::abs(c.angleToGo) / 30.0f * 60.0f, 3.0f);
        EXPECT_EQ(ModuleEnemy::Take(), (Events{5}));
        made.module->Stop(false);
    }
    // The singleton is static, so it is cleared to keep later tests from finding this scene's
    // manager.
    Game::BuildingManager::SingletonInstance = nullptr;
}

TEST_F(AimModuleTest, APulseModulePulsesOnceAfterItsPeriodAndThenEveryPeriodWhenRepeating) {
    ModuleEnemyWith<Game::PulseAimModule> once = Make<Game::PulseAimModule>("Pulse");
    once.module->pulsePeriod = 0.5f;
    once.module->Init(ScriptRef<Game::EnemyBehavior>(once.enemy));
    EXPECT_NEAR(FramesUntilHeard(600), 30, 1);
    // The first pulse is still in the list, so the single 7 taken after two more seconds proves
    // that no other followed.
    Frames(120);
    EXPECT_EQ(ModuleEnemy::Take(), (Events{7}));
    once.module->Stop(false);

    ModuleEnemyWith<Game::PulseAimModule> repeating = Make<Game::PulseAimModule>("Repeat");
    repeating.module->pulsePeriod = 1.5f;
    repeating.module->pulseDelay = 1.0f;
    repeating.module->pulseRepeat = true;
    repeating.module->Init(ScriptRef<Game::EnemyBehavior>(repeating.enemy));
    // The repeats fall at 1, 2.5 and 4 s, frames 60, 150 and 240, and the single pulse at frame
    // 90, which makes four within 260 frames. The next repeat would be due at frame 330, inside
    // the 100 frames run after Stop.
    Frames(260);   // from 1 s on every 1.5 s, beside the single pulse at 1.5 s
    EXPECT_EQ(ModuleEnemy::Take(), (Events{7, 7, 7, 7}));
    repeating.module->Stop(false);
    Frames(100);
    EXPECT_TRUE(ModuleEnemy::Take().empty());

    // A period too short for the engine's timer (damaged prefab data) pulses once a frame, and a
    // delay of no number starts at once: refused, the repeat raised; the delay never came due.
    for (const float delay : {0.0f, std::nanf("")}) {
        ModuleEnemyWith<Game::PulseAimModule> brief = Make<Game::PulseAimModule>("Brief");
        brief.module->pulsePeriod = 1e-6f;
        brief.module->pulseDelay = delay;
        brief.module->pulseRepeat = true;
        brief.module->Init(ScriptRef<Game::EnemyBehavior>(brief.enemy));
        EXPECT_NO_THROW(Frames(10));
        // Nine of ten leaves room for one frame without a pulse, and there is no upper bound
        // because the single pulse comes on top of the repeats.
        EXPECT_GE(ModuleEnemy::Take().size(), 9u) << delay;
        brief.module->Stop(false);
    }

    // The capture has to exist before Init, which is where a period of zero is reported with the
    // owner's name; such a module then never pulses in the second that follows, even though it is
    // set to repeat.
    OrvexTest::LogCapture log;
    ModuleEnemyWith<Game::PulseAimModule> idle = Make<Game::PulseAimModule>("Idle");
    idle.module->pulsePeriod = 0.0f;
    idle.module->pulseRepeat = true;
    idle.module->Init(ScriptRef<Game::EnemyBehavior>(idle.enemy));
    EXPECT_TRUE(OrvexTest::Logged(log, "Idle"));
    Frames(60);
    EXPECT_TRUE(ModuleEnemy::Take().empty());
}

TEST_F(AimModuleTest, AWavingModuleReadsItsOffsetFromADigitEndingTheOwnersName) {
    struct Case { const char* name; float offset; bool logged; };
    // Only the last character counts: the 7 in Waver7 is read, but in Waver7(Clone) the name ends
    // in a bracket, so the offset falls back to 0 and a message is logged.
    for (const Case& c : {Case{"Waver7", 7.0f, false}, Case{"Waver7(Clone)", 0.0f, true}, Case{"", 0.0f, true}}) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps one name's message from counting for the next.
        OrvexTest::LogCapture log;
        ModuleEnemyWith<Game::WavingAimModule> made = Make<Game::WavingAimModule>(c.name);
        made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
        EXPECT_FLOAT_EQ(made.module->nameOffset, c.offset);
        EXPECT_EQ(OrvexTest::Logged(log, "does not end in a digit"), c.logged);
        made.module->Stop(false);
    }
}

TEST_F(AimModuleTest, AWavingModuleScalesTwoAmplitudesAsItReadsThemAndWritesThemBackAsTheyStand) {
    ModuleEnemyWith<Game::WavingAimModule> made = Make<Game::WavingAimModule>("Waver1");
    made.module->CreateParameters();
    ScriptRef<System::Hashtable> table = made.module->parameters;
    Game::WriteParameter(table, "speedAmplitude"_s, 3.0f);
    Game::WriteParameter(table, "radiusAmplitude"_s, 4.0f);
    // Reading doubles the speed amplitude, 3 to 6, and takes a tenth of the radius amplitude, 4 to
    // 0.4.
    made.module->ReadParameters(table);
    EXPECT_FLOAT_EQ(made.module->speedAmplitude, 6.0f);
    EXPECT_FLOAT_EQ(made.module->radiusAmplitude, 0.4f);
    // Writing back applies no inverse, so the table now holds 6 and 0.4, and reading it once more
    // would give 12 and 0.04. Tables meant for ReadParameters hold the unscaled values.
    made.module->CreateParameters();
    EXPECT_FLOAT_EQ(Game::ReadParameter<float>(made.module->parameters, "speedAmplitude"_s), 6.0f);
    EXPECT_FLOAT_EQ(Game::ReadParameter<float>(made.module->parameters, "radiusAmplitude"_s), 0.4f);
}

// The radius wave is added every frame: with the game paused the clock stands, so each frame added
// the same step and the enemy drifted off its orbit under the pause menu, into shots standing still.
TEST_F(AimModuleTest, AWavingModuleHoldsItsOwnerWhereItIsWhileTheGameIsPaused) {
    ModuleEnemyWith<Game::WavingAimModule> made = Make<Game::WavingAimModule>("Waver1");
    made.enemy->moduleRadius = 45.0f;
    made.module->radiusAmplitude = 0.05f;
    made.module->radiusFrequency = 1.5f;
    made.module->speedAmplitude = 20.0f;
    made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
    Frames(30);
    const float radius = made.enemy->moduleRadius;
    const float angle = made.enemy->orientation.get_eulerAngles().z;
    // Without this the test could pass on a wave that never moved the enemy at all; half a second
    // of play has to have changed the radius first.
    ASSERT_NE(radius, 45.0f);

    // The time scale is shared by the whole engine, so the paused values are copied and the scale
    // is put back to 1 before they are compared.
    OrvexEngine::Time::set_timeScale(0.0f);
    Frames(120);
    const float pausedRadius = made.enemy->moduleRadius;
    const float pausedAngle = made.enemy->orientation.get_eulerAngles().z;
    OrvexEngine::Time::set_timeScale(1.0f);
    EXPECT_FLOAT_EQ(pausedRadius, radius);
    EXPECT_FLOAT_EQ(pausedAngle, angle);

    // The wave has to go on once the clock runs again, which rules out a pause that simply ends
    // it.
    Frames(5);
    EXPECT_NE(made.enemy->moduleRadius, radius);
    made.module->Stop(false);
}

TEST_F(AimModuleTest, AFollowModuleMovesTheOwnerByItsPointsMotion) {
    const ScriptRef<OrvexEngine::Transform> point = OrvexTest::StepPaths::Managed(scene.Make("Point"))->get_transform();
    ModuleEnemyWith<Game::FollowPointModule> both = Make<Game::FollowPointModule>("Both");
    ModuleEnemyWith<Game::FollowRadiusModule> radial = Make<Game::FollowRadiusModule>("Radial");
    // Both modules follow the same point; the cast gives the list a single pointer type, as the
    // radius follower derives from the point follower.
    for (Game::FollowPointModule* module : {both.module.Get(), static_cast<Game::FollowPointModule*>(radial.module.Get())})
        module->followPoint = point;
    both.enemy->moduleRadius = 10.0f;
    radial.enemy->moduleRadius = 10.0f;
    both.module->Init(ScriptRef<Game::EnemyBehavior>(both.enemy));
    radial.module->Init(ScriptRef<Game::EnemyBehavior>(radial.enemy));
    // Angle 0 points up the y axis, so this is radius 10 at x 0. The first frame therefore brings
    // no motion, and only the step after it is measured.
    point->set_position({0.0f, 10.0f, 0.0f});   // where the modules began: angle 0, radius 10
    Frames(1);
    // The point moves by 5 in x and 2 in y: y goes to the radius, 10 to 12, and x to the angle, 0
    // less twice 5, which reads as 350. The radial follower takes only the y part.
    point->set_position({5.0f, 12.0f, 0.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(both.enemy->moduleRadius, 12.0f);
    EXPECT_FLOAT_EQ(radial.enemy->moduleRadius, 12.0f);
    EXPECT_NEAR(both.enemy->orientation.get_eulerAngles().z, 350.0f, 1e-3f);   // 5 doubled, the falling way
    const float radialAngle = radial.enemy->orientation.get_eulerAngles().z;
    // An angle of zero may come back as a hair above 0 or a hair below 360, so both ends are
    // accepted.
    EXPECT_TRUE(radialAngle < 1e-3f || radialAngle > 360.0f - 1e-3f) << radialAngle;
}

// A curve mover whose time runs far past its clip, at a huge speed, counts the cycles passed at
// once: stepping its cycle base by the clip's length stopped growing below the time and never ended.
TEST_F(AimModuleTest, ACurveMoverFarPastItsClipStartsItsCycleAgainInOneFrame) {
    battle.paths.Animator("Sway", 1.0f, {4.0f, 2.0f, 0.0f});
    ModuleEnemyWith<Game::CurveMotionModule> made = Make<Game::CurveMotionModule>("Swayer", 0.0f, 10.0f);
    made.module->curveClipName = ScriptString::FromUtf8("Sway");
    made.module->useAngle = true;
    // At 60 frames a second this is about 67 million a frame, and beyond 16,777,216 a float no
    // longer grows when 1 is added to it.
    made.enemy->speedFactor = 4.0e9f;
    made.module->Init(ScriptRef<Game::EnemyBehavior>(made.enemy));
    // The clip is looked up by its name; without one the frames below would show nothing about
    // cycles.
    ASSERT_TRUE(made.module->curveClip);
    // That these frames finish at all is the main check; the ones below make sure the jump
    // happened and left neither the cycle base nor the position infinite or not a number.
    Frames(3);
    EXPECT_GT(made.module->cycleBase, 1.0e7f);
    EXPECT_TRUE(std::isfinite(made.module->cycleBase));
    EXPECT_TRUE(std::isfinite(made.enemy->get_transform()->get_position().x));
    made.module->Stop(false);
}

}}  // namespace ::ORVEX_FILE_ID
