// The wheel shape: a suspension ray with a spring, two tire force functions and a spinning axle,
// applied to the owning body each sub-step.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/BulletSupport.h"
#include "Platform/PhysicsKit/ImplicitSpring.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Shape.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

// Below this ground speed slips are measured against it, so that a car at rest stays calm.
constexpr float kLowSpeed = 0.5f;

bool Finite(float v) { return std::isfinite(v); }

// The largest force along dir at the point that does not more than stop the sliding speed there
// within the step: the body's share at the point moves against it, and so does the wheel's rim
// (of inverse mass rim) when the force turns the wheel.
float StoppingForce(const btRigidBody& body, const btVector3& arm, const btVector3& dir, float speed, float dt, int sharing, float rim = 0.0f) {
    btVector3 rn = arm.cross(dir);
    float inverse = (body.getInvMass() + rn.dot(body.getInvInertiaTensorWorld() * rn)) * (float)std::max(1, sharing) + rim;
    if (inverse <= 0.0f || dt <= 0.0f) return 0.0f;
    return std::fabs(speed) / inverse / dt;
}

float Clamp(float value, float limit) { return std::clamp(value, -limit, limit); }

// The axle keeps a speed whose rim speed is a number: a wheel spinning free under a huge torque
// reached infinity, and its slip on landing had no number.
float BoundedSpin(float spin, float radius) { return Clamp(spin, FLT_MAX / std::max(1.0f, radius)); }

}}  // namespace ::ORVEX_FILE_ID

bool TireFunction::IsValid() const {
    using namespace ORVEX_FILE_ID;
    return Finite(extremumSlip) && Finite(asymptoteSlip) && Finite(extremumValue) && Finite(asymptoteValue) &&
           Finite(stiffnessFactor) && extremumSlip > 0.0f && extremumSlip < asymptoteSlip && extremumValue > 0.0f &&
           asymptoteValue > 0.0f && stiffnessFactor >= 0.0f;
}

float TireFunction::Evaluate(float slip) const {
    float s = std::fabs(slip), value;
    if (s < extremumSlip) {
        float t = s / extremumSlip;
        value = extremumValue * t * (2.0f - t);  // rises, flattening at the extremum
    } else if (s < asymptoteSlip) {
        float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        value = extremumValue + (asymptoteValue - extremumValue) * t * t * (3.0f - 2.0f * t);
    } else {
        value = asymptoteValue;
    }
    return std::copysign(value * stiffnessFactor, slip);
}

void Shape::SetWheel(const WheelDesc& wheel) {
    ShapeDesc desc = m_Desc;
    desc.wheel = wheel;
    if (m_Desc.type == kShapeWheel && desc.IsValid()) m_Desc.wheel = wheel;
}

void Shape::UpdateWheel(float dt) {
    using namespace ORVEX_FILE_ID;
    btRigidBody* body = m_Actor.GetBody();
    if (!body || m_Actor.IsKinematic() || !body->isActive()) return;
    const WheelDesc& w = m_Desc.wheel;
    const float radius = m_Desc.radius;
    const float inertiaScale = w.inverseWheelMass / (radius * radius);
    btTransform pose = ToBt(GetGlobalPose());
    btVector3 up = pose.getBasis().getColumn(1), origin = pose.getOrigin();
    // Suspension ray against everything the wheel's group collides with, but its own body.
    uint32_t mask = 0;
    for (uint16_t g = 0; g < 32; ++g)
        if (m_Actor.GetScene().GetGroupCollisionFlag(m_Desc.group, g)) mask |= 1u << g;
    std::vector<RaycastHit> hits;
    m_Actor.GetScene().RaycastAll(FromBt(origin), FromBt(-up), w.suspensionTravel + radius, mask, hits);
    const RaycastHit* ground = nullptr;
    for (const RaycastHit& hit : hits)
        if (&hit.shape->GetActor() != &m_Actor && !hit.shape->IsTrigger() && (!ground || hit.distance < ground->distance)) ground = &hit;
    m_Contact = WheelContact();
    if (!ground) {
        m_AxleSpeed = BoundedSpin(
            m_AxleSpeed + (w.motorTorque - std::copysign(std::min(w.brakeTorque, std::fabs(m_AxleSpeed) / (inertiaScale * dt)), m_AxleSpeed)) *
                              inertiaScale * dt,
            radius);
        m_LastSuspension = -1.0f;
        return;
    }
    int wheels = 0;
    for (uint32_t i = 0; i < m_Actor.GetShapeCount(); ++i) wheels += m_Actor.GetShape(i)->GetType() == kShapeWheel;

    // Spring and damper on the compression, pushing only, taken at the step's end against the share
    // of the body each of its wheels carries, with the compression gravity adds over the step, so
    // that a body at rest sits at the springs' balance: held for the step, a stiff suspension under
    // a light body threw it higher at each bounce.
    float extension = ground->distance - radius;
    float compression = w.suspensionTravel - extension;
    float rate = m_LastSuspension < 0.0f ? 0.0f : (m_LastSuspension - extension) / dt;
    m_LastSuspension = extension;
    float load = std::max(0.0f, -ImplicitSpringForce(w.suspensionSpring, w.suspensionDamper,
                                                     compression - w.suspensionTarget * w.suspensionTravel,
                                                     rate - body->getGravity().dot(up) * dt, body->getInvMass() * (float)wheels, dt));
    btVector3 point = ToBt(ground->point), arm = point - body->getCenterOfMassPosition();
    btVector3 normal = ToBt(ground->normal);
    body->applyForce(up * load, arm);

    // Tire frame on the ground: forward is the shape's z turned by the steer angle.
    btVector3 forward = pose.getBasis() * btVector3(std::sin(w.steerAngle), 0.0f, std::cos(w.steerAngle));
    forward -= normal * forward.dot(normal);
    if (forward.length2() < 1e-8f) return;
    forward.normalize();
    btVector3 side = normal.cross(forward);
    btVector3 velocity = body->getVelocityInLocalPoint(arm);
    if (const btRigidBody* other = ground->shape->GetActor().GetBody())
        velocity -= other->getVelocityInLocalPoint(point - other->getCenterOfMassPosition());
    float forwardSpeed = velocity.dot(forward), sideSpeed = velocity.dot(side);
    float reference = std::max(std::fabs(forwardSpeed), kLowSpeed);
    float forwardSlip = (m_AxleSpeed * radius - forwardSpeed) / reference;
    float sideSlip = std::atan2(sideSpeed, reference);
    float longitudinal = w.longitudinal.Evaluate(forwardSlip);
    float lateral = -w.lateral.Evaluate(sideSlip);
    // Neither force may more than stop the sliding it acts on within the sub-step. The tire's reaction
    // turns the axle too, unless the brake holds it: a light wheel's spin is taken at the step's end,
    // where held for the step it overshot the ground's speed each step and drove a car with no motor.
    float slipSpeed = m_AxleSpeed * radius - forwardSpeed;
    const float driven = m_AxleSpeed + w.motorTorque * inertiaScale * dt;
    const float rim = w.brakeTorque * inertiaScale * dt >= std::fabs(driven) ? 0.0f : w.inverseWheelMass;
    longitudinal = Clamp(longitudinal, StoppingForce(*body, arm, forward, slipSpeed, dt, wheels, rim));
    lateral = Clamp(lateral, StoppingForce(*body, arm, side, sideSpeed, dt, wheels));
    body->applyForce(forward * longitudinal + side * lateral, arm);

    // The axle: motor and brake torques, and the tire's reaction.
    float spin = m_AxleSpeed + (w.motorTorque - longitudinal * radius) * inertiaScale * dt;
    float brake = w.brakeTorque * inertiaScale * dt;
    spin = std::fabs(spin) <= brake ? 0.0f : spin - std::copysign(brake, spin);
    m_AxleSpeed = BoundedSpin(spin, radius);

    m_Contact.otherShape = ground->shape;
    m_Contact.point = ground->point;
    m_Contact.normal = ground->normal;
    m_Contact.suspensionPosition = extension;
    m_Contact.contactForce = load;
    m_Contact.forwardDirection = FromBt(forward);
    m_Contact.forwardSlip = forwardSlip;
    m_Contact.sidewaysDirection = FromBt(side);
    m_Contact.sidewaysSlip = sideSlip;
}

}  // namespace PhysicsKit
