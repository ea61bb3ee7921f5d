// The base of the legacy particle emitters: it owns the particles, decides how many appear each
// frame, and runs the frame step of the emitter, its animator and its renderer. The subclass
// places and starts the new particles.
#pragma once
#include <cstddef>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Objects/Component.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Particles/LegacyParticles.h"
#include "Runtime/Particles/ParticleRandom.h"

class ParticleEmitter : public Component {
public:
    static constexpr size_t kMaxParticles = 16250;

    explicit ParticleEmitter(MemoryLabel label);
    ~ParticleEmitter() override;

    int GetClassID() const override { return kClassParticleEmitter; }
    void FinishLoad(int awakeMode) override;
    void Deactivate(int operation) override;
    // Sets up the records [firstIndex, end) with the base velocity and the emitter-to-simulation
    // rotation of this emission.
    virtual void SetupParticles(dynamic_array<LegacyParticle>& particles, const Vector3f& velocity,
                                const Matrix4x4f& matrix, size_t firstIndex) = 0;

    // The frame step; the timed emission of one frame.
    void Update(float dt);
    void EmitForFrame(float dt);
    // Appends up to `count` particles; invDt is 1/dt of the frame, or 0 from script.
    void Emit(uint32_t count, float invDt);
    // A script's emission: both emitter positions reset, no inherited emitter motion. A negative
    // count is refused with an error.
    void EmitFromScript(int count);
    void EmitParticle(const Vector3f& position, const Vector3f& velocity, float size, float energy,
                      const ColorRGBA32& color, float rotationDegrees, float angularVelocityDegrees);
    void ClearParticles();
    void SetEmit(bool emit);
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool GetEnabled() const { return m_Enabled; }
    void ResetEmitterPosition();
    void UpdateListMembership(bool active);
    bool IsInEmitterList() const { return m_Node.IsLinked(); }

    dynamic_array<LegacyParticle>& GetParticles() { return m_Particles; }
    ParticleEmitterInfo& GetInfo() { return m_Info; }
    float GetEmissionFraction() const { return m_EmissionFraction; }
    const Vector3f& GetEmitterPosition() const { return m_EmitterPosition; }
    const Vector3f& GetPreviousEmitterPosition() const { return m_PreviousEmitterPosition; }

    float minSize = 0.1f;
    float maxSize = 0.1f;
    float minEnergy = 3.0f;
    float maxEnergy = 3.0f;
    float minEmission = 50.0f;
    float maxEmission = 50.0f;
    float emitterVelocityScale = 0.05f;
    Vector3f worldVelocity;
    Vector3f localVelocity;
    Vector3f tangentVelocity;
    Vector3f rndVelocity;
    bool useWorldSpace = true;
    bool rndRotation = false;
    float rndAngularVelocity = 0.0f;
    float angularVelocity = 0.0f;
    bool emit = true;
    bool oneShot = false;

    static void RegisterClass();
    static void InitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(ParticleEmitter)

protected:
    // The base velocity and the 3x3 emitter rotation (as the upper part of `matrix`).
    void ComputeEmitFrame(Vector3f& velocity, Matrix4x4f& matrix, float invDt);
    void InitParticleEnergy(LegacyParticle& particle, XorShift128& generator, float dt) const;

    Vector3f m_EmitterPosition;
    Vector3f m_PreviousEmitterPosition;
    dynamic_array<LegacyParticle> m_Particles;
    ParticleEmitterInfo m_Info;
    float m_EmissionFraction = 0.0f;
    bool m_Enabled = true;
    bool m_FirstFrame = true;
    // The two positions are the world-space move of the emitter's last frame.
    bool m_HoldsLastMove = false;
    ParticleEmitterNode m_Node;
};

// The player loop's legacy step: every listed emitter's frame, earliest first; frames below
// 0.0001 s do nothing.
void UpdateLegacyParticles();
// The emitters' emission generator, seeded with 5 at start and after every level load.
XorShift128& GetParticleEmitterRandom();
