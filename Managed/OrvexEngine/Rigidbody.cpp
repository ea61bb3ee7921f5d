/*
 * Drives a physics body by forwarding properties and commands to named engine calls, with no state
 * kept on the managed side. Properties go straight to the engine through small helpers. Forces,
 * moves and sleep commands take two steps: the public method receives its vectors by value, then a
 * private static method with an explicit self passes their addresses on. Both layers are
 * registered with the script runtime, so a changed signature has to be changed in the method and
 * in its registration.
 */
#include "Managed/OrvexEngine/Rigidbody.h"

#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Rigidbody;

// The engine call's name is a template argument, so it is fixed at compile time and each setter
// gets its own instance. The name must belong to a call that takes one float, because the
// signature is set here and not by the caller.
template <Orvex::Script::LiteralText Name> void SetFloat(ScriptObject* self, float value) {
    ORVEX_ICALL(Name, void(ScriptObject*, float))(self, value);
}
// The same form for a bool; the separate template keeps the argument type in the signature exact.
template <Orvex::Script::LiteralText Name> void SetFlag(ScriptObject* self, bool value) {
    ORVEX_ICALL(Name, void(ScriptObject*, bool))(self, value);
}
// Serves the commands that take one vector and a mode. The vector goes by address and the mode as
// a plain 32-bit integer, so the engine sees the enum's number. The vector must outlive the call,
// which holds because callers pass their own by-value parameter.
template <Orvex::Script::LiteralText Name> void VectorCommand(const ScriptRef<Rigidbody>& self, OrvexEngine::Vector3& value,
                                                             OrvexEngine::ForceMode mode) {
    ORVEX_ICALL(Name, void(ScriptObject*, OrvexEngine::Vector3*, int32_t))(self.Object(), &value, int32_t(mode));
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using namespace InternalCallForms;

// Vectors and quaternions use the INTERNAL_ calls through GetValue and SetValue, while the float
// and bool properties below use calls named after the accessor itself.
Vector3 Rigidbody::get_velocity() { return GetValue<Vector3, "OrvexEngine.Rigidbody::INTERNAL_get_velocity">(this); }
void Rigidbody::set_velocity(Vector3 value) { SetValue<Vector3, "OrvexEngine.Rigidbody::INTERNAL_set_velocity">(this, value); }
Vector3 Rigidbody::get_angularVelocity() { return GetValue<Vector3, "OrvexEngine.Rigidbody::INTERNAL_get_angularVelocity">(this); }
void Rigidbody::set_angularVelocity(Vector3 value) {
    SetValue<Vector3, "OrvexEngine.Rigidbody::INTERNAL_set_angularVelocity">(this, value);
}
float Rigidbody::get_drag() { return ORVEX_ICALL("OrvexEngine.Rigidbody::get_drag", float(ScriptObject*))(this); }
void Rigidbody::set_drag(float value) { ORVEX_FILE_ID::SetFloat<"OrvexEngine.Rigidbody::set_drag">(this, value); }
// Mass can be read but has no setter in this class.
float Rigidbody::get_mass() { return ORVEX_ICALL("OrvexEngine.Rigidbody::get_mass", float(ScriptObject*))(this); }
bool Rigidbody::get_useGravity() { return FlagResult<"OrvexEngine.Rigidbody::get_useGravity">(this); }
void Rigidbody::set_useGravity(bool value) { ORVEX_FILE_ID::SetFlag<"OrvexEngine.Rigidbody::set_useGravity">(this, value); }
void Rigidbody::set_isKinematic(bool value) { ORVEX_FILE_ID::SetFlag<"OrvexEngine.Rigidbody::set_isKinematic">(this, value); }
bool Rigidbody::get_freezeRotation() { return FlagResult<"OrvexEngine.Rigidbody::get_freezeRotation">(this); }
void Rigidbody::set_freezeRotation(bool value) {
    ORVEX_FILE_ID::SetFlag<"OrvexEngine.Rigidbody::set_freezeRotation">(this, value);
}
// The force is this method's own copy, so the reference handed on never reaches the caller's
// vector. Wrapping this in a ScriptRef is needed because the static form takes self as a reference
// argument, not as an implicit object.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) { INTERNAL_CALL_AddForce(ScriptRef<Rigidbody>(this), force, mode); }
// Leaving out the mode means Force, registered as 0, so this gives the same call as passing
// ForceMode::Force explicitly.
void Rigidbody::AddForce(Vector3 force) { INTERNAL_CALL_AddForce(ScriptRef<Rigidbody>(this), force, ForceMode::Force); }
// Torque has no public form with a mode; the static method accepts one, but this caller fixes it
// to Force.
void Rigidbody::AddTorque(Vector3 torque) { INTERNAL_CALL_AddTorque(ScriptRef<Rigidbody>(this), torque, ForceMode::Force); }
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    INTERNAL_CALL_AddForceAtPosition(ScriptRef<Rigidbody>(this), force, position, mode);
}
void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    // Only the position is passed on by reference; the three floats go by value.
    INTERNAL_CALL_AddExplosionForce(ScriptRef<Rigidbody>(this), explosionForce, explosionPosition, explosionRadius,
                                    upwardsModifier, mode);
}
// Rotation is read-only as a property; MoveRotation is the way to change it through this class.
Quaternion Rigidbody::get_rotation() { return GetValue<Quaternion, "OrvexEngine.Rigidbody::INTERNAL_get_rotation">(this); }
void Rigidbody::MovePosition(Vector3 position) { INTERNAL_CALL_MovePosition(ScriptRef<Rigidbody>(this), position); }
void Rigidbody::MoveRotation(Quaternion rot) { INTERNAL_CALL_MoveRotation(ScriptRef<Rigidbody>(this), rot); }
bool Rigidbody::IsSleeping() { return INTERNAL_CALL_IsSleeping(ScriptRef<Rigidbody>(this)); }
void Rigidbody::WakeUp() { INTERNAL_CALL_WakeUp(ScriptRef<Rigidbody>(this)); }

// Differs from the torque command only in the engine call's name, so the two names must not be
// swapped: the compiler would accept either.
void Rigidbody::INTERNAL_CALL_AddForce(const ScriptRef<Rigidbody>& self, Vector3& force, ForceMode mode) {
    ORVEX_FILE_ID::VectorCommand<"OrvexEngine.Rigidbody::INTERNAL_CALL_AddForce">(self, force, mode);
}
void Rigidbody::INTERNAL_CALL_AddTorque(const ScriptRef<Rigidbody>& self, Vector3& torque, ForceMode mode) {
    ORVEX_FILE_ID::VectorCommand<"OrvexEngine.Rigidbody::INTERNAL_CALL_AddTorque">(self, torque, mode);
}
void Rigidbody::INTERNAL_CALL_AddForceAtPosition(const ScriptRef<Rigidbody>& self, Vector3& force, Vector3& position,
                                                 ForceMode mode) {
    // Two vectors do not fit VectorCommand, so the call is written out. Force comes before
    // position, and as both are Vector3 pointers, a swapped pair would compile and push the body
    // wrongly.
    ORVEX_ICALL("OrvexEngine.Rigidbody::INTERNAL_CALL_AddForceAtPosition", void(ScriptObject*, Vector3*, Vector3*, int32_t))(
        self.Object(), &force, &position, int32_t(mode));
}
void Rigidbody::INTERNAL_CALL_AddExplosionForce(const ScriptRef<Rigidbody>& self, float explosionForce,
                                                Vector3& explosionPosition, float explosionRadius, float upwardsModifier,
                                                ForceMode mode) {
    // The argument order is self, force, position, radius, upwards modifier, mode. Radius and
    // upwards modifier are neighbouring floats, so exchanging them would raise no compile error.
    // With a force of 500, a radius of 10 and a modifier of 3 in Impulse mode, the engine receives
    // 500, the address of the position, 10, 3 and 1.
    ORVEX_ICALL("OrvexEngine.Rigidbody::INTERNAL_CALL_AddExplosionForce",
                void(ScriptObject*, float, Vector3*, float, float, int32_t))(self.Object(), explosionForce, &explosionPosition,
                                                                              explosionRadius, upwardsModifier, int32_t(mode));
}
void Rigidbody::INTERNAL_CALL_MovePosition(const ScriptRef<Rigidbody>& self, Vector3& position) {
    ORVEX_ICALL("OrvexEngine.Rigidbody::INTERNAL_CALL_MovePosition", void(ScriptObject*, Vector3*))(self.Object(), &position);
}
void Rigidbody::INTERNAL_CALL_MoveRotation(const ScriptRef<Rigidbody>& self, Quaternion& rot) {
    // Takes a quaternion pointer where MovePosition takes a vector pointer, so the two commands
    // cannot share one signature.
    ORVEX_ICALL("OrvexEngine.Rigidbody::INTERNAL_CALL_MoveRotation", void(ScriptObject*, Quaternion*))(self.Object(), &rot);
}
bool Rigidbody::INTERNAL_CALL_IsSleeping(const ScriptRef<Rigidbody>& self) {
    // No arguments follow self, so the shared flag helper is enough; WakeUp likewise uses the
    // plain command helper.
    return FlagResult<"OrvexEngine.Rigidbody::INTERNAL_CALL_IsSleeping">(self.Object());
}
void Rigidbody::INTERNAL_CALL_WakeUp(const ScriptRef<Rigidbody>& self) {
    Command<"OrvexEngine.Rigidbody::INTERNAL_CALL_WakeUp">(self.Object());
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Rigidbody, kEngineImage, "OrvexEngine", "Rigidbody") {
    // Parameter names are listed in the order of the C++ parameters. A kNoAccessor in second place
    // makes mass and rotation read-only, and in first place makes isKinematic write-only. Only
    // AddForce is overloaded, so only it needs explicit signatures. The static methods are
    // registered as private, with self as an ordinary first parameter.
    c.property("velocity", ORVEX_METHOD(Public, get_velocity), ORVEX_METHOD(Public, set_velocity))
     .property("angularVelocity", ORVEX_METHOD(Public, get_angularVelocity), ORVEX_METHOD(Public, set_angularVelocity))
     .property("drag", ORVEX_METHOD(Public, get_drag), ORVEX_METHOD(Public, set_drag))
     .property("mass", ORVEX_METHOD(Public, get_mass), kNoAccessor)
     .property("useGravity", ORVEX_METHOD(Public, get_useGravity), ORVEX_METHOD(Public, set_useGravity))
     .property("isKinematic", kNoAccessor, ORVEX_METHOD(Public, set_isKinematic))
     .property("freezeRotation", ORVEX_METHOD(Public, get_freezeRotation), ORVEX_METHOD(Public, set_freezeRotation))
     .method(ORVEX_OVERLOAD(Public, AddForce, void(OrvexEngine::Vector3, OrvexEngine::ForceMode)), {"force", "mode"})
     .method(ORVEX_OVERLOAD(Public, AddForce, void(OrvexEngine::Vector3)), {"force"})
     .method(ORVEX_METHOD(Public, AddTorque), {"torque"})
     .method(ORVEX_METHOD(Public, AddForceAtPosition), {"force", "position", "mode"})
     .method(ORVEX_METHOD(Public, AddExplosionForce),
             {"explosionForce", "explosionPosition", "explosionRadius", "upwardsModifier", "mode"})
     .property("rotation", ORVEX_METHOD(Public, get_rotation), kNoAccessor)
     .method(ORVEX_METHOD(Public, MovePosition), {"position"})
     .method(ORVEX_METHOD(Public, MoveRotation), {"rot"})
     .method(ORVEX_METHOD(Public, IsSleeping))
     .method(ORVEX_METHOD(Public, WakeUp))
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_AddForce), {"self", "force", "mode"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_AddTorque), {"self", "torque", "mode"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_AddForceAtPosition), {"self", "force", "position", "mode"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_AddExplosionForce),
             {"self", "explosionForce", "explosionPosition", "explosionRadius", "upwardsModifier", "mode"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_MovePosition), {"self", "position"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_MoveRotation), {"self", "rot"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_IsSleeping), {"self"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_WakeUp), {"self"});
}
ORVEX_REGISTER(OrvexEngine::ForceMode, kEngineImage, "OrvexEngine", "ForceMode") {
    // Each name is bound to its number and not to its place in the list: Acceleration stands
    // second but is 5, and 3 and 4 are unused. The force commands send these numbers to the
    // engine, so renumbering one would change which mode it applies.
    c.constant("Force", 0).constant("Acceleration", 5).constant("Impulse", 1).constant("VelocityChange", 2);
}
