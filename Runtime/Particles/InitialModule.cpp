/*
 * Creates particles with their start values and applies gravity to living ones. InitParticles
 * fills slots that already exist, InitPendingParticles appends the particles of an emit record,
 * and both draw through DrawStartValues and write through StartParticle. These draws advance the
 * module's one generator, so the order of creation decides each particle's values, and ResetSeed
 * restarts the sequence. SampleGravity has to fill the run state before Update, which takes
 * gravity from there.
 */
#include "Runtime/Particles/InitialModule.h"

#include <algorithm>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleSystemState.h"
#include "Runtime/Particles/ParticleTransfer.h"
#include "Runtime/Physics/PhysicsManager.h"

namespace { namespace ORVEX_FILE_ID {

// Compared with a squared length, so it stands for a velocity change of 0.0001 per step.
constexpr float kMinimumGravityStep = 1e-8f;
constexpr float kMinimumStartLifetime = 0.05f;
constexpr float kMaximumStartLifetime = 100000.0f;

}}  // namespace ::ORVEX_FILE_ID

// Raw results, not yet bounded: the callers raise a negative lifetime to 0 and StartParticle does
// the same for size. DrawStartValues fills the fields by position, so their order matters.
struct InitialModule::StartValues {
    ColorRGBA32 color;
    float size, lifetime, rotation;
};

InitialModule::InitialModule() : ParticleSystemModule(true) {}

void InitialModule::ResetSeed(const ParticleSystemMainSettings& settings) {
    // A fixed non-zero seed replays the same sequence; 0 takes a seed from NextGlobalSeed at each
    // reset.
    random.Seed(settings.randomSeed != 0 ? settings.randomSeed : NextGlobalSeed());
}

InitialModule::StartValues InitialModule::DrawStartValues(float t) {
    // One random fraction serves lifetime, size and rotation alike.
    const uint32_t d1 = random.Next();
    const float r = XorShift128::ToFloat(d1);
    // The colour takes its byte from the same draw, so the four values vary together, not
    // independently.
    return StartValues{startColor.Evaluate(t, XorShift128::ToByte(d1)), startSize.Evaluate(t, r),
                       startLifetime.Evaluate(t, r), startRotation.Evaluate(t, r)};
}

void InitialModule::InitParticles(const ParticleSystemMainSettings& settings, const ParticleSystemRunState&,
                                  ParticleBuffer& particles, const Matrix4x4f& emitter, size_t first, float emissionTime) {
    const float t = emissionTime / settings.lengthInSec;
    for (size_t i = first; i < particles.GetParticleCount(); ++i) {
        const StartValues values = DrawStartValues(t);
        const float lifetime = std::max(values.lifetime, 0.0f);
        // The lifetime goes in twice: a particle made here starts with its whole life still to
        // run.
        StartParticle(particles, i, emitter, values, lifetime, lifetime);
    }
}

void InitialModule::InitPendingParticles(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                                         ParticleBuffer& particles, const ParticleEmitRecord& record) {
    const float t = record.time / settings.lengthInSec;
    // Particles that move with the transform are stored relative to it, so the emitter's place in
    // the world must not be added to them.
    const Matrix4x4f emitter = settings.moveWithTransform ? Matrix4x4f() : state.localToWorld;
    // Once for the whole record: growing the exact-sized arrays one particle at a time would copy
    // all of them for every particle.
    particles.Reserve(particles.GetParticleCount() + record.count);
    for (uint32_t j = 0; j < record.count; ++j) {
        const StartValues values = DrawStartValues(t);
        // Only the first record.continuous particles are spaced out; the others get offset 0. With
        // fraction 0.5 and spacing 0.1, particle 2 has offset 0.25; with lifetime 1 and aliveTime
        // 0.3 it has 0.45 left.
        const float offset = j < record.continuous ? (float(j) + record.fraction) * record.spacing : 0.0f;
        const float lifetime = std::max(values.lifetime, 0.0f);
        const float remaining = lifetime - record.aliveTime - offset;
        // Checked before Resize, so a particle whose life is already over takes no slot; its draw
        // from the generator is spent all the same.
        if (IsParticleDead(remaining)) continue;
        const size_t i = particles.GetParticleCount();
        particles.Resize(i + 1);
        StartParticle(particles, i, emitter, values, lifetime, remaining);
    }
}

void InitialModule::StartParticle(ParticleBuffer& particles, size_t i, const Matrix4x4f& emitter, const StartValues& values,
                                  float startLifetime, float lifetime) {
    particles.position[i] = emitter.GetPosition();
    // Elements 8 to 10 are the matrix's z axis; startSpeed is not applied here.
    particles.velocity[i] = Vector3f(emitter[8], emitter[9], emitter[10]);
    particles.animatedVelocity[i] = Vector3f();
    particles.lifetime[i] = lifetime;
    particles.startLifetime[i] = startLifetime;
    particles.size[i] = std::max(values.size, 0.0f);
    particles.rotation[i] = values.rotation;
    if (particles.UsesRotationalSpeed()) particles.rotationalSpeed[i] = 0.0f;
    particles.color[i] = values.color;
    particles.randomSeed[i] = random.Next();
    if (particles.UsesAxisOfRotation()) particles.axisOfRotation[i] = Vector3f(0.0f, 0.0f, 1.0f);
    for (int a = 0; a < particles.GetNumEmitAccumulators(); ++a) particles.emitAccumulator[a][i] = 0.0f;
}

void InitialModule::SampleGravity(ParticleSystemRunState& state) {
    // The module is tested before the manager is asked for. Without physics the gravity becomes
    // zero rather than staying at an earlier sample.
    const PhysicsManager* physics = GetPhysicsModule() != nullptr ? GetPhysicsManagerPtr() : nullptr;
    state.gravity = physics != nullptr ? physics->GetGravity() : Vector3f();
}

Vector3f InitialModule::GetGravity(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state) const {
    const Vector3f g = state.gravity * gravityModifier;
    if (!settings.moveWithTransform) return g;
    Matrix4x4f inverse;
    // Gravity is sampled in world axes, so velocities kept in local space need it carried through
    // the inverse.
    Matrix4x4f::Invert3x4(state.localToWorld, inverse);
    return inverse.MultiplyVector3(g);
}

void InitialModule::Update(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                           ParticleBuffer& particles, size_t from, size_t to, float dt) const {
    const Vector3f dv = GetGravity(settings, state) * dt;
    if (SqrMagnitude(dv) >= ORVEX_FILE_ID::kMinimumGravityStep)
        for (size_t i = from; i < to; ++i) particles.velocity[i] += dv;
    // Cleared even when the gravity step is too small to add, so what is added to it afterwards
    // counts for one step only, while velocity carries on. This has to run before such additions,
    // or it would wipe them.
    for (size_t i = from; i < to; ++i) particles.animatedVelocity[i] = Vector3f();
    if (particles.UsesRotationalSpeed())
        for (size_t i = from; i < to; ++i) particles.rotationalSpeed[i] = 0.0f;
}

void InitialModule::CheckConsistency() {
    using namespace ORVEX_FILE_ID;
    // A lifetime of no number takes the lower bound instead of passing the clamp.
    const float lifetime = startLifetime.scalar;
    startLifetime.scalar = ClampOrLow(lifetime, kMinimumStartLifetime, kMaximumStartLifetime);
    startLifetime.isOptimized = startLifetime.BuildTwoSegmentCurves();
    startSize.scalar = AtLeast(startSize.scalar, 0.0f);
    startSize.isOptimized = startSize.BuildTwoSegmentCurves();
    maxNumParticles = std::max(maxNumParticles, 0);
}

template <class TransferFunction>
void InitialModule::Transfer(TransferFunction& transfer) {
    // Set before the base class transfer, so what runs there finds this module enabled whatever
    // the flag was before.
    enabled = true;
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(startLifetime, "startLifetime");
    transfer.Transfer(startSpeed, "startSpeed");
    transfer.Transfer(startColor, "startColor");
    transfer.Transfer(startSize, "startSize");
    transfer.Transfer(startRotation, "startRotation");
    transfer.Transfer(gravityModifier, "gravityModifier");
    transfer.Transfer(inheritVelocity, "inheritVelocity");
    transfer.Transfer(maxNumParticles, "maxNumParticles");
}

ORVEX_INSTANTIATE_PARTICLE_TRANSFER(InitialModule)
