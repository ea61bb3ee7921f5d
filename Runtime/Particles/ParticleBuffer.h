// One particle system's particles as a structure of arrays, all of the particle count's length
// (the optional ones only while in use). Order carries no meaning: a dying particle is replaced
// by the last one. Also the 84-byte particle record that scripts exchange with the engine, and
// the double-buffered collision events of a step.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Platform/DynamicArray.h"

constexpr MemoryLabel kMemParticleArrays = kMemDynamicArray;

struct ParticleCollisionEvent {
    Vector3f intersection;
    Vector3f normal;
    Vector3f velocity;
    int32_t colliderInstanceID;  // never zero
    int32_t bodyInstanceID;      // the collider's rigid body, or the collider itself
};
static_assert(sizeof(ParticleCollisionEvent) == 44, "collision events are 44 bytes");

class ParticleCollisionEvents {
public:
    void Append(const ParticleCollisionEvent& event) { m_Lists[m_Current].push_back(event); }
    // The other list becomes current and is emptied; the one just left holds the step's events.
    void Swap();
    // By collider instance ID, ascending.
    void SortCurrent();
    void Free();
    const dynamic_array<ParticleCollisionEvent>& GetCurrent() const { return m_Lists[m_Current]; }
    const dynamic_array<ParticleCollisionEvent>& GetPrevious() const { return m_Lists[1 - m_Current]; }

private:
    dynamic_array<ParticleCollisionEvent> m_Lists[2] = {dynamic_array<ParticleCollisionEvent>(kMemParticleArrays),
                                                        dynamic_array<ParticleCollisionEvent>(kMemParticleArrays)};
    int32_t m_Current = 0;
};

// OrvexEngine.ParticleSystem/Particle as scripts pass it.
struct ScriptParticle {
    Vector3f position;
    Vector3f velocity;
    Vector3f animatedVelocity;
    Vector3f axisOfRotation;
    float rotation;
    float rotationalSpeed;
    float size;
    ColorRGBA32 color;
    uint32_t randomSeed;
    float lifetime;
    float startLifetime;
    float emitAccumulator[2];
};
static_assert(sizeof(ScriptParticle) == 84, "script particles are 84-byte records");

class ParticleBuffer {
public:
    static constexpr int kMaxEmitAccumulators = 2;

    ParticleBuffer();
    ParticleBuffer(const ParticleBuffer&) = delete;
    ParticleBuffer& operator=(const ParticleBuffer&) = delete;

    size_t GetParticleCount() const { return position.size(); }
    // The arrays in use to n particles; capacity grows to exactly n, new elements are not set.
    void Resize(size_t n);
    // Resize or Reserve, or false with every array back at its count when memory for n
    // particles cannot be had.
    bool TryResize(size_t n);
    bool TryReserve(size_t n);
    // Room for n particles in the arrays in use, so that growing to n copies nothing.
    void Reserve(size_t n);
    void SwapParticles(size_t i, size_t j);
    void CopyParticle(size_t dst, size_t src);
    // Ends a pass that killed particles among the first `end`, leaving `alive` of them: those
    // appended past `end` meanwhile (a sub-emission into this very buffer) move down and stay.
    void ResizeKeepingAppended(size_t alive, size_t end);
    // Copies every particle of `other` to `atIndex` on; this buffer is already large enough.
    void AppendFrom(const ParticleBuffer& other, size_t atIndex, bool copyAxis, bool copyAccumulators);

    void SetUsesAxisOfRotation();
    void SetUsesRotationalSpeed();
    void SetNumEmitAccumulators(int count);
    void SetUsesCollisionEvents(bool on);
    bool GetUsesCollisionEvents() const { return m_UsesCollisionEvents; }
    bool UsesAxisOfRotation() const { return m_UsesAxisOfRotation; }
    bool UsesRotationalSpeed() const { return m_UsesRotationalSpeed; }
    int GetNumEmitAccumulators() const { return m_NumEmitAccumulators; }

    // Views a caller's block of `capacity` particles (84 bytes each with every optional array in
    // use) as this buffer; the block is never freed here.
    void MapOntoBlock(uint8_t* block, size_t capacity);
    // Bytes per particle of MapOntoBlock with the optional arrays now in use.
    size_t GetBytesPerParticle() const;
    // Records [0, n) into particles [0, n); the buffer already holds n with axis and both accumulators.
    void CopyFromScriptParticles(const ScriptParticle* records, size_t n);

    dynamic_array<Vector3f> position;
    dynamic_array<Vector3f> velocity;
    dynamic_array<Vector3f> animatedVelocity;
    dynamic_array<Vector3f> axisOfRotation;
    dynamic_array<float> rotation;
    dynamic_array<float> rotationalSpeed;
    dynamic_array<float> size;
    dynamic_array<ColorRGBA32> color;
    dynamic_array<uint32_t> randomSeed;
    dynamic_array<float> lifetime;
    dynamic_array<float> startLifetime;
    dynamic_array<float> emitAccumulator[kMaxEmitAccumulators];

    ParticleCollisionEvents collisionEvents;

private:
    template <class Function>
    void ForEachArrayInUse(Function function);
    template <class Grow>
    bool TryGrow(Grow grow);

    bool m_UsesAxisOfRotation = false;
    bool m_UsesRotationalSpeed = false;
    bool m_UsesCollisionEvents = false;
    int32_t m_NumEmitAccumulators = 0;
};

// Removes particle `index` of the `count` counted so far: the last counted particle takes its
// place and `count` drops by one. The arrays keep their length; the pass resizes once at its end.
void KillParticle(ParticleBuffer& particles, size_t index, size_t& count);

// A particle dies once its lifetime falls below 0; a lifetime that is no number could never
// fall, so it counts as dead too.
inline bool IsParticleDead(float lifetime) { return !(lifetime >= 0.0f); }

// The normalised age (startLifetime - lifetime) / startLifetime; 1 for a particle born without
// lifetime, so that no 0/0 reaches the curves or the conversions after them.
inline float NormalizedAge(float startLifetime, float lifetime) {
    return startLifetime > 0.0f ? (startLifetime - lifetime) / startLifetime : 1.0f;
}
