// What a particle system keeps of its sub-emitters for one update: a copy of each one's emission
// settings, per kind, and the queue of emissions its particles triggered while the jobs ran.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/Particles/EmissionModule.h"

class ParticleSystem;

struct SubEmitterSlot {
    EmissionModule emission;
    float startLifetime = 0.0f;
    float startDelay = 0.0f;
    float length = 0.0f;  // the cycle, or the largest float for a looping sub-emitter
    ParticleSystem* system = nullptr;
};

struct PendingSubEmission {
    float spacing;
    float fraction;
    Vector3f position;
    Vector3f velocity;
    int32_t kind;
    int32_t index;
    int32_t count;
    int32_t continuous;  // how many of them are rate-based
    float dt;
    float time;
    float age;  // grown by every step of the parent since it was queued
};
static_assert(sizeof(PendingSubEmission) == 60, "pending sub-emissions are 60 bytes");

struct SubEmitterData {
    static constexpr int kKinds = 3;
    static constexpr int kPerKind = 2;
    static constexpr size_t kMaxQueued = 1024;

    SubEmitterSlot slots[kKinds][kPerKind];
    int32_t counts[kKinds] = {0, 0, 0};
    dynamic_array<PendingSubEmission> queue{kMemDynamicArray};
    size_t queueCapacity = 0;

    void Free() {
        for (int32_t& count : counts) count = 0;
        for (SubEmitterSlot (&kind)[kPerKind] : slots)
            for (SubEmitterSlot& slot : kind) slot = SubEmitterSlot();
        dynamic_array<PendingSubEmission>(kMemDynamicArray).swap(queue);
        queueCapacity = 0;
    }
};
