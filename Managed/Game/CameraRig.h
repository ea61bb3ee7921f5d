// Drives its camera from the first camera mode on its object: passes it the frame's mouse input
// and copies its position, angles and field of view onto the camera.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Game {

class CameraMode;

class CameraRig final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CameraRig);
public:
    using Vector3 = OrvexEngine::Vector3;

    ScriptRef<CameraMode> activeMode;
    ScriptRef<ScriptArrayOf<ScriptRef<CameraMode>>> modes;
    Vector3 rigPosition;
    Vector3 rigEuler;
    float fieldOfView;
    Vector3 startPosition;
    Vector3 startEuler;
    float startFieldOfView;
    bool lockCursor;
    // Mouse x, y and scroll of this frame, or zero while the cursor is free.
    static inline Vector3 sharedInput;

    void ctor();

private:
    void Start();
    void Update();
};

}  // namespace Game
