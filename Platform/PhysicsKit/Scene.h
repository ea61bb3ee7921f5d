// A simulated world: gravity, stepping, materials, group tables, report sinks, actors, joints, queries.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/PhysicsKit/ContactTracker.h"
#include "Platform/PhysicsKit/KitTypes.h"

class btDiscreteDynamicsWorld;

namespace PhysicsKit {

class Sdk;
class Cloth;
struct ClothDesc;
struct SceneWorld;


struct ActorDesc {
    const BodyDesc* body = nullptr;  // null: a static actor
    Pose globalPose;
    const ShapeDesc* shapes = nullptr;
    uint32_t shapeCount = 0;
    float density = 1.0f;
    uint16_t group = 0;
    void* userData = nullptr;
};

class Scene {
public:
    explicit Scene(Sdk& sdk);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Sdk& GetSdk() const { return m_Sdk; }

    void SetGravity(const Vector3f& gravity);
    Vector3f GetGravity() const { return m_Gravity; }
    // Each Simulate call advances exactly its dt, in at most maxIterations equal sub-steps of at
    // most maxTimeStep.
    void SetTiming(float maxTimeStep, uint32_t maxIterations);

    // Actor groups 0..2 (higher numbers are refused); pair flags are the contact events to report.
    void SetActorGroupPairFlags(uint16_t group0, uint16_t group1, uint32_t flags);
    uint32_t GetActorGroupPairFlags(uint16_t group0, uint16_t group1) const;
    // Shape groups 0..31, symmetric.
    void SetGroupCollisionFlag(uint16_t group0, uint16_t group1, bool collide);
    bool GetGroupCollisionFlag(uint16_t group0, uint16_t group1) const;

    // Material 0 always exists. CreateMaterial answers the new index, or -1 for an invalid descriptor.
    int CreateMaterial(const MaterialDesc& desc);
    bool ReleaseMaterial(int index);
    bool LoadMaterial(int index, const MaterialDesc& desc);
    bool SaveMaterial(int index, MaterialDesc& desc) const;
    const MaterialDesc* GetMaterial(int index) const;

    void SetTriggerReport(TriggerReport* report) { m_TriggerReport = report; }
    void SetContactReport(ContactReport* report) { m_ContactReport = report; }
    void SetJointBreakReport(JointBreakReport* report) { m_JointBreakReport = report; }

    // Null, with the kit's error, for a descriptor that fails validation.
    Actor* CreateActor(const ActorDesc& desc);
    void ReleaseActor(Actor& actor);
    Joint* CreateJoint(const RevoluteJointDesc& desc);
    Joint* CreateJoint(const DistanceJointDesc& desc);
    Joint* CreateJoint(const SixDofJointDesc& desc);
    void ReleaseJoint(Joint& joint);
    // Cloths simulate with the scene's steps; null, with the kit's error, for an invalid descriptor.
    Cloth* CreateCloth(const ClothDesc& desc);
    void ReleaseCloth(Cloth& cloth);
    uint32_t GetClothCount() const { return (uint32_t)m_Cloths.size(); }
    const std::vector<std::unique_ptr<Cloth>>& GetCloths() const { return m_Cloths; }

    // dt of 0 runs collision detection and the report pass without advancing time.
    void Simulate(float dt);
    void FlushStream() {}
    // Delivers the step's reports to the sinks; answers whether a step had finished.
    bool FetchResults(bool block = true);
    void FlushCaches();

    uint32_t GetActorCount() const { return (uint32_t)m_Actors.size(); }
    uint32_t GetStaticShapeCount() const;
    uint32_t GetJointCount() const { return (uint32_t)m_Joints.size(); }
    const std::vector<std::unique_ptr<Actor>>& GetActors() const { return m_Actors; }

    // Queries; groupMask has one bit per shape group; static and dynamic shapes are all tested.
    bool RaycastClosest(const Vector3f& origin, const Vector3f& direction, float maxDistance, uint32_t groupMask,
                        RaycastHit& hit) const;
    bool RaycastAny(const Vector3f& origin, const Vector3f& direction, float maxDistance, uint32_t groupMask) const;
    // Appends every shape hit (the closest hit on each), unsorted; answers the number appended.
    uint32_t RaycastAll(const Vector3f& origin, const Vector3f& direction, float maxDistance, uint32_t groupMask,
                        std::vector<RaycastHit>& hits) const;
    // Shapes whose world bounds overlap the sphere or box (bounds only, no exact test).
    uint32_t OverlapSphereBounds(const Vector3f& centre, float radius, uint32_t groupMask, bool staticOnly,
                                 std::vector<Shape*>& shapes) const;
    uint32_t OverlapBoxBounds(const Vector3f& min, const Vector3f& max, uint32_t groupMask, bool staticOnly,
                              std::vector<Shape*>& shapes) const;
    // Shapes that truly overlap the sphere.
    uint32_t OverlapSphere(const Vector3f& centre, float radius, uint32_t groupMask, std::vector<Shape*>& shapes) const;
    bool CheckSphere(const Vector3f& centre, float radius, uint32_t groupMask) const;
    // First hit of a capsule (segment p0-p1, radius) moved by motion; trigger shapes and the ignored
    // actor's shapes are passed through.
    bool SweepCapsule(const Vector3f& p0, const Vector3f& p1, float radius, const Vector3f& motion, uint32_t groupMask,
                      SweepHit& hit, const Actor* ignore = nullptr) const;

    // Internal: the collision world and bookkeeping shared with actors, shapes, joints, controllers.
    SceneWorld& GetWorld() const { return *m_World; }
    void OnShapeReleased(Shape& shape);
    uint64_t NextSerial() { return ++m_Serial; }
    const std::vector<std::unique_ptr<Joint>>& GetJoints() const { return m_Joints; }

private:
    Joint* AddJoint(std::unique_ptr<Joint> joint);
    void StepOnce(float dt, float fraction);
    void StopOverflowedBodies();
    void DetectAndTrack();
    void DeliverReports();

    Sdk& m_Sdk;
    std::unique_ptr<SceneWorld> m_World;
    Vector3f m_Gravity = Vector3f(0.0f, -9.81f, 0.0f);
    float m_MaxTimeStep = 1.0f / 60.0f;
    uint32_t m_MaxIterations = 8;
    uint32_t m_ActorGroupPairFlags[3][3] = {};
    uint32_t m_GroupCollision[32];
    std::vector<std::unique_ptr<MaterialDesc>> m_Materials;
    std::vector<std::unique_ptr<Actor>> m_Actors;
    std::vector<Pose> m_StepStart;  // each actor's pose as the current sub-step began
    std::vector<std::unique_ptr<Joint>> m_Joints;
    std::vector<std::unique_ptr<Cloth>> m_Cloths;
    std::unique_ptr<ContactTracker> m_Tracker;
    TriggerReport* m_TriggerReport = nullptr;
    ContactReport* m_ContactReport = nullptr;
    JointBreakReport* m_JointBreakReport = nullptr;
    float m_LastDt = 0.0f;
    uint64_t m_Serial = 0;
    std::vector<PendingContact> m_PendingContacts;
    std::vector<PendingTrigger> m_PendingTriggers;
    std::vector<std::pair<Joint*, float>> m_PendingBreaks;
    bool m_StepPending = false;
    friend class Actor;
    friend class Shape;
};

}  // namespace PhysicsKit
