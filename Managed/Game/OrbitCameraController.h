// A camera that keeps a pivot in view from a distance behind it: one-finger drags pan it, pinches
// zoom it, and distance, angles and pan approach their wanted values gradually.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Transform; }

namespace Game {

// Holds each moving quantity twice, as a wanted value that input and callers change and a current
// value that Apply brings toward it.
class OrbitCameraController final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OrbitCameraController);
public:
    using Vector2 = OrvexEngine::Vector2;
    using Vector3 = OrvexEngine::Vector3;

    // The point the camera is placed from; Apply reads it on every call, so it must be assigned.
    ScriptRef<OrvexEngine::Transform> Pivot;
    // Supplies the right and up axes for drags and the starting angles. Start falls back to the
    // camera's own transform. Apply takes its forward axis from the camera itself, not from here.
    ScriptRef<OrvexEngine::Transform> ViewTransform;
    ScriptRef<OrvexEngine::Transform> Target;
    float InitialDistance;
    float MinDistance;
    float MaxDistance;
    // Kept for the scene's settings; nothing here reads them.
    float YawSpeed;
    float PitchSpeed;
    // Read by SetPitch; MinPitch and MaxPitch have no effect while it is false.
    bool ClampPitch;
    float MinPitch;
    float MaxPitch;
    bool PinchEnabled;
    float PinchSpeed;
    bool Smooth;
    float ZoomSmoothing;
    float AngleSmoothing;
    bool DragEnabled;
    bool InvertDrag;
    float DragSpeed;
    bool SmoothPan;
    float PanSmoothing;
    // Game time of the last drag that was acted on; drags ignored while DragEnabled is false leave
    // it alone.
    float LastDragTime;
    float Distance;
    float Yaw;
    float Pitch;
    // Kept within MinDistance and MaxDistance by SetDistance, its only writer. Changing the limits
    // later does not adjust it until the next call.
    float WantedDistance;
    float WantedYaw;
    float WantedPitch;
    Vector3 WantedPan;
    Vector3 Pan;

    void ctor();
    void SetDistance(float x);
    void SetPitch(float x);
    static float ClampAngle(float angle, float min, float max);
    void OnDrag(Vector2 position, Vector2 delta);
    void OnDragAlt(Vector2 position, Vector2 delta);
    void OnPinch(Vector2 position, Vector2 delta, float amount);
    void SetTarget(const ScriptRef<OrvexEngine::Transform>& transform);
    void SnapToTarget();
    void ResetPan();
    void EnableInput(bool enabled);
    float get_Distance();
    float get_Yaw();
    float get_Pitch();
    float get_WantedDistance();
    float get_WantedYaw();
    void set_WantedYaw(float value);
    float get_WantedPitch();
    Vector3 get_WantedPan();
    void set_WantedPan(Vector3 value);
    Vector3 get_Pan();
    ScriptRef<OrvexEngine::Transform> get_Target();
    // Each call advances the easing by a whole frame's time, so an extra call within a frame
    // speeds up the glide.
    void Apply();

private:
    void OnEnable();
    void OnDisable();
    void Start();
    void LateUpdate();
    Vector3 OffsetTo(const ScriptRef<OrvexEngine::Transform>& transform);
};

}  // namespace Game
