/*
 * Emits legacy particles and drives their per-frame update. UpdateLegacyParticles walks a circular
 * list of active emitters; each one fills in its ParticleEmitterInfo, emits, and then hands
 * particles and info to the ParticleAnimator on the same game object. EmitForFrame decides how
 * many particles are due, Emit makes room for them and SetupParticles fills them in. Two stored
 * emitter positions give the move since the last frame, so whatever interrupts emission has to
 * reset them together. List membership follows the game object's active state.
 */
#include "Runtime/Particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Memory/CallbackArray.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Particles/ParticleAnimator.h"
#include "Runtime/Shaders/Renderer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kMinimumFrameTime = 0.0001f;
constexpr float kMaxEnergy = 1e20f;
constexpr float kPi = 3.1415927f;
constexpr uint32_t kEmissionSeed = 5;
constexpr uint32_t kVector3MetaFlag = 0x200000;

ParticleEmitterNode s_ListHead;

void ReseedEmission() { GetParticleEmitterRandom().Seed(kEmissionSeed); }

// Truncated toward zero; negative and NaN amounts give 0.
uint32_t ToCount(float amount) {
    // The negated comparison catches NaN as well, whose conversion to an integer would be
    // undefined.
    if (!(amount > 0.0f)) return 0;
    // 4294967040 is 0xFFFFFF00, the largest float below 2^32; converting anything from 2^32 up
    // would be undefined.
    if (amount >= 4294967040.0f) return 0xFFFFFF00u;
    return uint32_t(amount);
}

float Radians(float degrees) { return ((degrees / 360.0f) * 2.0f) * kPi; }

bool IsActive(const Component& component) {
    GameObject* gameObject = component.GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive();
}

}}  // namespace ::ORVEX_FILE_ID

void ParticleEmitterNode::Unlink() {
    if (!IsLinked()) return;
    previous->next = next;
    next->previous = previous;
    previous = next = nullptr;
}

ParticleEmitterNode& GetParticleEmitterList() {
    ParticleEmitterNode& head = ORVEX_FILE_ID::s_ListHead;
    // The head of an empty list points at itself, so that linking and unlinking need no null
    // cases. It is set up on first use.
    if (!head.IsLinked()) head.previous = head.next = &head;
    return head;
}

void AppendToParticleEmitterList(ParticleEmitterNode& node) {
    ParticleEmitterNode& head = GetParticleEmitterList();
    // A node that is already linked moves to the end instead of leaving its old neighbours
    // pointing at it.
    node.Unlink();
    node.previous = head.previous;
    node.next = &head;
    head.previous->next = &node;
    head.previous = &node;
}

XorShift128& GetParticleEmitterRandom() {
    static XorShift128 random = [] {
        XorShift128 seeded;
        seeded.Seed(ORVEX_FILE_ID::kEmissionSeed);
        return seeded;
    }();
    return random;
}

void UpdateLegacyParticles() {
    const TimeManager* time = GetTimeManagerPtr();
    const float dt = time != nullptr ? time->GetDeltaTime() : 0.0f;
    // Without a time manager dt is 0, so this also covers that case; nothing ages or emits in such
    // a frame.
    if (dt < ORVEX_FILE_ID::kMinimumFrameTime) return;
    ParticleEmitterNode& head = GetParticleEmitterList();
    for (ParticleEmitterNode* node = head.next; node != &head;) {
        // An emitter may leave the list during its own update.
        ParticleEmitterNode* next = node->next;
        node->owner->Update(dt);
        node = next;
    }
}

ParticleEmitter::ParticleEmitter(MemoryLabel label) : Component(label), m_Particles(kMemParticles) { m_Node.owner = this; }

ParticleEmitter::~ParticleEmitter() { m_Node.Unlink(); }

void ParticleEmitter::Update(float dt) {
    // Only a frame that emits in world space measures the emitter's move.
    m_HoldsLastMove = false;
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr || !gameObject->IsActive() || !m_Enabled) return;
    m_Info.maxSize = maxSize;
    // The value for an emitter without an animator; an animator that simulates replaces it with
    // one that allows for growth.
    m_Info.maxParticleSize = maxSize;
    m_Info.maxEnergy = maxEnergy < 0.0f ? 0.0f : std::min(maxEnergy, ORVEX_FILE_ID::kMaxEnergy);
    m_Info.useWorldSpace = useWorldSpace;
    if (emit) m_Info.hasEmitted = true;
    m_Info.isEmitting = emit;
    auto* animator = static_cast<ParticleAnimator*>(gameObject->QueryComponentDerived(kClassParticleAnimator));
    // A finished one-shot burst waits for its animator to remove the object.
    if (emit && !(animator != nullptr && oneShot && m_Particles.empty() && animator->IsReadyToDestroy(m_Info)))
        EmitForFrame(dt);
    // Runs after emission, so this frame's new particles are already aged and moved by dt, and
    // those that die make room only for the next frame.
    if (animator != nullptr) animator->Update(m_Particles, m_Info, dt);
    if (auto* renderer = static_cast<Renderer*>(gameObject->QueryComponentDerived(kClassParticleRenderer)))
        renderer->SetInRendererList(true);
}

void ParticleEmitter::EmitForFrame(float dt) {
    using namespace ORVEX_FILE_ID;
    const float limit = float(kMaxParticles);
    const float amount = oneShot ? maxEmission : maxEmission * maxEnergy;
    // Written so that NaN stays NaN (and gives 0) instead of passing as the limit.
    const float capped = amount > limit ? limit : amount;
    // The most particles that can be alive at once: 5 per second living 2.5 s make 12.5 and a cap
    // of 13. The term stays just below 1 so that a rate of 0 gives a cap of 0. A burst is rounded
    // to the nearest count instead.
    const uint32_t cap = ToCount(capped + (oneShot ? 0.5f : 0.99999994f));
    m_Particles.reserve(cap);
    const float u = GetParticleEmitterRandom().GetFloat();
    float rate = minEmission * u + maxEmission * (1.0f - u);
    if (float(cap) < rate) rate = float(cap);
    uint32_t n;
    if (oneShot) {
        // A one-shot emitter fires again only after its last particle has gone.
        n = m_Particles.empty() ? ToCount(rate + 0.5f) : 0;
    } else {
        // The fraction carries over, so low rates still emit: 30 per second at dt 0.02 adds 0.6 a
        // frame and gives 0, 1, 0, 1 particles, with 0.6, 0.2, 0.8 and 0.4 left over.
        const float x = rate * dt + m_EmissionFraction;
        n = ToCount(x);
        // A rate of no number owes nothing to later frames.
        m_EmissionFraction = std::isnan(x) ? 0.0f : x - float(n);
    }
    // The reserve above sets the room, and emission never grows the array beyond it. Particles cut
    // here are lost, because the fraction was taken from the uncut count.
    n = uint32_t(std::min<size_t>(n, m_Particles.capacity() - m_Particles.size()));
    if (useWorldSpace) {
        m_PreviousEmitterPosition = m_EmitterPosition;
        if (Transform* transform = GetGameObject().GetTransformPtr()) m_EmitterPosition = transform->GetPosition();
        // Back from no number, the emitter starts afresh where it stands: its move would place
        // and speed every new particle at no number.
        if (!IsFinite(m_PreviousEmitterPosition)) m_PreviousEmitterPosition = m_EmitterPosition;
        // Tells FinishLoad that the two positions span a real move, which a clip's write must not
        // wipe out.
        m_HoldsLastMove = true;
    } else {
        m_PreviousEmitterPosition = m_EmitterPosition = Vector3f();
    }
    if (n >= 1) Emit(n, CalcInvDeltaTime(dt));
}

void ParticleEmitter::Emit(uint32_t count, float invDt) {
    if (count == 0) return;
    // Without this the first emission would count the way from the initial position to where the
    // emitter stands as a move.
    if (m_FirstFrame) {
        ResetEmitterPosition();
        m_FirstFrame = false;
    }
    const size_t first = m_Particles.size();
    // Added in 64 bits, since the sum could wrap where size_t has 32. A request beyond
    // kMaxParticles is cut down, not refused.
    const size_t newCount = size_t(std::min<uint64_t>(uint64_t(first) + count, kMaxParticles));
    if (newCount <= first) return;
    m_Particles.resize(newCount, LegacyParticle{});
    Vector3f velocity;
    Matrix4x4f matrix;
    ComputeEmitFrame(velocity, matrix, invDt);
    SetupParticles(m_Particles, velocity, matrix, first);
}

void ParticleEmitter::EmitFromScript(int count) {
    if (count < 0) {
        ErrorStringObject(FormatString("Emit: the particle count %d is negative.", count), GetInstanceID());
        return;
    }
    // Setting both positions equal, together with an invDt of 0, keeps the emitter's own move out
    // of the new particles' velocity.
    ResetEmitterPosition();
    Emit(uint32_t(count), 0.0f);
}

void ParticleEmitter::ComputeEmitFrame(Vector3f& velocity, Matrix4x4f& matrix, float invDt) {
    Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObject().GetTransformPtr() : nullptr;
    matrix.SetIdentity();
    if (transform == nullptr) {
        velocity = localVelocity + worldVelocity;
        return;
    }
    if (useWorldSpace) {
        m_EmitterPosition = transform->GetPosition();
        // Rotation only: the matrix carries no translation. In local space it stays the identity,
        // and worldVelocity is turned into that space instead.
        matrix.SetTR(Vector3f(), transform->GetRotation());
        // The last term passes on the emitter's speed: a move of 0.5 in 0.1 s at a scale of 0.2
        // adds 0.5 · 10 · 0.2 = 1.
        velocity = matrix.MultiplyVector3(localVelocity) + worldVelocity +
                   (m_EmitterPosition - m_PreviousEmitterPosition) * invDt * emitterVelocityScale;
    } else {
        velocity = localVelocity + transform->InverseTransformDirection(worldVelocity);
    }
}

void ParticleEmitter::InitParticleEnergy(LegacyParticle& particle, XorShift128& generator, float dt) const {
    const float u = generator.GetFloat();
    float e = minEnergy * u + maxEnergy * (1.0f - u);
    // An infinite energy would make the animator's energy / startEnergy no number, so it is capped
    // at a large finite value.
    e = e < 0.0f ? 0.0f : std::min(e, ORVEX_FILE_ID::kMaxEnergy);
    particle.startEnergy = e;
    // An ageing by the same dt right after emission leaves e + 0.001, so even a particle with e =
    // 0 outlives that first update.
    particle.energy = (e + dt) + 0.001f;
}

void ParticleEmitter::EmitParticle(const Vector3f& position, const Vector3f& velocity, float size, float energy,
                                   const ColorRGBA32& color, float rotationDegrees, float angularVelocityDegrees) {
    using namespace ORVEX_FILE_ID;
    // A full emitter drops the particle silently. Unlike InitParticleEnergy, this method takes the
    // given energy as it is, without clamping.
    if (m_Particles.size() >= kMaxParticles) return;
    LegacyParticle particle{};
    particle.position = position;
    particle.velocity = velocity;
    particle.size = size;
    particle.energy = particle.startEnergy = energy;
    particle.color = color;
    particle.rotation = Radians(rotationDegrees);
    particle.angularVelocity = Radians(angularVelocityDegrees);
    m_Particles.push_back(particle);
    // The bounds take in the new particle at once, without waiting for an animator to rebuild
    // them.
    m_Info.Widen(position);
    UpdateListMembership(IsActive(*this));
}

void ParticleEmitter::ResetEmitterPosition() {
    Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObject().GetTransformPtr() : nullptr;
    m_EmitterPosition = useWorldSpace && transform != nullptr ? transform->GetPosition() : Vector3f();
    m_PreviousEmitterPosition = m_EmitterPosition;
}

void ParticleEmitter::ClearParticles() {
    m_Particles.resize(0);
    UpdateListMembership(ORVEX_FILE_ID::IsActive(*this));
}

void ParticleEmitter::SetEmit(bool value) {
    // Setting true again must not reach the reset below, which would discard the move of an
    // emitter that is already running.
    if (value == emit) return;
    emit = value;
    UpdateListMembership(ORVEX_FILE_ID::IsActive(*this));
    // Otherwise the first frame would spread its particles along the whole way travelled while
    // emission was off.
    if (value) ResetEmitterPosition();
}

void ParticleEmitter::UpdateListMembership(bool active) {
    // Acts only on a change, so an emitter that is already linked keeps its place in the update
    // order.
    if (m_Node.IsLinked() == active) return;
    if (active) AppendToParticleEmitterList(m_Node);
    else m_Node.Unlink();
}

void ParticleEmitter::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    const bool active = ORVEX_FILE_ID::IsActive(*this);
    // A clip writes a field at every frame: the emitter keeps its move since its last frame, which
    // its new particles are spread along and take their speed from, and a one-shot emitter keeps
    // its burst, which would be cleared and fired anew at each write. A clip that turns emission
    // or world space on finds no such move: the emitter then starts where it stands.
    const bool animated = awakeMode == kAwakeFromAnimatedWrite;
    // A clip may write values that a read checks (a start shell of negative range).
    if (animated) CheckConsistency();
    if (active && !(animated && m_HoldsLastMove)) ResetEmitterPosition();
    // Once its particles are gone, EmitForFrame finds the list empty and the one-shot emitter
    // fires a fresh burst.
    if (oneShot && !animated) ClearParticles();
    UpdateListMembership(active);
}

void ParticleEmitter::Deactivate(int operation) {
    Component::Deactivate(operation);
    // An armed animator then waits until the emitter has emitted again before it may destroy the
    // object.
    m_Info.hasEmitted = false;
    m_Node.Unlink();
}

void ParticleEmitter::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    // Passes nullptr where ParticleAnimator passes its ProduceObject function, so no means of
    // creating this class by itself is registered.
    Object::RegisterClass(kClassParticleEmitter, kClassComponent, "ParticleEmitter", sizeof(ParticleEmitter), nullptr, true);
}

void ParticleEmitter::InitializeClass() { GetGlobalCallbacks()[kCallbacksDidLoadLevel].Register(&ORVEX_FILE_ID::ReseedEmission); }

void ParticleEmitter::CleanupClass() { GetGlobalCallbacks()[kCallbacksDidLoadLevel].Unregister(&ORVEX_FILE_ID::ReseedEmission); }

ORVEX_REGISTER_CLASS_CALLBACKS(ParticleEmitter, kClassParticleEmitter, &ParticleEmitter::RegisterClass,
                               &ParticleEmitter::InitializeClass, nullptr, &ParticleEmitter::CleanupClass)

template <class TransferFunction>
void ParticleEmitter::Transfer(TransferFunction& transfer) {
    using ORVEX_FILE_ID::kVector3MetaFlag;
    constexpr uint32_t kHidden = 0x800;
    // The order of these calls is the order of the data, for reading and writing alike. Live
    // particles, the emission fraction and the emitter positions are run-time state and are not
    // transferred.
    Component::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Enabled, "m_Enabled", 0x1);
    transfer.Transfer(emit, "m_Emit", kHidden);
    transfer.Align();
    transfer.Transfer(minSize, "minSize", kHidden);
    transfer.Transfer(maxSize, "maxSize", kHidden);
    transfer.Transfer(minEnergy, "minEnergy", kHidden);
    transfer.Transfer(maxEnergy, "maxEnergy", kHidden);
    transfer.Transfer(minEmission, "minEmission", kHidden);
    transfer.Transfer(maxEmission, "maxEmission", kHidden);
    transfer.Transfer(worldVelocity, "worldVelocity", kHidden | kVector3MetaFlag);
    transfer.Transfer(localVelocity, "localVelocity", kHidden | kVector3MetaFlag);
    transfer.Transfer(rndVelocity, "rndVelocity", kHidden | kVector3MetaFlag);
    transfer.Transfer(emitterVelocityScale, "emitterVelocityScale");
    transfer.Transfer(tangentVelocity, "tangentVelocity", kVector3MetaFlag);
    transfer.Transfer(angularVelocity, "angularVelocity", kHidden);
    transfer.Transfer(rndAngularVelocity, "rndAngularVelocity", kHidden);
    transfer.Transfer(rndRotation, "rndRotation", kHidden);
    transfer.Transfer(useWorldSpace, "Simulate in Worldspace?");
    transfer.Transfer(oneShot, "m_OneShot");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ParticleEmitter)
