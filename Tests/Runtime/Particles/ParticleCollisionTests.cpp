// Particles meeting planes and the physics world: bounces, kills, the shared ray budget and the
// collision messages to scripts; and the sub-emitters that particles start at birth, collision
// and death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Particles/CollisionModule.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Particles/SubEmitterData.h"
#include "Runtime/Particles/SubModule.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Particles/ParticleTestScripts.h"
#include "Tests/Runtime/Particles/ParticleTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexTest::HeldWorker;
using OrvexTest::MakeParticles;

// The ground plane y = 0, facing up.
ParticleSystemRunState StateWithGroundPlane() {
    ParticleSystemRunState state;
    state.collisionPlanes.push_back(CollisionPlane{Vector3f(0.0f, 1.0f, 0.0f), 0.0f});
    return state;
}

TEST(CollisionModuleTest, BounceMirrorsOrSlidesAndARestingOrAgelessParticleSurvives) {
    struct Case {
        float bounce;
        Vector3f velocity, position;
    };
    // A particle 0.05 below the plane, moving (1, -1, 0): contact where it crossed the plane's
    // radius; the remaining motion and the velocity are reflected.
    const Case cases[] = {{1.0f, Vector3f(1.0f, 1.0f, 0.0f), Vector3f(0.0f, 0.07f, 0.0f)},
                          {0.0f, Vector3f(1.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.01f, 0.0f)}};
    const ParticleSystemMainSettings settings;
    for (const Case& c : cases) {
        ParticleSystemRunState state = StateWithGroundPlane();
        CollisionModule module;
        module.bounce = c.bounce;
        ParticleBuffer particles;
        MakeParticles(particles, 1, Vector3f(1.0f, -1.0f, 0.0f));
        particles.position[0] = Vector3f(0.0f, -0.05f, 0.0f);
        module.Update(settings, state, particles, 0, 0.1f);
        EXPECT_NEAR(Magnitude(particles.velocity[0] - c.velocity), 0.0f, 1e-5f) << c.bounce;
        EXPECT_NEAR(Magnitude(particles.position[0] - c.position), 0.0f, 1e-5f) << c.bounce;
        EXPECT_EQ(particles.collisionEvents.GetCurrent().size(), 0u);  // planes leave no events
    }

    // Energy loss 1: the particle at age 0 keeps a lifetime of exactly 0, an older one dies; one
    // resting within the radius with no speed along the normal is not touched.
    ParticleSystemRunState state = StateWithGroundPlane();
    CollisionModule module;
    module.energyLossOnCollision = 1.0f;
    ParticleBuffer particles;
    MakeParticles(particles, 3, Vector3f(0.0f, -1.0f, 0.0f));
    particles.lifetime[1] = 0.5f;
    particles.velocity[2] = Vector3f(2.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < 3; ++i) particles.position[i] = Vector3f(float(i), 0.005f, 0.0f);
    module.Update(settings, state, particles, 0, 0.1f);
    ASSERT_EQ(particles.GetParticleCount(), 2u);
    EXPECT_EQ(particles.lifetime[0], 0.0f);
    EXPECT_EQ(particles.lifetime[1], 1.0f);  // the resting one moved into the dead one's slot
    EXPECT_EQ(particles.velocity[1], Vector3f(2.0f, 0.0f, 0.0f));
}

TEST(CollisionModuleTest, LoadedValuesAreClampedAndAVoxelSizeThatWouldDivideByZeroGetsAMinimum) {
    struct Case {
        float bounce, dampen, radius, voxel;
        float expectedBounce, expectedDampen, expectedRadius;
    };
    const Case cases[] = {{3.0f, -1.0f, 0.0f, 0.0f, 2.0f, 0.0f, 0.01f},
                          {-1.0f, 2.0f, 0.5f, -4.0f, 0.0f, 1.0f, 0.5f},
                          {0.5f, 0.25f, 0.02f, NAN, 0.5f, 0.25f, 0.02f}};
    for (const Case& c : cases) {
        CollisionModule module;
        module.bounce = c.bounce;
        module.dampen = c.dampen;
        module.particleRadius = c.radius;
        module.voxelSize = c.voxel;
        module.CheckConsistency();
        EXPECT_EQ(module.bounce, c.expectedBounce);
        EXPECT_EQ(module.dampen, c.expectedDampen);
        EXPECT_EQ(module.particleRadius, c.expectedRadius);
        EXPECT_GT(module.voxelSize, 0.0f);
        EXPECT_TRUE(std::isfinite(1.0f / module.voxelSize));
    }
    // Two motions into the same voxel in the same dominant direction share one key.
    EXPECT_EQ(CollisionCache::MakeKey(Vector3f(0.1f, 0.2f, 0.1f), Vector3f(0.0f, -1.0f, 0.2f), 0.5f),
              CollisionCache::MakeKey(Vector3f(0.4f, 1.9f, 0.3f), Vector3f(0.3f, -2.0f, 0.0f), 0.5f));
    EXPECT_NE(CollisionCache::MakeKey(Vector3f(0.1f, 0.2f, 0.1f), Vector3f(0.0f, -1.0f, 0.0f), 0.5f),
              CollisionCache::MakeKey(Vector3f(0.1f, 0.2f, 0.1f), Vector3f(0.0f, 1.0f, 0.0f), 0.5f));
}

// Systems over the physics world of the particle test assembly, with a quality level whose ray
// budget the test sets.
class ParticleWorldTest : public OrvexTest::ParticleTest {
protected:
    static void SetUpTestSuite() {
        OrvexTest::StartShaderAssets();
        ASSERT_TRUE(OrvexTest::StartParticleScripts());
        InitializePhysics();
    }
    static void TearDownTestSuite() { CleanupPhysics(); }
    void SetUp() override {
        ParticleTest::SetUp();
        OrvexTest::ParticleMessages().clear();
        m_PreviousQuality = GetManagerPtrFromContext(kQualitySettingsIndex);
        m_Quality = static_cast<QualitySettings*>(Object::Produce(kClassQualitySettings, 0, kMemManager, kCreateDefault));
        m_Quality->Reset();
        SetManagerPtrInContext(kQualitySettingsIndex, m_Quality);
        m_PreviousPhysics = GetManagerPtrFromContext(kPhysicsManagerIndex);
        m_Physics = static_cast<PhysicsManager*>(Object::Produce(kClassPhysicsManager, 0, kMemManager, kCreateDefault));
        m_Physics->Reset();
        SetManagerPtrInContext(kPhysicsManagerIndex, m_Physics);
        m_Physics->FinishLoad(kAwakeFromCode);
    }
    void TearDown() override {
        ParticleTest::TearDown();
        SetManagerPtrInContext(kPhysicsManagerIndex, m_PreviousPhysics);
        Object::DestroySingleObject(m_Physics);
        SetManagerPtrInContext(kQualitySettingsIndex, m_PreviousQuality);
        Object::DestroySingleObject(m_Quality);
    }
    void SetRayBudget(int budget) {
        m_Quality->GetLevels()[size_t(m_Quality->GetQualityLevel())].particleRaycastBudget = budget;
    }
    ParticleSystem& WorldSystem(const char* name, int quality) {
        ParticleSystem& system = MakeSystem(name);
        CollisionModule& collision = system.GetCollisionModule();
        collision.enabled = true;
        collision.type = CollisionModule::kWorld;
        collision.quality = quality;
        system.GetEmissionModule().rate.scalar = 0.0f;
        system.GetInitialModule().startLifetime.scalar = 5.0f;
        system.GetInitialModule().maxNumParticles = 5000;
        return system;
    }
    // "Sparks" shoots world-space particles straight down onto "Box" below it; both objects carry
    // a recorder.
    ParticleSystem& SparksOverBox(GameObject** boxOut = nullptr) {
        GameObject* box = CreateGameObject("Box", "Transform", "BoxCollider", nullptr);
        m_Objects.push_back(box->GetInstanceID());
        AddRecorder(*box);
        ParticleSystem& system = WorldSystem("Sparks", CollisionModule::kHigh);
        system.GetCollisionModule().collisionMessages = true;
        system.GetSettings().moveWithTransform = false;
        system.GetShapeModule().enabled = false;
        system.GetInitialModule().startSpeed.scalar = 10.0f;
        Transform& transform = *system.GetGameObject().GetTransformPtr();
        transform.SetPosition(Vector3f(0.0f, 1.0f, 0.0f));
        transform.SetRotation(Quaternionf(0.70710677f, 0.0f, 0.0f, 0.70710677f));  // z points down
        AddRecorder(system.GetGameObject());
        if (boxOut != nullptr) *boxOut = box;
        return system;
    }
    void AddRecorder(GameObject& gameObject) {
        auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
        behaviour->Reset();
        gameObject.AddComponentInternal(behaviour);
        behaviour->SetClass(Orvex::Script::ScriptClassOf<ParticleTestScripts::CollisionRecorder>::Get());
        behaviour->FinishLoad(kAwakeFromInstantiate);
    }

    QualitySettings* m_Quality = nullptr;
    PhysicsManager* m_Physics = nullptr;
    Object* m_PreviousQuality = nullptr;
    Object* m_PreviousPhysics = nullptr;
};

// Gravity pulls a frame's particles as the frame found it: a job read the physics manager's
// gravity while it ran, which a late-update script may set meanwhile.
TEST_F(ParticleWorldTest, AFramesJobFallsByTheGravityTheFrameFoundNotOneAScriptSetsMeanwhile) {
    m_Physics->SetGravity(Vector3f());
    ParticleSystem& system = MakeSystem();
    system.GetInitialModule().gravityModifier = 1.0f;
    EmitStraightForAFrame(system);
    HeldWorker worker;
    ASSERT_TRUE(worker.Holding());
    ParticleSystem::BeginUpdateAll(0.1f);
    m_Physics->SetGravity(Vector3f(0.0f, 1000.0f, 0.0f));
    ParticleSystem::SyncJobs();
    const ParticleBuffer& p = system.GetParticles();
    ASSERT_GT(p.GetParticleCount(), 0u);
    for (size_t i = 0; i < p.GetParticleCount(); ++i) EXPECT_EQ(p.velocity[i].y, 0.0f) << i;
    ParticleSystem::EndUpdateAll();
    // The next frame finds the new gravity.
    Frame(0.1f);
    EXPECT_GT(p.velocity[0].y, 10.0f);
}

// A gravity a script turns round while particles fall leaves them where the old one took them,
// outside the box the closed form gives for the new one: they are boxed from their places until
// they die.
TEST_F(ParticleWorldTest, ParticlesFallenBeforeTheGravityTurnedStayInTheBox) {
    m_Physics->SetGravity(Vector3f(0.0f, -10.0f, 0.0f));
    ParticleSystem& system = MakeSystem();
    system.GetEmissionModule().rate.scalar = 0.0f;
    system.GetShapeModule().enabled = false;
    system.GetInitialModule().startSpeed.scalar = 0.0f;
    system.GetInitialModule().startLifetime.scalar = 2.0f;
    system.GetInitialModule().startSize.scalar = 0.1f;
    system.GetInitialModule().gravityModifier = 1.0f;
    EmitIntoClosedFormSystem(system, 5);
    m_Physics->SetGravity(Vector3f(0.0f, 10.0f, 0.0f));
    const ParticleBuffer& p = system.GetParticles();
    for (int frame = 0; frame < 20; ++frame) {
        Frame(0.02f);
        ASSERT_GT(p.GetParticleCount(), 0u);
        EXPECT_GE(p.position[0].y, system.GetState().minAABB.y) << frame;
    }
}

TEST_F(ParticleWorldTest, ParticlesHittingABoxSendOneMessagePairPerColliderToBothObjects) {
    ParticleSystem& system = SparksOverBox();
    system.Emit(20);
    for (int frame = 0; frame < 4; ++frame) Frame(0.03f);

    std::vector<std::string> messages = OrvexTest::ParticleMessages();
    std::sort(messages.begin(), messages.end());
    EXPECT_EQ(messages, (std::vector<std::string>{"Box:OnParticleCollision", "Sparks:OnParticleCollision"}));
    // Bounced back up off the box's top face at y = 0.5.
    const ParticleBuffer& particles = system.GetParticles();
    ASSERT_EQ(particles.GetParticleCount(), 20u);
    EXPECT_GT(particles.velocity[0].y, 0.0f);
    EXPECT_GE(particles.position[0].y, 0.5f);
}

// A system casting a ray for every particle that starts its frame with none casts for those it
// emits in that frame: its job still runs before the late-update scripts, which may change the
// physics scene (here one destroys the box the particles fall onto) while the other jobs run.
TEST_F(ParticleWorldTest, AHighQualitySystemStartingItsFrameEmptyCastsItsRaysBeforeTheLateUpdateScripts) {
    GameObject* box = nullptr;
    ParticleSystem& system = SparksOverBox(&box);
    system.Play(false);
    // A frame that emits nothing first: the emitter has come to rest where the test put it.
    Frame(0.1f);
    ASSERT_EQ(system.GetParticleCount(), 0);
    system.GetEmissionModule().rate.scalar = 200.0f;
    HeldWorker worker;
    ASSERT_TRUE(worker.Holding());
    ParticleSystem::BeginUpdateAll(0.1f);
    DestroyObjectHighLevel(box);
    ParticleSystem::SyncJobs();
    const ParticleBuffer& particles = system.GetParticles();
    ASSERT_GT(particles.GetParticleCount(), 0u);
    // The first ones reached the box's top at y = 0.5 within the frame and bounced back up.
    EXPECT_GT(particles.velocity[0].y, 0.0f);
    EXPECT_GE(particles.position[0].y, 0.5f);
    ParticleSystem::EndUpdateAll();
}

// The system's own collision script may clear, stop, restart, step, emit into or destroy the very
// system whose messages are being sent: the walk ends or goes on over the events it took, and
// later frames send what the system then holds.
TEST_F(ParticleWorldTest, ACollisionScriptMayClearRestartStepOrDestroyItsOwnSystem) {
    const struct {
        const char* name;
        std::function<void(ParticleSystem&)> act;
        bool destroys;
    } cases[] = {
        {"clear", [](ParticleSystem& s) { s.Clear(true); }, false},
        {"stop and clear", [](ParticleSystem& s) { s.Stop(); s.Clear(true); }, false},
        {"restart", [](ParticleSystem& s) { s.Simulate(0.1f, true); }, false},
        {"step", [](ParticleSystem& s) { s.Simulate(0.05f, false); }, false},
        {"play", [](ParticleSystem& s) { s.Play(true); }, false},
        {"emit", [](ParticleSystem& s) { s.Emit(5); }, false},
        {"destroy", [](ParticleSystem& s) { DestroyObjectHighLevel(&s.GetGameObject()); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrvexTest::ParticleMessages().clear();
        GameObject* box = nullptr;
        ParticleSystem& system = SparksOverBox(&box);
        const int systemID = system.GetInstanceID();
        bool acted = false;
        OrvexTest::ParticleMessageAction() = [&](::MonoBehaviour& behaviour) {
            if (acted || behaviour.GetGameObjectPtr() == box) return;
            acted = true;
            c.act(*static_cast<ParticleSystem*>(Object::IDToPointer(systemID)));
        };
        system.Emit(20);
        for (int frame = 0; frame < 6; ++frame) Frame(0.03f);
        OrvexTest::ParticleMessageAction() = nullptr;
        EXPECT_TRUE(acted);
        ParticleSystem* alive = static_cast<ParticleSystem*>(Object::IDToPointer(systemID));
        EXPECT_EQ(alive == nullptr, c.destroys);
        if (alive != nullptr) {
            const ParticleBuffer& particles = alive->GetParticles();
            for (size_t i = 0; i < particles.GetParticleCount(); ++i) EXPECT_TRUE(IsFinite(particles.position[i])) << i;
        }
        // The pair of the frame the script acted in: the box still hears of the hit unless the
        // system went.
        const std::vector<std::string>& messages = OrvexTest::ParticleMessages();
        const std::vector<std::string> pair = {"Sparks:OnParticleCollision", "Box:OnParticleCollision"};
        if (c.destroys) EXPECT_EQ(messages, std::vector<std::string>{pair[0]});
        else EXPECT_TRUE(messages.size() >= 2 && std::equal(pair.begin(), pair.end(), messages.begin()));
        ParticleTest::TearDown();
    }
}

TEST_F(ParticleWorldTest, ABudgetedSystemBouncesParticlesThatCastNoRayOffTheCachedPlane) {
    GameObject* box = CreateGameObject("Box", "Transform", "BoxCollider", nullptr);
    m_Objects.push_back(box->GetInstanceID());
    SetRayBudget(4);
    ParticleSystem& system = WorldSystem("Cached", CollisionModule::kMedium);
    system.GetSettings().moveWithTransform = false;
    system.GetShapeModule().enabled = false;
    system.GetInitialModule().startSpeed.scalar = 10.0f;
    Transform& transform = *system.GetGameObject().GetTransformPtr();
    transform.SetPosition(Vector3f(0.1f, 1.0f, 0.1f));
    transform.SetRotation(Quaternionf(0.70710677f, 0.0f, 0.0f, 0.70710677f));  // z points down
    system.Emit(20);
    for (int frame = 0; frame < 4; ++frame) {
        Frame(0.03f);
        EXPECT_LE(system.GetFrameRayBudget(), 4);
    }
    const ParticleBuffer& particles = system.GetParticles();
    ASSERT_EQ(particles.GetParticleCount(), 20u);
    for (size_t i = 0; i < 20; ++i) EXPECT_GT(particles.velocity[i].y, 0.0f) << i;  // all bounced off y = 0.5
    EXPECT_GT(system.GetCollisionModule().cache.GetCount(), 0u);
}

TEST_F(ParticleWorldTest, SharedSystemsSplitTheLevelsRayBudgetAndLowQualityCastsOneFrameInFive) {
    SetRayBudget(100);
    ParticleSystem* systems[3] = {&WorldSystem("A", CollisionModule::kMedium), &WorldSystem("B", CollisionModule::kMedium),
                                  &WorldSystem("C", CollisionModule::kMedium)};
    const int counts[3] = {10, 50, 200};
    for (int i = 0; i < 3; ++i) systems[i]->Emit(counts[i]);
    Frame(0.02f);
    EXPECT_EQ(systems[0]->GetFrameRayBudget(), 10);
    EXPECT_EQ(systems[1]->GetFrameRayBudget(), 50);
    EXPECT_EQ(systems[2]->GetFrameRayBudget(), 40);

    ParticleSystem& low = WorldSystem("Low", CollisionModule::kLow);
    low.Emit(5);
    std::vector<int> casting;
    for (int frame = 1; frame <= 10; ++frame) {
        Frame(0.02f);
        if (low.GetFrameRayBudget() > 0) casting.push_back(frame);
    }
    EXPECT_EQ(casting, (std::vector<int>{5, 10}));
}

// A parent system at the origin and a sub-emitter of one kind that emits only by rate or burst.
class SubEmitterTest : public OrvexTest::ParticleTest {
protected:
    ParticleSystem& Parent() {
        ParticleSystem& parent = MakeSystem("Parent");
        parent.GetEmissionModule().rate.scalar = 0.0f;
        parent.GetShapeModule().enabled = false;
        parent.GetInitialModule().startSpeed.scalar = 0.0f;
        parent.GetInitialModule().startLifetime.scalar = 10.0f;
        parent.GetInitialModule().maxNumParticles = 3000;
        parent.GetSubModule().enabled = true;
        return parent;
    }
    ParticleSystem& Child(float rate, int burst = 0) {
        ParticleSystem& child = MakeSystem("Child");
        child.GetEmissionModule().rate.scalar = rate;
        child.GetEmissionModule().m_BurstCount = burst > 0 ? 1 : 0;
        child.GetEmissionModule().burstCounts[0] = uint16_t(burst);
        child.GetShapeModule().enabled = false;
        child.GetInitialModule().startLifetime.scalar = 100.0f;
        child.GetInitialModule().maxNumParticles = 5000;
        return child;
    }
    // The sub-emitter holds two particles at x = 40 in the world, inside its renderer's box.
    static void ExpectTwoParticlesAt40InTheRenderersBox(ParticleSystem& child) {
        ASSERT_EQ(child.GetParticleCount(), 2);
        Renderer::UpdateAllRenderers();
        const AABB& box = child.GetRenderer()->GetWorldAABB();
        for (size_t i = 0; i < 2; ++i) {
            const Vector3f p = child.GetGameObject().GetTransformPtr()->TransformPoint(child.GetParticles().position[i]);
            EXPECT_NEAR(p.x, 40.0f, 0.5f);
            const Vector3f d = p - box.m_Center;
            EXPECT_TRUE(std::fabs(d.x) <= box.m_Extent.x && std::fabs(d.y) <= box.m_Extent.y && std::fabs(d.z) <= box.m_Extent.z)
                << i << ": " << p.x << ", " << p.y << ", " << p.z << " outside the box round " << box.m_Center.x << ", "
                << box.m_Center.y << ", " << box.m_Center.z;
        }
    }
    static void Run(float seconds) {
        for (int frame = 0; frame < int(std::lround(seconds / 0.025f)); ++frame) Frame(0.025f);
    }
};

TEST_F(SubEmitterTest, BirthEmissionWaitsForTheStartDelayAndANonLoopingOneStopsAfterItsCycle) {
    ParticleSystem& parent = Parent();
    ParticleSystem& delayed = Child(10.0f);
    delayed.GetSettings().startDelay = 1.0f;
    ParticleSystem& once = Child(10.0f);
    once.GetSettings().looping = false;
    once.GetSettings().lengthInSec = 2.0f;
    parent.GetSubModule().subEmitters[1] = &delayed;  // the second birth slot alone: birth index 0
    parent.GetSubModule().subEmitters[0] = &once;
    EXPECT_EQ(parent.GetSubModule().GetSubEmitterCount(SubModule::kBirth), 2);
    EXPECT_EQ(parent.GetSubModule().GetSubEmitterCount(3), 0);
    parent.Emit(1);
    Run(0.9f);
    EXPECT_EQ(delayed.GetParticleCount(), 0);
    EXPECT_NEAR(once.GetParticleCount(), 9, 1);
    Run(3.1f);  // the parent particle is 4 s old
    EXPECT_NEAR(delayed.GetParticleCount(), 30, 1);
    EXPECT_NEAR(once.GetParticleCount(), 20, 1);
    EXPECT_TRUE(delayed.GetState().isSubEmitter);
    EXPECT_TRUE(delayed.GetState().stopEmitting);  // never emits on its own
}

TEST_F(SubEmitterTest, DeathBurstsFireOncePerDyingParticleAndAFullQueueDropsTheRestSilently) {
    ParticleSystem& parent = Parent();
    ParticleSystem& child = Child(0.0f, 1);
    ParticleSystem& second = Child(0.0f, 2);
    parent.GetSubModule().subEmitters[SubModule::kDeath * 2] = &child;
    parent.GetSubModule().subEmitters[SubModule::kDeath * 2 + 1] = &second;
    parent.GetInitialModule().startLifetime.scalar = 0.05f;
    parent.Emit(3);
    Run(0.1f);
    EXPECT_EQ(parent.GetParticleCount(), 0);
    EXPECT_EQ(child.GetParticleCount(), 3);
    EXPECT_EQ(second.GetParticleCount(), 6);

    // 2,000 deaths in one frame, a queue of at most 1,024 emissions for both sub-emitters.
    child.Clear();
    second.Clear();
    OrvexTest::LogCapture log;
    parent.Emit(2000);
    Frame(0.1f);
    EXPECT_EQ(parent.GetParticleCount(), 0);
    EXPECT_EQ(child.GetParticleCount() + second.GetParticleCount() / 2, int(SubEmitterData::kMaxQueued));
    EXPECT_TRUE(log.Get().empty());
}

// The bursts a parent's dying particles set off far from the sub-emitter are in its renderer's box
// in the frame they are born: they come after the sub-emitter's own step has boxed what it had.
TEST_F(SubEmitterTest, ParticlesASubEmitterIsGivenAfterItsStepAreInItsRenderersBox) {
    ParticleSystem& parent = Parent();
    parent.GetGameObject().GetTransformPtr()->SetPosition(Vector3f(40, 0, 0));
    parent.GetInitialModule().startLifetime.scalar = 0.05f;
    ParticleSystem& child = Child(0.0f, 2);
    child.GetInitialModule().startSpeed.scalar = 0.0f;
    parent.GetSubModule().subEmitters[SubModule::kDeath * 2] = &child;
    parent.Emit(1);
    Frame(0.1f);
    ExpectTwoParticlesAt40InTheRenderersBox(child);
}

// A sub-emitter at playback speed 0 is never stepped, but the death bursts merged into it before
// its update are boxed: their box stayed round no particle at all.
TEST_F(SubEmitterTest, DeathBurstsMergedIntoASubEmitterAtPlaybackSpeedZeroAreInItsRenderersBox) {
    ParticleSystem& parent = Parent();
    ParticleSystem& child = Child(0.0f, 2);
    child.GetInitialModule().startSpeed.scalar = 0.0f;
    child.GetSettings().speed = 0.0f;
    parent.GetSubModule().subEmitters[SubModule::kDeath * 2] = &child;
    child.Play(false);
    Frame(0.1f);
    ScriptParticle record{};
    record.position = Vector3f(40, 0, 0);
    record.lifetime = -1.0f;
    record.startLifetime = 1.0f;
    parent.SetParticles(&record, 1);
    Frame(0.1f);
    ExpectTwoParticlesAt40InTheRenderersBox(child);
}

TEST_F(SubEmitterTest, AScriptsParticleSetFiresTheDeathSubEmittersOfTheParticlesItDrops) {
    ParticleSystem& parent = Parent();
    ParticleSystem& child = Child(0.0f, 2);
    parent.GetSubModule().subEmitters[SubModule::kDeath * 2] = &child;
    ScriptParticle records[3] = {};
    for (ScriptParticle& record : records) record.lifetime = record.startLifetime = 1.0f;
    records[1].lifetime = -1.0f;
    parent.SetParticles(records, 3);
    EXPECT_EQ(parent.GetParticleCount(), 2);
    EXPECT_EQ(child.GetPendingParticles().GetParticleCount(), 2u);  // merged at the child's next update
}

TEST_F(SubEmitterTest, ACollisionKillFiresTheDeathSubEmittersAndCollisionSubEmittersFireOnTheBounce) {
    ParticleSystem& parent = Parent();
    ParticleSystem& onHit = Child(0.0f, 1);
    ParticleSystem& onDeath = Child(0.0f, 1);
    parent.GetSubModule().subEmitters[SubModule::kCollision * 2] = &onHit;
    parent.GetSubModule().subEmitters[SubModule::kDeath * 2] = &onDeath;
    GameObject* plane = CreateGameObject("Ground", "Transform", nullptr);
    m_Objects.push_back(plane->GetInstanceID());
    plane->GetTransformPtr()->SetPosition(Vector3f(0.0f, -1.0f, 0.0f));
    CollisionModule& collision = parent.GetCollisionModule();
    collision.enabled = true;
    collision.planes[0] = plane->GetTransformPtr();
    collision.minKillSpeed = 100.0f;  // slower than this after the bounce: dies
    parent.GetSettings().moveWithTransform = false;
    parent.GetInitialModule().startSpeed.scalar = 5.0f;
    parent.GetGameObject().GetTransformPtr()->SetRotation(Quaternionf(0.70710677f, 0.0f, 0.0f, 0.70710677f));
    parent.Emit(4);
    Run(0.5f);
    EXPECT_EQ(parent.GetParticleCount(), 0);
    EXPECT_EQ(onHit.GetParticleCount(), 4);
    EXPECT_EQ(onDeath.GetParticleCount(), 4);
}

TEST_F(SubEmitterTest, AQueuedEmissionCatchesUpByWholeFixedStepsInTheFrameOfItsMotion) {
    ParticleSystem& child = Child(0.0f);
    child.GetSettings().moveWithTransform = false;
    child.GetInitialModule().startSpeed.scalar = 1.0f;
    child.Emit(0);
    const float step = GetParticleFixedTimeStep();
    PendingSubEmission emission{1.0f, 0.0f, Vector3f(1.0f, 2.0f, 3.0f), Vector3f(0.0f, 0.0f, 5.0f), 0, 0, 1, 0, 0.0f,
                                0.0f, 3.5f * step};
    child.EmitSubEmission(emission, false);
    ASSERT_EQ(child.GetParticleCount(), 1);
    const ParticleBuffer& p = child.GetParticles();
    // +Z motion: the unrotated frame, so the particle leaves along +z from the parent's place,
    // advanced by three whole steps.
    EXPECT_NEAR(p.position[0].x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.position[0].y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.position[0].z, 3.0f + 3.0f * step, 1e-5f);
    EXPECT_NEAR(p.startLifetime[0] - p.lifetime[0], 3.0f * step, 1e-4f);

    emission.velocity = Vector3f(2.0f, 0.0f, 0.0f);  // +X motion: the frame looks along +x
    emission.age = 0.0f;
    child.EmitSubEmission(emission, false);
    ASSERT_EQ(child.GetParticleCount(), 2);
    EXPECT_NEAR(p.velocity[1].x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.velocity[1].z, 0.0f, 1e-5f);
}

}}  // namespace ::ORVEX_FILE_ID
