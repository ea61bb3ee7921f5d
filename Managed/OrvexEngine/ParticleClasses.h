// The managed particle system API: the particle record scripts read and write, and the
// component's members, which forward to the particle internal calls of the same name.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/ValueTypes.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

// The engine's 84-byte particle record.
struct Particle {
    Vector3 m_Position;
    Vector3 m_Velocity;
    Vector3 m_AnimatedVelocity;
    Vector3 m_AxisOfRotation;
    float m_Rotation;
    float m_AngularVelocity;
    float m_Size;
    Color32 m_Color;
    uint32_t m_RandomSeed;
    float m_Lifetime;
    float m_StartLifetime;
    float m_EmitAccumulator0;
    float m_EmitAccumulator1;
};
static_assert(sizeof(Particle) == 84);

class ParticleSystem final : public Component {
    ORVEX_SCRIPT_CLASS(ParticleSystem);
public:
    float get_startDelay();
    void set_time(float value);
    int32_t get_particleCount();
    void set_enableEmission(bool value);
    void set_emissionRate(float value);
    float get_startLifetime();
    // Replaces the particles by the first `size` records (all of them when size is negative).
    void SetParticles(const ScriptRef<ScriptArrayOf<Particle>>& particles, int32_t size);
    void Play();
    void Stop();
    void Pause();
    void Clear();
    bool IsAlive();
    void Emit(int32_t count);
};

}  // namespace OrvexEngine
