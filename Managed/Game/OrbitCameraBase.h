// A camera orbiting a target object: the right mouse button turns it about a pivot on the target,
// the scroll wheel moves it nearer or farther, and yaw, pitch and distance glide to their goals.
// The two orbit cameras differ only in their nearest distance.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class GameObject; class MeshFilter; class MeshRenderer; class SkinnedMeshRenderer; }

namespace Game {

class OrbitCameraBase : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OrbitCameraBase);
public:
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<OrvexEngine::GameObject> target;
    ScriptRef<OrvexEngine::MeshRenderer> targetMeshRenderer;
    ScriptRef<OrvexEngine::SkinnedMeshRenderer> targetSkinnedRenderer;
    ScriptRef<OrvexEngine::MeshFilter> targetMeshFilter;
    float distance;
    float xSpeed;
    float ySpeed;
    float zoomSpeed;
    float yMinLimit;
    float yMaxLimit;
    float yaw;
    float pitch;
    Vector3 boundsCenter;   // in the target's local space
    bool useBoundsCenter;
    Vector3 targetOffset;
    Vector3 pivot;
    float transitionElapsed;
    float transitionDuration;
    Vector3 velocity;       // of yaw, pitch and distance
    float targetYaw;
    float targetPitch;
    float targetDistance;
    float rotationSmoothTime;
    float zoomSmoothTime;

    void ctor();
    void SetTarget(const ScriptRef<OrvexEngine::GameObject>& newTarget);
    // Wrapped once by a turn when beyond one, then clamped.
    static float ClampAngle(float angle, float min, float max);
    static float SineIn(float start, float end, float t);
    static float QuintInOut(float start, float end, float t);
    static float QuadIn(float start, float end, float t);

protected:
    // The nearest the camera comes to the pivot.
    virtual float MinimumDistance() { return 1.0f; }

private:
    void Start();
    void LateUpdate();
    void FindBounds();
    Vector3 Pivot();
};

}  // namespace Game
