#include "Runtime/Particles/SubModule.h"

#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleTransfer.h"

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
    if (kind < kBirth || kind > kDeath) return 0;
    int count = 0;
    for (int i = 2 * kind; i < 2 * kind + 2; ++i)
        if (ORVEX_FILE_ID::Resolve(subEmitters[i]) != nullptr) ++count;
    return count;
}

template <class TransferFunction>
void SubModule::Transfer(TransferFunction& transfer) {
    static const char* const kNames[kMaxSubEmitters] = {"subEmitterBirth",     "subEmitterBirth1", "subEmitterCollision",
                                                        "subEmitterCollision1", "subEmitterDeath",  "subEmitterDeath1"};
    ParticleSystemModule::Transfer(transfer);
    for (int i = 0; i < kMaxSubEmitters; ++i) transfer.Transfer(subEmitters[i], kNames[i]);
}

ORVEX_INSTANTIATE_PARTICLE_TRANSFER(SubModule)
