// The managed ParticleEmitter's and ParticleAnimator's internal calls: each resolves the native
// component (raising the null-reference exception when it is missing) and does one thing.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/Gradient.h"
#include "Runtime/Core/Math/NumberClamps.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Particles/ParticleAnimator.h"
#include "Runtime/Particles/ParticleEmitter.h"

namespace { namespace ORVEX_FILE_ID {

// OrvexEngine.InternalEmitParticleArguments as scripts pass it.
struct EmitParticleArguments {
    // Scripts hand this record over by pointer, so the order, types and packing of the fields are
    // a contract with the managed struct. Change both sides together.
    Vector3f position;
    Vector3f velocity;
    float size;
    float energy;
    float color[4];
    // Both angles are forwarded in degrees as they arrive; LegacyParticle stores radians, and no
    // conversion happens in this binding layer.
    float rotation;         // degrees
    float angularVelocity;  // degrees per second
};
// 3 + 3 + 1 + 1 + 4 + 1 + 1 floats make 14, or 56 bytes. The assertion catches added fields or
// padding, but not two fields of equal size that trade places.
static_assert(sizeof(EmitParticleArguments) == 56, "the emit arguments are 14 floats");

ParticleEmitter& Emitter(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<ParticleEmitter>(self); }

}}  // namespace ::ORVEX_FILE_ID

using ORVEX_FILE_ID::Emitter;

ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::set_emit", void, (ScriptObject * self, bool value)) {
    Emitter(self).SetEmit(value);
}
// A negative size is stored as 0. Each bound is limited on its own, so nothing here keeps minSize
// at or below maxSize.
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::set_minSize", void, (ScriptObject * self, float value)) {
    Emitter(self).minSize = AtLeast(value, 0.0f);
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::set_maxSize", void, (ScriptObject * self, float value)) {
    Emitter(self).maxSize = AtLeast(value, 0.0f);
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::get_maxEnergy", float, (ScriptObject * self)) {
    return Emitter(self).maxEnergy;
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::get_minEmission", float, (ScriptObject * self)) {
    return Emitter(self).minEmission;
}
// The same floor of 0 as for the sizes, again without comparing the value with maxEmission.
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::set_minEmission", void, (ScriptObject * self, float value)) {
    Emitter(self).minEmission = AtLeast(value, 0.0f);
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::get_maxEmission", float, (ScriptObject * self)) {
    return Emitter(self).maxEmission;
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::set_maxEmission", void, (ScriptObject * self, float value)) {
    Emitter(self).maxEmission = AtLeast(value, 0.0f);
}
// The vector travels through a pointer in both directions: the getter fills the caller's storage,
// the setter reads from it and applies no limits.
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::INTERNAL_get_localVelocity", void, (ScriptObject * self, Vector3f* out)) {
    *out = Emitter(self).localVelocity;
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::INTERNAL_set_localVelocity", void, (ScriptObject * self, Vector3f* value)) {
    Emitter(self).localVelocity = *value;
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::get_particleCount", int32_t, (ScriptObject * self)) {
    return int32_t(Emitter(self).GetParticles().size());
}
// The count is passed on unclamped, so EmitFromScript receives a negative one as given.
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::Emit2", void, (ScriptObject * self, int32_t count)) {
    Emitter(self).EmitFromScript(count);
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::Emit3", void, (ScriptObject * self, ORVEX_FILE_ID::EmitParticleArguments* args)) {
    ParticleEmitter& emitter = Emitter(self);
    // Each float channel becomes a byte here, because particles store their colour packed as
    // ColorRGBA32.
    const ColorRGBA32 color(NormalizedToByte(args->color[0]), NormalizedToByte(args->color[1]),
                            NormalizedToByte(args->color[2]), NormalizedToByte(args->color[3]));
    // Unlike the property setters above, this path does not floor size or energy at 0 before
    // passing them on.
    emitter.EmitParticle(args->position, args->velocity, args->size, args->energy, color, args->rotation,
                         args->angularVelocity);
}
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleEmitter::set_enabled", void, (ScriptObject * self, bool value)) {
    Emitter(self).SetEnabled(value);
}
// The Emitter helper resolves ParticleEmitter only, so the animator is looked up with its own
// type.
ORVEX_INTERNAL_CALL("OrvexEngine.ParticleAnimator::set_autodestruct", void, (ScriptObject * self, bool value)) {
    ScriptingObjectToObjectOrThrow<ParticleAnimator>(self)->SetAutodestruct(value);
}
