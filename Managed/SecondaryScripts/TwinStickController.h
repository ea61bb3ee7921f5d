// The player's two on-screen sticks, made from one prefab and mirrored across the screen: the first
// moves the character's motor, the second turns it, both in the camera's horizontal frame taken at
// start; the camera follows with a lead towards the facing. Also an aiming cursor's placement and two
// ray helpers for a ground plane.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Plane.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Ray.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Camera; class GameObject; class Transform; }

namespace SecondaryGame {

class SteeringMotor;
class TouchJoystick;

class TwinStickController final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TwinStickController);
public:
    ScriptRef<SteeringMotor> driveMotor;
    ScriptRef<OrvexEngine::Transform> controlledBody;
    ScriptRef<OrvexEngine::GameObject> stickPrefab;
    ScriptRef<OrvexEngine::Camera> viewCamera;
    ScriptRef<OrvexEngine::Transform> aimCursor;
    ScriptRef<TouchJoystick> moveStick;
    ScriptRef<TouchJoystick> aimStick;
    ScriptRef<OrvexEngine::Transform> cameraTransform;
    ScriptRef<OrvexEngine::GameObject> aimStickObject;
    float cameraSmoothTime;
    float lookAheadDistance;
    float cursorHeight;
    float cursorCameraFacing;
    float cursorDistanceScaling;
    OrvexEngine::Vector3 cameraFollowVelocity;
    OrvexEngine::Vector3 initialCameraOffset;
    OrvexEngine::Quaternion stickFrameRotation;
    OrvexEngine::Vector3 stickFrameForward;
    OrvexEngine::Vector3 stickFrameRight;

    void ctor();
    virtual void setUp();
    virtual void placeSticks();
    virtual void disableSticks();
    virtual void enableSticks();
    // Movement limited to full speed on the diagonals; facing passed as it is.
    virtual void drive();
    virtual void alignCursor(OrvexEngine::Vector3 cursorPosition);
    static OrvexEngine::Vector3 rayPlaneHit(OrvexEngine::Plane plane, OrvexEngine::Ray ray);
    static OrvexEngine::Vector3 screenPointOnPlane(OrvexEngine::Vector3 screenPoint, OrvexEngine::Plane plane,
                                                   const ScriptRef<OrvexEngine::Camera>& camera);

private:
    void Awake() { setUp(); }
    void Start() { placeSticks(); }
    void OnDisable() { disableSticks(); }
    void OnEnable() { enableSticks(); }
    void Update() { drive(); }
};

}  // namespace SecondaryGame
