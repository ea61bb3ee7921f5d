/*
 * Sets the friction of the contact points handed to the solver just before it runs, from the
 * materials of the two touching shapes. The solver override walks the manifolds, finds the shape
 * and material on each side of a point, picks static or dynamic coefficients by sliding speed and
 * combines them. The result is left in the manifold point itself, as one coefficient and, for
 * anisotropic materials, two scaled friction directions. This has to come before the base solver
 * call, which reads those fields. The shape and material lookups sit outside the local namespace
 * and accept missing shapes.
 */
#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/Actor.h"
#include "Platform/PhysicsKit/BulletSupport.h"
#include "Platform/PhysicsKit/Scene.h"
#include "Platform/PhysicsKit/Shape.h"

namespace PhysicsKit {
namespace { namespace ORVEX_FILE_ID {

// Below this sliding speed (m/s) a contact holds with static friction.
constexpr float kStaticFrictionSpeed = 0.05f;
// The solver needs a friction direction of some length; this stands for no friction along it.
constexpr float kLeastFrictionScale = 1e-3f;

// A material's friction coefficients for the contact: along its anisotropy direction (the second
// values) and across it. Isotropic materials give the same value for every direction.
struct Coefficients {
    float across = 0.0f;
    float along = 0.0f;
    btVector3 direction;  // unit, in the contact plane; zero when isotropic here
};

// The anisotropy direction is given in the shape's frame, so it is rotated into the world and
// flattened onto the contact plane. Without a shape there is no such frame, and the material
// counts as isotropic.
Coefficients MaterialCoefficients(const MaterialDesc& material, const Shape* shape, const btVector3& normal, bool still) {
    Coefficients c;
    c.across = still ? material.staticFriction : material.dynamicFriction;
    c.along = c.across;
    c.direction = btVector3(0, 0, 0);
    if (!(material.flags & kMaterialAnisotropic) || !shape) return c;
    btVector3 direction = ShapeWorldTransform(*shape).getBasis() * ToBt(material.anisotropyDirection);
    direction -= normal * normal.dot(direction);
    // Normalizing a projection this short (under 0.001) would divide by almost nothing and give an
    // arbitrary direction.
    if (direction.length2() < 1e-6f) return c;  // the direction stands along the normal
    c.direction = direction.normalized();
    c.along = still ? material.staticFrictionV : material.dynamicFrictionV;
    return c;
}

// The coefficient along a unit tangent: an ellipse through the two values.
float CoefficientAlong(const Coefficients& c, const btVector3& tangent) {
    if (c.direction.isZero()) return c.across;
    float cosine = c.direction.dot(tangent);
    // Rounding can bring the cosine slightly above 1, which would make this negative and could
    // spoil the square root.
    float sine2 = std::max(0.0f, 1.0f - cosine * cosine);
    // With along 0.2 and across 0.6, a tangent at 45 degrees gives sqrt(0.04 * 0.5 + 0.36 * 0.5),
    // about 0.45.
    return std::sqrt(c.along * c.along * cosine * cosine + c.across * c.across * sine2);
}

// World velocity of the object's material at a world point, spin included; an object that is not a
// rigid body counts as at rest.
btVector3 PointVelocity(const btCollisionObject* object, const btVector3& point) {
    const btRigidBody* body = btRigidBody::upcast(object);
    return body ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

void ApplyFriction(const btPersistentManifold& manifold, btManifoldPoint& point) {
    const Actor* actorA = ActorOf(manifold.getBody0());
    const Actor* actorB = ActorOf(manifold.getBody1());
    if (!actorA || !actorB) return;
    const Shape* shapeA = ContactShape(*actorA, point.m_index0);
    const Shape* shapeB = ContactShape(*actorB, point.m_index1);
    const MaterialDesc& a = MaterialOf(shapeA, point.m_partId0);
    const MaterialDesc& b = MaterialOf(shapeB, point.m_partId1);
    // Manifold points persist between steps, so directions set for an earlier solve must be
    // disowned before the early returns below.
    point.m_contactPointFlags &= ~BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED;
    if ((a.flags | b.flags) & kMaterialDisableFriction) {
        point.m_combinedFriction = 0.0f;
        return;
    }
    const btVector3& normal = point.m_normalWorldOnB;
    btVector3 relative = PointVelocity(manifold.getBody0(), point.m_positionWorldOnA) -
                         PointVelocity(manifold.getBody1(), point.m_positionWorldOnB);
    // Only motion in the contact plane counts: a body landing at 2 m/s while drifting sideways at
    // 0.03 still gets static friction.
    btVector3 sliding = relative - normal * normal.dot(relative);
    bool still = sliding.length() < kStaticFrictionSpeed;
    // The higher mode number wins when the materials differ, so minimum (1) against multiply (2)
    // multiplies.
    int mode = std::max(a.frictionCombine, b.frictionCombine);
    Coefficients ca = MaterialCoefficients(a, shapeA, normal, still);
    Coefficients cb = MaterialCoefficients(b, shapeB, normal, still);
    if (ca.direction.isZero() && cb.direction.isZero()) {
        point.m_combinedFriction = CombineMaterialValues(ca.across, cb.across, mode);
        return;
    }
    // Two friction directions, the first along an anisotropy direction; the solver's friction bound
    // scales with the length of each direction, so each carries its own coefficient.
    btVector3 first = ca.direction.isZero() ? cb.direction : ca.direction;
    // When both materials are anisotropic, the first shape's direction sets the axes and the
    // other's ellipse is sampled along them.
    btVector3 second = normal.cross(first);
    float alongFirst = CombineMaterialValues(CoefficientAlong(ca, first), CoefficientAlong(cb, first), mode);
    float alongSecond = CombineMaterialValues(CoefficientAlong(ca, second), CoefficientAlong(cb, second), mode);
    float largest = std::max(alongFirst, alongSecond);
    // The larger coefficient goes here and the directions carry the ratios: 0.2 and 0.8 give 0.8
    // with lengths 0.25 and 1.
    point.m_combinedFriction = largest;
    // Leaving here avoids dividing by zero; the direction flag stays cleared.
    if (largest <= 0.0f) return;
    point.m_lateralFrictionDir1 = first * std::max(alongFirst / largest, kLeastFrictionScale);
    point.m_lateralFrictionDir2 = second * std::max(alongSecond / largest, kLeastFrictionScale);
    point.m_contactPointFlags |= BT_CONTACT_FLAG_LATERAL_FRICTION_INITIALIZED;
}

}}  // namespace ::ORVEX_FILE_ID

// An actor's only shape is returned even when the index does not match it. With several shapes an
// unmatched index gives null, which MaterialOf accepts.
Shape* ContactShape(const Actor& actor, int childIndex) {
    for (uint32_t i = 0; i < actor.GetShapeCount(); ++i)
        if (actor.GetShape(i)->childIndex == childIndex) return actor.GetShape(i);
    return actor.GetShapeCount() == 1 ? actor.GetShape(0) : nullptr;
}

// Climbs from the innermost wrapper towards its parents, since a child or triangle may carry no
// kit shape of its own.
Shape* WrappedShape(const btCollisionObjectWrapper* wrap) {
    for (; wrap; wrap = wrap->m_parent)
        if (Shape* shape = ShapeOf(wrap->getCollisionShape())) return shape;
    return nullptr;
}

// Tries the face's material, then the scene's material 0, then a default one. The default is
// static, so the returned reference stays valid after the call.
const MaterialDesc& MaterialOf(const Shape* shape, int face) {
    static const MaterialDesc fallback;
    if (!shape) return fallback;
    const MaterialDesc* material = shape->GetActor().GetScene().GetMaterial(shape->GetFaceMaterial(face));
    if (!material) material = shape->GetActor().GetScene().GetMaterial(0);
    return material ? *material : fallback;
}

// For 0.4 and 0.8, modes 1, 2 and 3 give 0.4, 0.32 and 0.8; any other mode averages them to 0.6.
float CombineMaterialValues(float a, float b, int mode) {
    switch (mode) {
        case 1: return std::min(a, b);
        case 2: return a * b;
        case 3: return std::max(a, b);
        default: return (a + b) * 0.5f;
    }
}

btScalar ContactSolver::solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                                   btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
                                   btIDebugDraw* debugDrawer, btDispatcher* dispatcher) {
    using namespace ORVEX_FILE_ID;
    // Sliding speeds are read before the solver changes any velocity in this call, so the choice
    // of static or dynamic friction holds for all its iterations.
    for (int m = 0; m < numManifolds; ++m)
        for (int p = 0; p < manifolds[m]->getNumContacts(); ++p) ApplyFriction(*manifolds[m], manifolds[m]->getContactPoint(p));
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds, constraints,
                                                           numConstraints, info, debugDrawer, dispatcher);
}

}  // namespace PhysicsKit
