// The ray-cast service for subsystems outside physics; its segment casts run on worker jobs too,
// with every kit shape test serialised by a light lock.
#pragma once
#include <atomic>

#include "Runtime/Core/Platform/Semaphore.h"
#include "Runtime/Core/Settings/IRaycast.h"

class PhysicsRaycast final : public IRaycast {
public:
    static constexpr size_t kMaxCandidateShapes = 256;

    size_t RaycastSegments(const RaycastSegment* segments, size_t count, SegmentHit* hits, uint32_t layerMask,
                           bool staticOnly) override;
    bool Raycast(const Vector3f& origin, const Vector3f& direction, float maxDistance, uint32_t layerMask,
                 RaycastServiceHit& hit) override;

private:
    void Lock();
    void Unlock();

    std::atomic<int> m_Waiting{0};
    Semaphore m_Semaphore;
};
