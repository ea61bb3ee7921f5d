// Sub-emitter dispatch: the copies of the sub-emitters' settings made before each update, one
// particle's trigger, the queue that holds emissions while the jobs run, and the emission into
// the sub-emitter system.
#include "Runtime/Particles/SubEmitters.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/SubModule.h"

namespace { namespace ORVEX_FILE_ID {

// At or below this speed EmitSubEmission treats a velocity as having no direction, which avoids
// dividing by a length near zero.
constexpr float kNoDirection = 0.00001f;
constexpr float kMinimumFixedStep = 0.0001f;
// A death has no duration, so KillParticle asks for the emission of a sliver at the start of a
// cycle: t0 of 0 and a limit of 1 give the window [0, 0.0001].
constexpr float kDeathWindow = 0.0001f;

// Emissions at once running on this thread: each can start others at once.
thread_local int t_ImmediateDepth = 0;

}}  // namespace ::ORVEX_FILE_ID

void GetParticleWorldPositionAndVelocity(const ParticleSystemMainSettings& settings, const ParticleSystemRunState& state,
                                         const ParticleBuffer& particles, size_t i, Vector3f& position, Vector3f& velocity) {
    position = particles.position[i];
    velocity = particles.animatedVelocity[i] + particles.velocity[i];
    // With moveWithTransform the buffer holds local values, otherwise they are in world space
    // already. The velocity is a direction and goes through MultiplyVector3, so that the emitter's
    // translation does not get into it.
    if (settings.moveWithTransform) {
        position = state.localToWorld.MultiplyPoint3(position);
        velocity = state.localToWorld.MultiplyVector3(velocity);
    }
}

uint32_t TriggerSubEmitter(float pair[2], const SubEmitterSlot& data, const ParticleSystemMainSettings& settings,
                           ParticleSystemRunState& state, const ParticleBuffer& particles, int kind, int index, size_t i,
                           float t0, float dt, float limit) {
    Vector3f position, velocity;
    GetParticleWorldPositionAndVelocity(settings, state, particles, i, position, velocity);
    // The last window of a cycle is cut at its end: t0 = 4.9, dt = 0.2 and limit = 5 give t1 = 5,
    // not 5.1.
    const float t1 = std::min(limit, t0 + dt);
    uint32_t count = 0, continuous = 0;
    data.emission.ComputeEmissionCount(pair, count, continuous, velocity, t0, t1, dt, limit);
    // This exit comes after the pair went through ComputeEmissionCount, so a caller can carry its
    // fraction on even from a step that emits nothing.
    if (count == 0 || data.system == nullptr) return 0;
    // The record holds signed counts. Without the clamp a count above 2147483647 would turn
    // negative, and EmitSubEmission drops counts of zero or less.
    const auto clamp = [](uint32_t n) { return int32_t(std::min<uint32_t>(n, uint32_t(std::numeric_limits<int32_t>::max()))); };
    const PendingSubEmission emission{pair[0], pair[1], position, velocity, kind, index, clamp(count), clamp(continuous),
                                      dt, t0, 0.0f};
    // The immediate path can come back here through the particles it creates, so the depth is
    // raised only around the call. An emission refused at the depth limit still returns its count.
    if (!state.queueSubEmitterEmits) {
        int& depth = ORVEX_FILE_ID::t_ImmediateDepth;
        if (depth >= kMaxSubEmitterDepth) return count;
        ++depth;
        data.system->EmitSubEmission(emission, true);
        --depth;
    } else if (state.subEmitters.queue.size() < state.subEmitters.queueCapacity) state.subEmitters.queue.push_back(emission);
    return count;
}

void KillParticle(const ParticleSystemMainSettings& settings, ParticleSystemRunState& state, ParticleBuffer& particles,
                  size_t index, size_t& count) {
    const SubEmitterData& data = state.subEmitters;
    for (int s = 0; s < data.counts[SubModule::kDeath]; ++s) {
        // Each slot starts from a fresh pair, since a dying particle has no later step to carry a
        // fraction into.
        float pair[2] = {0.0f, 0.0f};
        TriggerSubEmitter(pair, data.slots[SubModule::kDeath][s], settings, state, particles, SubModule::kDeath, s, index,
                          0.0f, ORVEX_FILE_ID::kDeathWindow, 1.0f);
    }
    // The removal comes last because the triggers above read the particle's position and velocity
    // at this index.
    KillParticle(particles, index, count);
}

// Rebuilds the slots that TriggerSubEmitter, KillParticle and SubModule::Update work from, and
// answers how many were filled. Free runs before the enabled check, so a disabled module leaves
// all counts at zero and those loops do nothing.
int ParticleSystem::PrepareSubEmitterData() {
    SubEmitterData& data = m_State.subEmitters;
    data.Free();
    if (!m_Sub->enabled) return 0;
    int total = 0;
    for (int kind = 0; kind < SubEmitterData::kKinds; ++kind) {
        ParticleSystem* systems[SubEmitterData::kPerKind];
        data.counts[kind] = m_Sub->GetSubEmitters(kind, systems);
        for (int i = 0; i < data.counts[kind]; ++i) {
            ParticleSystem& system = *systems[i];
            SubEmitterSlot& slot = data.slots[kind][i];
            slot.emission = system.m_Emission;
            slot.startLifetime = system.m_Initial.startLifetime.scalar;
            slot.startDelay = system.m_Settings.startDelay;
            // For a looping sub-emitter the largest float keeps t0 < length true, so birth
            // emission goes on for the particle's whole life.
            slot.length = system.m_Settings.looping ? FLT_MAX : system.m_Settings.lengthInSec;
            slot.system = &system;
            // These flags are written to the sub-emitter itself, not to the copy, so preparing a
            // parent changes the state of other systems.
            system.m_State.stopEmitting = true;
            system.m_State.invalidateProcedural = true;
            system.m_State.isSubEmitter = true;
        }
        total += data.counts[kind];
    }
    return total;
}

// Sizes the queue as if each particle triggered one emission in each step, adding the particle
// count after every step. With 10 particles and two steps that emit 3 each, the counts are 13 and
// 16, the sum is 29 and the answer is 29 + 5 + 16 = 50.
size_t ParticleSystem::EstimateSubEmissionCapacity(float dt, bool fixedStep) {
    const float saved[2] = {m_State.emissionState[0], m_State.emissionState[1]};
    const float step = GetStepSize(fixedStep, dt);
    size_t n = m_Particles.GetParticleCount();
    // A step longer than the frame means that no step runs; the negated test sends NaN the same
    // way.
    if (!(step <= dt)) return n + 5;
    float remaining = dt, previous = m_State.t;
    size_t sum = 0;
    float pair[2] = {0.0f, 0.0f};
    // The same window arithmetic as the update's steps, counted without emitting. A frame whose
    // steps are lost in its precision takes none, as the update does.
    while (remaining >= step && step > 0.0f && remaining - step < remaining && sum < SubEmitterData::kMaxQueued) {
        remaining -= step;
        float x = previous + (dt - remaining);
        float window = step;
        if (m_Settings.looping) x = std::fmod(x, m_Settings.lengthInSec);
        else {
            // A system that does not loop stops at its length, and the window shrinks with it:
            // from 4.9 with a length of 5, at most 0.1 is left.
            x = std::min(x, m_Settings.lengthInSec);
            window = x - previous;
        }
        uint32_t total = 0, rate = 0;
        if (m_Emission.enabled)
            m_Emission.ComputeEmissionCount(pair, total, rate, m_State.emitterVelocity, previous, x, window, m_Settings.lengthInSec);
        n += total;
        sum += n;
        previous = x;
    }
    m_State.emissionState[0] = saved[0];
    m_State.emissionState[1] = saved[1];
    return sum + 5 + n;
}

// Emits what was queued during the jobs. The systems are resolved again instead of using the
// slots' raw pointers, so a reference that gives null now just has its records skipped.
void ParticleSystem::FlushPendingSubEmissions() {
    ParticleSystem* systems[SubEmitterData::kKinds][SubEmitterData::kPerKind];
    for (int kind = 0; kind < SubEmitterData::kKinds; ++kind) m_Sub->GetSubEmitters(kind, systems[kind]);
    // Taken out first: a flushed emission that kills particles of this system queues its death
    // emissions anew, and the walk must not see the queue move.
    dynamic_array<PendingSubEmission> queue(kMemDynamicArray);
    queue.swap(m_State.subEmitters.queue);
    // Marks who received particles, so that each slot's bounds are updated once after the walk,
    // not once per record.
    bool given[SubEmitterData::kKinds][SubEmitterData::kPerKind] = {};
    for (const PendingSubEmission& emission : queue) {
        // Kind and index address both local arrays below, so a record out of range must be skipped
        // before either is touched.
        if (emission.kind < 0 || emission.kind >= SubEmitterData::kKinds || emission.index < 0 ||
            emission.index >= SubEmitterData::kPerKind)
            continue;
        if (ParticleSystem* system = systems[emission.kind][emission.index]) {
            system->EmitSubEmission(emission, false);
            given[emission.kind][emission.index] = true;
        }
    }
    // The sub-emitters' own steps boxed what they had before: the new particles are boxed now,
    // before they are drawn.
    for (int kind = 0; kind < SubEmitterData::kKinds; ++kind)
        for (int i = 0; i < SubEmitterData::kPerKind; ++i)
            if (given[kind][i]) systems[kind][i]->UpdateBoundsAndRenderer();
}

// Turns one record into particles of this system: builds an emitter matrix at the parent particle,
// facing along its velocity, initialises the new particles with the record's emission state, then
// ages them by the time they spent queued.
void ParticleSystem::EmitSubEmission(const PendingSubEmission& e, bool toPending) {
    using namespace ORVEX_FILE_ID;
    if (e.count <= 0) return;
    const float length = Magnitude(e.velocity);
    const Vector3f d = length > kNoDirection ? e.velocity / length : Vector3f();
    // Blends the up vector so that it never lies parallel to the direction: d = (1, 0, 0) gives up
    // = z, d = (0, 0, 1) gives up = y, and d = (0, 0.6, 0.8) gives (0, 0.8, 0.2).
    const float k = std::fabs(d.z);
    const Vector3f up = Vector3f(0.0f, 0.0f, 1.0f) * (1.0f - k) + Vector3f(0.0f, 1.0f, 0.0f) * k;
    Quaternionf rotation;
    if (!LookRotation(d, up, rotation)) rotation = Quaternionf();
    Matrix4x4f emitter;
    emitter.SetTR(e.position, rotation);
    Vector3f velocity = e.velocity;
    // The record is in world space, but this system stores local particles when it moves with its
    // transform, so matrix and velocity are both converted.
    if (m_Settings.moveWithTransform) {
        emitter = m_State.worldToLocal * emitter;
        velocity = m_State.worldToLocal.MultiplyVector3(velocity);
    }
    const float time = m_Settings.looping ? std::fmod(e.time, m_Settings.lengthInSec) : e.time;
    // Main thread only; this system may not have been prepared this frame.
    InitialModule::SampleGravity(m_State);

    ParticleBuffer& buffer = toPending ? m_PendingParticles : m_Particles;
    // New particles start at `first`; the initialisation and the catch-up steps below are given it
    // so that they begin there and not at older particles.
    const size_t first = AddParticleRoom(buffer, size_t(e.count));

    // InitNewParticles gets no spacing, fraction or emitter velocity as arguments, so the record's
    // values stand in for the system's own during the call. They must be put back, or this
    // system's own emission would carry on from the parent particle's state.
    const float savedState[2] = {m_State.emissionState[0], m_State.emissionState[1]};
    const Vector3f savedVelocity = m_State.emitterVelocity;
    m_State.emissionState[0] = e.spacing;
    m_State.emissionState[1] = e.fraction;
    m_State.emitterVelocity = velocity;
    InitNewParticles(buffer, first, emitter, e.dt, time, uint32_t(e.continuous), 0);
    m_State.emissionState[0] = savedState[0];
    m_State.emissionState[1] = savedState[1];
    m_State.emitterVelocity = savedVelocity;

    if (first == 0) StartIfStopped();
    const float f = GetParticleFixedTimeStep();
    // Catches up in whole fixed steps: an age of 0.05 with f = 0.02 runs two steps and drops the
    // remaining 0.01. The lower bound on f keeps a zero step from looping forever; an age of 0
    // runs no step.
    if (f > kMinimumFixedStep)
        for (float age = e.age; f <= age; age -= f) UpdateIncremental(buffer, first, f);
}
