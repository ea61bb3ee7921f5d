/*
 * Ages, recolours and moves the particles of a legacy emitter, whose own Update calls the one here
 * after emitting. An empty list leads only to the autodestruct check; otherwise the bounds in the
 * shared ParticleEmitterInfo are rebuilt from the particles that survive UpdateParticles. Factors
 * that depend only on the frame are worked out once, before the particle loop. The random pushes
 * draw on a generator that a level-load callback reseeds, registered by InitializeClass and
 * removed by CleanupClass.
 */
#include "Runtime/Particles/ParticleAnimator.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Memory/CallbackArray.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Graphics/DestroyObjectDelayed.h"

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kAnimatorSeed = 2;
constexpr float kLastKeySpan = 3.99999f;
constexpr float kDestroyNow = -100.0f;
constexpr uint32_t kVector3MetaFlag = 0x200000;

void ReseedAnimator() { GetParticleAnimatorRandom().Seed(kAnimatorSeed); }

// Truncated toward zero; negative values give 0.
uint32_t Truncate(float value) { return value > 0.0f ? uint32_t(value) : 0u; }

// With w from 0 to 255, dividing by 256 leaves a rising blend one short of b, while floor takes a
// falling one all the way: at w = 255, 10 towards 180 gives 179, but 180 towards 10 gives 10.
uint8_t BlendByte(uint8_t a, uint8_t b, uint32_t w) {
    return uint8_t(int(a) + int(std::floor(float((int(b) - int(a)) * int(w)) / 256.0f)));
}


}}  // namespace ::ORVEX_FILE_ID

XorShift128& GetParticleAnimatorRandom() {
    static XorShift128 random = [] {
        XorShift128 seeded;
        seeded.Seed(ORVEX_FILE_ID::kAnimatorSeed);
        return seeded;
    }();
    return random;
}

ParticleAnimator::ParticleAnimator(MemoryLabel label)
    : Component(label),
      colorAnimation{ColorRGBA32(255, 255, 255, 10), ColorRGBA32(255, 255, 255, 180), ColorRGBA32(255, 255, 255, 255),
                     ColorRGBA32(255, 255, 255, 180), ColorRGBA32(255, 255, 255, 10)} {}

// While merely armed, the emitter must have emitted and stopped; once Update has met particles, an
// empty list is enough. The list itself is not tested here, so callers check that it is empty
// first.
bool ParticleAnimator::IsReadyToDestroy(const ParticleEmitterInfo& info) const {
    if (autodestruct == kAutodestructOff || !IsWorldPlaying()) return false;
    if (autodestruct == kAutodestructSeenParticles) return true;
    return info.hasEmitted && !info.isEmitting;
}

void ParticleAnimator::Update(dynamic_array<LegacyParticle>& particles, ParticleEmitterInfo& info, float dt) {
    if (particles.empty()) {
        if (IsReadyToDestroy(info)) DestroyObjectDelayed(GetGameObjectPtr(), ORVEX_FILE_ID::kDestroyNow);
        return;
    }
    // Comes before the stopSimulation test, so that a halted animator still records that it has
    // seen particles.
    if (autodestruct == kAutodestructArmed) autodestruct = kAutodestructSeenParticles;
    if (stopSimulation) return;
    info.ResetBounds();
    UpdateParticles(particles, info, dt);
    // An upper bound over a whole life: maxSize 1, sizeGrow 0.5 and maxEnergy 2 give 1.5 squared,
    // 2.25. Shrinking particles are largest at birth.
    info.maxParticleSize = sizeGrow >= 0.0f ? info.maxSize * std::pow(sizeGrow + 1.0f, info.maxEnergy) : info.maxSize;
}

// A clip may write a damping that no read lets in: below 0 its power is no number, and so would
// every particle's speed and place be.
void ParticleAnimator::FinishLoad(int awakeMode) {
    Component::FinishLoad(awakeMode);
    if (awakeMode == kAwakeFromAnimatedWrite) KeepDampingInRange();
}

// The negated comparison also holds for NaN, which damping < 0 would let through: -0.5 and NaN
// become 0, 1.5 becomes 1.
void ParticleAnimator::KeepDampingInRange() { damping = !(damping >= 0.0f) ? 0.0f : std::min(damping, 1.0f); }

void ParticleAnimator::UpdateParticles(dynamic_array<LegacyParticle>& particles, ParticleEmitterInfo& info, float dt) {
    using namespace ORVEX_FILE_ID;
    const Vector3f fdt = force * dt;
    Transform* transform = GetGameObjectPtr() != nullptr ? GetGameObject().GetTransformPtr() : nullptr;
    // The axes are summed in the space the particles live in, so the one given in the other space
    // is turned first.
    Vector3f axis = info.useWorldSpace ? worldRotationAxis : localRotationAxis;
    if (transform != nullptr)
        axis += info.useWorldSpace ? transform->TransformDirection(localRotationAxis)
                                   : transform->InverseTransformDirection(worldRotationAxis);
    const Vector3f adt = axis * dt;
    // The power makes damping independent of the frame rate: at 0.25, a step of 0.5 s keeps half
    // the speed and two such steps keep a quarter.
    const float keep = std::pow(damping, dt);
    // A growth below -1 (or no number) shrinks by the whole size: a negative base has no power.
    const float base = sizeGrow + 1.0f;
    const float grow = base > 0.0f ? std::pow(base, dt) : 0.0f;
    const Vector3f rdt = rndForce * dt;
    XorShift128& random = GetParticleAnimatorRandom();
    size_t count = particles.size();
    for (size_t i = 0; i < count;) {
        LegacyParticle& p = particles[i];
        p.energy -= dt;
        // Also true for NaN, which would never run out. Index i stays put, so that the particle
        // moved into the slot is aged too.
        if (!(p.energy > 0.0f)) {
            p = particles[count - 1];
            --count;
            continue;
        }
        if (doesAnimateColor) {
            // Energy runs down, so u falls from 4 to 0 while the keys go from 0 to 4. At energy
            // 2.5 of 4, u = 2.5, k = 2 and w = 128: half-way between keys 2 and 1, where alphas
            // 255 and 180 give 217. The cap keeps k at 3 for a particle whose energy is at or
            // above its startEnergy.
            const float u = std::min(4.0f * p.energy / p.startEnergy, kLastKeySpan);
            const uint32_t k = std::min(Truncate(u), 3u);
            const uint32_t w = Truncate((u - float(k)) * 255.0f + 0.5f);
            const ColorRGBA32& a = colorAnimation[4 - k];
            const ColorRGBA32& b = colorAnimation[3 - k];
            p.color = ColorRGBA32(BlendByte(a.r, b.r, w), BlendByte(a.g, b.g, w), BlendByte(a.b, b.b, w), BlendByte(a.a, b.a, w));
        }
        const float u1 = random.GetFloat(), u2 = random.GetFloat(), u3 = random.GetFloat();
        const Vector3f v1 = (fdt + p.velocity * keep) +
                            Vector3f(rdt.x * (1.0f - u1) - rdt.x * u1, rdt.y * (1.0f - u2) - rdt.y * u2,
                                     rdt.z * (1.0f - u3) - rdt.z * u3);
        // Adds the cross product of adt and v1, a first-order turn that slightly lengthens the
        // velocity: adt (0, 0.1, 0) and v1 (1, 0, 0) give (1, 0, -0.1).
        const Vector3f v2(v1.x + adt.y * v1.z - adt.z * v1.y, v1.y + adt.z * v1.x - adt.x * v1.z,
                          v1.z + adt.x * v1.y - adt.y * v1.x);
        p.velocity = v2;
        p.position += v2 * dt;
        p.size *= grow;
        info.Widen(p.position);
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
    particles.resize(count);
}

void ParticleAnimator::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassComponent) == nullptr) Component::RegisterClass();
    Object::RegisterClass(kClassParticleAnimator, kClassComponent, "ParticleAnimator", sizeof(ParticleAnimator),
                          &ProduceObject<ParticleAnimator>, false);
}

void ParticleAnimator::InitializeClass() {
    GetGlobalCallbacks()[kCallbacksDidLoadLevel].Register(&ORVEX_FILE_ID::ReseedAnimator);
}

void ParticleAnimator::CleanupClass() {
    GetGlobalCallbacks()[kCallbacksDidLoadLevel].Unregister(&ORVEX_FILE_ID::ReseedAnimator);
}

ORVEX_REGISTER_CLASS_CALLBACKS(ParticleAnimator, kClassParticleAnimator, &ParticleAnimator::RegisterClass,
                               &ParticleAnimator::InitializeClass, nullptr, &ParticleAnimator::CleanupClass)

template <class TransferFunction>
void ParticleAnimator::Transfer(TransferFunction& transfer) {
    using ORVEX_FILE_ID::kVector3MetaFlag;
    static const char* const kKeyNames[kColorKeys] = {"colorAnimation[0]", "colorAnimation[1]", "colorAnimation[2]",
                                                      "colorAnimation[3]", "colorAnimation[4]"};
    constexpr uint32_t kHidden = 0x800;
    Component::Transfer(transfer);
    transfer.Transfer(doesAnimateColor, "Does Animate Color?");
    transfer.Align();
    for (int i = 0; i < kColorKeys; ++i) transfer.Transfer(colorAnimation[i], kKeyNames[i], kHidden);
    transfer.Transfer(worldRotationAxis, "worldRotationAxis", kVector3MetaFlag);
    transfer.Transfer(localRotationAxis, "localRotationAxis", kVector3MetaFlag);
    transfer.Transfer(sizeGrow, "sizeGrow", kHidden);
    transfer.Transfer(rndForce, "rndForce", kHidden | kVector3MetaFlag);
    transfer.Transfer(force, "force", kHidden | kVector3MetaFlag);
    transfer.Transfer(damping, "damping", kHidden);
    KeepDampingInRange();
    transfer.Transfer(stopSimulation, "stopSimulation", 0x1);
    // Three states are stored as one bool. Reading true raises 0 to 1 but keeps a 2, so an
    // animator that has seen particles does not forget it.
    bool armed = autodestruct != kAutodestructOff;
    transfer.Transfer(armed, "autodestruct");
    if (transfer.IsReading()) autodestruct = armed ? std::max(autodestruct, int32_t(kAutodestructArmed)) : kAutodestructOff;
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ParticleAnimator)
