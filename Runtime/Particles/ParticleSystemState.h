// A particle system's serialized main settings and its runtime state.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Particles/SubEmitterData.h"

struct ParticleSystemMainSettings {
    float lengthInSec = 5.0f;
    float startDelay = 0.0f;
    float speed = 1.0f;
    uint32_t randomSeed = 0;  // 0 draws a seed of the process-wide counter
    bool looping = true;
    bool prewarm = false;
    bool playOnAwake = true;
    bool moveWithTransform = true;  // particles live in the system's local space

    void CheckConsistency();
};

// One emission of a procedural system.
struct ParticleEmitRecord {
    float time;       // cycle time at the end of the emitting step
    float aliveTime;  // time since that step
    float fraction;
    float spacing;
    uint32_t count;
    uint32_t continuous;  // how many of them are rate-based
    uint32_t reserved;
};
static_assert(sizeof(ParticleEmitRecord) == 28, "emit records are 28 bytes");

// One wind source as the external-forces module reads it inside the jobs.
struct CachedWind {
    Vector3f position;
    Vector3f direction;  // the source's world z axis, not normalised
    int32_t mode;        // 0 directional, 1 spherical
    float radius;
    float strength;  // this frame's, pulse included
};

// normal·p + distance = 0 on the plane, in the simulation space.
struct CollisionPlane {
    Vector3f normal;
    float distance;
};

struct ParticleSystemRunState {
    float accumulatedDt = 0.0f;
    float delayT = 0.0f;
    bool playing = false;
    bool needRestart = true;
    bool stopEmitting = false;
    int32_t rayBudget = 0;
    int32_t rayWindowStart = 0;
    bool isSubEmitter = false;
    bool queueSubEmitterEmits = false;
    bool supportsProcedural = true;
    bool invalidateProcedural = false;
    bool culled = false;
    double cullTime = 0.0;
    int32_t loopCount = 0;
    Matrix4x4f localToWorld;
    Matrix4x4f worldToLocal;
    Vector3f emitterVelocity;
    Vector3f emitterScale{1.0f, 1.0f, 1.0f};
    Vector3f gravity;  // the physics manager's, as last sampled
    Vector3f minAABB;
    Vector3f maxAABB;
    float maxSize = 0.0f;
    // Time left in which the box is taken from the particles, not the settings: ones stepped
    // while the local space was scaled or turned otherwise, or under another gravity, lie outside
    // the closed form's box.
    float particleBoxTime = 0.0f;
    float t = 0.0f;
    dynamic_array<ParticleEmitRecord> emitRecords{kMemDynamicArray};
    float emissionState[2] = {0.0f, 0.0f};  // spacing factor, carried fraction
    // Built on the main thread before the jobs and freed after them.
    dynamic_array<CachedWind> cachedForces{kMemDynamicArray};
    dynamic_array<CollisionPlane> collisionPlanes{kMemDynamicArray};
    SubEmitterData subEmitters;
};

// Carries module values into the simulation space: localToWorld for local values on world-space
// particles, its inverse for world values on local-space particles (true); the identity when the
// spaces agree (false).
bool GetTransformationMatrix(Matrix4x4f& out, bool simulationInWorldSpace, bool valuesInWorldSpace,
                             const Matrix4x4f& localToWorld);
// A box of displacements given in world space, in the local space of localToWorld: as on the
// displacements themselves, only its rotation and scale act, not where the emitter stands.
void InverseTransformOffsetBounds(Vector3f& boundsMin, Vector3f& boundsMax, const Matrix4x4f& localToWorld);
