// Capsule character controllers: collide-and-slide on the scene's convex sweep, with step offset,
// slope limit, collision flags and shape-hit reports.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/PhysicsKit/KitTypes.h"

namespace PhysicsKit {

class Scene;
class Controller;

enum ControllerFlags : uint32_t {
    kCollisionSides = 1,
    kCollisionUp = 2,
    kCollisionDown = 4,
};

struct ControllerShapeHit {
    Controller* controller = nullptr;
    Shape* shape = nullptr;
    double worldPosition[3] = {0.0, 0.0, 0.0};
    Vector3f worldNormal;
    Vector3f direction;
    float length = 0.0f;
};

class ControllerHitReport {
public:
    virtual ~ControllerHitReport() = default;
    virtual void OnShapeHit(const ControllerShapeHit& hit) = 0;
    // When the moving controller touches another one; answers the action on it, 0 is no action.
    virtual int OnControllerHit(Controller& controller, Controller& other) = 0;
};

enum ClimbingMode : int {
    kClimbEasy = 0,         // the capsule's round bottom rides up any edge it meets at a walkable angle
    kClimbConstrained = 1,  // edges higher than the step offset are walls
};

struct CapsuleControllerDesc {
    double position[3] = {0.0, 0.0, 0.0};
    int upDirection = 1;  // y
    float slopeLimit = 0.707f;  // cosine of the steepest walkable slope; 0 walks everything
    float skinWidth = 0.1f;
    float stepOffset = 0.5f;
    ControllerHitReport* callback = nullptr;
    uint32_t interactionFlag = 0;
    void* userData = nullptr;
    float radius = 0.5f;
    float height = 1.0f;  // between the cap centres
    int climbingMode = kClimbEasy;
    bool IsValid() const;
};

class Controller {
public:
    Controller(Scene& scene, const CapsuleControllerDesc& desc, Actor& actor);
    ~Controller();

    // Answers the collision flags of the move.
    uint32_t Move(const Vector3f& displacement, uint32_t activeGroups, float minDistance, float sharpness);
    void GetPosition(double position[3]) const;
    bool SetPosition(const double position[3]);
    Actor& GetActor() const { return m_Actor; }
    Scene& GetScene() const { return m_Scene; }
    void SetCollision(bool enabled);
    bool SetRadius(float radius);
    bool SetHeight(float height);
    void SetStepOffset(float offset) { m_Desc.stepOffset = offset < 0.0f ? 0.0f : offset; }
    void SetSlopeLimit(float cosine) { m_Desc.slopeLimit = cosine; }
    void ReportSceneChanged() {}
    void* userData = nullptr;

private:
    enum class Pass { kUp, kSide, kDown };
    // Moves the capsule centre by motion with collide-and-slide; answers whether anything was hit and
    // the steepest hit normal's up component.
    // footY is the bottom of the capsule when the move began.
    bool SlideMove(Vector3f& position, const Vector3f& motion, uint32_t groups, Pass pass, float footY, float& lowestUp);
    // The surface under an edge the capsule touched, seen from above; false when the touched point
    // lies on a face rather than an edge.
    bool EdgeTop(const SweepHit& hit, const Vector3f& normal, uint32_t groups, RaycastHit& top) const;
    bool IsHighEdge(const SweepHit& hit, const Vector3f& normal, uint32_t groups, float footY) const;
    // The up component of what a downward sweep landed on: the top of an edge no higher than the
    // step offset, else the touched surface.
    float LandingUp(const SweepHit& hit, const Vector3f& normal, uint32_t groups, float footY) const;
    uint32_t MoveOnce(const Vector3f& displacement, uint32_t groups, float stepOffset, bool& steepLanding);
    // How far above the foot a step can lead: past the top of the pile within reach of the move
    // there is nothing to climb.
    float HighestStep(const Vector3f& side, uint32_t groups, float footY) const;

    Scene& m_Scene;
    CapsuleControllerDesc m_Desc;
    Actor& m_Actor;
    Vector3f m_Position;
    bool m_Collision = true;
    // The step offset of the move in progress, bounded by HighestStep: an enormous one looked for
    // edges from so far above that the probe lost every digit of where they were.
    float m_StepReach = 0.0f;
    std::vector<ControllerShapeHit> m_Hits;  // of the move attempt in progress
    std::vector<Controller*> m_ControllerHits;
};

// One manager serves all controllers of all scenes.
class ControllerManager {
public:
    ControllerManager();
    ~ControllerManager();
    // Null, with the kit's error, for an invalid descriptor.
    Controller* CreateController(Scene& scene, const CapsuleControllerDesc& desc);
    void ReleaseController(Controller& controller);
    void PurgeControllers();
    uint32_t GetControllerCount() const { return (uint32_t)m_Controllers.size(); }

private:
    std::vector<std::unique_ptr<Controller>> m_Controllers;
};

}  // namespace PhysicsKit
