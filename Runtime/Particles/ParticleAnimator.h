// The legacy emitter's companion: ages and removes particles, blends their colour through five
// keys over their life, damps, pushes and turns their velocity, moves, grows and spins them, and
// can destroy its game object once the effect has finished.
#pragma once
#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Particles/LegacyParticles.h"
#include "Runtime/Particles/ParticleRandom.h"

class ParticleAnimator : public Component {
public:
    static constexpr int kColorKeys = 5;
    enum Autodestruct : int32_t { kAutodestructOff = 0, kAutodestructArmed = 1, kAutodestructSeenParticles = 2 };

    explicit ParticleAnimator(MemoryLabel label);

    int GetClassID() const override { return kClassParticleAnimator; }
    void FinishLoad(int awakeMode) override;

    void Update(dynamic_array<LegacyParticle>& particles, ParticleEmitterInfo& info, float dt);
    bool IsReadyToDestroy(const ParticleEmitterInfo& info) const;
    void UpdateParticles(dynamic_array<LegacyParticle>& particles, ParticleEmitterInfo& info, float dt);
    // Script: true arms (keeping a state that has seen particles), false disarms.
    void SetAutodestruct(bool on) { autodestruct = on ? kAutodestructArmed : kAutodestructOff; }

    Vector3f worldRotationAxis;
    Vector3f localRotationAxis;
    Vector3f rndForce;
    Vector3f force;
    float damping = 1.0f;
    float sizeGrow = 0.0f;
    ColorRGBA32 colorAnimation[kColorKeys];
    int32_t autodestruct = kAutodestructOff;
    bool doesAnimateColor = true;
    bool stopSimulation = false;

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(ParticleAnimator)

private:
    // Damping is the share of speed kept per second, in [0, 1]; no number keeps none.
    void KeepDampingInRange();
};

// The generator shared by every animator, seeded with 2 at start and after every level load.
XorShift128& GetParticleAnimatorRandom();
