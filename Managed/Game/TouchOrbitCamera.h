// Orbits its object around a target with one-finger drags, zooms by pinching and pans with
// two-finger drags, easing every change toward its goal.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Transform; }

namespace Game {

// State comes in pairs: each current value that places the camera has a goal twin that gestures
// and setters change.
class TouchOrbitCamera final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TouchOrbitCamera);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<OrvexEngine::Transform> target;
    ScriptRef<OrvexEngine::Transform> panningPlane;
    float initialDistance;
    float minDistance;
    float maxDistance;
    // Degrees per unit of drag before a fixed factor of 0.02, so 80 gives 1.6 degrees per unit.
    float yawSensitivity;
    float pitchSensitivity;
    bool clampPitchAngle;
    float minPitch;
    float maxPitch;
    bool allowPinchZoom;
    float pinchZoomSensitivity;
    bool smoothMotion;
    // Share of the remaining gap closed per second of frame time, not a speed in units; used only
    // with smoothMotion on.
    float smoothZoomSpeed;
    float smoothOrbitSpeed;
    bool allowPanning;
    bool invertPanningDirections;
    float panningSensitivity;
    bool smoothPanning;
    float smoothPanningSpeed;
    // Game time of the last accepted two-finger pan; OnDrag ignores drags for about a quarter
    // second after it.
    float lastPanTime;

    void ctor();
    float get_Distance() { return distance; }
    float get_Yaw() { return yaw; }
    float get_Pitch() { return pitch; }
    Vector3 get_PanOffset() { return panOffset; }
    float get_IdealDistance() { return idealDistance; }
    void set_IdealDistance(float value);
    float get_IdealYaw() { return idealYaw; }
    // Unlike distance and pitch, the yaw goal has no limits.
    void set_IdealYaw(float value) { idealYaw = value; }
    float get_IdealPitch() { return idealPitch; }
    void set_IdealPitch(float value);
    Vector3 get_IdealPanOffset() { return idealPanOffset; }
    void set_IdealPanOffset(Vector3 value) { idealPanOffset = value; }

    static float ClampAngle(float angle, float min, float max);
    // Clears only the goal, so with smoothPanning on the view glides back over the next frames.
    void ResetPanning() { idealPanOffset = Vector3(0, 0, 0); }
    void ApplyOrbit();

    void OnDrag(Vector2 position, Vector2 delta);
    void OnPinch(Vector2 first, Vector2 second, float delta);
    void OnTwoFingerDrag(Vector2 position, Vector2 delta);

private:
    float distance;
    float yaw;
    float pitch;
    float idealDistance;
    float idealYaw;
    float idealPitch;
    Vector3 idealPanOffset;
    Vector3 panOffset;

    void OnEnable();
    void OnDisable();
    void Start();
    // Following in LateUpdate lets the target move in Update first, so the camera works from its
    // position for this frame.
    void LateUpdate() { ApplyOrbit(); }
};

}  // namespace Game
