// A rigid body as scripts drive it: velocities, drag, mass, gravity and kinematic state, forces,
// kinematic moves and sleep.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine {

// Handed unchanged to the physics kit.
enum class ForceMode : int32_t { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };

// The public methods take their vectors and rotations by value, while the private statics take
// them by non-const reference, so each static has to be given a named variable rather than a
// temporary. Those statics also receive the body as an explicit self, since a static method has no
// this.
class Rigidbody final : public Component {
    ORVEX_SCRIPT_CLASS(Rigidbody);
public:
    Vector3 get_velocity();
    void set_velocity(Vector3 value);
    Vector3 get_angularVelocity();
    void set_angularVelocity(Vector3 value);
    float get_drag();
    void set_drag(float value);
    // Mass can be read here but not set; isKinematic is the reverse, with a setter and no getter.
    float get_mass();
    bool get_useGravity();
    void set_useGravity(bool value);
    void set_isKinematic(bool value);
    bool get_freezeRotation();
    void set_freezeRotation(bool value);
    // The mode's numbers don't follow the order of its declaration: Acceleration comes second but
    // is 5, and Impulse comes third but is 1. A mode must therefore be passed by name or exact
    // value, never by its position in the list.
    void AddForce(Vector3 force, ForceMode mode);
    void AddForce(Vector3 force);
    // The caller gets no choice of mode here, although the private torque call takes one.
    void AddTorque(Vector3 torque);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode);
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius, float upwardsModifier,
                           ForceMode mode);
    Quaternion get_rotation();
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rot);
    bool IsSleeping();
    void WakeUp();

private:
    static void INTERNAL_CALL_AddForce(const ScriptRef<Rigidbody>& self, Vector3& force, ForceMode mode);
    static void INTERNAL_CALL_AddTorque(const ScriptRef<Rigidbody>& self, Vector3& torque, ForceMode mode);
    static void INTERNAL_CALL_AddForceAtPosition(const ScriptRef<Rigidbody>& self, Vector3& force, Vector3& position,
                                                 ForceMode mode);
    static void INTERNAL_CALL_AddExplosionForce(const ScriptRef<Rigidbody>& self, float explosionForce,
                                                Vector3& explosionPosition, float explosionRadius, float upwardsModifier,
                                                ForceMode mode);
    static void INTERNAL_CALL_MovePosition(const ScriptRef<Rigidbody>& self, Vector3& position);
    static void INTERNAL_CALL_MoveRotation(const ScriptRef<Rigidbody>& self, Quaternion& rot);
    static bool INTERNAL_CALL_IsSleeping(const ScriptRef<Rigidbody>& self);
    static void INTERNAL_CALL_WakeUp(const ScriptRef<Rigidbody>& self);
};

}  // namespace OrvexEngine
