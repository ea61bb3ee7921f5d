#include "Managed/OrvexEngine/ParticleClasses.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

float ParticleSystem::get_startDelay() {
    return ORVEX_ICALL("OrvexEngine.ParticleSystem::get_startDelay", float(ScriptObject*))(this);
}
void ParticleSystem::set_time(float value) {
    ORVEX_ICALL("OrvexEngine.ParticleSystem::set_time", void(ScriptObject*, float))(this, value);
}
int32_t ParticleSystem::get_particleCount() {
    return ORVEX_ICALL("OrvexEngine.ParticleSystem::get_particleCount", int32_t(ScriptObject*))(this);
}
void ParticleSystem::set_enableEmission(bool value) {
    ORVEX_ICALL("OrvexEngine.ParticleSystem::set_enableEmission", void(ScriptObject*, bool))(this, value);
}
void ParticleSystem::set_emissionRate(float value) {
    ORVEX_ICALL("OrvexEngine.ParticleSystem::set_emissionRate", void(ScriptObject*, float))(this, value);
}
float ParticleSystem::get_startLifetime() {
    return ORVEX_ICALL("OrvexEngine.ParticleSystem::get_startLifetime", float(ScriptObject*))(this);
}
void ParticleSystem::SetParticles(const ScriptRef<ScriptArrayOf<Particle>>& particles, int32_t size) {
    ORVEX_ICALL("OrvexEngine.ParticleSystem::SetParticles", void(ScriptObject*, ScriptArray*, int32_t))(
        this, particles ? particles->Array() : nullptr, size);
}
void ParticleSystem::Play() { ORVEX_ICALL("OrvexEngine.ParticleSystem::Internal_Play", void(ScriptObject*))(this); }
void ParticleSystem::Stop() { ORVEX_ICALL("OrvexEngine.ParticleSystem::Internal_Stop", void(ScriptObject*))(this); }
void ParticleSystem::Pause() { ORVEX_ICALL("OrvexEngine.ParticleSystem::Internal_Pause", void(ScriptObject*))(this); }
void ParticleSystem::Clear() { ORVEX_ICALL("OrvexEngine.ParticleSystem::Internal_Clear", void(ScriptObject*))(this); }
bool ParticleSystem::IsAlive() {
    return ORVEX_ICALL("OrvexEngine.ParticleSystem::Internal_IsAlive", bool(ScriptObject*))(this);
}
void ParticleSystem::Emit(int32_t count) {
    ORVEX_ICALL("OrvexEngine.ParticleSystem::INTERNAL_CALL_Emit", void(ScriptObject*, int32_t))(this, count);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Particle, kEngineImage, "OrvexEngine", "Particle") {
    c.field(ORVEX_FIELD(Private, m_Position)).field(ORVEX_FIELD(Private, m_Velocity))
     .field(ORVEX_FIELD(Private, m_AnimatedVelocity)).field(ORVEX_FIELD(Private, m_AxisOfRotation))
     .field(ORVEX_FIELD(Private, m_Rotation)).field(ORVEX_FIELD(Private, m_AngularVelocity))
     .field(ORVEX_FIELD(Private, m_Size)).field(ORVEX_FIELD(Private, m_Color)).field(ORVEX_FIELD(Private, m_RandomSeed))
     .field(ORVEX_FIELD(Private, m_Lifetime)).field(ORVEX_FIELD(Private, m_StartLifetime))
     .field(ORVEX_FIELD(Private, m_EmitAccumulator0)).field(ORVEX_FIELD(Private, m_EmitAccumulator1));
}
ORVEX_REGISTER(OrvexEngine::ParticleSystem, kEngineImage, "OrvexEngine", "ParticleSystem") {
    c.property("startDelay", ORVEX_METHOD(Public, get_startDelay), kNoAccessor)
     .property("time", kNoAccessor, ORVEX_METHOD(Public, set_time))
     .property("particleCount", ORVEX_METHOD(Public, get_particleCount), kNoAccessor)
     .property("enableEmission", kNoAccessor, ORVEX_METHOD(Public, set_enableEmission))
     .property("emissionRate", kNoAccessor, ORVEX_METHOD(Public, set_emissionRate))
     .property("startLifetime", ORVEX_METHOD(Public, get_startLifetime), kNoAccessor)
     .method(ORVEX_METHOD(Public, SetParticles), {"particles", "size"})
     .method(ORVEX_METHOD(Public, Play)).method(ORVEX_METHOD(Public, Stop)).method(ORVEX_METHOD(Public, Pause))
     .method(ORVEX_METHOD(Public, Clear)).method(ORVEX_METHOD(Public, IsAlive))
     .method(ORVEX_METHOD(Public, Emit), {"count"});
}
