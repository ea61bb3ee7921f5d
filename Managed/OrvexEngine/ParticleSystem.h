// The managed particle system: playback that can cover the system's hierarchy of child systems,
// a few settings, immediate emission, and replacing the live particles by script-made records.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/ValueTypes.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace System {
template <class T> class List;
}

namespace OrvexEngine {

class ParticleSystem final : public Component {
    ORVEX_SCRIPT_CLASS(ParticleSystem);
public:
    // The engine's 84-byte particle record, read by the engine in place. Scripts only write it.
    struct Particle {
        Vector3 m_Position;
        Vector3 m_Velocity;
        Vector3 m_AnimatedVelocity;
        Vector3 m_AxisOfRotation;
        float m_Rotation;         // radians
        float m_AngularVelocity;  // radians per second
        float m_Size;
        Color32 m_Color;
        uint32_t m_RandomSeed;
        float m_Lifetime;
        float m_StartLifetime;
        float m_EmitAccumulator0;
        float m_EmitAccumulator1;

        void set_position(Vector3 value) { m_Position = value; }
        void set_velocity(Vector3 value) { m_Velocity = value; }
        void set_lifetime(float value) { m_Lifetime = value; }
        void set_startLifetime(float value) { m_StartLifetime = value; }
        void set_size(float value) { m_Size = value; }
        // Degrees, stored as radians.
        void set_rotation(float value) { m_Rotation = value * 0.017453292f; }
        void set_angularVelocity(float value) { m_AngularVelocity = value * 0.017453292f; }
    };

    float get_startDelay();
    void set_time(float value);
    int32_t get_particleCount();
    void set_enableEmission(bool value);
    void set_emissionRate(float value);
    float get_startLifetime();
    // Replaces the particles by the first `size` records (all of them when size is negative or
    // past the end).
    void SetParticles(const ScriptRef<ScriptArrayOf<Particle>>& particles, int32_t size);

    // With children: this system, then each child system depth first, stopping at a child
    // without one.
    void Play(bool withChildren);
    void Play();
    void Stop(bool withChildren);
    void Stop();
    void Pause(bool withChildren);
    void Pause();
    void Clear(bool withChildren);
    void Clear();
    // With children: true at the first live system, asking no further.
    bool IsAlive(bool withChildren);
    void Emit(int32_t count);

private:
    void Internal_Play();
    void Internal_Stop();
    void Internal_Pause();
    void Internal_Clear();
    bool Internal_IsAlive();
    static void INTERNAL_CALL_Emit(const ScriptRef<ParticleSystem>& self, int32_t count);
    // Null for a null or destroyed root.
    static ScriptRef<ScriptArrayOf<ScriptRef<ParticleSystem>>> GetParticleSystems(const ScriptRef<ParticleSystem>& root);
    static void GetDirectParticleSystemChildrenRecursive(const ScriptRef<Transform>& transform,
                                                         const ScriptRef<System::List<ScriptRef<ParticleSystem>>>& systems);
    // The one system, or every system of its hierarchy list.
    void ForEachSystem(bool withChildren, void (ParticleSystem::*apply)());
};

}  // namespace OrvexEngine
