// The start values of new particles (lifetime, speed, colour, size, rotation), gravity, the
// inherited emitter velocity, the particle limit, and the generator of the particles' seeds.
// It is always enabled.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Particles/MinMaxCurve.h"
#include "Runtime/Particles/MinMaxGradient.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class Matrix4x4f;
class ParticleBuffer;
struct ParticleEmitRecord;
struct ParticleSystemMainSettings;
struct ParticleSystemRunState;
struct Vector3f;

class InitialModule : public ParticleSystemModule {
public:
    InitialModule();

    void AwakeFromLoad(const ParticleSystemMainSettings& settings) { ResetSeed(settings); }
    void ResetSeed(const ParticleSystemMainSettings& settings);
    // Start values of the particles [first, count); `emissionTime` is the cycle time at the end
    // of the emitting step.
    void InitParticles(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                       ParticleBuffer& particles, const Matrix4x4f& emitter, size_t first, float emissionTime);
    // Appends the particles of one procedural emission that are still alive.
    void InitPendingParticles(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                              ParticleBuffer& particles, const ParticleEmitRecord& record);
    // The physics manager's gravity into `state.gravity` (zero without a physics module), on the
    // main thread: the jobs read it there, as a late-update script may set it while they run.
    static void SampleGravity(ParticleSystemRunState& state);
    // The sampled gravity in the space the particles are simulated in.
    Vector3f GetGravity(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state) const;
    // Gravity into the velocities, animated velocities and rotational speeds cleared.
    void Update(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                ParticleBuffer& particles, size_t from, size_t to, float dt) const;
    void CheckConsistency();

    static const char* GetTypeString() { return "InitialModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    MinMaxCurve startLifetime;
    MinMaxCurve startSpeed;
    MinMaxGradient startColor;
    MinMaxCurve startSize;
    MinMaxCurve startRotation;
    float gravityModifier = 0.0f;
    float inheritVelocity = 0.0f;
    int32_t maxNumParticles = 1000;
    XorShift128 random;

private:
    struct StartValues;
    StartValues DrawStartValues(float normalizedTime);
    // Particle i at the emitter's position, moving along its z axis, with a fresh seed.
    void StartParticle(ParticleBuffer& particles, size_t i, const Matrix4x4f& emitter, const StartValues& values,
                       float startLifetime, float lifetime);
};
