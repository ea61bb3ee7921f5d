// The component that walks a game object over the live navigation mesh. The crowd plans and
// moves; the agent pushes its parameters, issues destinations and writes the crowd's position
// and heading back to its transform after each step.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/Behaviour.h"
#include "Runtime/Navigation/MeshLibrary/NavMeshCrowd.h"

// Declares the agent component, which keeps movement settings and a handle into the crowd. Inline
// setters such as SetSpeed store their field and then call UpdateCrowdParams, so a changed setting
// is passed on at once. The manager holds agents in a registry and drives them through
// PlaceOrReplace, PostStep and WriteBackTransform. Two separate indices tie an agent to the rest:
// m_RegistryIndex is its place in the manager's list, m_CrowdHandle its place in the crowd, and
// either is -1 when there is none.
class Transform;

class NavMeshAgent final : public Behaviour {
public:
    explicit NavMeshAgent(MemoryLabel label);
    ~NavMeshAgent() override;

    int GetClassID() const override { return kClassNavMeshAgent; }
    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void ResetWithAuthoredDefaults() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    bool SetDestination(const Vector3f& point);
    const Vector3f& GetDestination() const { return m_Destination; }
    float GetRemainingDistance();
    void SetUpdatePosition(bool update);
    // Only stores the flag; unlike the setters below, it does not call UpdateCrowdParams.
    void SetUpdateRotation(bool update) { m_UpdateRotation = update; }
    void SetBaseOffset(float offset);
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetSpeed(float speed) { m_Speed = speed; UpdateCrowdParams(); }
    void SetAngularSpeed(float speed) { m_AngularSpeed = speed; UpdateCrowdParams(); }
    void SetAcceleration(float acceleration) { m_Acceleration = acceleration; UpdateCrowdParams(); }
    void SetStoppingDistance(float distance) { m_StoppingDistance = distance; UpdateCrowdParams(); }
    void SetAvoidancePriority(int priority) { m_AvoidancePriority = priority; UpdateCrowdParams(); }
    void SetObstacleAvoidanceType(int type) { m_ObstacleAvoidanceType = type; UpdateCrowdParams(); }
    void SetWalkableMask(uint32_t mask) { m_WalkableMask = mask; UpdateCrowdParams(); }
    void SetAutoRepath(bool repath) { m_AutoRepath = repath; }
    float GetRadius() const { return m_Radius; }
    float GetHeight() const { return m_Height; }
    float GetBaseOffset() const { return m_BaseOffset; }
    float GetSpeed() const { return m_Speed; }
    float GetAngularSpeed() const { return m_AngularSpeed; }
    float GetAcceleration() const { return m_Acceleration; }
    float GetStoppingDistance() const { return m_StoppingDistance; }
    int GetAvoidancePriority() const { return m_AvoidancePriority; }
    bool IsBrakingStop() const { return m_BrakingStop; }
    bool HasDestination() const { return m_HasDestination; }

    void UpdateCrowdParams();
    CrowdAgentParams BuildCrowdParams();
    Vector3f GetFeetPoint();

    void Place();
    void Replace();
    // The manager calls this on the registered agents when a mesh is set and again after carving
    // has rebuilt tiles.
    void PlaceOrReplace();
    void LeaveCrowd();
    // Runs for every registered agent right after the crowd update and before any transform is
    // written. The manager loops over its live registry here, so this must not register or
    // unregister agents.
    void PostStep();
    // Moving the transform can run other code, so the manager calls this over a snapshot of the
    // registry, in a pass of its own after PostStep.
    void WriteBackTransform(float dt);

    bool InCrowd() const { return m_CrowdHandle != -1; }
    int GetCrowdHandle() const { return m_CrowdHandle; }
    int GetRegistryIndex() const { return m_RegistryIndex; }
    void SetRegistryIndex(int index) { m_RegistryIndex = index; }
    int GetTargetPolygon() const { return m_TargetPolygon; }
    bool HasPath();
    bool PathValid();
    bool PathPartial();
    bool PathStale();
    bool OnOffMeshLink();

    // The link of the agent's traversal record, 0 when none.
    NavPolyRef GetTraversedLink();
    // The manager uses this to put a fresh reference in place when links were rebuilt during a
    // traversal.
    void SetTraversedLink(NavPolyRef ref);

    void OnTransformChanged(int flags);

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(NavMeshAgent)

private:
    const CrowdAgent* GetCrowdAgent() const;
    void Turn(Transform& transform, const Vector3f& velocity, float dt);

    Vector3f m_MoveTarget;
    Vector3f m_Destination;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    float m_BaseOffset = 0.0f;
    float m_Speed = 3.5f;
    float m_AngularSpeed = 120.0f;
    float m_Heading;
    float m_Acceleration = 8.0f;
    float m_StoppingDistance = 0.0f;
    int m_CrowdHandle = -1;
    // Rewritten by the manager when another agent's removal moves this one into the freed place,
    // so don't keep a copy.
    int m_RegistryIndex = -1;
    int m_TargetPolygon = -1;
    int m_ObstacleAvoidanceType = 4;
    // One bit for each of the 32 layers, all set by default; with bit 2 cleared the mask is
    // 0xFFFFFFFB.
    uint32_t m_WalkableMask = 0xFFFFFFFFu;
    int m_AvoidancePriority = 50;
    bool m_AutoTraverseOffMeshLink = true;
    bool m_AutoBraking = true;
    bool m_AutoRepath = true;
    bool m_UpdatePosition = true;
    bool m_UpdateRotation = true;
    bool m_BrakingStop = false;
    bool m_HasDestination = false;
};
