// Internal to the kit: the collision library's world for a scene and conversions to its types.
#pragma once

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>

#include <cmath>
#include <vector>

#include "Platform/PhysicsKit/KitTypes.h"

namespace PhysicsKit {

class Scene;

inline btVector3 ToBt(const Vector3f& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3f FromBt(const btVector3& v) { return Vector3f(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternionf& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternionf FromBt(const btQuaternion& q) { return Quaternionf(q.x(), q.y(), q.z(), q.w()); }
inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation).normalized(), ToBt(p.position)); }
inline Pose FromBt(const btTransform& t) { return Pose{FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

// The slack kept beyond each end of a ray clipped to a box at distance t: a unit, and more where a
// float's step at t is larger, so that the end still lies beyond the box far from the origin.
inline float RayClipSlack(float t) { return 1.0f + std::fabs(t) * 1e-4f; }

// Decides which object pairs the broad phase keeps: the scene's group table and the actor kinds.
struct ScenePairFilter : public btOverlapFilterCallback {
    const Scene* scene = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const noexcept override;
};

// The library's solver with the kit's friction model: each step, before solving, every contact takes
// static or dynamic friction by its sliding speed, and anisotropic materials their two coefficients.
struct ContactSolver : public btSequentialImpulseConstraintSolver {
    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                        btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
                        btIDebugDraw* debugDrawer, btDispatcher* dispatcher) override;
};

// The library's world, keeping every object in the simulation whatever its size: the library takes
// bounds a million units across for a fault and stops simulating the body, which then hung where it
// was and spun at any speed it was given.
struct KitWorld : public btSoftRigidDynamicsWorld {
    using btSoftRigidDynamicsWorld::btSoftRigidDynamicsWorld;
    void updateAabbs() override;
    // The object's bounds into the broad phase; bounds of no number are left as they were.
    void UpdateBounds(btCollisionObject& object);
};

struct SceneWorld {
    explicit SceneWorld(Scene& owner);
    ~SceneWorld();
    Scene& scene;
    btSoftBodyRigidBodyCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    ContactSolver solver;
    KitWorld world;
    ScenePairFilter filter;
    // What joints to the world attach to. The scene's own, not the library's shared static body:
    // that one would free its memory after the engine's allocator is gone.
    btRigidBody worldAnchor;
};

// Shape of a collision-library child shape, or null.
inline Shape* ShapeOf(const btCollisionShape* geometry) {
    return geometry ? static_cast<Shape*>(geometry->getUserPointer()) : nullptr;
}
// Collision objects carry their owner's kind in the user index.
enum ObjectKind : int { kObjectActor = 1, kObjectCloth = 2 };
inline Actor* ActorOf(const btCollisionObject* object) {
    return object && object->getUserIndex() == kObjectActor ? static_cast<Actor*>(object->getUserPointer()) : nullptr;
}

// The kit shape under a contact's wrapper: a concave shape's triangle is wrapped beneath it.
Shape* WrappedShape(const btCollisionObjectWrapper* wrap);
// The shape of an actor that a contact point's child index names (the only shape of a one-shape actor).
Shape* ContactShape(const Actor& actor, int childIndex);
// The material of the shape's face (Shape::FaceOf), or the scene's material 0 when it names none.
const MaterialDesc& MaterialOf(const Shape* shape, int face);
// Material values combined by mode: 0 average, 1 minimum, 2 multiply, 3 maximum.
float CombineMaterialValues(float a, float b, int mode);

// World transform of a shape's geometry (its actor pose, local pose and any geometry offset).
btTransform ShapeWorldTransform(const Shape& shape);
// Offset of the geometry inside the shape frame (height fields are centred by the library).
btTransform GeometryOffset(const Shape& shape);

// Exact test: do the two geometries touch or overlap?
bool GeometriesOverlap(SceneWorld& world, btCollisionShape* a, const btTransform& ta, btCollisionShape* b,
                       const btTransform& tb);
// Actors whose broad-phase bounds overlap the box, in the broad phase's order, each once.
void CollectActorsInBox(SceneWorld& world, const btVector3& min, const btVector3& max, std::vector<Actor*>& actors);

}  // namespace PhysicsKit
