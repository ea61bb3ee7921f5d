/*
 * Forwards the script-side particle emitter to the engine: a setting getter or setter makes one
 * internal call with this object and, when setting, the new value. No value is cached here, so a
 * getter asks the engine afresh each time. Emission comes in three forms: the one without
 * arguments draws a count and hands it to the counted form, while the explicit form packs its
 * values into one argument record. The registrations at the end give the record and the emitter
 * their script-visible names.
 */
#include "Managed/OrvexEngine/ParticleEmitter.h"

#include "Managed/OrvexEngine/Random.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void ParticleEmitter::set_emit(bool value) {
    ORVEX_ICALL("OrvexEngine.ParticleEmitter::set_emit", void(ScriptObject*, bool))(this, value);
}
void ParticleEmitter::set_minSize(float value) {
    ORVEX_ICALL("OrvexEngine.ParticleEmitter::set_minSize", void(ScriptObject*, float))(this, value);
}
void ParticleEmitter::set_maxSize(float value) {
    ORVEX_ICALL("OrvexEngine.ParticleEmitter::set_maxSize", void(ScriptObject*, float))(this, value);
}
float ParticleEmitter::get_maxEnergy() {
    return ORVEX_ICALL("OrvexEngine.ParticleEmitter::get_maxEnergy", float(ScriptObject*))(this);
}
float ParticleEmitter::get_minEmission() {
    return ORVEX_ICALL("OrvexEngine.ParticleEmitter::get_minEmission", float(ScriptObject*))(this);
}
void ParticleEmitter::set_minEmission(float value) {
    ORVEX_ICALL("OrvexEngine.ParticleEmitter::set_minEmission", void(ScriptObject*, float))(this, value);
}
float ParticleEmitter::get_maxEmission() {
    return ORVEX_ICALL("OrvexEngine.ParticleEmitter::get_maxEmission", float(ScriptObject*))(this);
}
void ParticleEmitter::set_maxEmission(float value) {
    ORVEX_ICALL("OrvexEngine.ParticleEmitter::set_maxEmission", void(ScriptObject*, float))(this, value);
}
// The vector comes back through a pointer instead of as a return value. The local starts zeroed,
// so it holds a defined value before the engine writes to it.
Vector3 ParticleEmitter::get_localVelocity() {
    Vector3 v{};
    ORVEX_ICALL("OrvexEngine.ParticleEmitter::INTERNAL_get_localVelocity", void(ScriptObject*, Vector3*))(this, &v);
    return v;
}
// The address passed is that of this method's own copy, which lives only until the call returns.
void ParticleEmitter::set_localVelocity(Vector3 value) {
    ORVEX_ICALL("OrvexEngine.ParticleEmitter::INTERNAL_set_localVelocity", void(ScriptObject*, Vector3*))(this, &value);
}
int32_t ParticleEmitter::get_particleCount() {
    return ORVEX_ICALL("OrvexEngine.ParticleEmitter::get_particleCount", int32_t(ScriptObject*))(this);
}
void ParticleEmitter::set_enabled(bool value) {
    ORVEX_ICALL("OrvexEngine.ParticleEmitter::set_enabled", void(ScriptObject*, bool))(this, value);
}
// Both bounds are read from the engine on each call, so a changed minimum or maximum counts at
// once. With bounds 2 and 5, a draw of 4.9 emits 4 particles; 5 come out only if the draw reaches
// 5.0.
void ParticleEmitter::Emit() { Emit(ScriptFloatToInt32(Random::Range(get_minEmission(), get_maxEmission()))); }
void ParticleEmitter::Emit(int32_t count) {
    // The overloads share one C++ name but bind to separate engine entries, Emit2 here and Emit3
    // for explicit values.
    ORVEX_ICALL("OrvexEngine.ParticleEmitter::Emit2", void(ScriptObject*, int32_t))(this, count);
}
void ParticleEmitter::Emit(Vector3 pos, Vector3 velocity, float size, float energy, Color color, float rotation,
                           float angularVelocity) {
    // Filled by position, so the order must follow the struct's declaration. Size and energy are
    // neighbouring floats, as are rotation and angularVelocity, and swapping a pair would still
    // compile.
    InternalEmitParticleArguments args{pos, velocity, size, energy, color, rotation, angularVelocity};
    ORVEX_ICALL("OrvexEngine.ParticleEmitter::Emit3", void(ScriptObject*, InternalEmitParticleArguments*))(this, &args);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::InternalEmitParticleArguments, kEngineImage, "OrvexEngine", "InternalEmitParticleArguments") {
    // The registered fields cover the whole record, in the order in which it is declared.
    c.field(ORVEX_FIELD(Public, pos)).field(ORVEX_FIELD(Public, velocity)).field(ORVEX_FIELD(Public, size))
     .field(ORVEX_FIELD(Public, energy)).field(ORVEX_FIELD(Public, color)).field(ORVEX_FIELD(Public, rotation))
     .field(ORVEX_FIELD(Public, angularVelocity));
}
ORVEX_REGISTER(OrvexEngine::ParticleEmitter, kEngineImage, "OrvexEngine", "ParticleEmitter") {
    // kNoAccessor marks the missing half of a property: emit can only be set by scripts, maxEnergy
    // only read. Each Emit entry spells out its signature, because the name alone would not pick
    // one of the three overloads.
    c.property("emit", kNoAccessor, ORVEX_METHOD(Public, set_emit))
     .property("minSize", kNoAccessor, ORVEX_METHOD(Public, set_minSize))
     .property("maxSize", kNoAccessor, ORVEX_METHOD(Public, set_maxSize))
     .property("maxEnergy", ORVEX_METHOD(Public, get_maxEnergy), kNoAccessor)
     .property("minEmission", ORVEX_METHOD(Public, get_minEmission), ORVEX_METHOD(Public, set_minEmission))
     .property("maxEmission", ORVEX_METHOD(Public, get_maxEmission), ORVEX_METHOD(Public, set_maxEmission))
     .property("localVelocity", ORVEX_METHOD(Public, get_localVelocity), ORVEX_METHOD(Public, set_localVelocity))
     .property("particleCount", ORVEX_METHOD(Public, get_particleCount), kNoAccessor)
     .property("enabled", kNoAccessor, ORVEX_METHOD(Public, set_enabled))
     .method(ORVEX_OVERLOAD(Public, Emit, void()))
     .method(ORVEX_OVERLOAD(Public, Emit, void(int32_t)), {"count"})
     .method(ORVEX_OVERLOAD(Public, Emit, void(OrvexEngine::Vector3, OrvexEngine::Vector3, float, float, OrvexEngine::Color, float, float)),
             {"pos", "velocity", "size", "energy", "color", "rotation", "angularVelocity"});
}
