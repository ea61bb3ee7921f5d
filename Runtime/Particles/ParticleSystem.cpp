#include "Runtime/Particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Runtime/Animation/DeferredCurveCalls.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Particles/ClampVelocityModule.h"
#include "Runtime/Particles/CollisionModule.h"
#include "Runtime/Particles/ColorModules.h"
#include "Runtime/Particles/ExternalForcesModule.h"
#include "Runtime/Particles/ForceModule.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Particles/ParticleTransfer.h"
#include "Runtime/Particles/RotationModules.h"
#include "Runtime/Particles/SizeModules.h"
#include "Runtime/Particles/SubEmitters.h"
#include "Runtime/Particles/SubModule.h"
#include "Runtime/Particles/UVModule.h"
#include "Runtime/Particles/VelocityModule.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kDefaultFixedTimeStep = 0.02f;
constexpr float kPrewarmWindowEpsilon = 0.0001f;

ParticleSystem& Receiver(void* receiver) { return *static_cast<ParticleSystem*>(receiver); }
// A script may change or destroy the shape's mesh while the jobs, which read its cache, run.
void HandleMeshDelete(void* r, int, MessageData&) {
    ParticleSystem::SyncJobs();
    Receiver(r).GetShapeModule().OnMeshDeleted();
}
void HandleMeshChanged(void* r, int, MessageData&) {
    ParticleSystem::SyncJobs();
    Receiver(r).GetShapeModule().BuildMeshCache();
}
// A child drawn by an ancestor's renderer moves that renderer's box: the renderer hears of its
// own transform only, and finds its box again only when told.
void HandleTransformChanged(void* r, int, MessageData&) {
    ParticleSystem& system = Receiver(r);
    if (system.GetRenderer() != nullptr) return;
    if (ParticleSystemRenderer* renderer = system.GetDrawingRenderer()) renderer->TransformChanged();
}

// s moved by whole cycles into [0, d) when negative; positive values stay.
float WrapNegativeIntoCycle(float s, float d) {
    if (!(s < 0.0f)) return s;
    const float wrapped = std::fmod(s, d);
    return wrapped < 0.0f ? wrapped + d : wrapped;
}

}}  // namespace ::ORVEX_FILE_ID

float GetParticleFixedTimeStep() {
    const TimeManager* time = GetTimeManagerPtr();
    return time != nullptr ? time->GetFixedDeltaTime() : ORVEX_FILE_ID::kDefaultFixedTimeStep;
}

ParticleSystem::ParticleSystem(MemoryLabel label)
    : Component(label), m_Shape(this), m_Size(std::make_unique<SizeModule>()),
      m_Rotation(std::make_unique<RotationModule>()), m_Velocity(std::make_unique<VelocityModule>()),
      m_Force(std::make_unique<ForceModule>()), m_SizeBySpeed(std::make_unique<SizeBySpeedModule>()),
      m_RotationBySpeed(std::make_unique<RotationBySpeedModule>()), m_Sub(std::make_unique<SubModule>()),
      m_Color(std::make_unique<ColorModule>()), m_UV(std::make_unique<UVModule>()),
      m_ExternalForces(std::make_unique<ExternalForcesModule>()), m_ClampVelocity(std::make_unique<ClampVelocityModule>()),
      m_ColorBySpeed(std::make_unique<ColorBySpeedModule>()), m_Collision(std::make_unique<CollisionModule>()) {}

ParticleSystem::~ParticleSystem() { RemoveFromActiveList(); }

ParticleSystemRenderer* ParticleSystem::GetRenderer() const {
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr
               ? static_cast<ParticleSystemRenderer*>(gameObject->QueryComponentExactClassID(kClassParticleSystemRenderer))
               : nullptr;
}

ParticleSystemRenderer* ParticleSystem::GetDrawingRenderer() const {
    for (const ParticleSystem* system = this; system != nullptr; system = system->GetParentSystem())
        if (ParticleSystemRenderer* renderer = system->GetRenderer()) return renderer;
    return nullptr;
}

ParticleSystem* ParticleSystem::GetParentSystem() const {
    GameObject* gameObject = GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformPtr() : nullptr;
    Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
    GameObject* above = parent != nullptr ? parent->GetGameObjectPtr() : nullptr;
    return above != nullptr ? static_cast<ParticleSystem*>(above->QueryComponentExactClassID(kClassParticleSystem)) : nullptr;
}

// Lifecycle

void ParticleSystem::Play(bool autoPrewarm) {
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive()) return;
    if (m_State.isSubEmitter) {
        if (m_State.playing) return;
        m_State.playing = true;
        m_State.needRestart = true;
        AddToActiveList();
        return;
    }
    m_State.stopEmitting = false;
    m_State.playing = true;
    if (m_State.needRestart) {
        if (!m_Settings.prewarm) m_State.delayT = m_Settings.startDelay;
        else if (autoPrewarm) AutoPrewarm();
        m_State.playing = true;
        m_State.t = 0.0f;
        m_State.loopCount = 0;
        // Particles a script set live on through a restart: until one finds none alive, the system
        // is stepped and boxed particle by particle, not from its settings.
        m_State.invalidateProcedural = m_State.invalidateProcedural && m_Particles.GetParticleCount() > 0;
        m_State.accumulatedDt = 0.0f;
        m_State.emissionState[0] = m_State.emissionState[1] = 0.0f;
    }
    if (m_State.culled && IsProcedural()) Cull();
    else AddToActiveList();
}

void ParticleSystem::Stop() {
    m_State.needRestart = true;
    m_State.stopEmitting = true;
    // A culled system holding nothing is off the list whose update would end it.
    if (m_State.culled && m_ActiveIndex < 0 && m_Particles.GetParticleCount() == 0) m_State.playing = false;
}

void ParticleSystem::Pause() {
    m_State.playing = false;
    m_State.needRestart = false;
    RemoveFromActiveList();
}

void ParticleSystem::Clear(bool updateBounds) {
    m_Particles.Resize(0);
    m_PendingParticles.Resize(0);
    m_State.emitRecords.resize(0);
    if (m_State.stopEmitting) {
        m_State.playing = false;
        RemoveFromActiveList();
    }
    if (updateBounds) {
        UpdateBounds();
        FinishUpdate();
    }
}

bool ParticleSystem::IsAlive() const {
    if (CulledCycleIsOver()) return false;
    return m_State.playing || !m_State.needRestart || m_Particles.GetParticleCount() > 0;
}

void ParticleSystem::StartIfStopped() {
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive()) return;
    m_State.playing = true;
    m_State.stopEmitting = true;
    AddToActiveList();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    StartIfStopped();
    const Placement kept = SampleTransformKeeping();
    StartParticles(m_State.t, 0.0f, 0, uint32_t(count), 0);
    RestorePlacement(kept);
    UpdateBoundsAndRenderer();
}

void ParticleSystem::Simulate(float time, bool restart) {
    if (!restart) {
        m_State.playing = true;
        UpdateImmediate(time, true, false);
        m_State.playing = false;
        m_State.needRestart = false;
        RemoveFromActiveList();
        return;
    }
    // A time of no number simulates nothing, as without a restart, and an infinite one goes as the
    // largest finite one: either left the cycle time at no number, which never wraps nor ends.
    const float largest = std::numeric_limits<float>::max();
    time = std::isnan(time) ? 0.0f : std::clamp(time, -largest, largest);
    m_Initial.ResetSeed(m_Settings);
    m_Shape.ResetSeed(m_Settings);
    m_State.needRestart = true;
    m_State.stopEmitting = true;
    Clear(true);
    Play(false);
    if (m_State.delayT > 0.0f) {
        const float delay = m_State.delayT;
        m_State.delayT = std::max(0.0f, delay - time);
        time = std::max(0.0f, time - delay);
    }
    float simulated = 0.0f;
    if (!CalculatePrewarmTime(time, simulated)) {
        m_State.needRestart = true;
        m_State.stopEmitting = true;
        Clear(true);
        return;
    }
    UpdateImmediate(simulated, true, IsProcedural());
    m_State.playing = false;
    m_State.needRestart = false;
    RemoveFromActiveList();
}

void ParticleSystem::UpdateImmediate(float dt, bool fixedStep, bool procedural) {
    m_State.queueSubEmitterEmits = false;
    PrepareForUpdate(dt, fixedStep);
    Update(dt, fixedStep, procedural, m_FrameRayBudget);
    FinishUpdate();
}

void ParticleSystem::AutoPrewarm() {
    if (m_Settings.prewarm && m_Settings.looping) Simulate(0.0f, true);
}

bool ParticleSystem::CalculatePrewarmTime(float time, float& outTime) {
    using namespace ORVEX_FILE_ID;
    const float f = GetParticleFixedTimeStep();
    const float lifeMax = m_Initial.startLifetime.FindMinMax().second;
    const float d = m_Settings.lengthInSec;
    if (!m_Settings.looping && time > d + lifeMax) return false;
    float w = lifeMax;
    if (m_Sub->enabled) w = std::max(w, CalculateSubEmitterMaxLifetime(lifeMax));
    const float r = std::fmod(time, f);
    float simulated = w + r;
    float s = time - w - r;
    float sign = 1.0f, a;
    if (!m_Settings.prewarm) {
        s = std::max(0.0f, s);
        simulated = std::min(simulated, time);
        a = s;
    } else {
        sign = s < 0.0f ? -1.0f : 1.0f;
        a = std::fabs(s);
        s = WrapNegativeIntoCycle(s, d);
    }
    m_State.t = std::fmod(s, d);
    if (s + f <= s || (a + s) + f <= a + s || !(f > 0.0f)) {
        ErrorStringObject("Precision issue while prewarming particle system - 'Duration' or 'Start Lifetime' is likely a too large value.",
                          GetInstanceID());
        return false;
    }
    float state[2] = {0.0f, 0.0f};
    for (float x = s; x + kPrewarmWindowEpsilon < a + s; x += f) {
        uint32_t total = 0, rateCount = 0;
        if (m_Emission.enabled)
            m_Emission.ComputeEmissionCount(state, total, rateCount, Vector3f(), std::fmod(x, d), std::fmod(x + f, d), f, d);
    }
    m_State.emissionState[1] = (sign > 0.0f ? state[1] : 1.0f - state[1]) + 0.0001f;
    outTime = simulated;
    return true;
}

float ParticleSystem::CalculateSubEmitterMaxLifetime(float base) const {
    const ParticleSystem* path[kMaxSubEmitterDepth] = {this};
    return SubEmitterMaxLifetimeOnPath(base, path, 1);
}

float ParticleSystem::SubEmitterMaxLifetimeOnPath(float base, const ParticleSystem** path, int depth) const {
    ParticleSystem* systems[SubModule::kMaxSubEmitters];
    const int count = m_Sub->GetSubEmitters(systems);
    float result = 0.0f;
    for (int i = 0; i < count; ++i) {
        const ParticleSystem* system = systems[i];
        if (std::find(path, path + depth, system) != path + depth) continue;
        const float b = base + system->m_Initial.startLifetime.FindMinMax().second;
        result = std::max(result, b);
        if (depth < kMaxSubEmitterDepth) {
            path[depth] = system;
            result = std::max(result, system->SubEmitterMaxLifetimeOnPath(b, path, depth + 1));
        }
    }
    return result;
}

void ParticleSystem::SetParticles(ScriptParticle* records, int n) {
    m_State.invalidateProcedural = true;
    const size_t count = size_t(std::max(n, 0));
    for (size_t i = 0; i < count; ++i) {
        records[i].lifetime = std::min(records[i].lifetime, records[i].startLifetime);
        m_State.maxSize = std::max(m_State.maxSize, records[i].size);
    }
    if (!m_Particles.UsesAxisOfRotation()) m_Particles.SetUsesAxisOfRotation();
    m_Particles.SetNumEmitAccumulators(2);
    m_Particles.Resize(count);
    m_Particles.CopyFromScriptParticles(records, count);
    // The dead go with their death sub-emitters, which emit at once into their pending particles.
    m_State.queueSubEmitterEmits = false;
    PrepareSubEmitterData();
    size_t alive = count;
    for (size_t i = 0; i < alive;) {
        if (IsParticleDead(m_Particles.lifetime[i])) KillParticle(m_Settings, m_State, m_Particles, i, alive);
        else ++i;
    }
    m_State.subEmitters.Free();
    m_Particles.Resize(alive);
    // Boxed at once, playing or not: the system's next step may come after they are drawn (set
    // after the frame's update, or in a frame too short to step).
    UpdateBoundsAndRenderer();
}

void ParticleSystem::SetTime(float t) {
    // A time of no number or an infinite one would never wrap nor reach the end of the cycle.
    if (std::isfinite(t)) m_State.t = t;
}

void ParticleSystem::SetEmissionEnabled(bool enabled) {
    m_Emission.enabled = enabled;
    m_State.invalidateProcedural = true;
}

void ParticleSystem::SetEmissionRate(float rate) {
    m_Emission.rate.scalar = rate;
    m_State.invalidateProcedural = true;
    m_Emission.rate.BuildTwoSegmentCurves();
}

// Object

void ParticleSystem::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    // A clip writes at every frame: starting the random sequences over there would give each
    // frame's particles those of the frame before.
    if (awakeMode == kAwakeFromAnimatedWrite) {
        FollowAnimatedSettings();
    } else {
        m_Initial.AwakeFromLoad(m_Settings);
        m_Shape.AwakeFromLoad(m_Settings);
    }
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || awakeMode == 0 || !gameObject->IsActive()) return;
    SampleTransform();
    // An animated write changed a field, not the particles, and particles a script set while the
    // object was inactive outlive its activation: the sizes they reached and how they are stepped
    // stay.
    if (awakeMode != kAwakeFromAnimatedWrite && m_Particles.GetParticleCount() == 0) {
        m_State.maxSize = 0.0f;
        m_State.invalidateProcedural = false;
    }
    if (IsWorldPlaying() && m_Settings.playOnAwake && awakeMode != kAwakeFromAnimatedWrite) Play(true);
    if (m_Particles.GetParticleCount() > 0 || m_State.playing) AddToActiveList();
}

void ParticleSystem::CheckSettingsConsistency() {
    m_Settings.CheckConsistency();
    m_Initial.CheckConsistency();
    m_Shape.CheckConsistency();
    m_Emission.CheckConsistency();
    m_UV->CheckConsistency();
    m_ClampVelocity->CheckConsistency();
    m_SizeBySpeed->CheckConsistency();
    m_RotationBySpeed->CheckConsistency();
    m_ColorBySpeed->CheckConsistency();
    m_Collision->CheckConsistency();
}

void ParticleSystem::FollowAnimatedSettings() {
    // A clip writes values no read would let in (a cycle of no length, a negative radius) and the
    // multipliers of curves, whose fast forms hold them: all are checked and built as a read does.
    CheckSettingsConsistency();
    // It may turn the simulation space to the world, which the closed form cannot follow: the
    // system is stepped from then on. One that can be followed again keeps stepping what it holds
    // until a restart finds none.
    const bool supports = CheckSupportsProcedural();
    if (supports && !m_State.supportsProcedural) m_State.invalidateProcedural = true;
    m_State.supportsProcedural = supports;
}

void ParticleSystem::Deactivate(int operation) {
    Component::Deactivate(operation);
    SyncJobs();
    m_State.needRestart = true;
    m_State.stopEmitting = true;
    Clear(false);
    RemoveFromActiveList();
}

void ParticleSystem::ResetWithAuthoredDefaults() {
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || gameObject->QueryComponentExactClassID(kClassParticleSystemRenderer) != nullptr) return;
    std::string error;
    Component* added = AddComponent(*gameObject, kClassParticleSystemRenderer, nullptr, &error);
    if (added == nullptr) {
        ErrorStringObject(error.c_str(), GetInstanceID());
        return;
    }
    static_cast<ParticleSystemRenderer*>(added)->SetMaterialCount(1);
}

void ParticleSystem::UseAxisOfRotation() {
    if (!m_Particles.UsesAxisOfRotation()) m_Particles.SetUsesAxisOfRotation();
    if (!m_PendingParticles.UsesAxisOfRotation()) m_PendingParticles.SetUsesAxisOfRotation();
}

void ParticleSystem::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassParticleSystem, kClassComponent, "ParticleSystem", sizeof(ParticleSystem),
                          &ProduceObject<ParticleSystem>, false);
}

void ParticleSystem::InitializeClass() {
    using namespace ORVEX_FILE_ID;
    RegisterMessageHandler(kClassParticleSystem, kMsgOnDidModifyMeshDelete, &HandleMeshDelete,
                           kMsgOnDidModifyMeshDelete.parameterKind);
    RegisterMessageHandler(kClassParticleSystem, kMsgOnDidModifyMesh, &HandleMeshChanged, kMsgOnDidModifyMesh.parameterKind);
    RegisterMessageHandler(kClassParticleSystem, kMsgOnTransformChanged, &HandleTransformChanged,
                           kMsgOnTransformChanged.parameterKind);
    // A script may sample a clip into a system while the jobs, which read its fields, run.
    DeferredCurveCalls::BeforeWrites().Register(&SyncJobs);
}

void ParticleSystem::CleanupClass() { DeferredCurveCalls::BeforeWrites().Unregister(&SyncJobs); }

ORVEX_REGISTER_CLASS_CALLBACKS(ParticleSystem, kClassParticleSystem, &ParticleSystem::RegisterClass,
                               &ParticleSystem::InitializeClass, nullptr, &ParticleSystem::CleanupClass)

template <class TransferFunction>
void ParticleSystem::Transfer(TransferFunction& transfer) {
    Component::Transfer(transfer);
    transfer.Transfer(m_Settings.lengthInSec, "lengthInSec");
    transfer.Transfer(m_Settings.startDelay, "startDelay");
    transfer.Transfer(m_Settings.speed, "speed");
    transfer.Transfer(m_Settings.randomSeed, "randomSeed");
    transfer.Transfer(m_Settings.looping, "looping");
    transfer.Transfer(m_Settings.prewarm, "prewarm");
    transfer.Transfer(m_Settings.playOnAwake, "playOnAwake");
    transfer.Transfer(m_Settings.moveWithTransform, "moveWithTransform");
    transfer.Transfer(m_Initial, "InitialModule");
    transfer.Transfer(m_Shape, "ShapeModule");
    transfer.Transfer(m_Emission, "EmissionModule");
    transfer.Transfer(*m_Size, "SizeModule");
    transfer.Transfer(*m_Rotation, "RotationModule");
    transfer.Transfer(*m_Color, "ColorModule");
    transfer.Transfer(*m_UV, "UVModule");
    transfer.Transfer(*m_Velocity, "VelocityModule");
    transfer.Transfer(*m_Force, "ForceModule");
    transfer.Transfer(*m_ExternalForces, "ExternalForcesModule");
    transfer.Transfer(*m_ClampVelocity, "ClampVelocityModule");
    transfer.Transfer(*m_SizeBySpeed, "SizeBySpeedModule");
    transfer.Transfer(*m_RotationBySpeed, "RotationBySpeedModule");
    transfer.Transfer(*m_ColorBySpeed, "ColorBySpeedModule");
    transfer.Transfer(*m_Collision, "CollisionModule");
    transfer.Transfer(*m_Sub, "SubModule");
    CheckSettingsConsistency();
    if (transfer.IsReading()) {
        m_State.supportsProcedural = CheckSupportsProcedural();
        m_State.invalidateProcedural = true;
    }
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ParticleSystem)
