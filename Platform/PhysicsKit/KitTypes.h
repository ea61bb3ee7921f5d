// Plain values shared by every part of the physics kit: flags, descriptors, hit and report records.
#pragma once

#include <cstdint>
#include <cfloat>

#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector3.h"

namespace PhysicsKit {

class Actor;
class Shape;
class Joint;
class TriangleMesh;
class ConvexMesh;
class HeightField;
class CcdSkeleton;

struct Pose {
    Vector3f position;
    Quaternionf rotation;
};

// Body flags; the freeze bits are the engine's constraint bits.
enum BodyFlags : uint32_t {
    kBodyDisableGravity = 1,
    kBodyFreezePositionX = 2,
    kBodyFreezePositionY = 4,
    kBodyFreezePositionZ = 8,
    kBodyFreezeRotationX = 16,
    kBodyFreezeRotationY = 32,
    kBodyFreezeRotationZ = 64,
    kBodyFreezeMask = 0x7E,
    kBodyKinematic = 128,
    kBodyDefaultFlags = 0x900,
};

enum ForceMode : int {
    kForce = 0,
    kImpulse = 1,
    kVelocityChange = 2,
    kAcceleration = 5,
};

enum ShapeFlags : uint32_t {
    kShapeTriggerOnEnter = 1,
    kShapeTriggerOnLeave = 2,
    kShapeTriggerOnStay = 4,
    kShapeTriggerMask = 7,
    kShapeDisableRaycasting = 0x40,
    kShapeDynamicDynamicContinuous = 0x2000,
};

enum TriggerStatus : int {
    kTriggerEnter = 1,
    kTriggerLeave = 2,
    kTriggerStay = 4,
};

enum ContactEvents : uint32_t {
    kContactStartTouch = 2,
    kContactEndTouch = 4,
    kContactTouch = 8,
};

enum ShapeType : int {
    kShapeSphere = 1,
    kShapeBox = 2,
    kShapeCapsule = 3,
    kShapeWheel = 4,
    kShapeConvex = 5,
    kShapeMesh = 6,
    kShapeHeightField = 7,
};

// Numbered kit parameters the engine reads and writes.
enum Parameter : int {
    kParamSkinWidth = 1,
    kParamSleepLinearVelocitySquared = 2,
    kParamSleepAngularVelocitySquared = 3,
    kParamBounceThreshold = 4,
    kParamMaxAngularVelocity = 7,
    kParamContinuousCollision = 8,
    kParamContinuousCollisionEpsilon = 73,
    kParamImprovedSpringSolver = 98,
    kParamCount = 128,
};

struct MaterialDesc {
    float dynamicFriction = 0.0f;
    float staticFriction = 0.0f;
    float restitution = 0.0f;
    float dynamicFrictionV = 0.0f;
    float staticFrictionV = 0.0f;
    Vector3f anisotropyDirection = Vector3f(1.0f, 0.0f, 0.0f);
    uint32_t flags = 0;  // 1 anisotropic, 16 friction disabled
    int frictionCombine = 0;  // 0 average, 1 minimum, 2 multiply, 3 maximum
    int restitutionCombine = 0;
    bool IsValid() const;
};

enum MaterialFlags : uint32_t {
    kMaterialAnisotropic = 1,
    kMaterialDisableFriction = 16,
};

struct BodyDesc {
    Pose massLocalPose;
    Vector3f massSpaceInertia = Vector3f(1.0f, 1.0f, 1.0f);
    float mass = 1.0f;
    Vector3f linearVelocity;
    Vector3f angularVelocity;
    float wakeUpCounter = 0.4f;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    float maxAngularVelocity = -1.0f;  // below 0: the kit parameter
    uint32_t flags = kBodyDefaultFlags;
    float sleepLinearVelocity = -1.0f;  // below 0: the kit parameters
    float sleepAngularVelocity = -1.0f;
    int solverIterationCount = 4;
    bool IsValid() const;
};

// Tire force as a function of slip: rises to the extremum, falls to the asymptote, then stays.
struct TireFunction {
    float extremumSlip = 1.0f;
    float extremumValue = 0.02f;
    float asymptoteSlip = 2.0f;
    float asymptoteValue = 0.01f;
    float stiffnessFactor = 1000000.0f;
    bool IsValid() const;
    float Evaluate(float slip) const;
};

struct WheelDesc {
    float suspensionTravel = 1.0f;
    float suspensionSpring = 0.0f;
    float suspensionDamper = 0.0f;
    float suspensionTarget = 0.0f;  // compression the spring seeks: 0 fully extended, 1 fully compressed
    TireFunction longitudinal;
    TireFunction lateral;
    float inverseWheelMass = 1.0f;
    uint32_t wheelFlags = 0;
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;  // radians about the shape's y axis
};

struct WheelContact {
    Shape* otherShape = nullptr;  // null: no contact
    Vector3f point;
    Vector3f normal;
    float suspensionPosition = 0.0f;  // extension from fully compressed
    float contactForce = 0.0f;
    Vector3f forwardDirection;
    float forwardSlip = 0.0f;
    Vector3f sidewaysDirection;
    float sidewaysSlip = 0.0f;
};

struct ShapeDesc {
    ShapeType type = kShapeBox;
    Pose localPose;
    uint32_t flags = 0;
    uint16_t group = 0;
    uint16_t materialIndex = 0;
    float skinWidth = -1.0f;
    void* userData = nullptr;
    // With the kit's continuous-collision parameter on, a body whose shape has a skeleton is swept
    // between steps so that it cannot tunnel through thin geometry.
    CcdSkeleton* ccdSkeleton = nullptr;
    // Sizes by type: box half extents; sphere radius; capsule radius and height (between cap centres,
    // along local y); wheel radius.
    Vector3f dimensions;
    float radius = 1.0f;
    float height = 1.0f;
    // Convex, mesh, height field.
    ConvexMesh* convexMesh = nullptr;
    TriangleMesh* triangleMesh = nullptr;
    HeightField* heightField = nullptr;
    uint32_t meshFlags = 0;  // MeshFlags
    // Height field: the material index bits above the seven each sample carries, and the material
    // whose triangles are holes, compared with a triangle's whole index (0: none).
    uint16_t materialIndexHighBits = 0;
    uint16_t holeMaterial = 0;
    // CapsuleFlags. A swept capsule collides as a plain one but is a ray: it carries no mass.
    uint32_t capsuleFlags = 0;
    float heightScale = 1.0f;
    float rowScale = 1.0f;
    float columnScale = 1.0f;
    // Wheel: cast from the shape's origin down its -y axis over the travel plus the radius.
    WheelDesc wheel;
    bool IsValid() const;
};

// Height fields: spheres touch the smooth surface through the samples, not the triangles' edges.
enum MeshFlags : uint32_t { kMeshSmoothSphereCollisions = 1 };

enum CapsuleFlags : uint32_t { kCapsuleSwept = 1 };

enum HeightFieldFormat : uint32_t { kHeightFieldS16TriangleMaterials = 1 };

// Height samples are row-major: sample (row, column) at row * columns + column; rows run along
// local x, columns along local z. Each sample is a 32-bit word: bits 0-15 the signed height,
// 16-22 the first triangle's material, 23 the tessellation flag, 24-30 the second triangle's
// material. The cell from a sample to the next row and column is split along its diagonal from
// the sample; the first triangle is the one on the side farther along the columns.
struct HeightFieldDesc {
    uint32_t rows = 0;
    uint32_t columns = 0;
    HeightFieldFormat format = kHeightFieldS16TriangleMaterials;
    uint32_t sampleStride = 4;
    const uint32_t* samples = nullptr;
    float convexEdgeThreshold = 0.0f;
    float verticalExtent = 0.0f;
    float thickness = -1.0f;
    uint32_t flags = 0;
    bool IsValid() const;
};

// Joint descriptors. Index 0 is the joint's own actor; a null actor is the world.
struct JointDesc {
    Actor* actors[2] = {nullptr, nullptr};
    Vector3f localNormal[2] = {Vector3f(1, 0, 0), Vector3f(1, 0, 0)};
    Vector3f localAxis[2] = {Vector3f(0, 0, 1), Vector3f(0, 0, 1)};
    Vector3f localAnchor[2];
    float maxForce = FLT_MAX;
    float maxTorque = FLT_MAX;
    void* userData = nullptr;
    uint32_t jointFlags = 0;  // 1 collision enabled
    bool IsValid() const;
};

enum JointFlags : uint32_t { kJointCollisionEnabled = 1 };

enum JointState : int { kJointSimulating = 1, kJointBroken = 2 };

enum JointType : int { kJointRevolute = 1, kJointDistance = 2, kJointSixDof = 3 };

struct JointLimit {
    float value = 0.0f;
    float restitution = 0.0f;
    float hardness = 1.0f;
};

struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float target = 0.0f;
};

struct JointMotor {
    float velTarget = FLT_MAX;
    float maxForce = 0.0f;
    bool freeSpin = false;
};

enum RevoluteFlags : uint32_t { kRevoluteLimitEnabled = 1, kRevoluteMotorEnabled = 2, kRevoluteSpringEnabled = 4 };

struct RevoluteJointDesc : JointDesc {
    JointLimit low;
    JointLimit high;
    JointMotor motor;
    JointSpring spring;
    float projectionDistance = 1.0f;
    float projectionAngle = 0.0872f;
    int projectionMode = 0;
    uint32_t flags = 0;
    bool IsValid() const;
};

enum DistanceFlags : uint32_t { kDistanceMaxEnabled = 1, kDistanceMinEnabled = 2, kDistanceSpringEnabled = 4 };

struct DistanceJointDesc : JointDesc {
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    JointSpring spring;
    uint32_t flags = 0;
    bool IsValid() const;
};

enum Motion : int { kMotionLocked = 0, kMotionLimited = 1, kMotionFree = 2 };

struct SoftLimit {
    float value = 0.0f;
    float restitution = 0.0f;
    float spring = 0.0f;
    float damping = 0.0f;
};

struct JointDrive {
    int driveType = 0;  // 1 position, 2 velocity
    float spring = 0.0f;
    float damping = 0.0f;
    float forceLimit = FLT_MAX;
};

// Axes of the joint frame: x the joint axis, y the normal, z their cross product.
struct SixDofJointDesc : JointDesc {
    Motion xMotion = kMotionFree, yMotion = kMotionFree, zMotion = kMotionFree;
    Motion twistMotion = kMotionFree, swing1Motion = kMotionFree, swing2Motion = kMotionFree;
    SoftLimit linearLimit;
    SoftLimit swing1Limit;
    SoftLimit swing2Limit;
    SoftLimit twistLimitLow;
    SoftLimit twistLimitHigh;
    JointDrive xDrive, yDrive, zDrive;
    JointDrive swingDrive, twistDrive, slerpDrive;
    Vector3f drivePosition;
    Quaternionf driveOrientation;
    Vector3f driveLinearVelocity;
    Vector3f driveAngularVelocity;
    // Beyond either error the second actor is moved back onto the joint after each step (0: off).
    int projectionMode = 0;
    float projectionDistance = 0.1f;
    float projectionAngle = 0.0872f;
    uint32_t flags = 0;  // SixDofFlags
    bool IsValid() const;
};

enum SixDofFlags : uint32_t { kSixDofSlerpDrive = 1 };

struct RaycastHit {
    Shape* shape = nullptr;
    Vector3f point;
    Vector3f normal;
    uint32_t faceIndex = 0;
    float distance = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

struct SweepHit {
    Shape* shape = nullptr;
    Vector3f point;
    Vector3f normal;
    uint32_t faceIndex = 0;
    float t = 0.0f;  // time of impact, 0..1 of the motion
};

struct ContactPoint {
    Shape* shapes[2] = {nullptr, nullptr};  // null when the shape was released
    Vector3f position;
    Vector3f normal;  // from actor 1 towards actor 0
    float separation = 0.0f;
};

struct ContactPair {
    Actor* actors[2] = {nullptr, nullptr};  // null when the actor was released while touching
    Vector3f sumNormalForce;
    Vector3f sumFrictionForce;
    const ContactPoint* points = nullptr;
    uint32_t pointCount = 0;
};

// Report sinks; the scene calls them only inside FetchResults, on the calling thread.
class TriggerReport {
public:
    virtual ~TriggerReport() = default;
    virtual void OnTrigger(Shape& triggerShape, Shape& otherShape, TriggerStatus status) = 0;
};

class ContactReport {
public:
    virtual ~ContactReport() = default;
    virtual void OnContact(const ContactPair& pair, uint32_t events) = 0;
};

class JointBreakReport {
public:
    virtual ~JointBreakReport() = default;
    // Answer true to have the scene release the joint.
    virtual bool OnJointBreak(float breakingImpulse, Joint& joint) = 0;
};

}  // namespace PhysicsKit
