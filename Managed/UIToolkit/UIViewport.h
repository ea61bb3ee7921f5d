// Makes its camera draw only the screen region between two markers seen through another camera.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Camera; class Transform; }

namespace UIToolkit {

class UIViewport final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIViewport);
public:
    // The main camera when none is set at start.
    ScriptRef<OrvexEngine::Camera> sourceCamera;
    ScriptRef<OrvexEngine::Transform> topLeft;
    ScriptRef<OrvexEngine::Transform> bottomRight;
    // Orthographic size at a full-height viewport.
    float fullSize;

private:
    ScriptRef<OrvexEngine::Camera> mCam;

    void ctor();
    void Start();
    // After the markers moved in this frame's updates.
    void LateUpdate();
};

}  // namespace UIToolkit
