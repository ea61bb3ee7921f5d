// The particle system's internal calls as scripts reach them: through the managed
// ParticleSystem, with the script domain up for this suite.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Managed/ManagedLibrary.h"
#include "Managed/OrvexEngine/ParticleAnimator.h"
#include "Managed/OrvexEngine/ParticleSystem.h"
#include "Managed/OrvexEngine/ParticleEmitter.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Particles/ParticleAnimator.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Particles/ParticleTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using Particle = OrvexEngine::ParticleSystem::Particle;

// The class of what the call raises; "" when it raises nothing.
template <class Call>
std::string Raised(Call call) {
    // A ScriptException alone is turned into a name; an exception of another type passes through
    // and fails the calling test, so a crash in the binding can't be mistaken for an expected
    // managed exception.
    try {
        call();
    } catch (const ScriptException& e) {
        // The name is the bare class name of the managed exception object, without a namespace,
        // which is why the tests compare with plain "ArgumentException" or
        // "NullReferenceException".
        return e.GetException().Object()->GetClass()->name;
    }
    return "";
}

class ParticleBindingsTest : public OrvexTest::ParticleTest {
protected:
    // The engine assembly, loaded by a script manager, which knows the managed class of each
    // engine class (with the particle test scripts beside it).
    static void SetUpTestSuite() {
        // Both suite-wide starts run once, ahead of the first test, since the tests wrap native
        // objects in managed ones from their first lines.
        OrvexTest::StartShaderAssets();
        ASSERT_TRUE(OrvexTest::StartParticleScripts());
    }

    // The returned wrapper refers to the native system without keeping it alive: once the game
    // object is destroyed the wrapper remains, and calls through it raise.
    ScriptRef<OrvexEngine::ParticleSystem> Scripted(ParticleSystem& system) {
        return ScriptRef<OrvexEngine::ParticleSystem>::FromObject(ObjectToScriptingObject(&system));
    }
    static ScriptRef<ScriptArrayOf<Particle>> Records(int count, float lifetime) {
        ScriptRef<ScriptArrayOf<Particle>> records = ScriptArrayOf<Particle>::Create(count);
        // Each record's x equals its index, so a test can tell from a particle's position which
        // record it came from. Lifetime and start lifetime are equal, so the cap on remaining life
        // leaves these records as they are.
        for (int i = 0; i < count; ++i) {
            (*records)[i].m_Position = OrvexEngine::Vector3{float(i), 0.0f, 0.0f};
            (*records)[i].m_Size = 1.0f;
            (*records)[i].m_Lifetime = lifetime;
            (*records)[i].m_StartLifetime = lifetime;
        }
        return records;
    }
};

TEST_F(ParticleBindingsTest, EveryCallResolvesWithTheSignatureItsCallerUses) { EXPECT_TRUE(ResolveInternalCalls()); }

TEST_F(ParticleBindingsTest, SetParticlesTakesAtMostTheArrayAndAllOfItForANegativeSize) {
    ParticleSystem& native = MakeSystem();
    ScriptRef<OrvexEngine::ParticleSystem> system = Scripted(native);
    ASSERT_TRUE(system);
    struct Case {
        int length, size, expected;
    };
    // The expected count is the smaller of length and size, or the full length for a negative
    // size: 3 records with size 5 give 3, 4 records with size 2 give 2, and size 0 leaves none.
    for (const Case& c : {Case{3, 5, 3}, Case{3, -1, 3}, Case{4, 2, 2}, Case{2, 0, 0}}) {
        // The system is not cleared between cases, so the counts also show that a set replaces the
        // old particles instead of adding to them: after 3 particles, the case {4, 2} leaves 2,
        // not 5.
        system->SetParticles(Records(c.length, 2.0f), c.size);
        EXPECT_EQ(system->get_particleCount(), c.expected) << c.length << " records, size " << c.size;
    }
    system->SetParticles(Records(3, 2.0f), -1);
    // Index 2 carries x = 2, so the records kept their order. The three particles also give the
    // null array below something to remove.
    EXPECT_FLOAT_EQ(native.GetParticles().position[2].x, 2.0f);
    // A null array holds no particles, whatever the size: every particle goes.
    EXPECT_EQ(Raised([&] { system->SetParticles(nullptr, 5); }), "");
    EXPECT_EQ(system->get_particleCount(), 0);
    // Records of another size are refused before anything is read.
    system->SetParticles(Records(2, 2.0f), -1);
    // The internal call is invoked directly because it takes an untyped ScriptArray*, which lets a
    // float array through where the managed method is given an array of Particle.
    EXPECT_EQ(Raised([&] {
                  ORVEX_ICALL("OrvexEngine.ParticleSystem::SetParticles", void(ScriptObject*, ScriptArray*, int32_t))(
                      system.Object(), ScriptArrayOf<float>::Create(100)->Array(), -1);
              }),
              "ArgumentException");
    // The two particles set just before are still there, so the refused call neither cleared nor
    // partly overwrote the buffer.
    EXPECT_EQ(system->get_particleCount(), 2);
}

TEST_F(ParticleBindingsTest, SettingsAndPlayStateGoThroughTheirCalls) {
    ParticleSystem& native = MakeSystem();
    ScriptRef<OrvexEngine::ParticleSystem> system = Scripted(native);
    // Values are written on one side and read on the other, here native to managed and below
    // managed to native, so a getter and setter sharing the same wrong field could not agree by
    // accident.
    native.GetInitialModule().startLifetime.scalar = 3.5f;
    EXPECT_FLOAT_EQ(system->get_startLifetime(), 3.5f);
    EXPECT_FLOAT_EQ(system->get_startDelay(), native.GetStartDelay());
    // A time past the cycle is stored as it is.
    system->set_time(1000.0f);
    EXPECT_FLOAT_EQ(native.GetState().t, 1000.0f);

    // Emitting nothing changes nothing, not even the playing state.
    system->Stop();
    // The flag is sampled after Stop() and compared later, so the check is about Emit(0) leaving
    // it unchanged and not about which value Stop() gives it.
    const bool playing = native.GetState().playing;
    system->Emit(0);
    EXPECT_EQ(system->get_particleCount(), 0);
    EXPECT_EQ(native.GetState().playing, playing);
    system->Emit(3);
    EXPECT_EQ(system->get_particleCount(), 3);
    // The argument false asks about this system alone, without its children; the three particles
    // just emitted make it alive.
    EXPECT_TRUE(system->IsAlive(false));
    system->Clear();
    EXPECT_EQ(system->get_particleCount(), 0);

    system->set_emissionRate(25.0f);
    EXPECT_FLOAT_EQ(native.GetEmissionModule().rate.scalar, 25.0f);
    system->set_enableEmission(false);
    EXPECT_FALSE(native.GetEmissionModule().enabled);
}

TEST_F(ParticleBindingsTest, ACallOnADestroyedSystemRaisesTheNullReferenceException) {
    ParticleSystem& native = MakeSystem();
    ScriptRef<OrvexEngine::ParticleSystem> system = Scripted(native);
    // Destroying the game object takes its ParticleSystem along, so the reference `native` dangles
    // from here on and must not be used; the managed wrapper is what the calls below go through.
    DestroyObjectHighLevel(&native.GetGameObject(), true);
    EXPECT_EQ(Raised([&] { system->Emit(1); }), "NullReferenceException");
    EXPECT_EQ(Raised([&] { system->get_particleCount(); }), "NullReferenceException");
}

TEST_F(ParticleBindingsTest, LegacyEmittersAndAnimatorsGoThroughTheirCallsAndRefuseBadCounts) {
    GameObject* gameObject = CreateGameObject("Legacy", "Transform", "EllipsoidParticleEmitter", "ParticleAnimator", nullptr);
    // The object is recorded by instance ID, which can still be held after the test destroys the
    // object itself at its end, where a pointer would dangle.
    m_Objects.push_back(gameObject->GetInstanceID());
    // The lookup is by the base class ParticleEmitter, which finds the EllipsoidParticleEmitter
    // created above.
    auto& native = *static_cast<ParticleEmitter*>(gameObject->QueryComponentDerived(kClassParticleEmitter));
    auto& animator = *static_cast<ParticleAnimator*>(gameObject->QueryComponentDerived(kClassParticleAnimator));
    const auto emitter = ScriptRef<OrvexEngine::ParticleEmitter>::FromObject(ObjectToScriptingObject(&native));
    const auto scripted = ScriptRef<OrvexEngine::ParticleAnimator>::FromObject(ObjectToScriptingObject(&animator));
    ASSERT_TRUE(emitter);
    ASSERT_TRUE(scripted);

    emitter->set_minSize(-1.0f);
    EXPECT_EQ(native.minSize, 0.0f);
    emitter->set_maxEmission(12.0f);
    EXPECT_EQ(emitter->get_maxEmission(), 12.0f);
    // No number is no size or rate at all: stored as the lower bound 0.
    emitter->set_maxSize(std::nanf(""));
    // Comparisons with NaN are false, so a clamp can let it through depending on the order of its
    // operands; these checks pin the result to 0.
    EXPECT_EQ(native.maxSize, 0.0f);
    emitter->set_minEmission(std::nanf(""));
    EXPECT_EQ(emitter->get_minEmission(), 0.0f);
    emitter->set_maxEmission(std::nanf(""));
    // The value was 12 before, so reading 0 shows that NaN was stored as the bound and not simply
    // ignored.
    EXPECT_EQ(emitter->get_maxEmission(), 0.0f);
    emitter->set_maxEmission(12.0f);
    emitter->set_localVelocity(OrvexEngine::Vector3{1.0f, 2.0f, 3.0f});
    EXPECT_EQ(native.localVelocity, Vector3f(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(emitter->get_localVelocity().z, 3.0f);

    gameObject->GetTransformPtr()->SetPosition(Vector3f(2.0f, 0.0f, 0.0f));
    emitter->Emit(3);
    EXPECT_EQ(emitter->get_particleCount(), 3);
    // The emitter was moved before emitting, and its new place is already the previous position
    // when Emit returns.
    EXPECT_EQ(native.GetPreviousEmitterPosition(), Vector3f(2.0f, 0.0f, 0.0f));
    // The capture starts here so that the count of one message below belongs to the refused
    // Emit(-5) and not to earlier calls.
    OrvexTest::LogCapture log;
    emitter->Emit(-5);  // would wrap to a huge unsigned count
    EXPECT_EQ(emitter->get_particleCount(), 3);
    // A negative count is reported by a single log message and not by an exception; one raised
    // here would escape the test, as the call isn't wrapped in Raised().
    EXPECT_EQ(log.Get().size(), 1u);
    emitter->Emit(OrvexEngine::Vector3{0.0f, 1.0f, 0.0f}, OrvexEngine::Vector3{}, 0.5f, 2.0f,
                  OrvexEngine::Color{1.0f, 0.5f, 0.0f, 2.0f}, 90.0f, 0.0f);
    // Three particles from Emit(3) plus this one make four. The check is fatal because index 3 is
    // read next.
    ASSERT_EQ(native.GetParticles().size(), 4u);
    // Channels go from floats to bytes: 0.5 * 255 = 127.5 rounds up to 128, and the alpha of 2 is
    // limited to 1, giving 255.
    EXPECT_EQ(native.GetParticles()[3].color, ColorRGBA32(255, 128, 0, 255));
    // The script passes degrees and the native buffer holds radians: 90 degrees become pi / 2.
    EXPECT_FLOAT_EQ(native.GetParticles()[3].rotation, 1.5707964f);

    scripted->set_autodestruct(true);
    EXPECT_EQ(animator.autodestruct, ParticleAnimator::kAutodestructArmed);
    scripted->set_autodestruct(false);
    EXPECT_EQ(animator.autodestruct, ParticleAnimator::kAutodestructOff);

    // Both components sit on this one object, so a single destruction invalidates the emitter and
    // the animator, and `native` and `animator` dangle afterwards.
    DestroyObjectHighLevel(gameObject, true);
    EXPECT_EQ(Raised([&] { emitter->Emit(1); }), "NullReferenceException");
    EXPECT_EQ(Raised([&] { scripted->set_autodestruct(true); }), "NullReferenceException");
}


TEST_F(ParticleBindingsTest, PlayWithChildrenStopsAtAChildWithoutASystem) {
    ParticleSystem& root = MakeSystem("Root");
    ParticleSystem& a = MakeSystem("A");
    GameObject* b = CreateGameObject("B", "Transform", nullptr);
    m_Objects.push_back(b->GetInstanceID());
    ParticleSystem& c = MakeSystem("C");
    // The hierarchy becomes Root with children A and B, and C under B. B has a Transform but no
    // particle system, so it is the gap between Root and C.
    a.GetGameObject().GetTransformPtr()->SetParent(root.GetGameObject().GetTransformPtr());
    b->GetTransformPtr()->SetParent(root.GetGameObject().GetTransformPtr());
    c.GetGameObject().GetTransformPtr()->SetParent(b->GetTransformPtr());
    // Each system is stopped and cleared on its own, because a call with children on the root
    // would not get past B to reach C.
    for (ParticleSystem* system : {&root, &a, &c}) {
        Scripted(*system)->Stop(false);
        Scripted(*system)->Clear(false);
    }
    ScriptRef<OrvexEngine::ParticleSystem> scripted = Scripted(root);
    EXPECT_FALSE(scripted->IsAlive(true));

    scripted->Play();
    EXPECT_TRUE(root.GetState().playing);
    EXPECT_TRUE(a.GetState().playing);
    // C has a system of its own, yet the walk ends at B and never descends to it.
    EXPECT_FALSE(c.GetState().playing);

    // Only the child is alive: the hierarchy answers true, the root alone false.
    scripted->Stop();
    scripted->Clear();
    // The particles go into A directly, so the answer true below can come from nowhere but the
    // child.
    Scripted(a)->Emit(2);
    EXPECT_FALSE(scripted->IsAlive(false));
    EXPECT_TRUE(scripted->IsAlive(true));
    EXPECT_FALSE(Scripted(c)->IsAlive(true));

    // Without children only the root plays.
    scripted->Clear();
    scripted->Play(false);
    EXPECT_TRUE(root.GetState().playing);
    // A was stopped through the root's Stop() above, and neither its own Emit(2) nor the root's
    // Play(false) leaves it playing.
    EXPECT_FALSE(a.GetState().playing);
}

TEST_F(ParticleBindingsTest, ACallWithChildrenOnADestroyedRootRaisesBeforeTouchingAnySystem) {
    ParticleSystem& root = MakeSystem("Root");
    ScriptRef<OrvexEngine::ParticleSystem> scripted = Scripted(root);
    DestroyObjectHighLevel(&root.GetGameObject(), true);
    EXPECT_EQ(Raised([&] { scripted->Play(); }), "NullReferenceException");
    EXPECT_EQ(Raised([&] { scripted->IsAlive(true); }), "NullReferenceException");
    // With false the call concerns the root alone, so the path without children is checked for the
    // same exception.
    EXPECT_EQ(Raised([&] { scripted->Clear(false); }), "NullReferenceException");
}

TEST_F(ParticleBindingsTest, RecordsKeepNoMoreLifeThanTheyStartedWithAndTheDeadAreDropped) {
    ParticleSystem& native = MakeSystem();
    ScriptRef<OrvexEngine::ParticleSystem> system = Scripted(native);
    ScriptRef<ScriptArrayOf<Particle>> records = Records(3, 1.0f);
    (*records)[0].set_lifetime(10.0f);
    (*records)[0].set_startLifetime(5.0f);
    (*records)[1].set_lifetime(-1.0f);
    (*records)[2].set_size(4.0f);
    (*records)[2].set_rotation(180.0f);
    (*records)[2].set_angularVelocity(90.0f);
    (*records)[2].set_position(OrvexEngine::Vector3{7.0f, 0.0f, 0.0f});
    (*records)[2].set_velocity(OrvexEngine::Vector3{0.0f, 2.0f, 0.0f});
    // The record's setters take degrees but its fields hold radians: 180 becomes pi, and an
    // angular velocity of 90 becomes pi / 2.
    EXPECT_NEAR((*records)[2].m_Rotation, 3.14159f, 1e-5f);
    EXPECT_NEAR((*records)[2].m_AngularVelocity, 1.5707964f, 1e-6f);
    system->SetParticles(records, -1);

    const ParticleBuffer& particles = native.GetParticles();
    ASSERT_EQ(system->get_particleCount(), 2);
    // Record 0 asked for 10 seconds of life with a start lifetime of 5, so it is cut to 5.
    EXPECT_FLOAT_EQ(particles.lifetime[0], 5.0f);
    // The dead record's place went to the last one.
    EXPECT_FLOAT_EQ(particles.position[1].x, 7.0f);
    EXPECT_FLOAT_EQ(particles.velocity[1].y, 2.0f);
    EXPECT_FLOAT_EQ(particles.size[1], 4.0f);
    // The rotation arrives still as pi: the record already held radians, and SetParticles does not
    // convert them a second time.
    EXPECT_NEAR(particles.rotation[1], 3.14159f, 1e-5f);
}

TEST_F(ParticleBindingsTest, TheLegacyEmitWithoutACountTruncatesTheRandomCount) {
    GameObject* gameObject = CreateGameObject("Legacy", "Transform", "EllipsoidParticleEmitter", nullptr);
    m_Objects.push_back(gameObject->GetInstanceID());
    auto& native = *static_cast<ParticleEmitter*>(gameObject->QueryComponentDerived(kClassParticleEmitter));
    const auto emitter = ScriptRef<OrvexEngine::ParticleEmitter>::FromObject(ObjectToScriptingObject(&native));
    emitter->set_minEmission(-3.0f);
    EXPECT_EQ(emitter->get_minEmission(), 0.0f);
    struct Case {
        float emission;
        int emitted;
    };
    // Fractions are cut off, not rounded: 0.9 emits nothing and 3.99 emits 3, where rounding would
    // give 1 and 4.
    for (const Case& c : {Case{2.0f, 2}, Case{0.9f, 0}, Case{3.99f, 3}}) {
        // Particles of earlier cases stay in the emitter, so each case compares the growth of the
        // count: the totals run 2, 2, 5.
        const int before = emitter->get_particleCount();
        // Equal minimum and maximum narrow the random range to one value, which makes the emitted
        // count predictable. Emit() comes after both setters, since between them the range still
        // mixes the old and new case.
        emitter->set_minEmission(c.emission);
        emitter->set_maxEmission(c.emission);
        emitter->Emit();
        EXPECT_EQ(emitter->get_particleCount() - before, c.emitted) << c.emission;
    }
}

}}  // namespace ::ORVEX_FILE_ID
