/*
 * Finds at most one plane per particle, then bounces, ages or kills the particles in a second
 * pass. Update fills an array of planes indexed like the particles, from the transforms' planes,
 * from raycasts or from the voxel cache, and the second pass reads only that array.
 * AllocateAndCache must have prepared the planes before a plane-type Update. The ray window and
 * ray budget live in the run state and carry over from one Update to the next, so that successive
 * calls cover different particles.
 */
#include "Runtime/Particles/CollisionModule.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/IRaycast.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleSystemState.h"
#include "Runtime/Particles/ParticleTransfer.h"
#include "Runtime/Particles/SubEmitters.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kNoCollision = FLT_MAX;
constexpr float kWorldContactOffset = 0.00001f;
constexpr float kMinimumParticleRadius = 0.01f;
// Cache keys divide by the voxel size: zero, negative or NaN sizes from a file would divide by
// zero and turn infinities into integers.
constexpr float kMinimumVoxelSize = 0.0001f;

// A plane in the space the particles are simulated in: a point p lies on it when Dot(normal, p) +
// distance is 0. An untouched distance of kNoCollision marks a particle that hit nothing.
struct CollisionEntry {
    Vector3f normal;
    float distance = kNoCollision;
    bool exact = false;
    int32_t colliderInstanceID = 0;
    int32_t bodyInstanceID = 0;
};

struct Counters {
    size_t rays = 0;
    size_t cached = 0;
    size_t planeContacts = 0;
};

// The 32-bit layer mask, stored as a "BitField".
struct LayerMaskBits {
    // A reference, so that reading writes straight into the module's mask.
    uint32_t& bits;
    static const char* GetTypeString() { return "BitField"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(bits, "m_Bits");
    }
};

void DetectPlanes(const ParticleSystemRunState& state, const ParticleBuffer& particles, size_t first, float radius,
                  dynamic_array<CollisionEntry>& entries, Counters& counters) {
    for (size_t i = first; i < particles.GetParticleCount(); ++i) {
        for (const CollisionPlane& plane : state.collisionPlanes) {
            // The signed distance also catches particles already behind the plane. The first plane
            // in list order wins, even if a later one is nearer.
            if (Dot(plane.normal, particles.position[i]) + plane.distance <= radius) {
                entries[i].normal = plane.normal;
                entries[i].distance = plane.distance;
                ++counters.planeContacts;
                break;
            }
        }
    }
}

void Bounce(ParticleBuffer& particles, size_t i, const Vector3f& contact, const Vector3f& n, const Vector3f& v,
            float keep, float oneMinusBounce) {
    // Mirrors a vector at the plane, scales it by keep, then takes off part of what points along
    // the normal. With n = (0, 1, 0), keep 1 and oneMinusBounce 0.5, (1, -2, 0) is mirrored to (1,
    // 2, 0) and ends as (1, 1, 0).
    const auto reflect = [&](const Vector3f& e) {
        Vector3f r = (e - n * (2.0f * Dot(e, n))) * keep;
        return r - n * (oneMinusBounce * Dot(r, n));
    };
    // What the particle travelled past the contact is reflected too, which brings it back to the
    // front side.
    particles.position[i] = contact + reflect(particles.position[i] - contact);
    particles.velocity[i] = reflect(v) - particles.animatedVelocity[i];
}

}}  // namespace ::ORVEX_FILE_ID

void CollisionModule::AllocateAndCache(const ParticleSystemMainSettings& settings, ParticleSystemRunState& state) const {
    state.collisionPlanes.resize(0);
    for (const PPtr<Transform>& reference : planes) {
        Transform* transform = reference.Get();
        // Unassigned slots are left out, so the list is dense and may be shorter than kMaxPlanes.
        if (transform == nullptr) continue;
        Vector3f normal = RotateVectorByQuat(transform->GetRotation(), Vector3f(0.0f, 1.0f, 0.0f));
        Vector3f point = transform->GetPosition();
        // Particles that move with the transform are stored in its local space, so the plane has
        // to go there as well.
        if (settings.moveWithTransform) {
            normal = state.worldToLocal.MultiplyVector3(normal);
            point = state.worldToLocal.MultiplyPoint3(point);
        }
        // A scaled matrix changes the normal's length, and both parts are divided by it. Normal
        // (0, 2, 0) through point (0, 3, 0) gives (0, 1, 0) and -6 / 2 = -3, the plane y = 3.
        const float length = Magnitude(normal);
        state.collisionPlanes.push_back(CollisionPlane{normal / length, -Dot(normal, point) / length});
    }
}

void CollisionModule::FreeCache(ParticleSystemRunState& state) {
    // The swap passes the old storage to a temporary, which releases it at the end of the
    // statement.
    dynamic_array<CollisionPlane>(kMemDynamicArray).swap(state.collisionPlanes);
}

void CollisionModule::Update(const ParticleSystemMainSettings& settings, ParticleSystemRunState& state,
                             ParticleBuffer& particles, size_t first, float dt) {
    using namespace ORVEX_FILE_ID;
    const size_t n = particles.GetParticleCount();
    if (first >= n) return;
    particles.SetUsesCollisionEvents(collisionMessages);
    IRaycast* raycast = type == kWorld ? GetRaycastInterface() : nullptr;
    const bool useCache = quality > kHigh;
    size_t windowStart = size_t(std::max(state.rayWindowStart, 0));
    // A start carried over from the last call may lie past the particles that are left, and then
    // the window begins again at first.
    windowStart = windowStart < n ? std::max(windowStart, first) : first;

    dynamic_array<CollisionEntry> entries(kMemParticles);
    // Sized for all n particles although those before first stay untouched, so that one index
    // serves both arrays.
    entries.resize(n, CollisionEntry());
    Counters counters;
    if (type == kPlanes) DetectPlanes(state, particles, first, particleRadius, entries, counters);
    else if (raycast != nullptr) {
        // With 100 particles, start 40 and budget 30, rays go to particles 40 to 69 and the other
        // 70 ask the cache. Without the cache each particle from first on gets a ray.
        const size_t windowEnd = useCache ? std::min(windowStart + size_t(std::max(state.rayBudget, 0)), n) : n;
        if (!useCache) windowStart = first;
        counters.rays = windowEnd - windowStart;
        counters.cached = n - first - counters.rays;
        dynamic_array<RaycastSegment> rays(kMemParticles);
        rays.resize(counters.rays);
        // For a positive voxel size this is four voxels, 2 units at 0.5. Such a ray can reach
        // beyond the step and store a plane before particles arrive there.
        const float length = std::max(voxelSize, 4.0f * voxelSize);
        for (size_t i = windowStart; i < windowEnd; ++i) {
            const Vector3f p1 = particles.position[i];
            // The positions are already integrated, so the start of the step is found by going
            // back along the velocity.
            const Vector3f p0 = p1 - (particles.velocity[i] + particles.animatedVelocity[i]) * dt;
            Vector3f to = p1;
            if (useCache) {
                const Vector3f motion = p1 - p0;
                // A particle at rest has no direction; its zero motion is kept rather than divided
                // by zero.
                const float m = Magnitude(motion);
                to = p0 + (m > 0.0f ? motion / m : motion) * length;
            }
            RaycastSegment& ray = rays[i - windowStart];
            // Hits name only their segment, and this leads back from there to the particle.
            ray.userData = uint32_t(i);
            ray.start = settings.moveWithTransform ? state.localToWorld.MultiplyPoint3(p0) : p0;
            ray.end = settings.moveWithTransform ? state.localToWorld.MultiplyPoint3(to) : to;
            // A ray over just the step proves a contact within it. A lengthened ray yields only a
            // candidate plane, which is tested against the step later.
            entries[i].exact = !useCache;
        }
        dynamic_array<SegmentHit> hits(kMemParticles);
        hits.resize(rays.size());
        const size_t hitCount = rays.empty() ? 0 : raycast->RaycastSegments(rays.data(), rays.size(), hits.data(), collidesWith, useCache);
        for (size_t h = 0; h < hitCount; ++h) {
            const RaycastSegment& ray = rays[size_t(hits[h].segmentIndex)];
            Vector3f point = hits[h].hit.point, normal = hits[h].hit.normal;
            if (settings.moveWithTransform) {
                point = state.worldToLocal.MultiplyPoint3(point);
                normal = state.worldToLocal.MultiplyVector3(normal);
            }
            CollisionEntry& entry = entries[ray.userData];
            entry.normal = normal;
            // Chosen so that the hit point itself satisfies the plane equation.
            entry.distance = -Dot(point, normal);
            entry.colliderInstanceID = hits[h].hit.colliderInstanceID;
            entry.bodyInstanceID = hits[h].hit.bodyInstanceID;
            // The key is the world-space ray while the payload is in simulation space; the lookup
            // below has to use the same pairing.
            if (useCache)
                cache.Store(ray.start, ray.end - ray.start, CollisionCachePayload{{normal.x, normal.y, normal.z, entry.distance}},
                            entry.colliderInstanceID, entry.bodyInstanceID, voxelSize);
        }
        if (useCache) {
            for (size_t i = first; i < n; ++i) {
                // Particles in the window already have their ray's answer, which a cached plane
                // must not replace.
                if (i >= windowStart && i < windowEnd) continue;
                Vector3f p1 = particles.position[i];
                Vector3f p0 = p1 - (particles.velocity[i] + particles.animatedVelocity[i]) * dt;
                if (settings.moveWithTransform) {
                    p0 = state.localToWorld.MultiplyPoint3(p0);
                    p1 = state.localToWorld.MultiplyPoint3(p1);
                }
                CollisionCachePayload plane;
                CollisionEntry& entry = entries[i];
                if (cache.Find(p0, p1 - p0, plane, entry.colliderInstanceID, entry.bodyInstanceID, voxelSize)) {
                    entry.normal = Vector3f(plane.values[0], plane.values[1], plane.values[2]);
                    entry.distance = plane.values[3];
                }
            }
        }
    }
    // The start moves on by the budget before the budget is reduced. With start 40 and budget 30
    // the next window begins at 70; in the reverse order a fully spent budget would leave it at
    // 40.
    state.rayWindowStart = int32_t(windowStart) + state.rayBudget;
    state.rayBudget = std::max(0, state.rayBudget - int32_t(counters.rays));
    if (counters.rays == 0 && counters.cached == 0 && counters.planeContacts == 0) return;

    // Applying the collisions.
    const float r = type == kPlanes ? particleRadius : kWorldContactOffset;
    const float keep = 1.0f - dampen, oneMinusBounce = 1.0f - bounce, minKillSpeedSq = minKillSpeed * minKillSpeed;
    size_t count = n;
    for (size_t i = first; i < count;) {
        const CollisionEntry entry = entries[i];
        // Exact comparison works because the marker is assigned, never computed.
        if (entry.distance == kNoCollision) {
            ++i;
            continue;
        }
        const Vector3f N = entry.normal, p = particles.position[i];
        const Vector3f v = particles.velocity[i] + particles.animatedVelocity[i];
        Vector3f contact;
        if (type == kWorld) {
            const Vector3f dv = v * dt;
            const float approach = Dot(N, dv);
            // A candidate plane counts only for a particle moving against its normal, which also
            // rules out a zero divisor for those entries.
            if (!(entry.exact || approach < 0.0f)) {
                ++i;
                continue;
            }
            const Vector3f p0 = p - dv;
            // The share of the step at which the path meets the plane. With N = (0, 1, 0),
            // distance 0, p0.y = 1 and dv.y = -4, t is -1 / -4 = 0.25.
            const float t = -(Dot(N, p0) + entry.distance) / approach;
            // Outside 0 to 1 the path meets the plane before or after this step. The negated form
            // rejects NaN too.
            if (!entry.exact && !(t >= 0.0f && t <= 1.0f)) {
                ++i;
                continue;
            }
            contact = p0 + dv * t + N * r;
        } else {
            const float d = Dot(N, p) + entry.distance;
            const float along = Dot(N, v);
            // Motion parallel to the plane has no crossing point and would divide by zero below.
            if (!(d <= r) || along == 0.0f) {
                ++i;
                continue;
            }
            // Slides the particle along its velocity to where it is exactly r from the plane. With
            // d 0.2, r 0.5 and along -2 that is 0.15 seconds back.
            contact = p + v * (-(d - r) / along);
        }
        Bounce(particles, i, contact, N, v, keep, oneMinusBounce);
        for (int s = 0; s < state.subEmitters.counts[1]; ++s) {
            float pair[2] = {0.0f, 0.0f};
            TriggerSubEmitter(pair, state.subEmitters.slots[1][s], settings, state, particles, 1, s, i, 0.0f, 0.0001f, 1.0f);
        }
        // The loss is a share of the start lifetime, not of what remains: 0.25 of a 4 second life
        // costs 1 second per hit.
        particles.lifetime[i] -= energyLossOnCollision * particles.startLifetime[i];
        // Plane collisions leave the collider ID at 0 and so add no events.
        if (particles.GetUsesCollisionEvents() && entry.colliderInstanceID != 0) {
            // The event carries v, the velocity from before the bounce.
            ParticleCollisionEvent event{contact, N, v, entry.colliderInstanceID, entry.bodyInstanceID};
            // Events are kept in world space, whichever space the particles use.
            if (settings.moveWithTransform) {
                event.intersection = state.localToWorld.MultiplyPoint3(event.intersection);
                event.normal = state.localToWorld.MultiplyVector3(event.normal);
                event.velocity = state.localToWorld.MultiplyVector3(event.velocity);
            }
            particles.collisionEvents.Append(event);
        }
        const Vector3f total = particles.velocity[i] + particles.animatedVelocity[i];
        // Judged by the velocity after the bounce; squares are compared to save the root.
        if (IsParticleDead(particles.lifetime[i]) || SqrMagnitude(total) < minKillSpeedSq) {
            // The last particle's entry must follow it into slot i, and must be copied while count
            // still includes it. Without advancing i, the particle moved in gets its own turn.
            entries[i] = entries[count - 1];
            KillParticle(settings, state, particles, i, count);
            continue;
        }
        ++i;
    }
    particles.ResizeKeepingAppended(count, n);
    if (particles.GetUsesCollisionEvents()) particles.collisionEvents.SortCurrent();
}

void CollisionModule::CheckConsistency() {
    using namespace ORVEX_FILE_ID;
    dampen = ClampOrLow(dampen, 0.0f, 1.0f);
    energyLossOnCollision = ClampOrLow(energyLossOnCollision, 0.0f, 1.0f);
    // Above 1 the bounce adds speed: at 2 oneMinusBounce is -1, which doubles the reflected part
    // along the normal.
    bounce = ClampOrLow(bounce, 0.0f, 2.0f);
    particleRadius = AtLeast(particleRadius, kMinimumParticleRadius);
    // Written as a negation because NaN fails every comparison and so ends at the minimum.
    if (!(voxelSize >= kMinimumVoxelSize)) voxelSize = kMinimumVoxelSize;
}

template <class TransferFunction>
void CollisionModule::Transfer(TransferFunction& transfer) {
    static const char* const kPlaneNames[kMaxPlanes] = {"plane0", "plane1", "plane2", "plane3", "plane4", "plane5"};
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(type, "type");
    for (int i = 0; i < kMaxPlanes; ++i) transfer.Transfer(planes[i], kPlaneNames[i]);
    transfer.Transfer(dampen, "dampen");
    transfer.Transfer(bounce, "bounce");
    transfer.Transfer(energyLossOnCollision, "energyLossOnCollision");
    transfer.Transfer(minKillSpeed, "minKillSpeed");
    transfer.Transfer(particleRadius, "particleRadius");
    transfer.Align();
    ORVEX_FILE_ID::LayerMaskBits mask{collidesWith};
    transfer.Transfer(mask, "collidesWith");
    transfer.Transfer(quality, "quality");
    transfer.Align();
    transfer.Transfer(voxelSize, "voxelSize");
    transfer.Transfer(collisionMessages, "collisionMessages");
}

ORVEX_INSTANTIATE_PARTICLE_TRANSFER(CollisionModule)
