// The records of the legacy particle components: the 48-byte particle, the values an emitter
// shares with its animator and renderer, and the list of emitters the frame visits.
#pragma once
#include <algorithm>
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA32.h"
#include "Runtime/Core/Math/Vector3.h"

struct LegacyParticle {
    Vector3f position;
    Vector3f velocity;
    float size;
    float rotation;         // radians
    float angularVelocity;  // radians per second
    float energy;           // remaining life in seconds
    float startEnergy;
    ColorRGBA32 color;
};
static_assert(sizeof(LegacyParticle) == 48, "legacy particles are 48-byte records");

struct ParticleEmitterInfo {
    Vector3f boundsMin{kInfinity, kInfinity, kInfinity};
    Vector3f boundsMax{-kInfinity, -kInfinity, -kInfinity};
    float maxSize = 0.0f;
    float maxParticleSize = 0.0f;
    float maxEnergy = 0.0f;
    bool useWorldSpace = true;
    bool hasEmitted = false;
    bool isEmitting = false;

    void ResetBounds() {
        boundsMin = Vector3f(kInfinity, kInfinity, kInfinity);
        boundsMax = Vector3f(-kInfinity, -kInfinity, -kInfinity);
    }
    void Widen(const Vector3f& p) {
        boundsMin = Vector3f(std::min(boundsMin.x, p.x), std::min(boundsMin.y, p.y), std::min(boundsMin.z, p.z));
        boundsMax = Vector3f(std::max(boundsMax.x, p.x), std::max(boundsMax.y, p.y), std::max(boundsMax.z, p.z));
    }

    static constexpr float kInfinity = __builtin_huge_valf();
};

class ParticleEmitter;

// A node of the process-wide emitter list: circular, with a static head that has no owner.
struct ParticleEmitterNode {
    ParticleEmitterNode* previous = nullptr;
    ParticleEmitterNode* next = nullptr;
    ParticleEmitter* owner = nullptr;

    bool IsLinked() const { return next != nullptr; }
    void Unlink();
};

// Links the node so that it is visited last (unlinking it first when it is linked).
void AppendToParticleEmitterList(ParticleEmitterNode& node);
ParticleEmitterNode& GetParticleEmitterList();
