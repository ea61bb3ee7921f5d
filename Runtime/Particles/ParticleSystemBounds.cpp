// A particle system's bounds, from its particles or (for motion with a closed form) from its
// settings; procedural simulation from emit records; culling of invisible procedural systems.
#include <algorithm>
#include <cmath>

#include "Runtime/Core/Math/MinMaxAABB.h"
#include "Runtime/Core/Settings/PlayerHooks.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Particles/ClampVelocityModule.h"
#include "Runtime/Particles/CollisionModule.h"
#include "Runtime/Particles/ExternalForcesModule.h"
#include "Runtime/Particles/ForceModule.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Runtime/Particles/RotationModules.h"
#include "Runtime/Particles/SizeModules.h"
#include "Runtime/Particles/SubModule.h"
#include "Runtime/Particles/VelocityModule.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kMinimumStretchSpeed = 0.00001f;
constexpr uint32_t kStartSpeedRandomOffset = 0x96AA4DE3u;

bool Stretches(const ParticleSystemRenderer* renderer) {
    return renderer != nullptr && renderer->GetRenderMode() == kParticleRenderStretch;
}

Vector3f Min(const Vector3f& a, const Vector3f& b) { return Vector3f(std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)); }
Vector3f Max(const Vector3f& a, const Vector3f& b) { return Vector3f(std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)); }

// An axis on which no particle had a number is as with no particles: 0 to 0.
void EmptyAxisToZero(float& lo, float& hi) {
    if (lo > hi) lo = hi = 0.0f;
}

}}  // namespace ::ORVEX_FILE_ID

bool ParticleSystem::CheckSupportsProcedural() const {
    const int16_t lifetimeState = m_Initial.startLifetime.minMaxState;
    if (!m_Settings.moveWithTransform || (lifetimeState != kMinMaxScalar && lifetimeState != kMinMaxCurve)) return false;
    if (m_Emission.m_Type == EmissionModule::kEmitOverDistance) return false;
    if (m_ExternalForces->enabled || m_ClampVelocity->enabled || m_RotationBySpeed->enabled || m_Collision->enabled ||
        m_Sub->enabled)
        return false;
    if (m_Rotation->enabled && !m_Rotation->curve.IsSegmentedRepresentable()) return false;
    if (m_Velocity->enabled && !(m_Velocity->x.IsSegmentedRepresentable() && m_Velocity->y.IsSegmentedRepresentable() &&
                                 m_Velocity->z.IsSegmentedRepresentable()))
        return false;
    if (m_Force->enabled && !(m_Force->x.IsSegmentedRepresentable() && m_Force->y.IsSegmentedRepresentable() &&
                              m_Force->z.IsSegmentedRepresentable() && !m_Force->randomizePerFrame))
        return false;
    return true;
}

bool ParticleSystem::IsProcedural() const {
    return IsProceduralWith(ORVEX_FILE_ID::Stretches(GetDrawingRenderer()));
}

bool ParticleSystem::IsProceduralWith(bool stretched) const {
    return !stretched && m_State.supportsProcedural && !m_State.invalidateProcedural;
}

void ParticleSystem::SampleRenderer() {
    const ParticleSystemRenderer* renderer = GetDrawingRenderer();
    m_RendererView.stretched = ORVEX_FILE_ID::Stretches(renderer);
    m_RendererView.velocityScale = renderer != nullptr ? renderer->GetSettings().velocityScale : 0.0f;
    m_RendererView.lengthScale = renderer != nullptr ? renderer->GetSettings().lengthScale : 0.0f;
}

void ParticleSystem::UpdateBounds() {
    SampleRenderer();
    const Vector3f gravityBefore = m_State.gravity;
    InitialModule::SampleGravity(m_State);
    const Placement kept = SampleTransformKeeping();
    HoldParticleBoxIfSpaceChanged(kept.localToWorld, gravityBefore);
    ComputeBounds();
    RestorePlacement(kept);
}

void ParticleSystem::UpdateBoundsAndRenderer() {
    UpdateBounds();
    if (ParticleSystemRenderer* renderer = GetDrawingRenderer()) renderer->UpdateCombinedBounds();
}

void ParticleSystem::HoldParticleBoxIfSpaceChanged(const Matrix4x4f& before, const Vector3f& gravityBefore) {
    if (!m_Settings.moveWithTransform || m_Particles.GetParticleCount() == 0) return;
    const Matrix4x4f& now = m_State.localToWorld;
    bool changed = !(m_State.gravity == gravityBefore);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) changed = changed || !(now[column * 4 + row] == before[column * 4 + row]);
    if (changed) m_State.particleBoxTime = m_Initial.startLifetime.FindMinMax().second;
}

void ParticleSystem::ComputeBounds() {
    using namespace ORVEX_FILE_ID;
    ParticleSystemRunState& s = m_State;
    if (m_Particles.GetParticleCount() == 0) {
        s.minAABB = s.maxAABB = Vector3f();
        s.particleBoxTime = 0.0f;  // what it was held for has gone
        return;
    }
    const float drawnSizeFactor = std::max(GetDrawnSizeFactor(), 0.0f);
    if (IsProceduralWith(m_RendererView.stretched) && !(s.particleBoxTime > 0.0f)) {
        const float lifetime = m_Initial.startLifetime.FindMinMax().second;
        const std::pair<float, float> speed = m_Initial.startSpeed.FindMinMax();
        Vector3f lo, hi;
        const Vector3f near(0.0f, 0.0f, speed.first * lifetime), far(0.0f, 0.0f, speed.second * lifetime);
        lo = Min(Min(lo, near), far);
        hi = Max(Max(hi, near), far);
        if (m_Shape.enabled) m_Shape.CalculateProceduralBounds(lo, hi, s.emitterScale, speed.first * lifetime, speed.second * lifetime);
        const Vector3f fall = m_Initial.GetGravity(m_Settings, s) * (0.5f * lifetime * lifetime);
        lo += Min(fall, Vector3f());
        hi += Max(fall, Vector3f());
        Vector3f offsetMin, offsetMax;
        if (m_Velocity->enabled) {
            m_Velocity->CalculateProceduralBounds(offsetMin, offsetMax, s.localToWorld, lifetime);
            lo += offsetMin, hi += offsetMax;
        }
        if (m_Force->enabled) {
            m_Force->CalculateProceduralBounds(offsetMin, offsetMax, s.localToWorld, lifetime);
            lo += offsetMin, hi += offsetMax;
        }
        s.minAABB = lo, s.maxAABB = hi;
    } else {
        const ParticleBuffer& p = m_Particles;
        // From the empty box: a coordinate that is no number is passed over wherever its particle
        // is (the first particle's seeded the box and spread to all of it).
        MinMaxAABB box;
        const RendererView& renderer = m_RendererView;
        for (size_t i = 0; i < p.GetParticleCount(); ++i) {
            box.Encapsulate(p.position[i]);
            if (!renderer.stretched) continue;
            const Vector3f v = p.velocity[i] + p.animatedVelocity[i];
            // The quad's length is measured in the world, where it is drawn, at the world speed.
            const Vector3f scale = m_Settings.moveWithTransform ? s.emitterScale : Vector3f(1, 1, 1);
            const float speedSquared = SqrMagnitude(Vector3f(v.x * scale.x, v.y * scale.y, v.z * scale.z));
            if (!(speedSquared > kMinimumStretchSpeed)) continue;
            // Along the whole velocity the quad is drawn with, the animated share included, and
            // as long as the size it may be drawn at.
            const float drawnSize = p.size[i] * drawnSizeFactor;
            const float k = renderer.velocityScale + renderer.lengthScale * drawnSize / std::sqrt(speedSquared);
            box.Encapsulate(p.position[i] - v * k);
        }
        s.minAABB = box.m_Min, s.maxAABB = box.m_Max;
        EmptyAxisToZero(s.minAABB.x, s.maxAABB.x);
        EmptyAxisToZero(s.minAABB.y, s.maxAABB.y);
        EmptyAxisToZero(s.minAABB.z, s.maxAABB.z);
    }
    const float margin = GetSizeMargin();
    s.minAABB -= Vector3f(margin, margin, margin);
    s.maxAABB += Vector3f(margin, margin, margin);
}

float ParticleSystem::GetDrawnSizeFactor() const {
    float factor = 1.0f;
    if (m_Size->enabled) factor *= m_Size->curve.FindMinMax().second;
    if (m_SizeBySpeed->enabled) factor *= m_SizeBySpeed->curve.FindMinMax().second;
    return factor;
}

float ParticleSystem::GetSizeMargin() const {
    const float startSize = m_Initial.startSize.FindMinMax().second;
    return std::max(kParticleQuadReach * startSize * GetDrawnSizeFactor(), m_State.maxSize);
}

uint64_t ParticleSystem::CountRecordedParticles() const {
    uint64_t total = 0;
    for (const ParticleEmitRecord& record : m_State.emitRecords) total += record.count;
    return total;
}

void ParticleSystem::AddEmitRecord(float t, float dt, uint32_t rateCount, uint32_t count, uint32_t madeAtStep,
                                   uint64_t& recorded) {
    const uint64_t limit = uint64_t(std::max(m_Initial.maxNumParticles, 0));
    const uint64_t k = std::min(limit, recorded + count) - std::min(limit, recorded);
    if (k == 0) return;
    recorded += k;
    m_State.emitRecords.push_back(ParticleEmitRecord{t, 0.0f, m_State.emissionState[1], dt * m_State.emissionState[0],
                                                     uint32_t(k), rateCount, madeAtStep});
}

// The records from `first` on were made during the last `steps` steps, all at age 0, and have aged
// by the steps after their own: one running sum serves them all, newest first, added step by step
// as the older records' ages are.
void ParticleSystem::AgeRecordsMadeInSteps(size_t first, int steps, float step) {
    dynamic_array<ParticleEmitRecord>& records = m_State.emitRecords;
    float age = 0.0f;
    int aged = 0;
    for (size_t r = records.size(); r-- > first;) {
        ParticleEmitRecord& record = records[r];
        for (const int after = steps - 1 - int(record.reserved); aged < after; ++aged) age += step;
        record.aliveTime = age;
        record.reserved = 0;
    }
}

void ParticleSystem::UpdateProcedural() {
    ParticleBuffer& p = m_Particles;
    p.Resize(0);
    // Room for all records at once: growing it exactly for each record copied those before it.
    // Where memory refuses it, each record asks for its own below.
    (void)p.TryReserve(size_t(CountRecordedParticles()));
    const Matrix4x4f emitter = m_Settings.moveWithTransform ? Matrix4x4f() : m_State.localToWorld;
    const Vector3f g = m_Initial.GetGravity(m_Settings, m_State);
    dynamic_array<ParticleEmitRecord>& records = m_State.emitRecords;
    for (size_t r = 0; r < records.size();) {
        const ParticleEmitRecord record = records[r];
        const size_t first = p.GetParticleCount();
        if (!p.TryReserve(first + record.count)) {
            // The records from here on hold particles that memory cannot: they go.
            LowerLimitToHeld(first + record.count, first);
            records.resize(r);
            break;
        }
        m_Initial.InitPendingParticles(m_Settings, m_State, p, record);
        if (m_Shape.enabled) m_Shape.Start(m_State, p, emitter, first);
        if (p.GetParticleCount() == first) {
            records[r] = records.back();
            records.pop_back();
            continue;
        }
        const float normalizedTime = record.time / m_Settings.lengthInSec;
        for (size_t i = first; i < p.GetParticleCount(); ++i) {
            const size_t j = i - first;
            const float speed = m_Initial.startSpeed.Evaluate(
                normalizedTime, GetParticleRandom(p.randomSeed[i], ORVEX_FILE_ID::kStartSpeedRandomOffset));
            const Vector3f v = p.velocity[i] * speed;
            const float age = j < record.continuous ? record.aliveTime + (float(j) + record.fraction) * record.spacing
                                                    : record.aliveTime;
            p.position[i] += v * age + g * (0.5f * age * age);
            p.velocity[i] = v + g * age;
        }
        ++r;
    }
    if (m_Rotation->enabled) m_Rotation->UpdateProcedural(p);
    if (m_Velocity->enabled) m_Velocity->Start(m_Settings, m_State, p);
    if (m_Force->enabled) m_Force->UpdateProcedural(m_Settings, m_State, p);
}

void ParticleSystem::OnRendererBecameInvisible() {
    // A system that is not playing (paused, or advanced by a script's simulation) misses no time out
    // of view: a cull would only clear the particles it holds.
    const ParticleSystemRenderer* renderer = GetRenderer();
    const bool holdsStill = !m_State.playing && m_Particles.GetParticleCount() > 0;
    if (renderer != nullptr && renderer->GetSceneHandle() != -1 && !m_State.culled && !holdsStill && IsProcedural())
        Cull();
}

void ParticleSystem::Cull() {
    if (!IsWorldPlaying()) return;
    m_State.culled = true;
    Clear(false);
    const TimeManager* time = GetTimeManagerPtr();
    m_State.cullTime = time != nullptr ? time->GetCurTime() : 0.0;
    RemoveFromActiveList();
}

// The time a culled system would have run since its restart had it stayed in view. The restart of
// its catch-up waits out the start delay again, which had passed, or part of it, before the cull.
float ParticleSystem::CulledRunTime() const {
    const TimeManager* time = GetTimeManagerPtr();
    const double now = time != nullptr ? time->GetCurTime() : m_State.cullTime;
    const float delayPassed = m_Settings.prewarm ? 0.0f : std::max(0.0f, m_Settings.startDelay - m_State.delayT);
    return float(now - m_State.cullTime) + m_State.t + float(m_State.loopCount) * m_Settings.lengthInSec + delayPassed;
}

// Nothing steps a culled system to its end: a one-shot one is over by the clock once its cycle and
// its last particles would have ended, as its catch-up then finds.
bool ParticleSystem::CulledCycleIsOver() const {
    if (!m_State.culled || !m_State.playing || m_State.stopEmitting || m_Settings.looping || !IsProcedural()) return false;
    const float delay = m_Settings.prewarm ? m_State.delayT : m_Settings.startDelay;
    return CulledRunTime() - delay > m_Settings.lengthInSec + m_Initial.startLifetime.FindMinMax().second;
}

void ParticleSystem::OnRendererBecameVisible() {
    if (!m_State.culled) return;
    m_State.culled = false;
    if (m_State.stopEmitting || !m_State.playing || !IsWorldPlaying()) return;
    // A script's change out of view (its rate, its particles) took it out of its closed form, which
    // the catch-up needs: it plays on from where it stopped.
    if (!IsProcedural()) {
        AddToActiveList();
        return;
    }
    Simulate(CulledRunTime(), true);
    // A one-shot system whose cycle and particles ended out of view is left over and spent: a play
    // would start it again, as if it were seen for the first time.
    if (m_Settings.looping || !m_State.needRestart) Play(true);
}
