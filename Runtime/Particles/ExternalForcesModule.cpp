/*
 * Pushes particles with the scene's wind sources. AllocateAndCache walks the source list and
 * stores each usable source's placement, mode, radius and current strength in the run state;
 * Update reads that cache and adds to the particle velocities. Caching has to come first, because
 * the pulse is worked out there and Update does not look at the sources. Directional sources push
 * a whole range alike, while spherical ones go through ApplySpherical.
 */
#include "Runtime/Particles/ExternalForcesModule.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/WindSources.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Core/Math/AABBUtility.h"
#include "Runtime/Particles/ParticleBuffer.h"
#include "Runtime/Particles/ParticleSystemState.h"
#include "Runtime/Particles/ParticleTransfer.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kPi = 3.1415927f;
constexpr float kNoDirection = 1e-5f;

Transform* SourceTransform(const WindSource& source) {
    GameObject* gameObject = source.owner != nullptr ? source.owner->GetGameObjectPtr() : nullptr;
    return gameObject != nullptr ? gameObject->GetTransformPtr() : nullptr;
}

// Distances are measured in the world, where a source's radius is given, and the pull is carried
// into the simulation space like a directional source's axis: a scaled local space neither
// shrinks nor stretches the reach or the strength.
void ApplySpherical(const CachedWind& wind, float s, const Matrix4x4f& toWorld, const Matrix4x4f& toLocal,
                    ParticleBuffer& particles, size_t first, size_t end, float dt) {
    for (size_t i = first; i < end; ++i) {
        const Vector3f d = toWorld.MultiplyVector3(wind.position - particles.position[i]);
        const float distance = Magnitude(d);
        if (!(distance > kNoDirection)) continue;
        // The pull fades with the square of the distance: at radius 10 and distance 5, f is 0.5
        // and the factor 0.75; from the radius outward it is 0.
        const float f = std::min(std::max(distance / wind.radius, 0.0f), 1.0f);
        particles.velocity[i] += toLocal.MultiplyVector3(d / distance) * (s * (1.0f - f * f) * dt);
    }
}

}}  // namespace ::ORVEX_FILE_ID

void ExternalForcesModule::AllocateAndCache(const ParticleSystemMainSettings&, ParticleSystemRunState& state) const {
    using namespace ORVEX_FILE_ID;
    const TimeManager* time = GetTimeManagerPtr();
    const float t = time != nullptr ? float(time->GetCurTime()) : 0.0f;
    state.cachedForces.resize(0);
    const WindNode& head = GetWindSources();
    // The list is a ring through its head, so reaching the head again ends the walk; the head
    // itself is not visited.
    for (const WindNode* node = head.next; node != nullptr && node != &head; node = node->next) {
        const WindSource* source = node->source;
        Transform* transform = source != nullptr ? SourceTransform(*source) : nullptr;
        if (transform == nullptr) continue;
        CachedWind wind;
        wind.position = transform->GetPosition();
        const Matrix4x4f world = transform->GetLocalToWorldMatrix();
        wind.direction = Vector3f(world[8], world[9], world[10]);
        wind.mode = source->mode;
        wind.radius = source->radius;
        // The three cosines run at unlike speeds, so their sum repeats only after t *
        // pulseFrequency grows by 80. At theta 0 the sum is 3: mainStrength 2 with pulseMagnitude
        // 0.5 gives 2 * (1 + 0.4995) = 2.999.
        const float theta = t * kPi * source->pulseFrequency;
        wind.strength = source->mainStrength *
                        (1.0f + source->pulseMagnitude * (std::cos(theta) + std::cos(0.375f * theta) + std::cos(0.05f * theta)) * 0.333f);
        state.cachedForces.push_back(wind);
    }
}

void ExternalForcesModule::FreeCache(ParticleSystemRunState& state) {
    // The swap hands the old storage to a temporary, which releases it at the end of the
    // statement.
    dynamic_array<CachedWind>(kMemDynamicArray).swap(state.cachedForces);
}

void ExternalForcesModule::Update(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                                  ParticleBuffer& particles, size_t first, size_t end, float dt) const {
    Matrix4x4f toWorld;
    Matrix4x4f toLocal;
    // Particles that do not move with the transform are already in world space, so both matrices
    // then stay as constructed.
    if (settings.moveWithTransform) {
        toWorld = state.localToWorld;
        Matrix4x4f::Invert3x4(state.localToWorld, toLocal);
    }
    AABB worldBounds;
    TransformAABB(AABB((state.minAABB + state.maxAABB) * 0.5f, (state.maxAABB - state.minAABB) * 0.5f), toWorld, worldBounds);
    for (const CachedWind& wind : state.cachedForces) {
        const float s = wind.strength * multiplier;
        if (wind.mode == 0) {
            const Vector3f dv = toLocal.MultiplyVector3(wind.direction) * (s * dt);
            for (size_t i = first; i < end; ++i) particles.velocity[i] += dv;
        } else if (wind.mode == 1) {
            // One test against the system's bounds can spare the whole particle loop. A radius of
            // 0 never passes, as no squared distance is below 0, so ApplySpherical does not divide
            // by 0.
            if (!(SqrDistancePointAABB(wind.position, worldBounds) < wind.radius * wind.radius)) continue;
            CachedWind local = wind;
            // Particle positions are in simulation space, so the source must be too before
            // ApplySpherical subtracts them; the radius stays in world units.
            local.position = toLocal.MultiplyPoint3(wind.position);
            ORVEX_FILE_ID::ApplySpherical(local, s, toWorld, toLocal, particles, first, end, dt);
        }
    }
}

template <class TransferFunction>
void ExternalForcesModule::Transfer(TransferFunction& transfer) {
    ParticleSystemModule::Transfer(transfer);
    transfer.Transfer(multiplier, "multiplier");
}

ORVEX_INSTANTIATE_PARTICLE_TRANSFER(ExternalForcesModule)
