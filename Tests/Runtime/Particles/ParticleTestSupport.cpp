/*
 * Shared support for the particle tests: it starts the script runtime, fills particle buffers,
 * builds clips and shader passes, and drives whole update frames. The script runtime is started at
 * most once successfully, and a flag shared with a test listener decides whether it is stopped
 * when the tests end. The fixture records the instance ID of what it creates, and its teardown
 * waits for the particle jobs before it destroys those objects. Two scope objects change
 * engine-wide state while they live, one filling the time manager's slot and the other occupying
 * the only job worker.
 */
#include "Tests/Runtime/Particles/ParticleTestSupport.h"

#include <thread>

#include "Managed/ManagedLibrary.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Platform/JobScheduler.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Particles/EmissionModule.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ShapeModule.h"
#include "Runtime/Mono/MonoDomain.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Runtime/Animation/ClipTestSupport.h"
#include "Tests/Runtime/GfxDevice/GfxDeviceTestEnvironment.h"
#include "Tests/Runtime/GfxDevice/ProgramDrawHelpers.h"
#include "Tests/Runtime/Mono/ScriptEngineTestSupport.h"
#include "Tests/Runtime/Particles/ParticleTestScripts.h"
#include "Tests/Runtime/Serialize/TransferTestUtility.h"
#include "Tests/Runtime/Shaders/ShaderAssetTestSupport.h"

namespace { namespace ORVEX_FILE_ID {

// True only after every start step has succeeded, so the listener stops nothing that did not come
// up.
bool s_ScriptsStarted = false;

// googletest calls this after the last test and before the global environments are torn down. The
// script manager is stopped before the Mono runtime under it is cleaned up.
class ScriptsListener : public testing::EmptyTestEventListener {
public:
    void OnEnvironmentsTearDownStart(const testing::UnitTest&) override {
        if (!s_ScriptsStarted) return;
        OrvexTest::StopScriptManager();
        CleanupMono();
        s_ScriptsStarted = false;
    }
};

// The initialiser is run for its side effect, registering the listener during static
// initialisation. The listener list takes ownership, so nothing here deletes it.
const bool s_Listening = (testing::UnitTest::GetInstance()->listeners().Append(new ScriptsListener), true);

// Bounds the empty jobs submitted to wake the worker, and with them the size of the group.
constexpr int kMaximumNudges = 4096;
int Nothing(void*) { return 0; }

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexTest {

bool StartParticleScripts() {
    using namespace ORVEX_FILE_ID;
    if (s_ScriptsStarted) return true;
    // The steps run left to right and stop at the first that fails, which leaves the flag false.
    s_ScriptsStarted = OrvexManagedAnchor() > 0 && InitializeMonoFromMain({"/orvex/lib/mono"}, "/orvex/etc") &&
                       StartScriptManager(kParticleScriptsImage, "ParticleTestScripts.dll",
                                          {"OrvexEngine.dll", "ParticleTestScripts.dll"});
    return s_ScriptsStarted;
}

void MakeParticles(ParticleBuffer& particles, size_t n, const Vector3f& velocity, float lifetime) {
    particles.Resize(n);
    for (size_t i = 0; i < n; ++i) {
        particles.position[i] = Vector3f();
        particles.velocity[i] = velocity;
        particles.animatedVelocity[i] = Vector3f();
        particles.rotation[i] = 0.0f;
        particles.size[i] = 1.0f;
        particles.color[i] = ColorRGBA32(255, 255, 255, 255);
        // Seeds that differ but repeat from run to run: three particles get 1, 2 and 3.
        particles.randomSeed[i] = uint32_t(i + 1);
        particles.lifetime[i] = lifetime;
        particles.startLifetime[i] = lifetime;
    }
}

// With v0 = 2 and v1 = 6 the field reads 3 at time 0.25.
AnimationClip& MakeFieldClip(int classID, const char* attribute, float v0, float v1) {
    AnimationClip& clip = OrvexTest::NewClip("field");
    const AnimationCurve curve = OrvexTest::Line(0.0f, v0, 1.0f, v1);
    clip.SetCurve("", classID, PPtr<MonoScript>(), attribute, &curve);
    return clip;
}

TimeInItsSlot::TimeInItsSlot()
    : m_Time(static_cast<TimeManager*>(Object::Produce(kClassTimeManager, 0, kMemManager, kCreateDefault))) {
    SetManagerPtrInContext(kTimeManagerIndex, m_Time);
}

TimeInItsSlot::~TimeInItsSlot() {
    // The slot is emptied first, so no lookup can find the manager once it is destroyed.
    SetManagerPtrInContext(kTimeManagerIndex, nullptr);
    Object::DestroySingleObject(m_Time);
}

HeldWorker::HeldWorker() {
    using namespace ORVEX_FILE_ID;
    // Must be set before the scheduler is created: two processors give the single worker checked
    // for below.
    SetProcessorCountQuery([] { return 2; });
    CreateJobScheduler();
    JobScheduler* scheduler = GetJobScheduler();
    // Leaves m_Group at -1, which makes Holding() false and tells the destructor that no job waits
    // for a release.
    if (scheduler == nullptr || scheduler->GetWorkerCount() != 1) return;
    // Room for 4096 nudges and the hold itself, 4097 jobs.
    m_Group = scheduler->BeginGroup(kMaximumNudges + 1);
    scheduler->SubmitJob(m_Group, &Hold, this, nullptr);
    // A worker between a fetch that found nothing and counting itself idle misses the wake of a
    // job submitted then; a later job wakes it, and it takes the hold first.
    for (int nudges = 0; !m_Holding.load(); std::this_thread::yield())
        if (nudges < kMaximumNudges && scheduler->SubmitJob(m_Group, &Nothing, nullptr, nullptr)) ++nudges;
}

HeldWorker::~HeldWorker() {
    // The signal comes before the wait, since the held job cannot return without it and the group
    // would never finish. The processor query is put back only when the scheduler is gone.
    if (m_Group >= 0) {
        m_Release.Signal();
        GetJobScheduler()->WaitForGroup(m_Group);
    }
    DestroyJobScheduler();
    SetProcessorCountQuery(nullptr);
}

int HeldWorker::Hold(void* self) {
    HeldWorker& worker = *static_cast<HeldWorker*>(self);
    // The constructor spins on this flag, so it is set before the job blocks.
    worker.m_Holding.store(true);
    worker.m_Release.WaitForSignal();
    return 0;
}

void ParticleTest::SetUp() { StartShaderAssets(); }

void ParticleTest::TearDown() {
    // Jobs still running may use the systems destroyed below.
    ParticleSystem::SyncJobs();
    // IDs are kept instead of pointers, so an object the test has already destroyed resolves to
    // null and is skipped.
    for (int id : m_Objects)
        if (Object* object = Object::IDToPointer(id)) DestroyObjectHighLevel(object, true);
    m_Objects.clear();
}

ParticleSystem& ParticleTest::MakeSystem(const char* name) {
    // The system brings its renderer.
    GameObject* gameObject = CreateGameObject(name, "Transform", "ParticleSystem", nullptr);
    m_Objects.push_back(gameObject->GetInstanceID());
    return *static_cast<ParticleSystem*>(gameObject->QueryComponentExactClassID(kClassParticleSystem));
}

void ParticleTest::Frame(float deltaTime) {
    ParticleSystem::BeginUpdateAll(deltaTime);
    ParticleSystem::EndUpdateAll();
}

void ParticleTest::EmitStraightForAFrame(ParticleSystem& system) {
    system.GetShapeModule().enabled = false;
    // 100 a second over 0.1 s comes to about 10 particles.
    system.GetEmissionModule().rate.scalar = 100.0f;
    system.Play(false);
    Frame(0.1f);
}

void ParticleTest::RoundTrip(ParticleSystem& system) {
    const dynamic_array<uint8_t> bytes = SerializeTest::WriteToBytes(system);
    const SerializeTest::ReadResult result = SerializeTest::ReadFromBytes(system, bytes);
    EXPECT_FALSE(result.corrupt);
    // The read must end exactly where the written bytes do, which catches a field that is written
    // but not read.
    EXPECT_EQ(result.end, bytes.size());
}

void ParticleTest::EmitIntoClosedFormSystem(ParticleSystem& system, int count) {
    RoundTrip(system);
    system.Play(false);
    Frame(0.02f);
    EXPECT_TRUE(system.IsProcedural());
    system.Emit(count);
    for (int frame = 0; frame < 20; ++frame) Frame(0.02f);
}

const char* const ParticleTest::kAdditiveShader =
    "Shader \"Test/ParticleAdd\" { SubShader { Pass { Blend One One ZWrite Off ZTest Always Cull Off "
    "BindChannels { Bind \"Vertex\", vertex Bind \"Color\", color } } } }";

const ChannelBindingSet* ParticleTest::BeginAdditiveFrame(const char* shaderText) {
    Shader* shader = MakeShader(shaderText);
    m_Objects.push_back(shader->GetInstanceID());
    // Returns before any frame has begun, whereas a null from SetPass below comes after
    // BeginProgramFrame.
    if (!shader->IsSupported()) return nullptr;
    Material* material = Material::CreateMaterial(*shader, 0);
    m_Objects.push_back(material->GetInstanceID());
    const float clear[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    BeginProgramFrame(clear);
    Matrix4x4f view;
    // Shifts the world origin to (0.5, 0.5), the middle of the square.
    view.SetTranslate(Vector3f(0.5f, 0.5f, -0.5f));
    TestDevice().SetViewMatrix(&view[0]);
    return material->SetPass(0, 0);
}

}  // namespace OrvexTest
