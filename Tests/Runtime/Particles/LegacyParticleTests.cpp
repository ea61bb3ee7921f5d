// The legacy particle family: the emitter's timed and scripted emission and its limits, the
// ellipsoid set-up, the animator's ageing, colours and autodestruct, the renderer's quads, frames
// and bounds, and the whole trio drawn on the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationBoundProperty.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/PropertyBinder.h"
#include "Runtime/Core/Memory/CallbackArray.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DelayedCallManager.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Particles/ParticleAnimator.h"
#include "Runtime/Particles/ParticleRenderer.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Particles/ParticleTestSupport.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;

// A fixed orthographic view 10 units wide. The size limit of a quad is a share of this width, so
// the corner positions expected below depend on it.
bool WideOrthographicCamera(ParticleCameraView& out) {
    out = ParticleCameraView();
    out.orthographic = true;
    out.farWidth = 10.0f;
    return true;
}

// Gives each test the same camera and the same random sequences, and builds objects from the
// emitter alone up to the full trio. The camera source and the playing flag are global state, so a
// test that changes either relies on TearDown to put it back.
class LegacyParticleTest : public ParticleTest {
protected:
    void SetUp() override {
        ParticleTest::SetUp();
        // The previous source is kept so that TearDown can restore it for tests outside this
        // fixture.
        m_Camera = GetParticleCameraSource();
        SetParticleCameraSource(&WideOrthographicCamera);
        // The same three seeds that a level load sets, which the reseeding test below compares
        // against.
        GetParticleEmitterRandom().Seed(5);
        GetEllipsoidEmitterRandom().Seed(3);
        GetParticleAnimatorRandom().Seed(2);
    }
    void TearDown() override {
        SetParticleCameraSource(m_Camera);
        SetIsWorldPlaying(false);
        ParticleTest::TearDown();
    }
    // A game object with an ellipsoid emitter and the named companions.
    GameObject& MakeLegacy(bool animator, bool renderer) {
        GameObject* gameObject = CreateGameObject("Legacy", "Transform", "EllipsoidParticleEmitter", nullptr);
        // Objects are noted by instance ID, which can still be looked up after an object has
        // removed itself, as the last test lets one do.
        m_Objects.push_back(gameObject->GetInstanceID());
        std::string error;
        if (animator) {
            EXPECT_NE(AddComponentByName(*gameObject, "ParticleAnimator", &error), nullptr) << error;
        }
        if (renderer) {
            EXPECT_NE(AddComponentByName(*gameObject, "ParticleRenderer", &error), nullptr) << error;
        }
        return *gameObject;
    }
    // The query result is cast and dereferenced without a check, so the object must have been made
    // with the component asked for.
    template <class T>
    static T& Get(GameObject& gameObject, int classID) {
        return *static_cast<T*>(gameObject.QueryComponentDerived(classID));
    }
    static EllipsoidParticleEmitter& Emitter(GameObject& g) { return Get<EllipsoidParticleEmitter>(g, kClassEllipsoidParticleEmitter); }
    // At rest and unrotated, because the braces zero the remaining fields. The start energy is 1,
    // so a test that later sets the energy sets the remaining share of life directly.
    static LegacyParticle Particle(const Vector3f& position, float size = 1.0f) {
        LegacyParticle p{};
        p.position = position;
        p.size = size;
        p.energy = p.startEnergy = 1.0f;
        p.color = ColorRGBA32(255, 255, 255, 255);
        return p;
    }

    ParticleCameraSource m_Camera = nullptr;
};

TEST_F(LegacyParticleTest, TimedEmissionCarriesItsFractionAndReservesRateTimesLifetime) {
    EllipsoidParticleEmitter& emitter = Emitter(MakeLegacy(false, false));
    // 50 particles a second over 0.016 s is 0.8 a frame. The sums run 0.8, 1.6, 1.4, 1.2: the
    // whole part is emitted and the rest carried on, so one particle appears in each frame from
    // the second.
    const size_t counts[4] = {0, 1, 2, 3};
    const float fractions[4] = {0.8f, 0.6f, 0.4f, 0.2f};
    for (int frame = 0; frame < 4; ++frame) {
        emitter.EmitForFrame(0.016f);
        EXPECT_EQ(emitter.GetParticles().size(), counts[frame]) << frame;
        EXPECT_NEAR(emitter.GetEmissionFraction(), fractions[frame], 1e-5f) << frame;
    }
    // The reserve is rate times lifetime, 50 * 3, rounded up by adding just under 1. At this
    // magnitude a float cannot hold that last gap, so the sum becomes 151 and not 150.
    EXPECT_EQ(emitter.GetParticles().capacity(), 151u);  // 150 + 0.99999994 in single precision

    EllipsoidParticleEmitter& burst = Emitter(MakeLegacy(false, false));
    burst.oneShot = true;
    // A one-shot emitter takes its emission as a count and not as a rate: 10.4 gives 10 particles
    // at once, where a timed emitter would get 0.208 from a frame of 0.02 s.
    burst.minEmission = burst.maxEmission = 10.4f;
    burst.EmitForFrame(0.02f);
    EXPECT_EQ(burst.GetParticles().size(), 10u);
    burst.EmitForFrame(0.02f);
    EXPECT_EQ(burst.GetParticles().size(), 10u);  // only into an empty array
    burst.ClearParticles();
    burst.EmitForFrame(0.02f);
    EXPECT_EQ(burst.GetParticles().size(), 10u);
}

// A clip that animates a one-shot emitter (its emit switch, its sizes) writes a field at every frame:
// the burst it fired lives on and ages instead of being cleared and fired again at each write.
TEST_F(LegacyParticleTest, AnAnimatedOneShotEmitterKeepsItsBurst) {
    EllipsoidParticleEmitter& burst = Emitter(MakeLegacy(false, false));
    burst.oneShot = true;
    burst.minEmission = burst.maxEmission = 10.0f;
    burst.EmitForFrame(0.02f);
    ASSERT_EQ(burst.GetParticles().size(), 10u);
    // A marker: if the burst were cleared and fired again, particle 0 would be a new one with a
    // size drawn from the emitter's range.
    burst.GetParticles()[0].size = 7.0f;
    CurveTarget emit;
    // Curve targets are found by the serialized name, which can differ from the C++ member, here
    // emit.
    ASSERT_TRUE(ResolveCurveTarget(kClassEllipsoidParticleEmitter, burst, "m_Emit", emit));
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(SetCurveFloatValue(emit, 1.0f));
        // This call follows each curve write and is where a reset would happen. With this mode it
        // has to leave the particles alone, even though the written value is the one already
        // there.
        burst.FinishLoad(kAwakeFromAnimatedWrite);
        burst.EmitForFrame(0.02f);
        ASSERT_EQ(burst.GetParticles().size(), 10u);
        EXPECT_EQ(burst.GetParticles()[0].size, 7.0f);
    }
}

// The same burst under the legacy animation component, which writes the clip's fields at every
// update of its own.
TEST_F(LegacyParticleTest, AOneShotEmitterPlayedByTheAnimationComponentKeepsItsBurst) {
    TimeInItsSlot time;
    GameObject& object = MakeLegacy(false, false);
    EllipsoidParticleEmitter& burst = Emitter(object);
    burst.oneShot = true;
    burst.minEmission = burst.maxEmission = 10.0f;
    AnimationClip* clip = &MakeFieldClip(kClassEllipsoidParticleEmitter, "minSize", 0.2f, 0.4f);
    auto* animation = static_cast<Animation*>(AddComponent(object, kClassAnimation, nullptr, nullptr));
    animation->GetClips().push_back(clip);
    ASSERT_TRUE(animation->Play("field", kPlayModeSameLayer));
    double t = 0.0;
    // The update at time 0 puts the clip's first value in place before the burst is fired, so the
    // later writes all meet particles that already exist.
    animation->UpdateAnimation(t);
    burst.EmitForFrame(0.02f);
    ASSERT_EQ(burst.GetParticles().size(), 10u);
    burst.GetParticles()[0].size = 7.0f;
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        animation->UpdateAnimation(t += 0.1);
        // The curve climbs from 0.2 by 0.02 in each 0.1 s, giving 0.22, 0.24 and 0.26. This proves
        // that the clip really wrote the field, without which the burst's survival would show
        // nothing.
        EXPECT_NEAR(burst.minSize, 0.2f + 0.02f * float(frame), 1e-4f);
        burst.EmitForFrame(0.02f);
        ASSERT_EQ(burst.GetParticles().size(), 10u);
        EXPECT_EQ(burst.GetParticles()[0].size, 7.0f);
    }
    // The clip is a separate object and not a component of the game object, so the test destroys
    // it itself.
    Object::DestroySingleObject(clip);
}

// A world-space emitter that moves while a clip animates one of its fields keeps the move it made
// since its last frame: its new particles take on its speed by the velocity scale.
TEST_F(LegacyParticleTest, AMovingEmitterAnimatedByAClipHandsItsSpeedOn) {
    GameObject& object = MakeLegacy(false, false);
    EllipsoidParticleEmitter& emitter = Emitter(object);
    emitter.minEmission = emitter.maxEmission = 100.0f;
    emitter.emitterVelocityScale = 1.0f;
    CurveTarget size;
    ASSERT_TRUE(ResolveCurveTarget(kClassEllipsoidParticleEmitter, emitter, "minSize", size));
    Transform& transform = *object.GetTransformPtr();
    // The first frame at the origin records the position from which the next frame measures the
    // move.
    emitter.EmitForFrame(0.1f);
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        transform.SetPosition(Vector3f(float(frame), 0.0f, 0.0f));
        ASSERT_TRUE(SetCurveFloatValue(size, 0.5f));
        emitter.FinishLoad(kAwakeFromAnimatedWrite);
        const size_t before = emitter.GetParticles().size();
        emitter.EmitForFrame(0.1f);
        ASSERT_GT(emitter.GetParticles().size(), before);
        // One unit in 0.1 s is a speed of 10, passed on in full by the scale of 1. Had the
        // animated write reset the previous position to the current one, the new particles would
        // get 0. The newest particle is at the back.
        EXPECT_NEAR(emitter.GetParticles().back().velocity.x, 10.0f, 1e-3f);
    }
}

// A clip that turns world space or emission on for an emitter standing away from where its last
// emitting frame saw it: its first new particles take no speed from the jump.
TEST_F(LegacyParticleTest, AClipTurningWorldSpaceOrEmissionOnGivesNoSpeedFromTheJump) {
    struct Case {
        const char* field;
        bool worldSpace;
        bool emit;
    };
    // Each case starts with one switch off and the other on, and the clip then turns on the one
    // that was off.
    for (const Case& c : {Case{"Simulate in Worldspace?", false, true}, Case{"m_Emit", true, false}}) {
        SCOPED_TRACE(c.field);
        GameObject& object = MakeLegacy(false, false);
        EllipsoidParticleEmitter& emitter = Emitter(object);
        emitter.minEmission = emitter.maxEmission = 100.0f;
        emitter.emitterVelocityScale = 1.0f;
        // With an ellipsoid of no extent a particle starts exactly at the emitter, so its x can be
        // compared with the emitter's 8.
        emitter.ellipsoid = Vector3f();
        Transform& transform = *object.GetTransformPtr();
        transform.SetPosition(Vector3f(5.0f, 0.0f, 0.0f));
        // One frame at x = 5 with both switches as they were made, before the case turns one off.
        // The three moves that follow take the emitter on to x = 8.
        emitter.Update(0.1f);
        emitter.useWorldSpace = c.worldSpace;
        emitter.emit = c.emit;
        for (int frame = 1; frame <= 3; ++frame) {
            transform.SetPosition(Vector3f(5.0f + float(frame), 0.0f, 0.0f));
            emitter.Update(0.1f);
        }
        CurveTarget field;
        ASSERT_TRUE(ResolveCurveTarget(kClassEllipsoidParticleEmitter, emitter, c.field, field));
        for (int frame = 0; frame < 2; ++frame) {
            SCOPED_TRACE(frame);
            ASSERT_TRUE(SetCurveFloatValue(field, 1.0f));
            emitter.FinishLoad(kAwakeFromAnimatedWrite);
            const size_t before = emitter.GetParticles().size();
            emitter.Update(0.1f);
            ASSERT_GT(emitter.GetParticles().size(), before);
            // Measured from x = 5 the speed would be 3 / 0.1 = 30, and the particles would also be
            // spread along the way. Zero speed and x = 8 show that both positions were taken from
            // the current place. The second round repeats the write on an emitter already switched
            // on.
            EXPECT_NEAR(emitter.GetParticles().back().velocity.x, 0.0f, 1e-3f);
            EXPECT_NEAR(emitter.GetParticles().back().position.x, 8.0f, 1e-3f);
        }
    }
}

// A clip may write what a read would not let in: a damping below 0, whose power is no number, or a
// start shell of negative range, whose cube root is none. Each is held to the read's bounds, and
// the particles stay at numbers.
TEST_F(LegacyParticleTest, AnAnimatedDampingOrShellRangeOutOfBoundsKeepsTheParticlesAtNumbers) {
    struct Case {
        int classID;
        const char* field;
    };
    for (const Case& c : {Case{kClassParticleAnimator, "damping"}, Case{kClassEllipsoidParticleEmitter, "m_MinEmitterRange"}}) {
        SCOPED_TRACE(c.field);
        OrvexTest::LogCapture log;
        GameObject& object = MakeLegacy(true, false);
        EllipsoidParticleEmitter& emitter = Emitter(object);
        // Damping multiplies the velocity, so the particles need some for a bad factor to show.
        emitter.rndVelocity = Vector3f(1.0f, 1.0f, 1.0f);
        Object& target = *object.QueryComponentDerived(c.classID);
        CurveTarget field;
        ASSERT_TRUE(ResolveCurveTarget(c.classID, target, c.field, field));
        for (int frame = 0; frame < 5; ++frame) {
            // The value is written anew in each frame, so it has to be held each time, between the
            // write and the update that uses it. Unheld, a damping of -1 over 0.1 s would be -1 to
            // the power 0.1, which is no number.
            ASSERT_TRUE(SetCurveFloatValue(field, -1.0f));
            target.FinishLoad(kAwakeFromAnimatedWrite);
            emitter.Update(0.1f);
        }
        const dynamic_array<LegacyParticle>& particles = emitter.GetParticles();
        EXPECT_FALSE(particles.empty());
        EXPECT_TRUE(std::all_of(particles.begin(), particles.end(),
                                [](const LegacyParticle& p) { return IsFinite(p.position) && IsFinite(p.velocity); }));
        // Which field to look at depends on the case. Both are held to 0, the lower end of their
        // range.
        const float held = c.classID == kClassParticleAnimator ? Get<ParticleAnimator>(object, kClassParticleAnimator).damping
                                                               : emitter.minEmitterRange;
        EXPECT_EQ(held, 0.0f);
    }
}

// A clip holding the start shell's range below 0 writes it at every frame: the range is held at 0
// at each write, and the warning said once for each value refused, not once a frame.
TEST_F(LegacyParticleTest, AClipHoldingABadShellRangeWarnsOnceForEachValueNotEveryFrame) {
    GameObject& object = MakeLegacy(true, false);
    EllipsoidParticleEmitter& emitter = Emitter(object);
    CurveTarget field;
    ASSERT_TRUE(ResolveCurveTarget(kClassEllipsoidParticleEmitter, emitter, "m_MinEmitterRange", field));
    // Counts only the messages about the range, so that an unrelated log line cannot change the
    // result.
    const auto warnings = [](const OrvexTest::LogCapture& log) {
        return std::count_if(log.Get().begin(), log.Get().end(), [](const OrvexTest::LoggedMessage& message) {
            return message.message.find("minimum emitter range") != std::string::npos;
        });
    };
    OrvexTest::LogCapture log;
    for (float written : {-1.0f, -1.0f, -1.0f, -1.0f, -2.0f, -2.0f, 0.5f, -1.0f}) {
        ASSERT_TRUE(SetCurveFloatValue(field, written));
        emitter.FinishLoad(kAwakeFromAnimatedWrite);
        // After a refusal the field itself reads 0, so it cannot tell a repeated -1 from a new bad
        // value: the warning has to go by the value that was refused.
        EXPECT_EQ(emitter.minEmitterRange, written < 0.0f ? 0.0f : written);
        emitter.Update(0.1f);
    }
    // One warning for the run of -1, one for the run of -2 and one for the last -1, which counts
    // again because other values came between.
    EXPECT_EQ(warnings(log), 3);
}

// A frame whose rate was no number carries no fraction of no number into every later frame.
TEST_F(LegacyParticleTest, ARateOfNoNumberLeavesLaterFramesEmittingAtTheirRate) {
    // A pointer to member picks the end of the emission range that is spoiled, so either end alone
    // is shown to be enough.
    for (float ParticleEmitter::*range : {&ParticleEmitter::minEmission, &ParticleEmitter::maxEmission}) {
        EllipsoidParticleEmitter& emitter = Emitter(MakeLegacy(false, false));
        emitter.*range = std::nanf("");
        emitter.EmitForFrame(0.016f);
        EXPECT_EQ(emitter.GetEmissionFraction(), 0.0f);
        emitter.minEmission = emitter.maxEmission = 50.0f;
        // Four frames of 0.8 make 3.2, so 3 particles. Had the fraction become no number, each
        // later sum would be no number too and the emitter would never recover.
        for (int frame = 0; frame < 4; ++frame) emitter.EmitForFrame(0.016f);
        EXPECT_EQ(emitter.GetParticles().size(), 3u);
    }
}

// A world-space emitter that stood at no number for one frame neither spreads its new particles
// from there nor gives them its move as velocity on the frame it comes back.
TEST_F(LegacyParticleTest, AnEmitterBackFromAPositionOfNoNumberEmitsFiniteParticles) {
    GameObject& gameObject = MakeLegacy(false, false);
    EllipsoidParticleEmitter& emitter = Emitter(gameObject);
    emitter.useWorldSpace = true;
    emitter.minEmission = emitter.maxEmission = 500.0f;
    emitter.EmitForFrame(0.02f);
    // The frame at this position leaves it behind as the previous one, and any difference taken
    // from it is no number.
    gameObject.GetTransformPtr()->SetPosition(Vector3f(std::nanf(""), 0.0f, 0.0f));
    emitter.EmitForFrame(0.02f);
    gameObject.GetTransformPtr()->SetPosition(Vector3f(1.0f, 2.0f, 3.0f));
    // Drops what the earlier frames emitted, so that the loop below looks only at particles from
    // the frame of the return.
    emitter.ClearParticles();
    emitter.EmitForFrame(0.02f);
    // Without this the loop would pass on an empty array.
    ASSERT_GT(emitter.GetParticles().size(), 0u);
    for (const LegacyParticle& p : emitter.GetParticles())
        EXPECT_TRUE(IsFinite(p.position) && IsFinite(p.velocity));
}

TEST_F(LegacyParticleTest, ScriptEmissionStopsAtTheCapResetsBothPositionsAndRefusesNegativeCounts) {
    GameObject& gameObject = MakeLegacy(false, false);
    EllipsoidParticleEmitter& emitter = Emitter(gameObject);
    // Records the origin as the emitter's position, so that the move below leaves a difference for
    // the scripted emission to remove.
    emitter.EmitForFrame(0.1f);
    gameObject.GetTransformPtr()->SetPosition(Vector3f(4.0f, 5.0f, 6.0f));
    // 20000 is more than the cap, so the array is filled to it and the rest dropped. Both
    // positions move to the current place, or the next frame would count the jump from the origin
    // as speed.
    emitter.EmitFromScript(20000);
    EXPECT_EQ(emitter.GetParticles().size(), ParticleEmitter::kMaxParticles);
    EXPECT_EQ(emitter.GetEmitterPosition(), Vector3f(4.0f, 5.0f, 6.0f));
    EXPECT_EQ(emitter.GetPreviousEmitterPosition(), Vector3f(4.0f, 5.0f, 6.0f));
    // At the cap a single scripted particle is dropped as well.
    emitter.EmitParticle(Vector3f(), Vector3f(), 1.0f, 1.0f, ColorRGBA32(), 0.0f, 0.0f);
    EXPECT_EQ(emitter.GetParticles().size(), ParticleEmitter::kMaxParticles);

    emitter.ClearParticles();
    LogCapture log;
    // A negative count emits nothing and logs one message.
    emitter.EmitFromScript(-1);
    EXPECT_EQ(emitter.GetParticles().size(), 0u);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("negative"), std::string::npos);

    // The two last arguments are in degrees and stored in radians: 180 becomes pi and 90 half of
    // it. The energy given is also kept as the start energy, from which the share of life left is
    // worked out.
    emitter.EmitParticle(Vector3f(1.0f, 2.0f, 3.0f), Vector3f(), 1.0f, 2.5f, ColorRGBA32(), 180.0f, 90.0f);
    const LegacyParticle& p = emitter.GetParticles()[0];
    EXPECT_FLOAT_EQ(p.rotation, 3.1415927f);
    EXPECT_FLOAT_EQ(p.angularVelocity, 1.5707964f);
    EXPECT_EQ(p.startEnergy, 2.5f);
    EXPECT_TRUE(emitter.IsInEmitterList());
}

TEST_F(LegacyParticleTest, TheEllipsoidDrawsElevenOrTwelveValuesAndTangentsFollowTheStartOffset) {
    for (const bool rotation : {false, true}) {
        EllipsoidParticleEmitter& emitter = Emitter(MakeLegacy(false, false));
        emitter.rndRotation = rotation;
        // Draws are counted from outside: a copy of the generator taken before the emission is
        // stepped until its state equals the shared one. The limit of 20 ends the loop if the two
        // never meet.
        XorShift128 before = GetEllipsoidEmitterRandom();
        emitter.EmitFromScript(1);
        int draws = 0;
        while (draws < 20 && std::memcmp(&before, &GetEllipsoidEmitterRandom(), sizeof(before)) != 0) {
            before.Next();
            ++draws;
        }
        // The number of draws per particle is part of the behaviour: one more or fewer would shift
        // the random values of each particle that follows. Random rotation costs one extra draw.
        EXPECT_EQ(draws, rotation ? 12 : 11);
    }
    Vector3f d[3];
    // The third direction is the start offset made unit length: (1, 1, 0) divided by the square
    // root of 2. The first is at right angles to it.
    EllipsoidTangentDirections(Vector3f(1.0f, 1.0f, 0.0f), d);
    EXPECT_EQ(d[0], Vector3f(0.0f, 0.0f, -1.0f));
    EXPECT_NEAR(Magnitude(d[1] - Vector3f(0.70710677f, 0.0f, -0.70710677f)), 0.0f, 1e-6f);
    EXPECT_NEAR(Magnitude(d[2] - Vector3f(0.70710677f, 0.70710677f, 0.0f)), 0.0f, 1e-6f);
    // An offset of zero has no direction. It gives zero vectors, where dividing by its length
    // would give no numbers.
    EllipsoidTangentDirections(Vector3f(), d);
    EXPECT_EQ(d[0], Vector3f());
    EXPECT_EQ(d[2], Vector3f());

    // On the surface with a range of 1; inside the info bounds before any animator ran.
    EllipsoidParticleEmitter& shell = Emitter(MakeLegacy(false, false));
    // A range of 1 leaves the shell no thickness. Dividing x by its radius of 2 turns the
    // ellipsoid into a unit sphere, so each particle must lie at distance 1.
    shell.minEmitterRange = 1.0f;
    shell.ellipsoid = Vector3f(2.0f, 1.0f, 1.0f);
    shell.EmitFromScript(20);
    for (const LegacyParticle& p : shell.GetParticles()) {
        EXPECT_NEAR(std::hypot(p.position.x / 2.0f, p.position.y, p.position.z), 1.0f, 1e-4f);
        EXPECT_GE(p.position.x, shell.GetInfo().boundsMin.x);
        EXPECT_LE(p.position.x, shell.GetInfo().boundsMax.x);
    }
}

TEST_F(LegacyParticleTest, AStoredMinimumRangeOfNoRangeIsReportedAndRefusedOnLoad) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const struct { float stored, kept; } cases[] = {{-1.0f, 0.0f}, {-inf, 0.0f}, {nan, 0.0f}, {inf, 0.0f}};
    for (const auto& c : cases) {
        // The stored value read back and checked as a load does.
        EllipsoidParticleEmitter& emitter = Emitter(MakeLegacy(false, false));
        emitter.minEmitterRange = c.stored;
        const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(emitter);
        // The field is changed between writing and reading, so that the bad value found later can
        // only have come from the bytes.
        emitter.minEmitterRange = 0.5f;
        ASSERT_FALSE(SerializeTest::ReadFromBytes(emitter, bytes).corrupt);
        LogCapture log;
        // The read lets the value through without calling the data corrupt; this check replaces it
        // and logs the one message.
        emitter.CheckConsistency();
        EXPECT_EQ(emitter.minEmitterRange, c.kept) << c.stored;
        ASSERT_EQ(log.Get().size(), 1u) << c.stored;
        EXPECT_NE(log.Get()[0].message.find("minimum emitter range"), std::string::npos);
        emitter.EmitFromScript(50);
        for (const LegacyParticle& p : emitter.GetParticles()) {
            EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.position.z)) << c.stored;
            // With the range at 0 particles may start anywhere in the ellipsoid, here at most 1
            // from the centre.
            EXPECT_LE(Magnitude(p.position), 1.0f + 1e-4f) << c.stored;
        }
    }
    // A finite range of 0 or more loads untouched and quietly, a shell past the surface too.
    for (const float stored : {0.5f, 2.0f}) {
        EllipsoidParticleEmitter& kept = Emitter(MakeLegacy(false, false));
        kept.minEmitterRange = stored;
        LogCapture log;
        kept.CheckConsistency();
        EXPECT_EQ(kept.minEmitterRange, stored);
        EXPECT_TRUE(log.Get().empty()) << stored;
    }
}

TEST_F(LegacyParticleTest, TheAnimatorBlendsKeysOverTheRemainingLifeAndRemovesTheDeadInOnePass) {
    ParticleAnimator& animator = Get<ParticleAnimator>(MakeLegacy(true, false), kClassParticleAnimator);
    ParticleEmitterInfo info;
    dynamic_array<LegacyParticle> particles(kMemTempAlloc);
    const float remaining[3] = {1.0f, 0.5f, 0.375f};
    const uint8_t alphas[3] = {10, 255, 217};
    for (float r : remaining) {
        LegacyParticle p = Particle(Vector3f());
        p.energy = r;
        particles.push_back(p);
    }
    // A step of 0 s ages nothing, so only the colour is set. It follows the energy left over the
    // start energy of 1: alpha 10 at full life, 255 at half.
    animator.UpdateParticles(particles, info, 0.0f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(particles[size_t(i)].color.a, alphas[i]) << i;

    // Energy reaching exactly 0 dies; the last particle takes its slot and ages in the same pass.
    particles.resize(0);
    LegacyParticle dying = Particle(Vector3f()), last = Particle(Vector3f(1.0f, 0.0f, 0.0f));
    dying.energy = 0.25f;
    last.energy = 0.75f;
    particles.push_back(dying);
    particles.push_back(last);
    animator.UpdateParticles(particles, info, 0.25f);
    ASSERT_EQ(particles.size(), 1u);
    // 0.75 - 0.25 = 0.5. A pass that moved on after filling the dead particle's slot would skip
    // the one moved into it and leave it at 0.75.
    EXPECT_FLOAT_EQ(particles[0].energy, 0.5f);

    // Damping keeps its share per second however the second is split.
    animator.damping = 0.5f;
    particles[0].velocity = Vector3f(8.0f, 0.0f, 0.0f);
    // Enough energy to live through the whole second that follows.
    particles[0].energy = 10.0f;
    for (int frame = 0; frame < 4; ++frame) animator.UpdateParticles(particles, info, 0.25f);
    // Each quarter second multiplies the velocity by 0.5 to the power 0.25. Four of them make 0.5,
    // so 8 falls to 4, the same as in one step of a second.
    EXPECT_NEAR(particles[0].velocity.x, 4.0f, 1e-4f);

    for (const auto& [stored, loaded] : {std::pair{1.7f, 1.0f}, {-0.2f, 0.0f}}) {
        animator.damping = stored;
        const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(animator);
        // The read itself brings damping into the range 0 to 1. No consistency check is called
        // here, unlike for the emitter's range above.
        SerializeTest::ReadFromBytes(animator, bytes);
        EXPECT_EQ(animator.damping, loaded);
    }
}

// A stored growth below -1 would shrink by more than the whole size: the power of a negative
// base is no number, which every particle's size then kept.
TEST_F(LegacyParticleTest, AGrowthBeyondTheWholeSizeShrinksParticlesToNothing) {
    ParticleAnimator& animator = Get<ParticleAnimator>(MakeLegacy(true, false), kClassParticleAnimator);
    ParticleEmitterInfo info;
    dynamic_array<LegacyParticle> particles(kMemTempAlloc);
    particles.push_back(Particle(Vector3f(), 2.0f));
    // At -3 the base 1 + grow is -2, and -2 to the power 0.25 is no number. A growth that is
    // itself no number ends the same way, at size 0.
    for (const float grow : {-3.0f, std::nanf("")}) {
        animator.sizeGrow = grow;
        // The first round leaves the size at 0, which would let the second pass without doing
        // anything.
        particles[0].size = 2.0f;
        animator.UpdateParticles(particles, info, 0.25f);
        ASSERT_EQ(particles.size(), 1u);
        EXPECT_EQ(particles[0].size, 0.0f) << grow;
    }
}

TEST_F(LegacyParticleTest, AutodestructFiresOnlyWhileTheWorldPlaysAndAfterParticlesWereSeen) {
    ParticleAnimator& animator = Get<ParticleAnimator>(MakeLegacy(true, false), kClassParticleAnimator);
    ParticleEmitterInfo info;
    animator.SetAutodestruct(true);
    info.hasEmitted = info.isEmitting = true;
    // Readiness needs the world to be playing, so the first answers below turn on the info alone.
    SetIsWorldPlaying(true);
    EXPECT_FALSE(animator.IsReadyToDestroy(info));  // armed, still emitting, nothing seen
    info.isEmitting = false;
    EXPECT_TRUE(animator.IsReadyToDestroy(info));  // emitted, then switched off
    info.isEmitting = true;
    // Once particles have been seen, an emitter that is still switched on no longer holds the
    // removal back.
    animator.autodestruct = ParticleAnimator::kAutodestructSeenParticles;
    EXPECT_TRUE(animator.IsReadyToDestroy(info));
    SetIsWorldPlaying(false);
    EXPECT_FALSE(animator.IsReadyToDestroy(info));
    // Switching autodestruct off also clears the seen state, so the object stays even though the
    // world plays again.
    animator.SetAutodestruct(false);
    SetIsWorldPlaying(true);
    EXPECT_FALSE(animator.IsReadyToDestroy(info));
}

TEST_F(LegacyParticleTest, QuadCornersFollowEachModeAndTheSizeLimit) {
    GameObject& gameObject = MakeLegacy(false, true);
    EllipsoidParticleEmitter& emitter = Emitter(gameObject);
    ParticleRenderer& renderer = Get<ParticleRenderer>(gameObject, kClassParticleRenderer);
    struct Case {
        int32_t mode;
        float size;
        Vector3f corners[4];
    };
    // Corners run top left, top right, bottom right, bottom left. Size 8 is held to 2.5, a quarter
    // of the camera's width of 10. A particle at rest has nothing to stretch along, so the two
    // stretched modes collapse to a line and to a point. Mode 9, which is none of the known ones,
    // gives a quad of no area.
    const Case cases[] = {
        {kBillboard, 1.0f, {{-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {-0.5f, -0.5f, 0.0f}}},
        {kBillboard, 8.0f, {{-1.25f, 1.25f, 0.0f}, {1.25f, 1.25f, 0.0f}, {1.25f, -1.25f, 0.0f}, {-1.25f, -1.25f, 0.0f}}},
        {kStretchedAhead, 1.0f, {{0.0f, 0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}, {0.0f, -0.5f, 0.0f}, {0.0f, -0.5f, 0.0f}}},
        {kStretchedBehind, 1.0f, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}},
        {kHorizontalQuad, 1.0f, {{-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, -0.5f}}},
        {9, 1.0f, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}},
    };
    const Matrix4x4f view;
    for (const Case& c : cases) {
        renderer.stretchParticles = c.mode;
        emitter.GetParticles().resize(0);
        // Put straight into the array, past the emission and its random values, so that the
        // corners depend only on mode and size.
        emitter.GetParticles().push_back(Particle(Vector3f(), c.size));  // at rest, unrotated
        LegacyParticleVertex out[4];
        renderer.BuildQuads(emitter, view, out);
        for (int v = 0; v < 4; ++v)
            EXPECT_NEAR(Magnitude(out[v].position - c.corners[v]), 0.0f, 1e-5f) << c.mode << " " << c.size << " " << v;
        EXPECT_EQ(out[0].uv[0], 0.0f);
        EXPECT_EQ(out[0].uv[1], 1.0f);
    }
}

// Particles simulated in a scaled emitter's own space are drawn through its whole local-to-world
// matrix, scale included: the world box the culling sees holds them there too.
TEST_F(LegacyParticleTest, AScaledLocalSpaceEmittersWorldBoxHoldsItsParticlesWhereTheyAreDrawn) {
    GameObject& gameObject = MakeLegacy(false, true);
    Transform& transform = *gameObject.GetTransformPtr();
    transform.SetPosition(Vector3f(5, 0, 0));
    transform.SetLocalScale(Vector3f(10, 10, 10));
    EllipsoidParticleEmitter& emitter = Emitter(gameObject);
    emitter.useWorldSpace = false;
    emitter.SetEmit(false);
    emitter.EmitParticle(Vector3f(1, 0, 0), Vector3f(), 0.1f, 1.0f, ColorRGBA32(255, 255, 255, 255), 0.0f, 0.0f);
    // The info of an update, which emits nothing more.
    emitter.Update(0.02f);
    ASSERT_EQ(emitter.GetParticles().size(), 1u);
    ParticleRenderer& renderer = Get<ParticleRenderer>(gameObject, kClassParticleRenderer);
    LegacyParticleVertex corners[4];
    renderer.BuildQuads(emitter, Matrix4x4f(), corners);
    // The middle of two opposite corners is the place where the particle is drawn. The matrix
    // takes x from 1 to 5 + 10 * 1 = 15, while a box that left out the scale would stop near 6.
    const Vector3f drawn = (corners[0].position + corners[2].position) * 0.5f;
    EXPECT_NEAR(drawn.x, 15.0f, 1e-4f);
    renderer.SetDirty();
    const AABB& box = renderer.GetWorldAABB();
    const Vector3f lo = box.m_Center - box.m_Extent, hi = box.m_Center + box.m_Extent;
    EXPECT_TRUE(drawn.x >= lo.x && drawn.x <= hi.x && drawn.y >= lo.y && drawn.y <= hi.y && drawn.z >= lo.z && drawn.z <= hi.z)
        << lo.x << ".." << hi.x;
}

// A stretched quad runs from the particle ahead along its velocity or back against it: the box
// the culling sees holds every corner drawn, so a particle just off screen whose quad reaches
// onto it is not culled.
TEST_F(LegacyParticleTest, AStretchedQuadsCornersLieInTheRenderersBoxAheadAndBehind) {
    for (int32_t mode : {kStretchedAhead, kStretchedBehind}) {
        GameObject& gameObject = MakeLegacy(false, true);
        EllipsoidParticleEmitter& emitter = Emitter(gameObject);
        emitter.SetEmit(false);
        emitter.EmitParticle(Vector3f(), Vector3f(10, 0, 0), 0.1f, 1.0f, ColorRGBA32(255, 255, 255, 255), 0.0f, 0.0f);
        // The renderer's bounds come from the info that an update fills in. With emission off and
        // no animator, the particle stays where it is.
        emitter.Update(0.02f);
        ASSERT_EQ(emitter.GetParticles().size(), 1u);
        ParticleRenderer& renderer = Get<ParticleRenderer>(gameObject, kClassParticleRenderer);
        renderer.stretchParticles = mode;
        renderer.velocityScale = 0.5f;  // five units along the velocity
        LegacyParticleVertex corners[4];
        renderer.BuildQuads(emitter, Matrix4x4f(), corners);
        // Mode and scale were assigned straight to the fields, so the renderer has to be told
        // before its box is read.
        renderer.SetDirty();
        const AABB& box = renderer.GetWorldAABB();
        const Vector3f lo = box.m_Center - box.m_Extent, hi = box.m_Center + box.m_Extent;
        // Shows that the quad really is stretched, at 10 * 0.5 = 5 units, since the box would hold
        // an unstretched one easily. The sign depends on the mode, hence the absolute value.
        EXPECT_GT(std::fabs(corners[1].position.x), 5.0f) << mode;
        for (const LegacyParticleVertex& corner : corners)
            EXPECT_TRUE(corner.position.x >= lo.x && corner.position.x <= hi.x) << mode << ": " << corner.position.x
                                                                                << " outside " << lo.x << ".." << hi.x;
    }
}

// Every corner of the emitter's quads, seen through a view at the world's origin, lies within
// its renderer's world box.
void ExpectQuadsInTheRenderersBox(GameObject& gameObject, ParticleEmitter& emitter) {
    ParticleRenderer& renderer = *static_cast<ParticleRenderer*>(gameObject.QueryComponentDerived(kClassParticleRenderer));
    // BuildQuads writes four corners for each particle and is given no size, so the buffer must be
    // this large.
    std::vector<LegacyParticleVertex> corners(emitter.GetParticles().size() * 4);
    renderer.BuildQuads(emitter, Matrix4x4f(), corners.data());
    renderer.SetDirty();
    const AABB& box = renderer.GetWorldAABB();
    const Vector3f lo = box.m_Center - box.m_Extent, hi = box.m_Center + box.m_Extent;
    // Only x and y are compared: under this view a billboard lies flat in that plane, and its size
    // reaches out along those two axes.
    for (const LegacyParticleVertex& corner : corners)
        EXPECT_TRUE(corner.position.x >= lo.x && corner.position.x <= hi.x && corner.position.y >= lo.y &&
                    corner.position.y <= hi.y)
            << corner.position.x << ", " << corner.position.y << " outside " << lo.x << ".." << hi.x;
}

// A particle a script emits larger than the emitter's own sizes, or one of a smallest start size
// set above the largest, is drawn at its size: the box the culling sees holds its corners.
TEST_F(LegacyParticleTest, AParticleLargerThanTheEmittersSizesIsDrawnWithinTheRenderersBox) {
    for (bool scripted : {true, false}) {
        GameObject& gameObject = MakeLegacy(false, true);
        EllipsoidParticleEmitter& emitter = Emitter(gameObject);
        // With all particles at the centre the box has to owe its extent to the particle size.
        emitter.ellipsoid = Vector3f();
        if (scripted) {
            emitter.SetEmit(false);
            emitter.EmitParticle(Vector3f(), Vector3f(), 2.0f, 1.0f, ColorRGBA32(255, 255, 255, 255), 0.0f, 0.0f);
        } else {
            // The smallest size is above the largest, so a box built from the largest size alone
            // would reach too short.
            emitter.minSize = 2.0f;
            emitter.maxSize = 0.1f;
            emitter.EmitFromScript(4);
        }
        emitter.Update(0.02f);
        ASSERT_FALSE(emitter.GetParticles().empty());
        SCOPED_TRACE(scripted);
        ExpectQuadsInTheRenderersBox(gameObject, emitter);
    }
}

// A local-space emitter under a model shrunk to a tenth, or to nothing, draws its quads at their
// own size around the shrunken particles: the renderer's box holds them, not a tenth of them.
TEST_F(LegacyParticleTest, ALocalParticlesQuadUnderAShrunkenTransformIsDrawnWithinTheRenderersBox) {
    for (float scale : {0.1f, 0.0f}) {
        GameObject& gameObject = MakeLegacy(false, true);
        gameObject.GetTransformPtr()->SetPosition(Vector3f(1, 0, 0));
        gameObject.GetTransformPtr()->SetLocalScale(Vector3f(scale, scale, scale));
        EllipsoidParticleEmitter& emitter = Emitter(gameObject);
        emitter.ellipsoid = Vector3f();
        emitter.useWorldSpace = false;
        emitter.SetEmit(false);
        // Size 2 is below the view's limit of 2.5, so the quad reaches a full unit to each side of
        // x = 1. Scaled by a tenth with the transform, the box would reach only 0.1. At scale 0 it
        // would be a point.
        emitter.EmitParticle(Vector3f(), Vector3f(), 2.0f, 1.0f, ColorRGBA32(255, 255, 255, 255), 0.0f, 0.0f);
        emitter.Update(0.02f);
        ASSERT_FALSE(emitter.GetParticles().empty());
        SCOPED_TRACE(scale);
        ExpectQuadsInTheRenderersBox(gameObject, emitter);
    }
}

TEST_F(LegacyParticleTest, FramesRunAcrossTheSheetAndSortingAndTailsShapeTheDraw) {
    GameObject& gameObject = MakeLegacy(false, true);
    EllipsoidParticleEmitter& emitter = Emitter(gameObject);
    ParticleRenderer& renderer = Get<ParticleRenderer>(gameObject, kClassParticleRenderer);
    renderer.uvAnimation = UVAnimation{2, 2, 1.0f};
    renderer.BuildUVFrames();
    ASSERT_EQ(renderer.GetUVFrames().size(), 4u);
    // Each frame is half the sheet wide and high. They run left to right from the top row down,
    // and v grows upwards, so the first frame starts at v = 0.5.
    const float expected[4][2] = {{0.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.5f, 0.0f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(renderer.GetUVFrames()[size_t(i)].x, expected[i][0]);
        EXPECT_EQ(renderer.GetUVFrames()[size_t(i)].y, expected[i][1]);
        EXPECT_EQ(renderer.GetUVFrames()[size_t(i)].width, 0.5f);
    }
    LegacyParticle aged = Particle(Vector3f());
    aged.energy = 0.7f;  // 30 % of its life: frame 1
    emitter.GetParticles().push_back(aged);
    LegacyParticleVertex out[4];
    renderer.BuildQuads(emitter, Matrix4x4f(), out);
    // 0.3 of its life over 4 frames is 1.2, so frame 1. Corner 3 is the bottom left one and
    // carries the frame's own x and y.
    EXPECT_EQ(out[3].uv[0], 0.5f);
    EXPECT_EQ(out[3].uv[1], 0.5f);

    // Sorted billboards leave the array farthest first.
    renderer.stretchParticles = kSortedBillboard;
    emitter.GetParticles().resize(0);
    for (float z : {-5.0f, -1.0f, -3.0f}) emitter.GetParticles().push_back(Particle(Vector3f(0.0f, 0.0f, z)));
    LegacyParticleVertex sorted[12];
    // Sorting reorders the emitter's own array, so the order is read from there. The view looks
    // down the negative z axis, which makes -5 the farthest.
    renderer.BuildQuads(emitter, Matrix4x4f(), sorted);
    EXPECT_EQ(emitter.GetParticles()[0].position.z, -5.0f);
    EXPECT_EQ(emitter.GetParticles()[1].position.z, -3.0f);
    EXPECT_EQ(emitter.GetParticles()[2].position.z, -1.0f);

    // With the velocity scale at 0 the speed of 10 adds nothing, and the tail is the length scale
    // times the size: 2 * 1, running back against the velocity to x = -2.
    renderer.velocityScale = 0.0f;
    renderer.lengthScale = 2.0f;
    emitter.GetParticles().resize(0);
    LegacyParticle moving = Particle(Vector3f());
    moving.velocity = Vector3f(10.0f, 0.0f, 0.0f);
    emitter.GetParticles().push_back(moving);
    Vector3f lo, hi;
    renderer.ExtendBoundsByTails(emitter.GetParticles(), lo, hi);
    EXPECT_FLOAT_EQ(lo.x, -2.0f);

    // Loaded tile counts: non-positive ones become 1; a product beyond the table gives no frames.
    struct Case {
        int32_t x, y;
        size_t frames;
        bool error;
    };
    // (-3, 2) counts as 1 by 2. A single tile needs no table and is no error. 65536 * 65536 is
    // 2^32, which is 0 in 32 bits: a product taken in that width would look like an empty sheet
    // and go unreported.
    const Case cases[] = {{-3, 2, 2, false}, {1, 1, 0, false}, {100000, 100000, 0, true}, {65536, 65536, 0, true}};
    for (const Case& c : cases) {
        LogCapture log;
        renderer.uvAnimation = UVAnimation{c.x, c.y, 1.0f};
        renderer.BuildUVFrames();
        EXPECT_EQ(renderer.GetUVFrames().size(), c.frames) << c.x << " " << c.y;
        EXPECT_EQ(log.Get().size(), c.error ? 1u : 0u) << c.x << " " << c.y;
    }
}

TEST_F(LegacyParticleTest, ALevelLoadReseedsTheThreeSharedGenerators) {
    XorShift128* generators[3] = {&GetParticleEmitterRandom(), &GetEllipsoidEmitterRandom(), &GetParticleAnimatorRandom()};
    const uint32_t seeds[3] = {5, 3, 2};
    // One step takes each generator away from its seeded state, or the comparison would pass
    // without any reseeding.
    for (XorShift128* generator : generators) generator->Next();
    GetGlobalCallbacks()[kCallbacksDidLoadLevel].Invoke();
    for (int i = 0; i < 3; ++i) {
        XorShift128 fresh;
        fresh.Seed(seeds[i]);
        EXPECT_EQ(generators[i]->Next(), fresh.Next()) << i;
    }
}

TEST_F(LegacyParticleTest, AnEmitterWithAnimatorAndRendererDrawsItsQuadsAndRemovesItselfWhenDone) {
    GameObject& gameObject = MakeLegacy(true, true);
    const int id = gameObject.GetInstanceID();
    EllipsoidParticleEmitter& emitter = Emitter(gameObject);
    ParticleAnimator& animator = Get<ParticleAnimator>(gameObject, kClassParticleAnimator);
    ParticleRenderer& renderer = Get<ParticleRenderer>(gameObject, kClassParticleRenderer);
    emitter.ellipsoid = Vector3f();
    // The quads all lie on the centre of the view and cover half a unit of its 10, so the middle
    // pixel is drawn many times over and the corner stays clear.
    emitter.minSize = emitter.maxSize = 0.5f;
    // A life of 0.2 s is ten frames of 0.02 s, so after the five frames below none has died yet.
    emitter.minEnergy = emitter.maxEnergy = 0.2f;
    emitter.minEmission = emitter.maxEmission = 100.0f;
    // Otherwise the animator's colour keys would replace the particles' own colour.
    animator.doesAnimateColor = false;
    animator.SetAutodestruct(true);
    SetIsWorldPlaying(true);
    for (int frame = 0; frame < 5; ++frame) emitter.Update(0.02f);
    ASSERT_GT(emitter.GetParticles().size(), 0u);
    EXPECT_TRUE(renderer.IsInRendererList());
    // An update that finds particles moves autodestruct on from armed to this state, which later
    // allows the removal.
    EXPECT_EQ(animator.autodestruct, ParticleAnimator::kAutodestructSeenParticles);

    const ChannelBindingSet* channels = BeginAdditiveFrame();
    ASSERT_NE(channels, nullptr);
    renderer.Render(0, *channels);
    const std::array<int, 4> centre = ReadPixel(kBackBufferSize / 2, kBackBufferSize / 2);
    const std::array<int, 4> corner = ReadPixel(2, 2);
    EndProgramFrame();
    EXPECT_TRUE(PixelNear(centre, 255, 255, 255, 255)) << centre[0] << " " << centre[1] << " " << centre[2];
    EXPECT_TRUE(PixelNear(corner, 0, 0, 0, 255)) << corner[0];

    // Switched off, the particles age out; the first update with none left schedules the removal.
    emitter.SetEmit(false);
    DelayedCallManager* delayed = GetDelayedCallManagerPtr();
    // The removal is a delayed call, so it needs a manager to run it. If none exists, the test
    // puts its own in the slot and must take it out again.
    const bool ownManager = delayed == nullptr;
    if (ownManager) {
        delayed = static_cast<DelayedCallManager*>(Object::Produce(kClassDelayedCallManager, 0, kMemManager, kCreateDefault));
        SetManagerPtrInContext(kDelayedCallManagerIndex, delayed);
    }
    // The last particles die within ten frames, so twenty are enough. The ID is looked up before
    // each round because the removal destroys the emitter too, and the reference to it must not be
    // used after that.
    for (int frame = 0; frame < 20 && Object::IDToPointer(id) != nullptr; ++frame) {
        emitter.Update(0.02f);
        // The update only schedules the removal; the object goes when the manager runs its calls.
        delayed->Update(DelayedCallManager::kRunDynamicFrameRate);
    }
    EXPECT_EQ(Object::IDToPointer(id), nullptr);
    if (ownManager) {
        // The slot is emptied before the manager is destroyed, so that it never points at a dead
        // object.
        SetManagerPtrInContext(kDelayedCallManagerIndex, nullptr);
        Object::DestroySingleObject(delayed);
    }
}

}}  // namespace ::ORVEX_FILE_ID
