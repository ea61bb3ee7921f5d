// Flies the camera freely: keys or mouse buttons move it along its own axes, mouse motion turns
// it through damped springs, the scroll wheel changes its field of view, and a ray ahead keeps it
// out of surfaces while a marker glides to where it looks.
#pragma once
#include "Managed/Game/CameraMode.h"

namespace OrvexEngine { class GameObject; }

namespace Game {

class FlyCameraMode final : public CameraMode {
    ORVEX_SCRIPT_CLASS(FlyCameraMode);
public:
    using KeyCode = OrvexEngine::KeyCode;

    ScriptRef<OrvexEngine::GameObject> focusMarker;
    KeyCode forwardKey;
    KeyCode backKey;
    KeyCode leftKey;
    KeyCode rightKey;
    KeyCode upKey;
    KeyCode downKey;
    Vector3 moveSpeed;
    float pitchSensitivity;
    float yawSensitivity;
    float zoomRate;
    float springPeriod;
    float springDamping;
    float positionSmoothTime;
    float pitchVelocity;
    float yawVelocity;
    float fovVelocity;
    Vector3 positionVelocity;
    Vector3 markerTarget;
    float markerSmoothTime;
    Vector3 markerVelocity;
    Vector3 markerPosition;

    void ctor();
    void UpdateZoom() override {}
    Vector3 FocusPoint() override;
    void UpdateMode(const ScriptRef<CameraRig>& rig) override;
    void TakeOver(const ScriptRef<CameraMode>& previous) override;
    ScriptRef<ScriptString> DisplayName() override;
    // Stops short of a surface the main camera looks at; zero without a marker.
    Vector3 KeepAboveSurfaces(Vector3 newPosition, Vector3 oldPosition);

private:
    void OnGUI();
};

}  // namespace Game
