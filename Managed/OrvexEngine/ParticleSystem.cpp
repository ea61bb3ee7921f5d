/*
 * Controls particle systems from scripts, either one system or a whole hierarchy of them. Settings
 * and emission go straight to the engine for this object alone. Play, Stop, Pause and Clear pass a
 * pointer to their private internal method to a shared helper, which applies it to this system or
 * to a list gathered from the transform tree. IsAlive uses the same list but walks it itself, so
 * that it can stop early. The list is rebuilt for each call that includes children, so changes to
 * the hierarchy are picked up by the next one.
 */
#include "Managed/OrvexEngine/ParticleSystem.h"

#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// Last child first onto the stack, so that the first is taken next.
void PushChildrenLastFirst(OrvexEngine::Transform& parent, System::List<ScriptRef<OrvexEngine::Transform>>& pending) {
    // The count is read once, and the test lowers i before the body uses it. With three children,
    // i starts at 3 and children 2, 1 and 0 are added, leaving child 0 at the end of the list,
    // where the walk takes from. Without children nothing is added.
    for (int32_t i = parent.get_childCount(); i-- > 0;) pending.Add(parent.GetChild(i));
}

}}  // namespace ::ORVEX_FILE_ID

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
// A null reference is turned into a null array pointer before the call instead of being
// dereferenced. The size is handed on unchanged, so negative or too large values are dealt with by
// the engine, not here.
void ParticleSystem::SetParticles(const ScriptRef<ScriptArrayOf<Particle>>& particles, int32_t size) {
    ORVEX_ICALL("OrvexEngine.ParticleSystem::SetParticles", void(ScriptObject*, ScriptArray*, int32_t))(
        this, particles ? particles->Array() : nullptr, size);
}

// Shared by the four playback methods, which differ only in the member they pass. The list is
// complete before the first call is made, so whatever a call does to the hierarchy cannot change
// which systems are visited.
void ParticleSystem::ForEachSystem(bool withChildren, void (ParticleSystem::*apply)()) {
    if (!withChildren) {
        (this->*apply)();
        return;
    }
    ScriptRef<ScriptArrayOf<ScriptRef<ParticleSystem>>> systems = GetParticleSystems(this);
    // The built-in ->* needs a plain pointer and does not go through a smart reference's
    // operator->, so that operator is called by name first and the member pointer is applied to
    // its result.
    for (int32_t i = 0; i < systems->GetLength(); ++i) (systems->Get(i).operator->()->*apply)();
}
void ParticleSystem::Play(bool withChildren) { ForEachSystem(withChildren, &ParticleSystem::Internal_Play); }
// The forms of Play, Stop, Pause and Clear without arguments include the children; acting on this
// system alone takes an explicit false.
void ParticleSystem::Play() { Play(true); }
void ParticleSystem::Stop(bool withChildren) { ForEachSystem(withChildren, &ParticleSystem::Internal_Stop); }
void ParticleSystem::Stop() { Stop(true); }
void ParticleSystem::Pause(bool withChildren) { ForEachSystem(withChildren, &ParticleSystem::Internal_Pause); }
void ParticleSystem::Pause() { Pause(true); }
void ParticleSystem::Clear(bool withChildren) { ForEachSystem(withChildren, &ParticleSystem::Internal_Clear); }
void ParticleSystem::Clear() { Clear(true); }
// Has its own loop because the helper's callbacks return nothing and cannot end the walk. If the
// root is dead and the first child is alive, two systems are asked, however long the list is,
// though the list itself is still built in full.
bool ParticleSystem::IsAlive(bool withChildren) {
    if (!withChildren) return Internal_IsAlive();
    ScriptRef<ScriptArrayOf<ScriptRef<ParticleSystem>>> systems = GetParticleSystems(this);
    for (int32_t i = 0; i < systems->GetLength(); ++i)
        if (systems->Get(i)->Internal_IsAlive()) return true;
    // Reached only after each listed system, the root included, has reported that it is not alive.
    return false;
}
// Unlike the playback methods, this never reaches child systems. The object is passed as an
// explicit self because the method it calls is static.
void ParticleSystem::Emit(int32_t count) { INTERNAL_CALL_Emit(this, count); }

void ParticleSystem::Internal_Play() { ORVEX_ICALL("OrvexEngine.ParticleSystem::Internal_Play", void(ScriptObject*))(this); }
void ParticleSystem::Internal_Stop() { ORVEX_ICALL("OrvexEngine.ParticleSystem::Internal_Stop", void(ScriptObject*))(this); }
void ParticleSystem::Internal_Pause() {
    ORVEX_ICALL("OrvexEngine.ParticleSystem::Internal_Pause", void(ScriptObject*))(this);
}
void ParticleSystem::Internal_Clear() {
    ORVEX_ICALL("OrvexEngine.ParticleSystem::Internal_Clear", void(ScriptObject*))(this);
}
bool ParticleSystem::Internal_IsAlive() {
    return ORVEX_ICALL("OrvexEngine.ParticleSystem::Internal_IsAlive", bool(ScriptObject*))(this);
}
void ParticleSystem::INTERNAL_CALL_Emit(const ScriptRef<ParticleSystem>& self, int32_t count) {
    ORVEX_ICALL("OrvexEngine.ParticleSystem::INTERNAL_CALL_Emit", void(ScriptObject*, int32_t))(self.Object(), count);
}

// Puts the root at the front and lets the walk append the rest, so a result that is not null has
// at least one element. A root without child systems gives an array of exactly one.
ScriptRef<ScriptArrayOf<ScriptRef<ParticleSystem>>> ParticleSystem::GetParticleSystems(const ScriptRef<ParticleSystem>& root) {
    if (!op_Implicit(root)) return nullptr;
    ScriptRef<System::List<ScriptRef<ParticleSystem>>> systems = NewList<ScriptRef<ParticleSystem>>();
    systems->Add(root);
    // The list is passed by reference and filled in place; the walk returns nothing.
    GetDirectParticleSystemChildrenRecursive(root->get_transform(), systems);
    return systems->ToArray();
}
// Each child's system before those below it, the children in order, on a stack of its own rather
// than a call per level, so that a hierarchy of any depth is walked.
void ParticleSystem::GetDirectParticleSystemChildrenRecursive(
    const ScriptRef<Transform>& transform, const ScriptRef<System::List<ScriptRef<ParticleSystem>>>& systems) {
    // A list used as a stack: entries are added and taken at the end, so no other entries have to
    // shift.
    ScriptRef<System::List<ScriptRef<Transform>>> pending = NewList<ScriptRef<Transform>>();
    // Starts from the children, not from the transform itself, because the caller has already
    // added the root's system. Starting one level higher would list the root twice.
    ORVEX_FILE_ID::PushChildrenLastFirst(*transform, *pending);
    while (pending->get_Count() > 0) {
        // The entry is held in a local before it is removed, as it is still needed below for its
        // component and its children.
        ScriptRef<Transform> child = pending->get_Item(pending->get_Count() - 1);
        pending->RemoveAt(pending->get_Count() - 1);
        ScriptRef<ParticleSystem> system = child->GetComponent<ParticleSystem>();
        // Skips the whole branch, not just this child, because its children are never pushed. If
        // the root has a plain child B and B has a child C with a system, C is left out.
        if (!op_Implicit(system)) continue;
        systems->Add(system);
        // These go on top of the siblings still waiting, which makes the walk depth first. Say the
        // root has children A and B, and A has a child A1: the stack holds B, A; A is taken and A1
        // pushed, then A1 is taken, then B. The final list is root, A, A1, B.
        ORVEX_FILE_ID::PushChildrenLastFirst(*child, *pending);
    }
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::ParticleSystem::Particle, kEngineImage, "", "Particle") {
    // The fields are registered as private, and scripts reach some of them through set-only
    // properties. The rotation and angularVelocity properties take degrees while their fields hold
    // radians, so setting 90 stores about 1.5708.
    c.nestedIn<OrvexEngine::ParticleSystem>()
     .field(ORVEX_FIELD(Private, m_Position)).field(ORVEX_FIELD(Private, m_Velocity))
     .field(ORVEX_FIELD(Private, m_AnimatedVelocity)).field(ORVEX_FIELD(Private, m_AxisOfRotation))
     .field(ORVEX_FIELD(Private, m_Rotation)).field(ORVEX_FIELD(Private, m_AngularVelocity))
     .field(ORVEX_FIELD(Private, m_Size)).field(ORVEX_FIELD(Private, m_Color)).field(ORVEX_FIELD(Private, m_RandomSeed))
     .field(ORVEX_FIELD(Private, m_Lifetime)).field(ORVEX_FIELD(Private, m_StartLifetime))
     .field(ORVEX_FIELD(Private, m_EmitAccumulator0)).field(ORVEX_FIELD(Private, m_EmitAccumulator1))
     .property("position", kNoAccessor, ORVEX_METHOD(Public, set_position))
     .property("velocity", kNoAccessor, ORVEX_METHOD(Public, set_velocity))
     .property("lifetime", kNoAccessor, ORVEX_METHOD(Public, set_lifetime))
     .property("startLifetime", kNoAccessor, ORVEX_METHOD(Public, set_startLifetime))
     .property("size", kNoAccessor, ORVEX_METHOD(Public, set_size))
     .property("rotation", kNoAccessor, ORVEX_METHOD(Public, set_rotation))
     .property("angularVelocity", kNoAccessor, ORVEX_METHOD(Public, set_angularVelocity));
}
ORVEX_REGISTER(OrvexEngine::ParticleSystem, kEngineImage, "OrvexEngine", "ParticleSystem") {
    using OrvexEngine::ParticleSystem;
    // The playback methods are registered in both forms, each chosen by its signature, whereas
    // IsAlive has only the form with withChildren. The internal methods and the two hierarchy
    // helpers are registered as private.
    c.property("startDelay", ORVEX_METHOD(Public, get_startDelay), kNoAccessor)
     .property("time", kNoAccessor, ORVEX_METHOD(Public, set_time))
     .property("particleCount", ORVEX_METHOD(Public, get_particleCount), kNoAccessor)
     .property("enableEmission", kNoAccessor, ORVEX_METHOD(Public, set_enableEmission))
     .property("emissionRate", kNoAccessor, ORVEX_METHOD(Public, set_emissionRate))
     .property("startLifetime", ORVEX_METHOD(Public, get_startLifetime), kNoAccessor)
     .method(ORVEX_METHOD(Public, SetParticles), {"particles", "size"})
     .method(ORVEX_OVERLOAD(Public, Play, void(bool)), {"withChildren"}).method(ORVEX_OVERLOAD(Public, Play, void()))
     .method(ORVEX_OVERLOAD(Public, Stop, void(bool)), {"withChildren"}).method(ORVEX_OVERLOAD(Public, Stop, void()))
     .method(ORVEX_OVERLOAD(Public, Pause, void(bool)), {"withChildren"}).method(ORVEX_OVERLOAD(Public, Pause, void()))
     .method(ORVEX_OVERLOAD(Public, Clear, void(bool)), {"withChildren"}).method(ORVEX_OVERLOAD(Public, Clear, void()))
     .method(ORVEX_METHOD(Public, IsAlive), {"withChildren"})
     .method(ORVEX_METHOD(Public, Emit), {"count"})
     .method(ORVEX_METHOD(Private, Internal_Play)).method(ORVEX_METHOD(Private, Internal_Stop))
     .method(ORVEX_METHOD(Private, Internal_Pause)).method(ORVEX_METHOD(Private, Internal_Clear))
     .method(ORVEX_METHOD(Private, Internal_IsAlive))
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_Emit), {"self", "count"})
     .method(ORVEX_STATIC_METHOD(Private, GetParticleSystems), {"root"})
     .method(ORVEX_STATIC_METHOD(Private, GetDirectParticleSystemChildrenRecursive), {"transform", "systems"});
}
