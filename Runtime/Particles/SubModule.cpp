/*
 * Resolves the module's sub-emitter references and fires the birth emissions of each step. The
 * lookups skip references that do not resolve and pack the rest to the front of the output. Update
 * does not look at the references: it reads the slots and counts in the run state, which
 * ParticleSystem::PrepareSubEmitterData must have filled before. What a particle carries from step
 * to step is kept in the particle buffer.
 */
#include "Runtime/Particles/SubModule.h"

#include <algorithm>

#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleTransfer.h"
#include "Runtime/Particles/SubEmitters.h"

namespace { namespace ORVEX_FILE_ID {

// The referenced system; null for an unset reference or an object of another class.
ParticleSystem* Resolve(const PPtr<ParticleSystem>& reference) {
    Object* object = reference.Get();
    return object != nullptr && object->IsDerivedFrom(kClassParticleSystem) ? static_cast<ParticleSystem*>(object) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

int SubModule::GetSubEmitters(ParticleSystem* out[kMaxSubEmitters]) const {
    int count = 0;
    for (int i = 0; i < kMaxSubEmitters; ++i) out[i] = nullptr;
    for (const PPtr<ParticleSystem>& reference : subEmitters)
        if (ParticleSystem* system = ORVEX_FILE_ID::Resolve(reference)) out[count++] = system;
    return count;
}

int SubModule::GetSubEmitterCount(int kind) const {
    ParticleSystem* systems[2];
    return GetSubEmitters(kind, systems);
}

int SubModule::GetSubEmitters(int kind, ParticleSystem* out[2]) const {
    out[0] = out[1] = nullptr;
    if (kind < kBirth || kind > kDeath) return 0;
    int count = 0;
    // Each kind owns two neighbouring references, so kCollision reads 2 and 3. If only reference 3
    // resolves, it lands in out[0] and the answer is 1.
    for (int i = 2 * kind; i < 2 * kind + 2; ++i)
        if (ParticleSystem* system = ORVEX_FILE_ID::Resolve(subEmitters[i])) out[count++] = system;
    return count;
}

void SubModule::Update(const ParticleSystemMainSettings& settings, ParticleSystemRunState& state, ParticleBuffer& particles,
                       size_t from, size_t to, float dt) const {
    SubEmitterData& data = state.subEmitters;
    // Each birth slot needs its own accumulator array in the buffer, so slots beyond the arrays
    // present are not run.
    for (int b = 0; b < data.counts[kBirth] && b < particles.GetNumEmitAccumulators(); ++b) {
        const SubEmitterSlot& slot = data.slots[kBirth][b];
        for (size_t k = from; k < to; ++k) {
            // The age at the start of the step: a start lifetime of 5 with 3.9 left and dt = 0.1
            // gives 1.0. A particle younger than the step is held at 0.
            const float age = std::max(particles.startLifetime[k] - particles.lifetime[k] - dt, 0.0f);
            const float t0 = age - slot.startDelay;
            if (!(t0 >= 0.0f && t0 < slot.length)) continue;
            // Only the fraction lives on between steps; the spacing starts at zero each time.
            float pair[2] = {0.0f, particles.emitAccumulator[b][k]};
            TriggerSubEmitter(pair, slot, settings, state, particles, kBirth, b, k, t0, dt, slot.length);
            particles.emitAccumulator[b][k] = pair[1];
        }
    }
}

template <class TransferFunction>
void SubModule::Transfer(TransferFunction& transfer) {
    // The names are matched to subEmitters by position, so their order must follow the
    // two-per-kind layout that GetSubEmitters indexes.
    static const char* const kNames[kMaxSubEmitters] = {"subEmitterBirth",     "subEmitterBirth1", "subEmitterCollision",
                                                        "subEmitterCollision1", "subEmitterDeath",  "subEmitterDeath1"};
    ParticleSystemModule::Transfer(transfer);
    for (int i = 0; i < kMaxSubEmitters; ++i) transfer.Transfer(subEmitters[i], kNames[i]);
}

ORVEX_INSTANTIATE_PARTICLE_TRANSFER(SubModule)
