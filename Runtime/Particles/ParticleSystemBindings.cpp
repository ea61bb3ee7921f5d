// The managed ParticleSystem's internal calls: each resolves the native system (raising the
// null-reference exception when it is missing), waits for the frame's particle jobs, and does
// one thing.
#include <algorithm>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Particles/ParticleSystem.h"

namespace { namespace ORVEX_FILE_ID {

// The reference is only good for the call at hand. Callers go through here before touching the
// system, because its getters and setters work on the same buffers and settings the worker jobs
// step.
ParticleSystem& Native(ScriptObject* self) {
    ParticleSystem* system = ScriptingObjectToObjectOrThrow<ParticleSystem>(self);
    // Static, so it waits for the jobs of all systems, not just this one; coming after the lookup,
    // it is not reached when the object is missing.
    ParticleSystem::SyncJobs();
    return *system;
}

}}  // namespace ::ORVEX_FILE_ID

// The delay as set, not what is left of it in the run state's `delayT`.
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleSystem::get_startDelay", float, (ScriptObject * self)) {
    return Native(self).GetStartDelay();
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleSystem::set_time", void, (ScriptObject * self, float time)) {
    Native(self).SetTime(time);
}
// Counts the main buffer only; particles still in the pending buffer are left out.
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleSystem::get_particleCount", int32_t, (ScriptObject * self)) {
    return Native(self).GetParticleCount();
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleSystem::set_enableEmission", void, (ScriptObject * self, bool enabled)) {
    Native(self).SetEmissionEnabled(enabled);
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleSystem::set_emissionRate", void, (ScriptObject * self, float rate)) {
    Native(self).SetEmissionRate(rate);
}
// The curve's scalar alone, whereas the bounds take the maximum from `FindMinMax`.
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleSystem::get_startLifetime", float, (ScriptObject * self)) {
    return Native(self).GetStartLifetime();
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleSystem::SetParticles", void, (ScriptObject * self, ScriptArray* particles, int32_t size)) {
    ParticleSystem& system = Native(self);
    // A null array has no particles: setting it removes them all.
    if (particles == nullptr) {
        system.SetParticles(nullptr, 0);
        return;
    }
    // The cast below walks the array in strides of `ScriptParticle`, so elements of another size
    // would be misread.
    if (particles->GetElementSize() != sizeof(ScriptParticle))
        RaiseArgumentException("SetParticles takes an array of particles.");
    const int32_t length = particles->GetLength();
    // With a length of 100, a size of 30 gives 30, while -1 and 250 both give 100; 0 stays 0.
    const int32_t n = size < 0 || size > length ? length : size;
    // Passes the array's own storage, so lifetimes lowered by the system show up in the script's
    // array.
    system.SetParticles(reinterpret_cast<ScriptParticle*>(particles->Data()), n);
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleSystem::Internal_Play", void, (ScriptObject * self)) { Native(self).Play(true); }
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleSystem::Internal_Stop", void, (ScriptObject * self)) { Native(self).Stop(); }
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleSystem::Internal_Pause", void, (ScriptObject * self)) { Native(self).Pause(); }
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleSystem::Internal_Clear", void, (ScriptObject * self)) { Native(self).Clear(true); }
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleSystem::Internal_IsAlive", bool, (ScriptObject * self)) {
    return Native(self).IsAlive();
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleSystem::INTERNAL_CALL_Emit", void, (ScriptObject * self, int32_t count)) {
    Native(self).Emit(count);
}
