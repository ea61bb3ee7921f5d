// Turns its object about the vertical axis by where it sits across the view of the camera that
// sees it, through the update manager; back to no turn when disabled.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Camera; class Transform; }

namespace UIToolkit {

class CameraFacingYaw final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CameraFacingYaw);
public:
    ScriptRef<OrvexEngine::Camera> eventCamera;
    int32_t updateOrder;
    float yawAmount;

private:
    ScriptRef<OrvexEngine::Transform> mTrans;

    void ctor() { yawAmount = 20; }
    void Start();
    void OnDisable();
    void CoroutineUpdate(float delta);
};

}  // namespace UIToolkit
