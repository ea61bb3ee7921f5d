// The particle system component and its update: deterministic emission, the step and delay
// rules, prewarm and simulation, bounds, the threaded frame, and the settings' repairs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <set>
#include <vector>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationBoundProperty.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/ClipSampling.h"
#include "Runtime/Animation/PropertyBinder.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/JobScheduler.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Particles/ClampVelocityModule.h"
#include "Runtime/Particles/CollisionModule.h"
#include "Runtime/Particles/EmissionModule.h"
#include "Runtime/Particles/ForceModule.h"
#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/ParticleQuads.h"
#include "Runtime/Particles/ParticleRenderData.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Particles/ShapeModule.h"
#include "Runtime/Particles/SizeModules.h"
#include "Runtime/Particles/SubEmitters.h"
#include "Runtime/Particles/SubModule.h"
#include "Runtime/Particles/UVModule.h"
#include "Runtime/Particles/VelocityModule.h"
#include "Runtime/Shaders/Renderer.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Particles/ParticleTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

class ParticleSystemTest : public ParticleTest {
protected:
    // A playing system of start size 1 that emits nothing of its own.
    ParticleSystem& MakeQuietSystem() {
        ParticleSystem& system = MakeSystem();
        system.GetInitialModule().startSize.scalar = 1.0f;
        system.GetEmissionModule().rate.scalar = 0.0f;
        system.Play(false);
        return system;
    }
    // A one-second system of half-second particles, 20 a second, played.
    ParticleSystem& PlayOneSecondEmitter(bool looping, float startDelay) {
        ParticleSystem& system = MakeSystem();
        system.GetSettings().looping = looping;
        system.GetSettings().lengthInSec = 1.0f;
        system.GetSettings().startDelay = startDelay;
        system.GetInitialModule().startLifetime.scalar = 0.5f;
        system.GetEmissionModule().rate.scalar = 20.0f;
        system.Play(false);
        return system;
    }
    // The world plays and the closed-form system goes out of view; the caller ends the play.
    static void CullInPlay(ParticleSystem& system) {
        ASSERT_TRUE(system.IsProcedural());
        Renderer::UpdateAllRenderers();
        SetIsWorldPlaying(true);
        system.GetRenderer()->RendererBecameInvisible();
        ASSERT_TRUE(system.GetState().culled);
    }
    // The clock moves on `steps` of its nominal 0.02 s with no frame run.
    static void ClockOnFor(int steps) {
        TimeManager& time = *GetTimeManagerPtr();
        for (int step = 0; step < steps; ++step) {
            time.ResyncNextFrame();
            time.Update();
        }
    }
};

// Every particle position lies inside the system's box.
void ExpectBoundsContainParticles(const ParticleSystem& system) {
    const ParticleSystemRunState& state = system.GetState();
    const ParticleBuffer& particles = system.GetParticles();
    for (size_t i = 0; i < particles.GetParticleCount(); ++i) {
        const Vector3f& p = particles.position[i];
        EXPECT_TRUE(p.x >= state.minAABB.x && p.y >= state.minAABB.y && p.z >= state.minAABB.z && p.x <= state.maxAABB.x &&
                    p.y <= state.maxAABB.y && p.z <= state.maxAABB.z)
            << i;
    }
}

// One particle of size 10, far out along x for ten seconds, set by a script.
void SetLargeFarParticle(ParticleSystem& system) {
    ScriptParticle record{};
    record.position = Vector3f(50, 0, 0);
    record.size = 10.0f;
    record.lifetime = record.startLifetime = 10.0f;
    system.SetParticles(&record, 1);
}

// That particle stepped on its own and boxed with the margin of its size.
void ExpectLargeParticleBoxed(const ParticleSystem& system) {
    EXPECT_FALSE(system.IsProcedural());
    ExpectBoundsContainParticles(system);
    const ParticleSystemRunState& state = system.GetState();
    EXPECT_LE(state.minAABB.y, -5.0f);
    EXPECT_GE(state.maxAABB.y, 5.0f);
}

TEST_F(ParticleSystemTest, AFixedSeedGivesTheSameParticlesEveryRunAndASeedOfZeroDrawsFreshOnes) {
    auto run = [&](uint32_t seed) {
        ParticleSystem& system = MakeSystem();
        system.GetSettings().randomSeed = seed;
        system.GetShapeModule().type = kShapeSphere;
        system.GetInitialModule().startSpeed.scalar = 3.0f;
        system.GetEmissionModule().rate.scalar = 37.0f;
        system.GetInitialModule().startLifetime.scalar = 5.0f;
        system.GetInitialModule().ResetSeed(system.GetSettings());
        system.GetShapeModule().ResetSeed(system.GetSettings());
        system.Play(false);
        for (int frame = 0; frame < 20; ++frame) Frame(0.05f);
        std::vector<float> values;
        const ParticleBuffer& p = system.GetParticles();
        for (size_t i = 0; i < p.GetParticleCount(); ++i)
            values.insert(values.end(), {p.position[i].x, p.position[i].y, p.position[i].z, p.lifetime[i]});
        return std::make_pair(p.GetParticleCount(), values);
    };
    const auto first = run(77), second = run(77), fresh = run(0);
    EXPECT_NEAR(double(first.first), 37.0, 1.0);  // 37 per second over 1 s
    EXPECT_EQ(first, second);
    EXPECT_EQ(fresh.first, first.first);
    EXPECT_NE(fresh.second, first.second);
}

TEST_F(ParticleSystemTest, StepsAreAtMostThirtyMillisecondsAndTheStartDelayIsConsumedFirst) {
    ParticleSystem& system = MakeSystem();
    system.GetSettings().startDelay = 0.5f;
    system.GetEmissionModule().rate.scalar = 0.0f;
    system.Play(false);
    Frame(0.2f);
    EXPECT_NEAR(system.GetState().delayT, 0.3f, 1e-6f);
    EXPECT_EQ(system.GetState().t, 0.0f);
    Frame(0.2f);
    EXPECT_NEAR(system.GetState().delayT, 0.1f, 1e-6f);
    Frame(0.2f);
    EXPECT_EQ(system.GetState().delayT, 0.0f);
    // 0.1 s of accumulated time: steps of 0.2 / 7, one of them carried.
    EXPECT_NEAR(system.GetState().t + system.GetState().accumulatedDt, 0.1f, 1e-5f);
    EXPECT_LT(system.GetState().accumulatedDt, 0.2f / 7.0f);
}

TEST_F(ParticleSystemTest, ANonLoopingCycleStopsEmittingAndLeavesTheListOnceItsParticlesDied) {
    ParticleSystem& system = MakeSystem();
    system.GetSettings().looping = false;
    system.GetSettings().lengthInSec = 1.0f;
    system.GetInitialModule().startLifetime.scalar = 0.5f;
    system.GetEmissionModule().rate.scalar = 20.0f;
    system.Play(false);
    int frames = 0;
    for (; frames < 60 && !system.GetState().stopEmitting; ++frames) Frame(0.025f);
    EXPECT_NEAR(frames, 40, 1);
    EXPECT_TRUE(system.GetState().stopEmitting);
    EXPECT_TRUE(system.GetState().needRestart);
    EXPECT_GE(system.GetActiveIndex(), 0);
    for (int frame = 0; frame < 40 && system.GetActiveIndex() >= 0; ++frame) Frame(0.025f);
    EXPECT_EQ(system.GetParticleCount(), 0);
    EXPECT_EQ(system.GetActiveIndex(), -1);
    EXPECT_FALSE(system.GetState().playing);
}

TEST_F(ParticleSystemTest, BurstsRespectTheParticleLimitAndEmitOfNothingChangesNothing) {
    ParticleSystem& system = MakeSystem();
    system.GetInitialModule().maxNumParticles = 5;
    system.Emit(10);
    EXPECT_EQ(system.GetParticleCount(), 5);
    EXPECT_TRUE(system.GetState().stopEmitting);

    ParticleSystem& idle = MakeSystem();
    idle.Emit(0);
    idle.Emit(-3);
    EXPECT_FALSE(idle.GetState().playing);
    EXPECT_EQ(idle.GetActiveIndex(), -1);
}

TEST_F(ParticleSystemTest, PausePlayResumesAndSimulateAdvancesAPausedSystemInFixedSteps) {
    ParticleSystem& system = MakeSystem();
    system.Play(false);
    Frame(0.1f);
    const float t = system.GetState().t;
    system.Pause();
    EXPECT_EQ(system.GetActiveIndex(), -1);
    system.Play(false);
    EXPECT_EQ(system.GetState().t, t);

    system.Pause();
    system.Simulate(3.0f, false);
    EXPECT_NEAR(system.GetState().t, t + 3.0f, 0.03f);
    EXPECT_FALSE(system.GetState().playing);
    EXPECT_EQ(system.GetActiveIndex(), -1);
    ExpectBoundsContainParticles(system);
}

// A coordinate that is no number is passed over, on the first particle as on any other; an axis
// that has none with a number is as with no particles. The margin is the same on every axis.
TEST_F(ParticleSystemTest, BoundsPassOverCoordinatesThatAreNoNumberOnAnyParticle) {
    const float nan = std::nanf("");
    ParticleSystem& system = MakeSystem();
    ScriptParticle records[3] = {};
    records[0].position = Vector3f(nan, 1.0f, nan);
    records[1].position = Vector3f(1.0f, 2.0f, nan);
    records[2].position = Vector3f(-1.0f, 5.0f, nan);
    for (ScriptParticle& record : records) record.lifetime = record.startLifetime = 1.0f;
    system.SetParticles(records, 3);
    ASSERT_EQ(system.GetParticleCount(), 3);
    const Vector3f lo = system.GetState().minAABB, hi = system.GetState().maxAABB;
    ASSERT_TRUE(IsFinite(lo) && IsFinite(hi)) << lo.x << " " << lo.y << " " << lo.z;
    const float margin = (hi.x - lo.x - 2.0f) * 0.5f;
    EXPECT_GE(margin, 0.0f);
    EXPECT_NEAR(lo.x, -1.0f - margin, 1e-5f);
    EXPECT_NEAR(hi.x, 1.0f + margin, 1e-5f);
    EXPECT_NEAR(lo.y, 1.0f - margin, 1e-5f);
    EXPECT_NEAR(hi.y, 5.0f + margin, 1e-5f);
    EXPECT_NEAR(lo.z, -margin, 1e-5f);
    EXPECT_NEAR(hi.z, margin, 1e-5f);
}

TEST_F(ParticleSystemTest, PrewarmStartsWithTheParticlesOfTheLastLifetime) {
    ParticleSystem& system = MakeSystem();
    system.GetSettings().prewarm = true;
    system.GetInitialModule().startLifetime.scalar = 2.0f;
    system.GetEmissionModule().rate.scalar = 10.0f;
    system.Play(true);
    // About 2 s of emission at 10 per second, and the cycle starting again at 0.
    EXPECT_NEAR(system.GetParticleCount(), 20, 1);
    EXPECT_EQ(system.GetState().t, 0.0f);
    EXPECT_GE(system.GetActiveIndex(), 0);
    ExpectBoundsContainParticles(system);
}

// A system that is its own birth sub-emitter merges what its particles emit at every step of the
// prewarm, and nothing of its own emission trims its buffer to the limit (a sub-emitter emits only
// by distance): it grew by a whole limit's worth per step, past any bound.
TEST_F(ParticleSystemTest, ASystemThatIsItsOwnBirthSubEmitterKeepsToItsLimitThroughAPrewarm) {
    ParticleSystem& system = MakeSystem();
    system.GetSettings().prewarm = true;
    system.GetSettings().lengthInSec = 0.1f;
    system.GetInitialModule().startLifetime.scalar = 5.0f;
    system.GetInitialModule().startSpeed.scalar = 0.0f;
    system.GetInitialModule().maxNumParticles = 10;
    // The prewarm's carried fraction starts the first particle; a force moves it, and the
    // distance it travels drives the births.
    system.GetForceModule().enabled = true;
    system.GetEmissionModule().m_Type = EmissionModule::kEmitOverDistance;
    system.GetEmissionModule().rate.scalar = 1000.0f;
    system.GetSubModule().enabled = true;
    system.GetSubModule().subEmitters[SubModule::kBirth * 2] = PPtr<ParticleSystem>(&system);
    // As a file gives it.
    RoundTrip(system);
    system.Play(true);
    EXPECT_EQ(system.GetParticleCount(), 10);
    EXPECT_EQ(system.GetPendingParticles().GetParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ANonLoopingSimulationBeyondItsCycleAndLifetimeEndsClearedAndStopped) {
    ParticleSystem& system = MakeSystem();
    system.GetSettings().looping = false;
    system.GetInitialModule().startLifetime.scalar = 3.0f;
    system.Simulate(100.0f, true);
    EXPECT_EQ(system.GetParticleCount(), 0);
    EXPECT_TRUE(system.GetState().needRestart);
    EXPECT_TRUE(system.GetState().stopEmitting);
    EXPECT_FALSE(system.GetState().playing);
}

TEST_F(ParticleSystemTest, PrewarmWithAHugeStartLifetimeEndsWithThePrecisionErrorInsteadOfLooping) {
    ParticleSystem& system = MakeSystem();
    system.GetSettings().prewarm = true;
    system.GetSettings().lengthInSec = 0.1f;
    system.GetInitialModule().startLifetime.minMaxState = kMinMaxCurve;
    system.GetInitialModule().startLifetime.scalar = 1e9f;
    LogCapture log;
    system.Play(true);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("Precision issue while prewarming particle system"), std::string::npos);
    EXPECT_EQ(system.GetParticleCount(), 0);
}

// The steps a system has taken since its cycle restarted, from its loops and cycle time.
float StepsTaken(const ParticleSystem& system, float step) {
    const ParticleSystemRunState& state = system.GetState();
    return (float(state.loopCount) * system.GetSettings().lengthInSec + state.t) / step;
}

// One update steps at most 10,000 times and drops the time left over. A forged start lifetime
// made a prewarm step five million times (a level, a prefab or a clip can carry it), and a forged
// speed does the same to every frame; a real prewarm window is stepped whole.
TEST_F(ParticleSystemTest, OneUpdateTakesAtMostTenThousandStepsAndDropsTheTimeLeftOver) {
    const float f = GetParticleFixedTimeStep();
    struct Case {
        const char* name;
        float lifetime;  // prewarmed through Simulate when above 0, else played for a frame
        float speed;
        float step;
        float steps;  // expected, within a cycle
    } cases[] = {
        {"a prewarm of 100 s", 100.0f, 1.0f, f, 100.0f / f},
        {"a prewarm of 10,000 s", 10000.0f, 1.0f, f, 10000.0f},
        {"a frame at speed 100,000", 0.0f, 100000.0f, 0.1f * 100000.0f / std::ceil(0.1f * 100000.0f / 0.03f), 10000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& system = MakeSystem();
        // Nothing to step but the cycle, whose loops count the steps.
        system.GetEmissionModule().enabled = false;
        system.GetSettings().lengthInSec = 0.1f;
        system.GetSettings().speed = c.speed;
        if (c.lifetime > 0.0f) {
            system.GetSettings().prewarm = true;
            system.GetInitialModule().startLifetime.scalar = c.lifetime;
            system.Simulate(0.0f, true);
        } else {
            system.Play(false);
            Frame(0.1f);
        }
        const float cycle = 0.1f / c.step + 1.0f;
        EXPECT_NEAR(StepsTaken(system, c.step), c.steps, cycle);
        // The next frame takes its own time only.
        system.GetSettings().speed = 1.0f;
        system.Play(false);
        const float before = StepsTaken(system, 0.025f);
        Frame(0.1f);
        EXPECT_NEAR(StepsTaken(system, 0.025f) - before, 4.0f, 0.1f / 0.025f + 1.0f);
    }
}

// The records of a prewarm age by every step after the one that made them: its particles are as
// old and as far along as those of the stepped simulation of the same settings.
TEST_F(ParticleSystemTest, AProceduralPrewarmAgesItsParticlesAsTheSteppedSimulationDoes) {
    const auto simulate = [&](bool stretched) -> ParticleSystem& {
        ParticleSystem& system = MakeSystem();
        if (stretched) system.GetRenderer()->GetSettings().renderMode = kParticleRenderStretch;
        system.GetSettings().randomSeed = 7;
        system.GetShapeModule().enabled = false;
        system.GetInitialModule().startSpeed.scalar = 5.0f;
        system.GetInitialModule().startLifetime.scalar = 2.0f;
        system.GetEmissionModule().rate.scalar = 30.0f;
        system.Simulate(1.0f, true);
        return system;
    };
    const ParticleSystem& procedural = simulate(false);
    const ParticleSystem& stepped = simulate(true);
    ASSERT_TRUE(procedural.IsProcedural());
    ASSERT_FALSE(stepped.IsProcedural());
    const ParticleBuffer& a = procedural.GetParticles();
    const ParticleBuffer& b = stepped.GetParticles();
    ASSERT_NEAR(a.GetParticleCount(), 30, 1);
    ASSERT_EQ(a.GetParticleCount(), b.GetParticleCount());
    for (size_t i = 0; i < a.GetParticleCount(); ++i) {
        EXPECT_NEAR(a.lifetime[i], b.lifetime[i], 1e-4f) << i;
        EXPECT_NEAR(a.position[i].z, b.position[i].z, 1e-3f) << i;
    }
}

// A time whose steps vanish in its precision, or one that is not a number, must not leave the
// stepping loop spinning or poison every later frame; a negative time advances nothing.
TEST_F(ParticleSystemTest, SimulatingAnUnsteppableOrNegativeTimeEndsAndLaterFramesStillRun) {
    struct Case {
        float time;
        bool reported;
    } cases[] = {{1e9f, true}, {std::nanf(""), false}, {-5.0f, false}, {-INFINITY, false}};
    for (const Case& c : cases) {
        ParticleSystem& system = MakeSystem();
        system.GetEmissionModule().rate.scalar = 10.0f;
        system.Play(false);
        Frame(0.1f);
        const float t = system.GetState().t;
        LogCapture log;
        system.Pause();
        system.Simulate(c.time, false);
        EXPECT_EQ(log.Get().size(), c.reported ? 1u : 0u) << c.time;
        if (c.reported && !log.Get().empty()) {
            EXPECT_NE(log.Get()[0].message.find("Precision issue while simulating particle system"), std::string::npos);
        }
        EXPECT_TRUE(system.GetState().accumulatedDt >= 0.0f && system.GetState().accumulatedDt < 0.03f) << c.time;
        EXPECT_EQ(system.GetState().t, t) << c.time;
        system.Play(false);
        Frame(0.1f);
        EXPECT_NEAR(system.GetState().t, t + 0.1f, 1e-4f) << c.time;
    }
}

// A restart to a time that is no number or infinite left a prewarmed system's cycle time at no
// number: it never wrapped again, and every particle it emitted started from no number.
TEST_F(ParticleSystemTest, ARestartToANonFiniteTimeLeavesAWorkingCycleTime) {
    struct Case {
        float time;
        bool reported;  // the precision error, the system left cleared and stopped
    } cases[] = {{std::nanf(""), false}, {-INFINITY, true}, {INFINITY, true}};
    for (const Case& c : cases) {
        ParticleSystem& system = MakeSystem();
        system.GetSettings().prewarm = true;
        system.GetEmissionModule().rate.scalar = 10.0f;
        LogCapture log;
        system.Simulate(c.time, true);
        EXPECT_EQ(log.Get().size(), c.reported ? 1u : 0u) << c.time;
        if (c.reported && !log.Get().empty()) {
            EXPECT_NE(log.Get()[0].message.find("Precision issue while prewarming particle system"), std::string::npos);
        }
        EXPECT_TRUE(std::isfinite(system.GetState().t)) << c.time;
        EXPECT_EQ(system.GetState().stopEmitting, c.reported) << c.time;
        system.Play(false);
        Frame(0.1f);
        const ParticleBuffer& p = system.GetParticles();
        EXPECT_GT(p.GetParticleCount(), 0u) << c.time;
        for (size_t i = 0; i < p.GetParticleCount(); ++i) EXPECT_TRUE(IsFinite(p.position[i])) << c.time << " " << i;
    }
}

// A frame so long that one step is lost in its precision: the estimate of a sub-emitting
// system's queue counted the frame's windows without end when nothing was emitted.
TEST_F(ParticleSystemTest, AFrameTooLongToStepThroughEndsForASystemWithSubEmitters) {
    ParticleSystem& system = MakeSystem();
    system.GetEmissionModule().rate.scalar = 0.0f;
    system.GetSubModule().enabled = true;
    system.GetSubModule().subEmitters[SubModule::kBirth * 2] = PPtr<ParticleSystem>(&MakeSystem("Child"));
    system.Play(false);
    LogCapture log;
    Frame(1e9f);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("Precision issue while simulating particle system"), std::string::npos);
    EXPECT_EQ(system.GetState().accumulatedDt, 0.0f);
}

// A lifetime that is no number never falls below 0: such a particle would never die and keep
// its system alive for good.
TEST_F(ParticleSystemTest, ParticlesWhoseLifetimeIsNoNumberDieInsteadOfLivingForever) {
    ParticleSystem& system = MakeSystem();
    system.GetSettings().looping = false;
    system.GetSettings().lengthInSec = 0.1f;
    system.GetInitialModule().startLifetime.scalar = std::nanf("");
    system.GetEmissionModule().rate.scalar = 100.0f;
    system.Play(false);
    system.Emit(5);
    for (int frame = 0; frame < 20; ++frame) Frame(0.02f);
    EXPECT_EQ(system.GetParticleCount(), 0);
    EXPECT_EQ(system.GetActiveIndex(), -1);

    ScriptParticle records[3] = {};
    for (ScriptParticle& record : records) record.lifetime = record.startLifetime = 1.0f;
    records[1].lifetime = std::nanf("");
    records[2].startLifetime = std::nanf("");
    ParticleSystem& scripted = MakeSystem();
    scripted.SetParticles(records, 3);
    EXPECT_EQ(scripted.GetParticleCount(), 2);  // a start lifetime of no number only lowers nothing

    ParticleSystem& loaded = MakeSystem();
    loaded.GetInitialModule().startLifetime.scalar = std::nanf("");
    RoundTrip(loaded);
    EXPECT_FLOAT_EQ(loaded.GetInitialModule().startLifetime.scalar, 0.05f);
}

// The carried fraction of the emission stays a fraction whatever one step's rate was: a rate that
// is no number adds nothing, and one beyond any count carries nothing to the next step.
TEST_F(ParticleSystemTest, ARateOfNoNumberOrBeyondAnyCountLeavesLaterEmissionAsItsRateSays) {
    for (const float bad : {std::nanf(""), INFINITY, 1e30f}) {
        ParticleSystem& system = MakeSystem();
        system.GetInitialModule().startLifetime.scalar = 5.0f;
        system.GetInitialModule().maxNumParticles = 100;
        system.Play(false);
        system.SetEmissionRate(bad);
        Frame(0.02f);
        const float carried = system.GetState().emissionState[1];
        EXPECT_TRUE(carried >= 0.0f && carried < 1.0f) << bad << " carried " << carried;
        system.SetEmissionRate(10.0f);
        system.Clear(true);
        for (int frame = 0; frame < 50; ++frame) Frame(0.02f);
        EXPECT_NEAR(system.GetParticleCount(), 10, 1) << bad;
    }
}

// A world-space emitter that stood at no number for one frame moves by no number on the frame it
// comes back: the particles born then must not start at no number, with or without inheritance.
TEST_F(ParticleSystemTest, AnEmitterBackFromAPositionOfNoNumberGivesItsNewParticlesFinitePositions) {
    for (const float inherit : {0.0f, 1.0f}) {
        ParticleSystem& system = MakeSystem();
        Transform& transform = *system.GetGameObject().GetTransformPtr();
        system.GetSettings().moveWithTransform = false;
        system.GetInitialModule().startLifetime.scalar = 5.0f;
        system.GetInitialModule().inheritVelocity = inherit;
        system.GetEmissionModule().rate.scalar = 100.0f;
        system.Play(false);
        Frame(0.02f);
        transform.SetPosition(Vector3f(std::nanf(""), 0.0f, 0.0f));
        Frame(0.02f);
        transform.SetPosition(Vector3f(1.0f, 2.0f, 3.0f));
        system.Clear(true);
        for (int frame = 0; frame < 3; ++frame) Frame(0.02f);
        const ParticleBuffer& p = system.GetParticles();
        ASSERT_GT(p.GetParticleCount(), 0u) << inherit;
        for (size_t i = 0; i < p.GetParticleCount(); ++i) {
            EXPECT_TRUE(std::isfinite(p.position[i].x) && std::isfinite(p.velocity[i].x)) << inherit << " particle " << i;
        }
    }
}

// A script's time that is no number would never wrap nor reach the end of the cycle.
TEST_F(ParticleSystemTest, ATimeOfNoNumberFromAScriptKeepsTheCycleRunning) {
    ParticleSystem& system = MakeSystem();
    system.GetSettings().looping = false;
    system.GetSettings().lengthInSec = 0.5f;
    system.GetEmissionModule().rate.scalar = 10.0f;
    system.Play(false);
    Frame(0.1f);
    system.SetTime(std::nanf(""));
    EXPECT_FALSE(std::isnan(system.GetState().t));
    for (int frame = 0; frame < 30 && !system.GetState().stopEmitting; ++frame) Frame(0.05f);
    EXPECT_TRUE(system.GetState().stopEmitting);
    system.SetTime(7.0f);  // beyond the cycle: kept as it is
    EXPECT_EQ(system.GetState().t, 7.0f);
}

// A looping system's time set to no number or an infinity from a script is not taken: an
// infinite time never wrapped, and the cycle emitted nothing ever after.
TEST_F(ParticleSystemTest, ALoopingSystemKeepsEmittingAfterAScriptSetsAnUnusableTime) {
    const float inf = std::numeric_limits<float>::infinity();
    for (const float bad : {std::nanf(""), inf, -inf}) {
        ParticleSystem& system = MakeSystem();
        system.GetSettings().looping = true;
        system.GetSettings().lengthInSec = 1.0f;
        system.GetInitialModule().startLifetime.scalar = 5.0f;
        system.GetEmissionModule().rate.scalar = 10.0f;
        system.Play(false);
        Frame(0.1f);
        system.SetTime(bad);
        EXPECT_TRUE(std::isfinite(system.GetState().t)) << bad;
        system.Clear(true);
        for (int frame = 0; frame < 50; ++frame) Frame(0.02f);
        EXPECT_NEAR(system.GetParticleCount(), 10, 1) << bad;
    }
}

// A looping system's time that lies cycles past the end of its cycle, set so by a script or by a
// clip shortening the cycle under it, comes into the cycle with the next step, and the burst
// fires once a cycle: coming back one cycle a step, every step wrapped and fired it.
TEST_F(ParticleSystemTest, ALoopingSystemCyclesPastItsEndFiresItsBurstOnceACycle) {
    struct Case {
        const char* name;
        float time;    // set by a script
        float length;  // of the cycle before a clip writes 1 s
    } cases[] = {
        {"a script's time of 1.5 s", 1.5f, 1.0f},
        {"a script's time of 100 s", 100.0f, 1.0f},
        {"a script's time of a million seconds", 1e6f, 1.0f},
        {"a clip shortening a cycle of 100 s at 50 s", 50.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& system = MakeSystem();
        system.GetSettings().looping = true;
        system.GetSettings().lengthInSec = c.length;
        system.GetInitialModule().startLifetime.scalar = 100.0f;
        EmissionModule& emission = system.GetEmissionModule();
        emission.rate.scalar = 0.0f;
        emission.m_BurstCount = 1;
        emission.burstTimes[0] = 0.0f;
        emission.burstCounts[0] = 1;
        system.Play(false);
        Frame(0.1f);
        const int before = system.GetParticleCount();
        system.SetTime(c.time);
        if (c.length != 1.0f) {
            CurveTarget target;
            ASSERT_TRUE(ResolveCurveTarget(kClassParticleSystem, system, "lengthInSec", target));
            ASSERT_TRUE(SetCurveFloatValue(target, 1.0f));
            system.FinishLoad(kAwakeFromAnimatedWrite);
        }
        Frame(0.02f);
        EXPECT_LE(system.GetState().t, 1.0f);
        for (int frame = 1; frame < 50; ++frame) Frame(0.02f);
        // The wrap out of the time set, and at most the end of the next cycle.
        EXPECT_GE(system.GetParticleCount() - before, 1);
        EXPECT_LE(system.GetParticleCount() - before, 2);
    }
}

// A system that is its own death sub-emitter, whose new particles are born without life and two
// of which start in each death's window: the one born at the window's start lives on, the other
// dies at once and emits again. A script's particle set that kills starts the chain at once.
void StartOwnDeathChainOfLifelessParticles(ParticleSystem& system) {
    MinMaxCurve& lifetime = system.GetInitialModule().startLifetime;
    lifetime.minMaxState = kMinMaxCurve;  // a curve of 0: born without life
    lifetime.maxCurve.RemoveKeys(0, lifetime.maxCurve.GetKeyCount());
    lifetime.maxCurve.AddKey(Keyframe(0.0f, 0.0f));
    lifetime.maxCurve.AddKey(Keyframe(1.0f, 0.0f));
    lifetime.isOptimized = lifetime.BuildTwoSegmentCurves();
    system.GetInitialModule().maxNumParticles = 1000000;
    system.GetEmissionModule().rate.scalar = 20000.0f;  // two particles in a death's window
    system.GetSubModule().enabled = true;
    system.GetSubModule().subEmitters[SubModule::kDeath * 2] = PPtr<ParticleSystem>(&system);
    ScriptParticle record{};
    record.lifetime = -1.0f;
    system.SetParticles(&record, 1);
}

// Each death started the next emission inside the last one until the stack ran out.
TEST_F(ParticleSystemTest, ASystemThatIsItsOwnDeathSubEmitterEndsItsChainOfEmissionsAtOnce) {
    ParticleSystem& system = MakeSystem();
    StartOwnDeathChainOfLifelessParticles(system);
    EXPECT_EQ(system.GetParticleCount(), 0);
    // The first death's emission: the particle born at the start of its window lives on.
    EXPECT_GT(system.GetPendingParticles().GetParticleCount(), 0u);
}

// Each emission of the chain goes into the pending buffer that the emission around it is still
// filling: the survivor of every one of the 32 nested emissions stays, where the outer emission's
// removal of its dead cut off all that the inner ones had added.
TEST_F(ParticleSystemTest, ParticlesOfAnEmissionNestedInTheBufferBeingFilledAreKept) {
    ParticleSystem& system = MakeSystem();
    StartOwnDeathChainOfLifelessParticles(system);
    const ParticleBuffer& pending = system.GetPendingParticles();
    EXPECT_EQ(pending.GetParticleCount(), size_t(kMaxSubEmitterDepth));
    for (size_t i = 0; i < pending.GetParticleCount(); ++i) EXPECT_GE(pending.lifetime[i], 0.0f) << i;
}

TEST_F(ParticleSystemTest, SubEmitterChainsThatCycleEndAtTheFirstRepeatedSystem) {
    ParticleSystem& a = MakeSystem();
    ParticleSystem& b = MakeSystem();
    ParticleSystem& c = MakeSystem();
    a.GetInitialModule().startLifetime.scalar = 1.0f;
    a.GetEmissionModule().rate.scalar = 10.0f;
    b.GetInitialModule().startLifetime.scalar = 2.0f;
    c.GetInitialModule().startLifetime.scalar = 4.0f;
    a.GetSubModule().subEmitters[SubModule::kDeath * 2] = PPtr<ParticleSystem>(&b);
    b.GetSubModule().subEmitters[0] = PPtr<ParticleSystem>(&c);
    c.GetSubModule().subEmitters[1] = PPtr<ParticleSystem>(&a);  // back to the start
    c.GetSubModule().subEmitters[2] = PPtr<ParticleSystem>(&b);
    EXPECT_FLOAT_EQ(a.CalculateSubEmitterMaxLifetime(1.0f), 1.0f + 2.0f + 4.0f);
    a.GetSubModule().enabled = true;
    a.GetSettings().prewarm = true;
    a.Play(true);  // finishes
    EXPECT_GT(a.GetParticleCount(), 0);
}

// A constant keeps the curves of the form it was switched from (a file holds them): its value is
// its scalar in the closed forms too, as when it is stepped. The keys of 0.1 here once shortened
// the longest lifetime a restart simulates and put procedural particles at a tenth of their way.
TEST_F(ParticleSystemTest, AConstantThatKeepsTheCurvesOfAnEarlierFormIsItsScalarInTheClosedForms) {
    auto constant = [](MinMaxCurve& curve, float value) {
        curve.minMaxState = kMinMaxScalar;
        curve.scalar = value;
        curve.maxCurve.RemoveKeys(0, curve.maxCurve.GetKeyCount());
        curve.maxCurve.AddKey(Keyframe(0.0f, 0.1f));
        curve.maxCurve.AddKey(Keyframe(1.0f, 0.1f));
        curve.isOptimized = curve.BuildTwoSegmentCurves();
    };
    MinMaxCurve two;
    constant(two, 2.0f);
    EXPECT_EQ(two.FindMinMax(), std::make_pair(2.0f, 2.0f));
    EXPECT_NEAR(MinMaxCurveIntegral(two, false).Evaluate(0.5f, 0.7f), 1.0f, 1e-5f);
    EXPECT_NEAR(MinMaxCurveIntegral(two, true).Evaluate(0.5f, 0.7f), 0.25f, 1e-5f);

    // A restart to 4 s of a looping 10-a-second system whose particles live 5 s keeps them all.
    ParticleSystem& lasting = MakeSystem();
    lasting.GetShapeModule().enabled = false;
    constant(lasting.GetInitialModule().startLifetime, 5.0f);
    lasting.GetEmissionModule().rate.scalar = 10.0f;
    lasting.Simulate(4.0f, true);
    EXPECT_NEAR(lasting.GetParticleCount(), 40, 1);

    // A procedural burst particle at rest carried along x at 2 a second.
    ParticleSystem& carried = MakeSystem();
    carried.GetShapeModule().enabled = false;
    carried.GetInitialModule().startSpeed.scalar = 0.0f;
    carried.GetEmissionModule().rate.scalar = 0.0f;
    carried.GetEmissionModule().m_BurstCount = 1;
    carried.GetEmissionModule().burstTimes[0] = 0.0f;
    carried.GetEmissionModule().burstCounts[0] = 1;
    VelocityModule& velocity = carried.GetVelocityModule();
    velocity.enabled = true;
    constant(velocity.x, 2.0f);
    constant(velocity.y, 0.0f);
    constant(velocity.z, 0.0f);
    carried.Simulate(0.5f, true);
    ASSERT_TRUE(carried.IsProcedural());
    ASSERT_EQ(carried.GetParticleCount(), 1);
    const ParticleBuffer& particle = carried.GetParticles();
    const float age = particle.startLifetime[0] - particle.lifetime[0];
    EXPECT_GT(age, 0.4f);
    EXPECT_NEAR(particle.position[0].x, 2.0f * age, 1e-4f);
}

// Velocities and forces given in world space move a local-space system's particles by their
// turned values alone; the procedural box of those displacements is turned the same way, not
// moved by where the emitter stands.
TEST_F(ParticleSystemTest, AProceduralBoxOfWorldSpaceVelocityOrForceHoldsTheParticlesOfAnEmitterAwayFromTheOrigin) {
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force ? "force" : "velocity");
        ParticleSystem& system = MakeSystem();
        Transform& transform = *system.GetGameObject().GetTransformPtr();
        transform.SetPosition(Vector3f(10, -4, 3));
        transform.SetRotation(Quaternionf(0.0f, 0.38268343f, 0.0f, 0.92387953f));
        system.GetShapeModule().enabled = false;
        system.GetInitialModule().startSize.scalar = 0.1f;
        system.GetEmissionModule().rate.scalar = 20.0f;
        if (force) {
            ForceModule& module = system.GetForceModule();
            module.enabled = module.inWorldSpace = true;
            module.y.scalar = -6.0f;
        } else {
            VelocityModule& module = system.GetVelocityModule();
            module.enabled = module.inWorldSpace = true;
            module.x.scalar = 3.0f;
        }
        system.Simulate(1.0f, true);
        ASSERT_TRUE(system.IsProcedural());
        ASSERT_GT(system.GetParticleCount(), 10);
        ExpectBoundsContainParticles(system);
    }
}

// The procedural box of a shape holds where its particles go: from a mirrored emitter, along a
// cone volume's own axis, and backwards (a negative start speed) from a box or in a random
// direction. Tiny particles leave no size margin to hide a shortfall.
TEST_F(ParticleSystemTest, AProceduralShapeBoxHoldsTheParticlesOfMirroredConeBoxAndRandomDirectionEmitters) {
    struct Case {
        const char* name;
        int type;
        Vector3f scale;
        float speed;
        bool randomDirection;
    };
    const Case cases[] = {
        {"mirrored sphere shell", kShapeSphereShell, Vector3f(-1, 1, 1), -1.5f, false},
        {"cone volume along its axis", kShapeConeVolume, Vector3f(1, 1, 1), 0.5f, false},
        {"box flying backwards", kShapeBox, Vector3f(1, 1, 1), -1.5f, false},
        {"cone of random directions flying backwards", kShapeCone, Vector3f(1, 1, 1), -1.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& system = MakeSystem();
        system.GetGameObject().GetTransformPtr()->SetLocalScale(c.scale);
        ShapeModule& shape = system.GetShapeModule();
        shape.type = c.type;
        shape.radius = 2.0f;
        shape.angle = 60.0f;
        shape.boxX = shape.boxY = shape.boxZ = 4.0f;
        shape.randomDirection = c.randomDirection;
        system.GetInitialModule().startSpeed.scalar = c.speed;
        system.GetInitialModule().startSize.scalar = 0.01f;
        system.GetInitialModule().startLifetime.scalar = 2.0f;
        system.GetEmissionModule().rate.scalar = 200.0f;
        system.Simulate(1.5f, true);
        ASSERT_TRUE(system.IsProcedural());
        ASSERT_GT(system.GetParticleCount(), 100);
        ExpectBoundsContainParticles(system);
    }
}

// A child system drawn by its parent's renderer keeps its particles in its own space when it moves
// with its transform: the renderer's box takes the child's box from there, as the draw takes the
// particles, so a child set off from its parent is not culled while on screen.
TEST_F(ParticleSystemTest, ARenderersBoxHoldsTheParticlesOfALocalSpaceChildSetOffFromItsParent) {
    ParticleSystem& root = MakeSystem("Root");
    root.GetGameObject().GetTransformPtr()->SetPosition(Vector3f(1, 0, 0));
    ParticleSystem& child = MakeSystem("Child");
    Transform& childTransform = *child.GetGameObject().GetTransformPtr();
    childTransform.SetParent(root.GetGameObject().GetTransformPtr());
    childTransform.SetLocalPosition(Vector3f(3, 0, 0));
    childTransform.SetLocalRotation(Quaternionf(0.0f, 0.70710678f, 0.0f, 0.70710678f));
    DestroyObjectHighLevel(child.GetRenderer());
    ASSERT_TRUE(child.GetSettings().moveWithTransform);
    ScriptParticle particle{};
    particle.position = Vector3f(0, 0, 2);  // in the child's space: 2 along its turned z, world +x
    particle.size = 0.1f;
    particle.lifetime = particle.startLifetime = 5.0f;
    child.SetParticles(&particle, 1);
    // An update of the parent, which ends with its renderer's box.
    root.Simulate(0.0f, false);
    const AABB& box = root.GetRenderer()->GetWorldAABB();
    const Vector3f lo = box.m_Center - box.m_Extent, hi = box.m_Center + box.m_Extent;
    const Vector3f world(6, 0, 0);
    EXPECT_TRUE(world.x >= lo.x && world.x <= hi.x && world.y >= lo.y && world.y <= hi.y && world.z >= lo.z && world.z <= hi.z)
        << lo.x << " " << lo.y << " " << lo.z << " .. " << hi.x << " " << hi.y << " " << hi.z;
}

TEST_F(ParticleSystemTest, BoundsHoldEveryParticleWithTheSizeMarginAndAnEmptySystemHasAPointBox) {
    ParticleSystem& system = MakeSystem();
    system.UpdateBounds();
    EXPECT_EQ(system.GetState().minAABB, Vector3f());
    EXPECT_EQ(system.GetState().maxAABB, Vector3f());

    ScriptParticle record{};
    record.position = Vector3f(1, 2, 3);
    record.size = 2.0f;
    record.lifetime = record.startLifetime = 1.0f;
    system.GetInitialModule().startSize.scalar = 2.0f;
    system.SetParticles(&record, 1);
    // A script particle of size 2 keeps the margin at its size.
    EXPECT_NEAR(system.GetState().minAABB.x, 1.0f - 2.0f, 1e-5f);
    EXPECT_NEAR(system.GetState().maxAABB.z, 3.0f + 2.0f, 1e-5f);

    ParticleSystem& moving = MakeSystem();
    moving.GetShapeModule().type = kShapeCone;
    moving.GetInitialModule().startSpeed.scalar = 4.0f;
    moving.GetVelocityModule().enabled = true;
    moving.Play(false);
    for (int frame = 0; frame < 30; ++frame) {
        Frame(0.04f);
        ExpectBoundsContainParticles(moving);
    }
    // Procedural: the closed form of the settings contains the particles as well.
    ASSERT_TRUE(moving.IsProcedural());
}

// The procedural simulation starts each emit record's particles one at a time; growing the
// exact-sized arrays for every one of them copied them all each time, which for a large limit
// took longer than any frame could wait.
TEST_F(ParticleSystemTest, AProceduralSimulationOfManyParticlesStartsThemWithoutRecopyingTheBuffer) {
    ParticleSystem& system = MakeSystem();
    system.GetInitialModule().startLifetime.scalar = 5.0f;
    system.GetInitialModule().maxNumParticles = 500000;
    system.GetEmissionModule().rate.scalar = 1e7f;
    system.Simulate(1.0f, true);
    ASSERT_TRUE(system.IsProcedural());
    EXPECT_EQ(system.GetParticleCount(), 500000);
}

TEST_F(ParticleSystemTest, TheFrameRunsOnWorkerJobsAndEveryScriptEntryWaitsForThem) {
    CreateJobScheduler();
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 8; ++i) {
        ParticleSystem& system = MakeSystem();
        system.GetSettings().randomSeed = 5;
        system.GetEmissionModule().rate.scalar = 200.0f;
        system.Play(false);
        systems.push_back(&system);
    }
    ParticleSystem::BeginUpdateAll(0.1f);
    ParticleSystem::SyncJobs();
    EXPECT_NEAR(systems[0]->GetParticleCount(), 20, 1);
    for (ParticleSystem* system : systems) {
        EXPECT_EQ(system->GetParticleCount(), systems[0]->GetParticleCount());
        const AABB& bounds = system->GetRenderer()->GetBounds();
        EXPECT_GT(bounds.m_Extent.z, 0.0f);  // finished: the renderer got the bounds
    }
    // A second wait has nothing left to do.
    ParticleSystem::SyncJobs();
    ParticleSystem::EndUpdateAll();
    DestroyJobScheduler();
}

// The bounds of a stretched system take the tails from the renderer's settings. A job looked
// the renderer up among the game object's components while it ran, which a late-update script
// may change meanwhile: here it destroys the renderer before the job has run.
TEST_F(ParticleSystemTest, AFramesJobReadsTheRendererAsTheFrameFoundItNotAsAScriptLeftIt) {
    ParticleSystem& system = MakeSystem();
    ParticleRendererSettings& settings = system.GetRenderer()->GetSettings();
    settings.renderMode = kParticleRenderStretch;
    settings.lengthScale = 10.0f;
    EmitStraightForAFrame(system);
    HeldWorker worker;
    ASSERT_TRUE(worker.Holding());
    ParticleSystem::BeginUpdateAll(0.1f);
    DestroyObjectHighLevel(system.GetRenderer());
    ParticleSystem::SyncJobs();
    // Tails of 10 behind particles at most 1 s along: the box reaches well behind the emitter.
    EXPECT_LT(system.GetState().minAABB.z, -5.0f);
    ParticleSystem::EndUpdateAll();
}

// A late-update script that samples a clip into a system while the frame's jobs run wrote its
// fields under the job (here, before it ran): the frame now emits at the rate it found, and the
// clip's rate holds from the next frame.
TEST_F(ParticleSystemTest, AClipAScriptSamplesWhileTheJobsRunIsWrittenAfterThem) {
    ParticleSystem& system = MakeSystem();
    EmitStraightForAFrame(system);
    const size_t before = system.GetParticleCount();
    ASSERT_NEAR(before, 10, 1);
    AnimationClip* clip = &MakeFieldClip(kClassParticleSystem, "EmissionModule.rate.scalar", 0.0f, 0.0f);
    {
        HeldWorker worker;
        ASSERT_TRUE(worker.Holding());
        ParticleSystem::BeginUpdateAll(0.1f);
        SampleAnimationClip(system.GetGameObject(), *clip, 0.0f);
        EXPECT_NEAR(system.GetParticleCount(), before + 10, 1);
        EXPECT_EQ(system.GetEmissionModule().rate.scalar, 0.0f);
        ParticleSystem::EndUpdateAll();
    }
    const size_t sampled = system.GetParticleCount();
    Frame(0.1f);
    EXPECT_EQ(system.GetParticleCount(), sampled);
    Object::DestroySingleObject(clip);
}

// A stretched quad trails its particle along the whole velocity it is drawn with, the module's
// animated share included, and as long as its drawn size makes it: particles that only the
// velocity module moves, drawn at three times their size, draw tails the box holds.
TEST_F(ParticleSystemTest, AStretchedSystemsBoxHoldsTheTailsOfParticlesMovedByTheirAnimatedVelocity) {
    for (float drawnScale : {1.0f, 3.0f}) {
        ParticleSystem& system = MakeSystem();
        ParticleRendererSettings& settings = system.GetRenderer()->GetSettings();
        settings.renderMode = kParticleRenderStretch;
        settings.lengthScale = 4.0f;
        system.GetInitialModule().startSpeed.scalar = 0.0f;
        VelocityModule& velocity = system.GetVelocityModule();
        velocity.enabled = true;
        velocity.x.scalar = 10.0f;
        velocity.y.scalar = velocity.z.scalar = 0.0f;
        SizeModule& size = system.GetSizeModule();
        size.enabled = drawnScale != 1.0f;
        size.curve.minMaxState = kMinMaxScalar;
        size.curve.scalar = drawnScale;
        EmitStraightForAFrame(system);
        const ParticleBuffer& particles = system.GetParticles();
        ASSERT_GT(particles.GetParticleCount(), 0u);
        for (size_t i = 0; i < particles.GetParticleCount(); ++i) {
            const Vector3f v = particles.velocity[i] + particles.animatedVelocity[i];
            ASSERT_GT(SqrMagnitude(v), 1.0f);
            const float drawnSize = particles.size[i] * drawnScale;
            const Vector3f tail = particles.position[i] - v * (settings.lengthScale * drawnSize / Magnitude(v));
            EXPECT_GE(tail.x, system.GetState().minAABB.x) << drawnScale << " " << i;
        }
    }
}

// A child system without a renderer of its own is drawn by its parent's, stretched when that one
// stretches: its box holds the tails it is drawn with, and it is stepped, not given the closed
// form, which knows no tails.
TEST_F(ParticleSystemTest, AChildDrawnStretchedByItsParentsRendererHoldsItsTailsInItsBox) {
    ParticleSystem& parent = MakeSystem();
    ParticleRendererSettings& settings = parent.GetRenderer()->GetSettings();
    settings.renderMode = kParticleRenderStretch;
    settings.lengthScale = 4.0f;
    GameObject& childObject = *CreateGameObject("Child", "Transform", nullptr);
    m_Objects.push_back(childObject.GetInstanceID());
    auto& child = *static_cast<ParticleSystem*>(AddComponent(childObject, kClassParticleSystem, nullptr, nullptr));
    DestroyObjectHighLevel(child.GetRenderer());
    childObject.GetTransformPtr()->SetParent(parent.GetGameObject().GetTransformPtr());
    EXPECT_FALSE(child.IsProcedural());
    child.GetInitialModule().startSpeed.scalar = 10.0f;
    EmitStraightForAFrame(child);
    const ParticleBuffer& particles = child.GetParticles();
    ASSERT_GT(particles.GetParticleCount(), 0u);
    ASSERT_EQ(parent.GetRenderer()->CountCombinedParticles(parent), particles.GetParticleCount());
    for (size_t i = 0; i < particles.GetParticleCount(); ++i) {
        const Vector3f v = particles.velocity[i] + particles.animatedVelocity[i];
        ASSERT_GT(SqrMagnitude(v), 1.0f);
        const Vector3f tail = particles.position[i] - v * (settings.lengthScale * particles.size[i] / Magnitude(v));
        EXPECT_GE(tail.z, child.GetState().minAABB.z) << i;
    }
}

// A system simulating in world space under a scaled transform (a model's tenth, say) keeps its
// particles where they are in the world: the renderer's world box holds them there.
TEST_F(ParticleSystemTest, AWorldSpaceSystemUnderAScaledTransformIsBoxedWhereItsParticlesAre) {
    for (float scale : {0.1f, 10.0f}) {
        ParticleSystem& system = MakeSystem();
        system.GetSettings().moveWithTransform = false;
        Transform& transform = *system.GetGameObject().GetTransformPtr();
        transform.SetPosition(Vector3f(1, 0, 0));
        transform.SetLocalScale(Vector3f(scale, scale, scale));
        ScriptParticle records[2] = {};
        records[0].position = Vector3f(5, 0, 0);
        records[1].position = Vector3f(-3, 2, 0);
        for (ScriptParticle& record : records) {
            record.size = 0.1f;
            record.lifetime = record.startLifetime = 1.0f;
        }
        system.SetParticles(records, 2);
        system.GetRenderer()->SetLocalAABB(system.GetRenderer()->ComputeCombinedBounds(system));
        const AABB& box = system.GetRenderer()->GetWorldAABB();
        const Vector3f lo = box.m_Center - box.m_Extent, hi = box.m_Center + box.m_Extent;
        for (const ScriptParticle& record : records) {
            const Vector3f& p = record.position;
            EXPECT_TRUE(p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y)
                << scale << ": " << p.x << ", " << p.y << " outside " << lo.x << ".." << hi.x << ", " << lo.y << ".." << hi.y;
        }
    }
}

// Particles a script set, played on at once: the restart leaves them alive where the script put
// them, far from where the emitter's settings take its own, so the system stays boxed round its
// particles and is not cleared away as unseen while they are on screen.
TEST_F(ParticleSystemTest, ParticlesAScriptSetBeforeARestartKeepTheirBoxAndSurviveTheEmitterGoingOutOfView) {
    ParticleSystem& system = MakeSystem();
    system.GetInitialModule().startSize.scalar = 0.1f;
    system.Play(false);
    Frame(0.1f);
    ASSERT_TRUE(system.IsProcedural());
    ScriptParticle record{};
    record.position = Vector3f(50, 0, 0);
    record.size = 0.1f;
    record.lifetime = record.startLifetime = 10.0f;
    system.SetParticles(&record, 1);
    system.Play(false);
    Frame(0.1f);
    EXPECT_FALSE(system.IsProcedural());
    ExpectBoundsContainParticles(system);
    Renderer::UpdateAllRenderers();
    SetIsWorldPlaying(true);
    system.GetRenderer()->RendererBecameInvisible();
    SetIsWorldPlaying(false);
    EXPECT_GE(system.GetParticleCount(), 1);
}

// A clip animating one of a system's fields (its start colour, say) tells the system after each
// write: a large particle a script set keeps the margin of its size, and the system stays stepped
// particle by particle, as before the write.
TEST_F(ParticleSystemTest, AnAnimatedWriteLeavesTheMarginAndTheSteppingOfParticlesAScriptSet) {
    ParticleSystem& system = MakeQuietSystem();
    SetLargeFarParticle(system);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        system.FinishLoad(kAwakeFromAnimatedWrite);
        Frame(0.1f);
        ExpectLargeParticleBoxed(system);
    }
}

// A clip that turns a closed-form system's simulation space to the world, as its curve writes the
// field: its particles are stepped and boxed where they are from then on, not followed along with
// the emitter as the closed form of a local system would. Turned back, it keeps stepping what it
// holds and takes the closed form again at a restart without particles.
TEST_F(ParticleSystemTest, AnimatingTheSimulationSpaceToTheWorldStepsAndBoxesTheParticlesWhereTheyAre) {
    ParticleSystem& system = MakeSystem();
    system.GetShapeModule().enabled = false;
    system.GetEmissionModule().rate.scalar = 50.0f;
    system.GetInitialModule().startLifetime.scalar = 2.0f;
    system.GetInitialModule().startSpeed.scalar = 1.0f;
    RoundTrip(system);
    system.Play(false);
    for (int frame = 0; frame < 10; ++frame) Frame(0.05f);
    ASSERT_TRUE(system.IsProcedural());
    CurveTarget space;
    ASSERT_TRUE(ResolveCurveTarget(kClassParticleSystem, system, "moveWithTransform", space));
    const auto write = [&](float value) {
        ASSERT_TRUE(SetCurveFloatValue(space, value));
        system.FinishLoad(kAwakeFromAnimatedWrite);
    };
    write(0.0f);
    EXPECT_FALSE(system.IsProcedural());
    Transform& transform = *system.GetGameObject().GetTransformPtr();
    for (int frame = 1; frame <= 10; ++frame) {
        SCOPED_TRACE(frame);
        transform.SetPosition(Vector3f(float(frame), 0.0f, 0.0f));
        Frame(0.05f);
        ExpectBoundsContainParticles(system);
    }
    write(1.0f);
    Frame(0.05f);
    EXPECT_FALSE(system.IsProcedural());
    ExpectBoundsContainParticles(system);
    system.Stop();
    for (int frame = 0; frame < 50 && system.GetParticleCount() > 0; ++frame) Frame(0.05f);
    ASSERT_EQ(system.GetParticleCount(), 0);
    system.Play(false);
    Frame(0.05f);
    EXPECT_TRUE(system.IsProcedural());
}

// A clip that writes the multiplier of a curve (of the emission rate or the start size) changes
// what the curve gives from the next step on, as the curve's fast form is built again with it.
TEST_F(ParticleSystemTest, AnAnimatedMultiplierOfACurveTakesEffect) {
    struct Case {
        const char* attribute;
        MinMaxCurve& (*curve)(ParticleSystem&);
        bool ofTheRate;
    };
    const Case cases[] = {
        {"EmissionModule.rate.scalar", [](ParticleSystem& s) -> MinMaxCurve& { return s.GetEmissionModule().rate; }, true},
        {"InitialModule.startSize.scalar", [](ParticleSystem& s) -> MinMaxCurve& { return s.GetInitialModule().startSize; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        ParticleSystem& system = MakeSystem();
        system.GetShapeModule().enabled = false;
        system.GetEmissionModule().rate.scalar = 10.0f;
        MinMaxCurve& curve = c.curve(system);
        curve.minMaxState = kMinMaxCurve;
        curve.maxCurve.AddKey(Keyframe(0.0f, 1.0f));
        curve.maxCurve.AddKey(Keyframe(1.0f, 1.0f));
        RoundTrip(system);
        ASSERT_TRUE(c.curve(system).isOptimized);
        system.Play(false);
        CurveTarget multiplier;
        ASSERT_TRUE(ResolveCurveTarget(kClassParticleSystem, system, c.attribute, multiplier));
        ASSERT_TRUE(SetCurveFloatValue(multiplier, 40.0f));
        system.FinishLoad(kAwakeFromAnimatedWrite);
        for (int frame = 0; frame < 10; ++frame) Frame(0.05f);
        EXPECT_NEAR(c.curve(system).Evaluate(0.5f, 1.0f), 40.0f, 1e-3f);
        if (c.ofTheRate) EXPECT_NEAR(system.GetParticleCount(), 20, 1);
        else EXPECT_NEAR(system.GetParticles().size[0], 40.0f, 1e-3f);
    }
}

// A system of a fixed seed whose emission a clip animates draws on through its random sequence: the
// writes at every frame do not start it over, which would give each frame's particles the seeds,
// sizes and places of the frame before.
TEST_F(ParticleSystemTest, AnAnimatedSystemOfAFixedSeedDrawsFreshParticlesEveryFrame) {
    ParticleSystem& system = MakeSystem();
    system.GetSettings().randomSeed = 1234;
    system.GetEmissionModule().rate.scalar = 100.0f;
    RoundTrip(system);
    system.Play(false);
    CurveTarget rate;
    ASSERT_TRUE(ResolveCurveTarget(kClassParticleSystem, system, "EmissionModule.rate.scalar", rate));
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(SetCurveFloatValue(rate, 100.0f));
        system.FinishLoad(kAwakeFromAnimatedWrite);
        Frame(0.05f);
    }
    const ParticleBuffer& particles = system.GetParticles();
    ASSERT_GE(particles.GetParticleCount(), 10u);
    const std::set<uint32_t> seeds(particles.randomSeed.begin(), particles.randomSeed.begin() + particles.GetParticleCount());
    EXPECT_EQ(seeds.size(), particles.GetParticleCount());
}

// A clip may write values that a read would not let in: a looping cycle of no length, or of a
// negative one, which filled the system to its limit at once. They are held to a read's bounds.
TEST_F(ParticleSystemTest, AnAnimatedCycleOfNoLengthIsHeldToAReadsBounds) {
    for (float length : {-1.0f, 0.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(length);
        ParticleSystem& system = MakeSystem();
        system.GetEmissionModule().rate.scalar = 50.0f;
        system.Play(false);
        Frame(0.1f);
        CurveTarget target;
        ASSERT_TRUE(ResolveCurveTarget(kClassParticleSystem, system, "lengthInSec", target));
        ASSERT_TRUE(SetCurveFloatValue(target, length));
        system.FinishLoad(kAwakeFromAnimatedWrite);
        EXPECT_EQ(system.GetSettings().lengthInSec, 0.1f);
        for (int frame = 0; frame < 20; ++frame) Frame(0.05f);
        EXPECT_NEAR(system.GetParticleCount(), 52, 6);  // 50 a second for 1.1 s, not the limit of 1000
        EXPECT_LE(system.GetState().t, 0.1f);
    }
}

// The same under the legacy animation component, which writes the clip's fields at every update
// of its own.
TEST_F(ParticleSystemTest, ASystemOfAFixedSeedPlayedByTheAnimationComponentDrawsFreshParticlesEveryFrame) {
    TimeInItsSlot time;
    ParticleSystem& system = MakeSystem();
    system.GetSettings().randomSeed = 1234;
    system.GetEmissionModule().rate.scalar = 100.0f;
    RoundTrip(system);
    system.Play(false);
    AnimationClip& clip = MakeFieldClip(kClassParticleSystem, "EmissionModule.rate.scalar", 100.0f, 100.0f);
    auto* animation = static_cast<Animation*>(AddComponent(system.GetGameObject(), kClassAnimation, nullptr, nullptr));
    animation->GetClips().push_back(&clip);
    ASSERT_TRUE(animation->Play("field", kPlayModeSameLayer));
    double t = 0.0;
    for (int frame = 0; frame < 3; ++frame) {
        animation->UpdateAnimation(t += 0.05);
        Frame(0.05f);
    }
    const ParticleBuffer& particles = system.GetParticles();
    ASSERT_GE(particles.GetParticleCount(), 10u);
    const std::set<uint32_t> seeds(particles.randomSeed.begin(), particles.randomSeed.begin() + particles.GetParticleCount());
    EXPECT_EQ(seeds.size(), particles.GetParticleCount());
    Object::DestroySingleObject(&clip);
}

// Particles a script sets while the system's object is inactive stay when the object is made
// active again: they keep the margin of their size and are stepped and boxed one by one, not
// boxed from the emitter's settings far from where they are.
TEST_F(ParticleSystemTest, ParticlesAScriptSetWhileTheObjectIsInactiveKeepTheirMarginAndBoxOnActivation) {
    ParticleSystem& system = MakeQuietSystem();
    Frame(0.1f);
    ASSERT_TRUE(system.IsProcedural());
    GameObject& object = system.GetGameObject();
    object.SetActive(false);
    SetLargeFarParticle(system);
    object.SetActive(true);
    ASSERT_EQ(system.GetParticleCount(), 1);
    Frame(0.1f);
    ExpectLargeParticleBoxed(system);
}

// A transform scaled to nothing (a model shrunk away to hide it) leaves a world-space system's
// particles where they were and a local one's quads at full size on its pivot: the renderer's box
// still holds them, though no box in the transform's own space can.
TEST_F(ParticleSystemTest, ASystemUnderATransformScaledToNothingIsBoxedWhereItsQuadsAreDrawn) {
    for (bool worldSpace : {true, false}) {
        ParticleSystem& system = MakeSystem();
        system.GetSettings().moveWithTransform = !worldSpace;
        system.GetEmissionModule().rate.scalar = 0.0f;
        Transform& transform = *system.GetGameObject().GetTransformPtr();
        transform.SetPosition(Vector3f(1, 0, 0));
        transform.SetLocalScale(Vector3f(0, 0, 0));
        ScriptParticle record{};
        record.position = Vector3f(5, 2, 0);
        record.size = 2.0f;
        record.lifetime = record.startLifetime = 10.0f;
        system.Play(false);
        system.SetParticles(&record, 1);
        Frame(0.01f);
        ASSERT_EQ(system.GetParticles().GetParticleCount(), 1u);
        Renderer::UpdateAllRenderers();
        const AABB& box = system.GetRenderer()->GetWorldAABB();
        const auto expectHeld = [&box, worldSpace](const Vector3f& drawn) {
            for (const Vector3f& corner : {drawn - Vector3f(1, 1, 0), drawn + Vector3f(1, 1, 0)}) {
                EXPECT_GE(corner.x, box.m_Center.x - box.m_Extent.x) << worldSpace;
                EXPECT_LE(corner.x, box.m_Center.x + box.m_Extent.x) << worldSpace;
                EXPECT_GE(corner.y, box.m_Center.y - box.m_Extent.y) << worldSpace;
                EXPECT_LE(corner.y, box.m_Center.y + box.m_Extent.y) << worldSpace;
            }
        };
        expectHeld(worldSpace ? system.GetParticles().position[0] : Vector3f(1, 0, 0));
        // Paused and grown again, a local system's particles spread out with their transform, and
        // its box in the transform's space holds them once more.
        if (worldSpace) continue;
        system.Pause();
        transform.SetLocalScale(Vector3f(1, 1, 1));
        Renderer::UpdateAllRenderers();
        expectHeld(transform.TransformPoint(system.GetParticles().position[0]));
    }
}

// Quads are drawn at their size in the world, whatever the scale of the space their particles
// move in: a system simulating in its own space under a transform scaled to a tenth, or a child
// of a system so scaled, is boxed round its quads and not only round the shrunken particles.
TEST_F(ParticleSystemTest, AQuadOfASystemInAShrunkenSpaceIsDrawnWithinTheRenderersBox) {
    for (bool child : {false, true}) {
        ParticleSystem& root = MakeSystem();
        root.GetGameObject().GetTransformPtr()->SetPosition(Vector3f(1, 0, 0));
        root.GetGameObject().GetTransformPtr()->SetLocalScale(Vector3f(0.1f, 0.1f, 0.1f));
        ParticleSystem* drawn = &root;
        if (child) {
            drawn = &MakeSystem("Child");
            DestroyObjectHighLevel(drawn->GetRenderer());
            Transform& transform = *drawn->GetGameObject().GetTransformPtr();
            transform.SetParent(root.GetGameObject().GetTransformPtr());
            transform.SetLocalPosition(Vector3f(0, 10, 0));
            transform.SetLocalScale(Vector3f(1, 1, 1));
        }
        ASSERT_TRUE(drawn->GetSettings().moveWithTransform);
        ScriptParticle record{};
        record.position = Vector3f(5, 0, 0);
        record.size = 2.0f;
        record.lifetime = record.startLifetime = 1.0f;
        drawn->SetParticles(&record, 1);
        ParticleSystemRenderer& renderer = *root.GetRenderer();
        renderer.SetLocalAABB(renderer.ComputeCombinedBounds(root));
        const AABB& box = renderer.GetWorldAABB();
        const Vector3f lo = box.m_Center - box.m_Extent, hi = box.m_Center + box.m_Extent;
        // The particle's place in the world; its quad, unturned, reaches half its size each way.
        const Vector3f p = drawn->GetGameObject().GetTransformPtr()->TransformPoint(record.position);
        for (const Vector3f corner : {p - Vector3f(1, 1, 0), p + Vector3f(1, 1, 0)})
            EXPECT_TRUE(corner.x >= lo.x && corner.x <= hi.x && corner.y >= lo.y && corner.y <= hi.y)
                << child << ": " << corner.x << ", " << corner.y << " outside " << lo.x << ".." << hi.x << ", " << lo.y << ".." << hi.y;
    }
}

// A renderer under a scale that is not the same on every axis keeps the scale in its world box
// when only its bounds change, as a particle system's do every frame: the box of the second
// frame took the scale-free placement the first had left and missed the particles.
TEST_F(ParticleSystemTest, ARenderersBoxUnderAnUnevenScaleFollowsItsParticlesFrameAfterFrame) {
    ParticleSystem& system = MakeSystem();
    Transform& transform = *system.GetGameObject().GetTransformPtr();
    transform.SetPosition(Vector3f(1, 0, 0));
    transform.SetLocalScale(Vector3f(4, 1, 1));
    ScriptParticle record{};
    record.size = 0.1f;
    record.lifetime = record.startLifetime = 10.0f;
    ParticleSystemRenderer& renderer = *system.GetRenderer();
    for (float x : {1.0f, 5.0f}) {
        record.position = Vector3f(x, 0, 0);
        system.SetParticles(&record, 1);
        renderer.SetLocalAABB(renderer.ComputeCombinedBounds(system));
        Renderer::UpdateAllRenderers();
        const AABB& box = renderer.GetWorldAABB();
        const Vector3f p = transform.TransformPoint(record.position);
        EXPECT_GE(p.x, box.m_Center.x - box.m_Extent.x) << x;
        EXPECT_LE(p.x, box.m_Center.x + box.m_Extent.x) << x;
    }
}

// Every point given, with a quad of half size 1 round it, lies in the renderer's box in the world.
void ExpectQuadsInRenderersBox(ParticleSystemRenderer& renderer, std::initializer_list<Vector3f> drawn, int label) {
    Renderer::UpdateAllRenderers();
    const AABB& box = renderer.GetWorldAABB();
    const Vector3f lo = box.m_Center - box.m_Extent, hi = box.m_Center + box.m_Extent;
    for (const Vector3f& p : drawn)
        for (const Vector3f corner : {p - Vector3f(1, 1, 1), p + Vector3f(1, 1, 1)})
            EXPECT_TRUE(corner.x >= lo.x && corner.x <= hi.x && corner.y >= lo.y && corner.y <= hi.y &&
                        corner.z >= lo.z && corner.z <= hi.z)
                << label << ": " << corner.x << ", " << corner.y << ", " << corner.z << " outside " << lo.x << ".."
                << hi.x << ", " << lo.y << ".." << hi.y << ", " << lo.z << ".." << hi.z;
}

// A renderer's box holds what it draws while its own system is not stepped: a world-space system
// paused while its transform moves on, whose particles stay where they are; and a child system
// still playing under a parent that was paused, whose particles fly on; and a child that loses its
// own renderer.
TEST_F(ParticleSystemTest, ARenderersBoxHoldsWhatItDrawsWhileItsOwnSystemIsNotStepped) {
    ScriptParticle record{};
    record.position = Vector3f(5, 2, 0);
    record.size = 2.0f;
    record.lifetime = record.startLifetime = 10.0f;
    {
        ParticleSystem& system = MakeSystem();
        system.GetSettings().moveWithTransform = false;
        system.GetEmissionModule().rate.scalar = 0.0f;
        system.Play(false);
        system.SetParticles(&record, 1);
        Frame(0.01f);
        system.Pause();
        Transform& transform = *system.GetGameObject().GetTransformPtr();
        for (const Vector3f& place : {Vector3f(40, 0, 0), Vector3f(-30, 50, 7)}) {
            transform.SetPosition(place);
            Frame(0.01f);
            ExpectQuadsInRenderersBox(*system.GetRenderer(), {system.GetParticles().position[0]}, 0);
        }
    }
    for (bool childInWorld : {false, true}) {
        ParticleSystem& root = MakeSystem();
        root.GetEmissionModule().rate.scalar = 0.0f;
        ParticleSystem& child = MakeSystem("Child");
        DestroyObjectHighLevel(child.GetRenderer());
        child.GetGameObject().GetTransformPtr()->SetParent(root.GetGameObject().GetTransformPtr());
        child.GetSettings().moveWithTransform = !childInWorld;
        child.GetEmissionModule().rate.scalar = 0.0f;
        root.Play(false);
        child.Play(false);
        record.velocity = Vector3f(20, 0, 0);
        child.SetParticles(&record, 1);
        Frame(0.01f);
        root.Pause();
        for (int frame = 0; frame < 10; ++frame) Frame(0.1f);
        ASSERT_EQ(child.GetParticles().GetParticleCount(), 1u);
        ASSERT_GT(child.GetParticles().position[0].x, 20.0f);
        ExpectQuadsInRenderersBox(*root.GetRenderer(), {child.GetParticles().position[0]}, 1 + childInWorld);
    }
    // A child whose particles move with it, moved on its own while the whole hierarchy is paused.
    {
        ParticleSystem& root = MakeSystem();
        root.GetEmissionModule().rate.scalar = 0.0f;
        ParticleSystem& child = MakeSystem("Child");
        DestroyObjectHighLevel(child.GetRenderer());
        Transform& childTransform = *child.GetGameObject().GetTransformPtr();
        childTransform.SetParent(root.GetGameObject().GetTransformPtr());
        child.GetEmissionModule().rate.scalar = 0.0f;
        root.Play(false);
        child.Play(false);
        record.velocity = Vector3f();
        child.SetParticles(&record, 1);
        Frame(0.01f);
        root.Pause();
        child.Pause();
        for (const Vector3f& place : {Vector3f(60, 0, 0), Vector3f(-20, 35, 9)}) {
            childTransform.SetPosition(place);
            Frame(0.01f);
            ExpectQuadsInRenderersBox(*root.GetRenderer(), {childTransform.TransformPoint(child.GetParticles().position[0])}, 3);
        }
    }
    // A paused child whose own renderer is destroyed: the parent's renderer draws it from then on.
    {
        ParticleSystem& root = MakeSystem();
        root.GetEmissionModule().rate.scalar = 0.0f;
        ParticleSystem& child = MakeSystem("Child");
        Transform& childTransform = *child.GetGameObject().GetTransformPtr();
        childTransform.SetParent(root.GetGameObject().GetTransformPtr());
        childTransform.SetPosition(Vector3f(60, 0, 0));
        child.GetEmissionModule().rate.scalar = 0.0f;
        root.Play(false);
        child.Play(false);
        child.SetParticles(&record, 1);
        Frame(0.01f);
        root.Pause();
        child.Pause();
        Frame(0.01f);
        Renderer::UpdateAllRenderers();  // drawn once with its own renderer
        DestroyObjectHighLevel(child.GetRenderer());
        Frame(0.01f);
        ExpectQuadsInRenderersBox(*root.GetRenderer(), {childTransform.TransformPoint(child.GetParticles().position[0])}, 4);
    }
}

// Particles a script places are boxed at once, before the system is next stepped: set into a
// paused system, set into a playing one after the frame's update, emitted into one paused straight
// after, or emitted in a frame too short to step (a game paused by its time scale). Their box was
// the one of before, round no particle at all.
TEST_F(ParticleSystemTest, ParticlesAScriptPlacesAreBoxedBeforeTheSystemIsNextStepped) {
    const struct {
        const char* name;
        void (*place)(ParticleSystem&);
    } cases[] = {
        {"set into a paused system",
         [](ParticleSystem& s) {
             s.Pause();
             ScriptParticle record{};
             record.position = Vector3f(30, 0, 0);
             record.size = 2.0f;
             record.lifetime = record.startLifetime = 10.0f;
             s.SetParticles(&record, 1);
         }},
        {"set into a playing system after its update (a late-update script)",
         [](ParticleSystem& s) {
             ScriptParticle record{};
             record.position = Vector3f(30, 0, 0);
             record.size = 2.0f;
             record.lifetime = record.startLifetime = 10.0f;
             s.SetParticles(&record, 1);
         }},
        {"emitted, then paused", [](ParticleSystem& s) { s.Emit(3), s.Pause(); }},
        {"emitted in a frame too short to step", [](ParticleSystem& s) { s.Emit(3), Frame(0.00005f); }},
    };
    for (const auto& c : cases) {
        ParticleSystem& system = MakeSystem();
        system.GetSettings().moveWithTransform = false;
        system.GetEmissionModule().rate.scalar = 0.0f;
        system.GetShapeModule().enabled = false;
        system.GetInitialModule().startSpeed.scalar = 0.0f;
        system.GetInitialModule().startSize.scalar = 2.0f;
        RoundTrip(system);
        system.GetGameObject().GetTransformPtr()->SetPosition(Vector3f(30, 0, 0));
        system.Play(false);
        Frame(0.05f);
        Renderer::UpdateAllRenderers();
        ASSERT_EQ(system.GetParticleCount(), 0) << c.name;
        c.place(system);
        ASSERT_GT(system.GetParticleCount(), 0) << c.name;
        SCOPED_TRACE(c.name);
        ExpectQuadsInRenderersBox(*system.GetRenderer(), {system.GetParticles().position[0]}, 0);
    }
}

// A local-space system's box from its settings holds particles stepped in the space as it is now:
// ones placed or moved while it was scaled or turned otherwise lie outside it, and keep a box
// from their places until they have lived out their lifetime.
TEST_F(ParticleSystemTest, ParticlesMovedBeforeTheirSpaceWasScaledOrTurnedStayInTheBox) {
    const float halfTurn = 0.70710677f;
    const struct {
        const char* name;
        Vector3f scale;
        Quaternionf rotation;
        float reach;  // of the sphere the particles start on, along z, in the changed space
    } cases[] = {
        {"shrunk", Vector3f(0.2f, 0.2f, 0.2f), Quaternionf(), 1.0f},
        {"turned, moved by a velocity in the world", Vector3f(1, 1, 1), Quaternionf(0, 0, halfTurn, halfTurn), 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& system = MakeSystem();
        system.GetEmissionModule().rate.scalar = 0.0f;
        system.GetShapeModule().type = kShapeSphereShell;
        system.GetShapeModule().radius = 5.0f;
        system.GetInitialModule().startSpeed.scalar = 0.0f;
        system.GetInitialModule().startLifetime.scalar = 1.0f;
        system.GetInitialModule().startSize.scalar = 0.1f;
        VelocityModule& velocity = system.GetVelocityModule();
        velocity.enabled = velocity.inWorldSpace = true;
        velocity.x.scalar = 10.0f;
        velocity.y.scalar = velocity.z.scalar = 0.0f;
        EmitIntoClosedFormSystem(system, 50);
        system.GetGameObject().GetTransformPtr()->SetLocalScale(c.scale);
        system.GetGameObject().GetTransformPtr()->SetLocalRotation(c.rotation);
        for (int frame = 0; frame < 20; ++frame) {
            Frame(0.02f);
            ExpectBoundsContainParticles(system);
        }
        // Once they have gone, the box is the settings' again.
        for (int frame = 0; frame < 20; ++frame) Frame(0.05f);
        system.Emit(1);
        Frame(0.02f);
        ASSERT_EQ(system.GetParticleCount(), 1);
        EXPECT_NEAR(system.GetState().maxAABB.z - system.GetState().minAABB.z, 2.0f * (c.reach + 0.071f), 0.01f);
    }
}

// A stretched quad's length is the particle's size times the length scale in the world, whatever
// the scale of the space its particle moves in: under a transform scaled to a tenth the tail
// reaches four units behind, not the tenth of it that the shrunken space holds.
TEST_F(ParticleSystemTest, AStretchedTailInAShrunkenSpaceIsBoxedAtItsLengthInTheWorld) {
    ParticleSystem& system = MakeSystem();
    ParticleRendererSettings& settings = system.GetRenderer()->GetSettings();
    settings.renderMode = kParticleRenderStretch;
    settings.lengthScale = 4.0f;
    Transform& transform = *system.GetGameObject().GetTransformPtr();
    transform.SetLocalScale(Vector3f(0.1f, 0.1f, 0.1f));
    ScriptParticle record{};
    record.position = Vector3f(10, 0, 0);
    record.velocity = Vector3f(10, 0, 0);  // one unit a second in the world
    record.size = 1.0f;
    record.lifetime = record.startLifetime = 10.0f;
    system.SetParticles(&record, 1);
    ParticleSystemRenderer& renderer = *system.GetRenderer();
    renderer.SetLocalAABB(renderer.ComputeCombinedBounds(system));
    Renderer::UpdateAllRenderers();
    const AABB& box = renderer.GetWorldAABB();
    const Vector3f tail = transform.TransformPoint(record.position) - Vector3f(4, 0, 0);
    EXPECT_GE(tail.x, box.m_Center.x - box.m_Extent.x);
}

TEST_F(ParticleSystemTest, ATinyFrameDoesNothingAndASpeedOfZeroFreezesTheSystem) {
    ParticleSystem& system = MakeSystem();
    system.Play(false);
    Frame(0.1f);
    const int count = system.GetParticleCount();
    const Vector3f lo = system.GetState().minAABB;
    system.GetSettings().speed = 0.0f;
    Frame(0.1f);
    EXPECT_EQ(system.GetParticleCount(), count);
    EXPECT_EQ(system.GetState().minAABB, lo);
    system.GetSettings().speed = 1.0f;
    const float t = system.GetState().t;
    Frame(0.00005f);
    EXPECT_EQ(system.GetState().t, t);
}

TEST_F(ParticleSystemTest, ParticlesBornWithoutLifetimeGiveFiniteAgesToTheModules) {
    ParticleSystem& system = MakeSystem();
    system.GetSizeModule().enabled = true;
    system.GetSizeModule().curve.minMaxState = kMinMaxCurve;
    system.GetVelocityModule().enabled = true;
    system.GetVelocityModule().x.minMaxState = kMinMaxCurve;
    ScriptParticle records[2] = {};
    for (ScriptParticle& record : records) record.size = 1.0f;
    records[1].lifetime = 5.0f;  // above its start lifetime of 0: lowered to 0 in the caller's array
    system.SetParticles(records, 2);
    EXPECT_EQ(records[1].lifetime, 0.0f);
    ASSERT_EQ(system.GetParticleCount(), 2);
    float sizes[2];
    ColorRGBA32 colors[2];
    ParticleRenderData data{colors, sizes, nullptr, 2};
    system.UpdateModulesNonIncremental(system.GetParticles(), data, 0, 2);
    EXPECT_TRUE(std::isfinite(sizes[0]) && std::isfinite(sizes[1]));
    SortParticles(system.GetParticles(), kSortOldestFirst, Matrix4x4f(), &data);
    system.Play(false);
    Frame(0.02f);
    for (size_t i = 0; i < system.GetParticles().GetParticleCount(); ++i)
        EXPECT_TRUE(std::isfinite(system.GetParticles().position[i].x));
}

TEST_F(ParticleSystemTest, SetParticlesDropsTheDeadAndClampsTheCount) {
    ParticleSystem& system = MakeSystem();
    ScriptParticle records[3] = {};
    for (ScriptParticle& record : records) record.lifetime = record.startLifetime = 1.0f;
    records[1].lifetime = -1.0f;
    system.SetParticles(records, 3);
    EXPECT_EQ(system.GetParticleCount(), 2);
    system.SetParticles(nullptr, 0);
    EXPECT_EQ(system.GetParticleCount(), 0);
}

TEST_F(ParticleSystemTest, LoadedSettingsAreRepairedSilently) {
    ParticleSystem& system = MakeSystem();
    system.GetSettings().lengthInSec = 0.0f;
    system.GetSettings().speed = -1.0f;
    system.GetInitialModule().startLifetime.scalar = 0.0f;
    system.GetShapeModule().angle = 120.0f;
    system.GetShapeModule().radius = 0.0f;
    system.GetShapeModule().type = 12;
    RoundTrip(system);
    EXPECT_FLOAT_EQ(system.GetSettings().lengthInSec, 0.1f);
    EXPECT_EQ(system.GetSettings().speed, 0.0f);
    EXPECT_FLOAT_EQ(system.GetInitialModule().startLifetime.scalar, 0.05f);
    EXPECT_EQ(system.GetShapeModule().angle, 90.0f);
    EXPECT_FLOAT_EQ(system.GetShapeModule().radius, 0.01f);
    EXPECT_EQ(system.GetShapeModule().type, 9);
}

TEST_F(ParticleSystemTest, LoadedModuleSettingsOfNoNumberAreRepairedToNumbers) {
    ParticleSystem& system = MakeSystem();
    ParticleSystemRenderer& renderer = *system.GetRenderer();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float* const fields[] = {
        &system.GetInitialModule().startSize.scalar,     &system.GetEmissionModule().rate.scalar,
        &system.GetShapeModule().angle,                  &system.GetClampVelocityModule().dampen,
        &system.GetClampVelocityModule().magnitude.scalar, &system.GetCollisionModule().dampen,
        &system.GetCollisionModule().bounce,             &system.GetCollisionModule().energyLossOnCollision,
        &system.GetCollisionModule().particleRadius,     &system.GetUVModule().frameOverTime.scalar,
        &renderer.GetSettings().normalDirection,
    };
    for (float* field : fields) *field = nan;
    RoundTrip(system);
    renderer.CheckConsistency();
    for (size_t i = 0; i < std::size(fields); ++i) EXPECT_TRUE(std::isfinite(*fields[i])) << i;
}

TEST_F(ParticleSystemTest, ALoadedCycleOfNoNumberEndsAndItsDelayAndSpeedAreNumbers) {
    ParticleSystem& system = MakeSystem();
    system.GetSettings().looping = false;
    system.GetSettings().lengthInSec = std::numeric_limits<float>::quiet_NaN();
    system.GetSettings().startDelay = std::numeric_limits<float>::quiet_NaN();
    system.GetSettings().speed = std::numeric_limits<float>::quiet_NaN();
    RoundTrip(system);
    EXPECT_FLOAT_EQ(system.GetSettings().lengthInSec, 0.1f);
    EXPECT_EQ(system.GetSettings().startDelay, 0.0f);
    EXPECT_EQ(system.GetSettings().speed, 0.0f);
    system.GetSettings().speed = 1.0f;
    system.GetInitialModule().startLifetime.scalar = 0.05f;
    system.Simulate(1.0f, true);
    EXPECT_TRUE(system.GetState().stopEmitting);
    EXPECT_FALSE(system.GetState().playing);
}

// A script following a clock sets the time at every frame, past the cycle's end once the clock
// is: each step covers its own span of the cycle, emitting at the rate and each burst once a cycle.
TEST_F(ParticleSystemTest, AScriptSettingTheTimeFromAClockEmitsAsTheCycleDoes) {
    for (const float clockStart : {0.0f, 1.5f, 100.0f, 1000.0f}) {
        SCOPED_TRACE(clockStart);
        for (const bool bursts : {false, true}) {
            ParticleSystem& system = MakeSystem();
            system.GetSettings().looping = true;
            system.GetSettings().lengthInSec = 1.0f;
            system.GetInitialModule().startLifetime.scalar = 100.0f;
            EmissionModule& emission = system.GetEmissionModule();
            emission.rate.scalar = bursts ? 0.0f : 50.0f;
            emission.m_BurstCount = bursts ? 1 : 0;
            emission.burstTimes[0] = 0.5f;
            emission.burstCounts[0] = 1;
            system.Play(false);
            Frame(0.02f);
            const int before = system.GetParticleCount();
            float clock = clockStart;
            for (int frame = 0; frame < 100; ++frame, clock += 0.02f) {
                system.SetTime(clock);
                Frame(0.02f);
            }
            // Two seconds: 100 at the rate, or two bursts.
            EXPECT_NEAR(system.GetParticleCount() - before, bursts ? 2 : 100, 1) << (bursts ? "bursts" : "rate");
        }
    }
}

// A closed-form system whose renderer goes out of view stops and, back in view, comes back as it
// would be had it run on: a one-shot effect whose cycle and particles ended meanwhile stays over
// and spent; one seen again before its last particles died, and a looping one, play on.
TEST_F(ParticleSystemTest, ASystemSeenAgainAfterItsCullComesBackAsIfItHadRunOn) {
    TimeInItsSlot slot;
    GetTimeManagerPtr()->Update();
    struct Case {
        bool looping;
        int awaySteps;  // of the clock's nominal 0.02 s
        bool alive;
    };
    for (const Case& c : {Case{false, 250, false}, Case{false, 30, true}, Case{true, 250, true}}) {
        SCOPED_TRACE(testing::Message() << c.looping << " " << c.awaySteps);
        ParticleSystem& system = PlayOneSecondEmitter(c.looping, 0.0f);
        for (int frame = 0; frame < 3; ++frame) Frame(0.1f);
        ASSERT_NO_FATAL_FAILURE(CullInPlay(system));
        ClockOnFor(c.awaySteps);
        system.GetRenderer()->RendererBecameVisible();
        for (int frame = 0; frame < 3; ++frame) Frame(0.1f);
        SetIsWorldPlaying(false);
        EXPECT_EQ(system.IsAlive(), c.alive);
        EXPECT_EQ(system.GetParticleCount() > 0, c.alive);
    }
}

// A closed-form system stopped while out of view has nothing left to show: it is over at once,
// and stays so when seen again, as a script waiting for its end to release it expects. Particles
// a script emitted into it out of view run out first.
TEST_F(ParticleSystemTest, ASystemStoppedWhileCulledEndsOnceItHoldsNothingAndStaysOverInView) {
    for (int emitted : {0, 5}) {
        SCOPED_TRACE(emitted);
        ParticleSystem& system = MakeSystem();
        system.GetInitialModule().startLifetime.scalar = 0.2f;
        system.GetEmissionModule().rate.scalar = 20.0f;
        system.Play(false);
        for (int frame = 0; frame < 3; ++frame) Frame(0.1f);
        ASSERT_NO_FATAL_FAILURE(CullInPlay(system));
        system.Emit(emitted);
        system.Stop();
        EXPECT_EQ(system.IsAlive(), emitted > 0);
        for (int frame = 0; frame < 3; ++frame) Frame(0.1f);
        EXPECT_FALSE(system.IsAlive());
        system.GetRenderer()->RendererBecameVisible();
        for (int frame = 0; frame < 3; ++frame) Frame(0.1f);
        EXPECT_FALSE(system.IsAlive());
        EXPECT_EQ(system.GetParticleCount(), 0);
        system.Play(false);
        for (int frame = 0; frame < 3; ++frame) Frame(0.1f);
        SetIsWorldPlaying(false);
        EXPECT_GT(system.GetParticleCount(), 0);
    }
}

// A script changing a culled system's emission rate, or setting its particles, takes it out of its
// closed form: seen again, it plays on from where it stopped, stepped particle by particle.
TEST_F(ParticleSystemTest, ASystemAScriptChangesWhileCulledPlaysOnWhenSeenAgain) {
    const std::function<void(ParticleSystem&)> changes[] = {
        [](ParticleSystem& system) { system.SetEmissionRate(30.0f); },
        [](ParticleSystem& system) {
            ScriptParticle record{};
            record.size = 0.1f;
            record.lifetime = record.startLifetime = 10.0f;
            system.SetParticles(&record, 1);
        },
    };
    for (size_t change = 0; change < std::size(changes); ++change) {
        SCOPED_TRACE(change);
        ParticleSystem& system = MakeSystem();
        system.GetEmissionModule().rate.scalar = 20.0f;
        system.Play(false);
        for (int frame = 0; frame < 3; ++frame) Frame(0.1f);
        ASSERT_NO_FATAL_FAILURE(CullInPlay(system));
        changes[change](system);
        system.GetRenderer()->RendererBecameVisible();
        const float seenAt = system.GetState().t;
        for (int frame = 0; frame < 3; ++frame) Frame(0.1f);
        SetIsWorldPlaying(false);
        EXPECT_NEAR(system.GetState().t, seenAt + 0.3f, 1e-4f);
        EXPECT_GT(system.GetParticleCount(), 1);
    }
}

// The start delay of a culled system had passed, or part of it, before it went out of view: seen
// again, it waits only for what was left of it, and a looping system past its delay shows its
// particles at once.
TEST_F(ParticleSystemTest, ACulledSystemSeenAgainWaitsOnlyForWhatWasLeftOfItsStartDelay) {
    TimeInItsSlot slot;
    GetTimeManagerPtr()->Update();
    struct Case {
        int framesBefore;  // of 0.1 s, before the cull
        int awaySteps;     // of the clock's nominal 0.02 s
        float delayLeft;
    };
    for (const Case& c : {Case{15, 5, 0.0f}, Case{5, 10, 0.3f}}) {
        SCOPED_TRACE(c.framesBefore);
        ParticleSystem& system = PlayOneSecondEmitter(true, 1.0f);
        for (int frame = 0; frame < c.framesBefore; ++frame) Frame(0.1f);
        ASSERT_NO_FATAL_FAILURE(CullInPlay(system));
        ClockOnFor(c.awaySteps);
        system.GetRenderer()->RendererBecameVisible();
        SetIsWorldPlaying(false);
        EXPECT_NEAR(system.GetState().delayT, c.delayLeft, 1e-4f);
        EXPECT_EQ(system.GetParticleCount() > 0, c.delayLeft == 0.0f);
    }
}

// A one-shot closed-form system out of view is not stepped, so nothing ends it: by the clock its
// cycle and last particles end all the same, and a script waiting for that to release it is told
// so while it is still out of view, the part of its start delay yet to pass counted first.
TEST_F(ParticleSystemTest, ACulledOneShotSystemIsOverOnceItsCycleAndLastParticlesWouldHaveEnded) {
    TimeInItsSlot slot;
    GetTimeManagerPtr()->Update();
    struct Case {
        bool looping;
        float startDelay;
        int awaySteps;  // of the clock's nominal 0.02 s
        bool alive;
    };
    for (const Case& c : {Case{false, 0.0f, 250, false}, Case{false, 0.0f, 30, true}, Case{true, 0.0f, 250, true},
                          Case{false, 2.0f, 100, true}, Case{false, 2.0f, 200, false}}) {
        SCOPED_TRACE(testing::Message() << c.looping << " " << c.startDelay << " " << c.awaySteps);
        ParticleSystem& system = PlayOneSecondEmitter(c.looping, c.startDelay);
        for (int frame = 0; frame < 3; ++frame) Frame(0.1f);
        ASSERT_NO_FATAL_FAILURE(CullInPlay(system));
        ClockOnFor(c.awaySteps);
        EXPECT_EQ(system.IsAlive(), c.alive);
        system.GetRenderer()->RendererBecameVisible();
        SetIsWorldPlaying(false);
        EXPECT_EQ(system.IsAlive(), c.alive);
    }
}

// A paused closed-form system, or one a script advances by hand, costs nothing out of view and has
// no time to catch up there: it keeps its particles when it goes out of view, shows them again
// when seen, and a play resumes from them.
TEST_F(ParticleSystemTest, ASystemThatIsNotPlayingKeepsItsParticlesOutOfView) {
    const std::function<void(ParticleSystem&)> halts[] = {
        [](ParticleSystem& system) { system.Pause(); },
        [](ParticleSystem& system) { system.Simulate(0.1f, false); },
    };
    for (size_t halt = 0; halt < std::size(halts); ++halt) {
        SCOPED_TRACE(halt);
        ParticleSystem& system = MakeSystem();
        system.GetInitialModule().startLifetime.scalar = 5.0f;
        system.GetEmissionModule().rate.scalar = 20.0f;
        system.Play(false);
        for (int frame = 0; frame < 3; ++frame) Frame(0.1f);
        halts[halt](system);
        const size_t held = system.GetParticleCount();
        const float t = system.GetState().t;
        ASSERT_GT(held, 0u);
        Renderer::UpdateAllRenderers();
        SetIsWorldPlaying(true);
        system.GetRenderer()->RendererBecameInvisible();
        EXPECT_FALSE(system.GetState().culled);
        EXPECT_EQ(system.GetParticleCount(), held);
        system.GetRenderer()->RendererBecameVisible();
        EXPECT_EQ(system.GetParticleCount(), held);
        system.Play(false);
        Frame(0.1f);
        SetIsWorldPlaying(false);
        EXPECT_NEAR(system.GetState().t, t + 0.1f, 1e-4f);
        EXPECT_GT(system.GetParticleCount(), held);
    }
}

}}  // namespace ::ORVEX_FILE_ID
