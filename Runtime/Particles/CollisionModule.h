// Particles hitting up to six planes placed by transforms, or the colliders of the physics
// world: they bounce, lose lifetime, may die, fire collision sub-emitters and, when asked, leave
// events that reach scripts as collision messages. Budgeted qualities cast rays for a window of
// particles against static colliders and serve the rest from a voxel cache of planes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Platform/CollisionCache.h"
#include "Runtime/Particles/ParticleSystemModule.h"

class ParticleBuffer;
class Transform;
struct ParticleSystemMainSettings;
struct ParticleSystemRunState;

class CollisionModule : public ParticleSystemModule {
public:
    static constexpr int kMaxPlanes = 6;
    enum Type : int32_t { kPlanes = 0, kWorld = 1 };
    enum Quality : int32_t { kHigh = 0, kMedium = 1, kLow = 2 };

    CollisionModule() : ParticleSystemModule(false) {}

    // Main thread, before and after the jobs.
    void AllocateAndCache(const ParticleSystemMainSettings& settings, ParticleSystemRunState& state) const;
    static void FreeCache(ParticleSystemRunState& state);
    // Particles [first, count) after the integration of a step.
    void Update(const ParticleSystemMainSettings& settings, ParticleSystemRunState& state, ParticleBuffer& particles,
                size_t first, float dt);
    void CheckConsistency();

    static const char* GetTypeString() { return "CollisionModule"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer);

    CollisionCache cache;
    int32_t type = kPlanes;
    float dampen = 0.0f;
    float bounce = 1.0f;
    float energyLossOnCollision = 0.0f;
    float minKillSpeed = 0.0f;
    float particleRadius = 0.01f;
    uint32_t collidesWith = 0xFFFFFFFFu;
    int32_t quality = kHigh;
    float voxelSize = 0.5f;
    bool collisionMessages = false;
    PPtr<Transform> planes[kMaxPlanes];
};
