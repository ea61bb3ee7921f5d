// Keeps an orthographic camera at one world unit per screen pixel of its viewport.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Camera; class Transform; }

namespace UIToolkit {

class UIOrthoCamera final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(UIOrthoCamera);
private:
    ScriptRef<OrvexEngine::Camera> mCam;
    ScriptRef<OrvexEngine::Transform> mTrans;

    void Start();
    void Update();
};

}  // namespace UIToolkit
