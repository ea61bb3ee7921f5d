// Turns its object smoothly to look at a target, after everything else moved this frame.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Transform; }

namespace UIToolkit {

class FaceTarget final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FaceTarget);
public:
    ScriptRef<OrvexEngine::Transform> target;
    float speed;

private:
    ScriptRef<OrvexEngine::Transform> mTrans;

    void ctor() { speed = 8; }
    void Awake();
    void LateUpdate();
};

}  // namespace UIToolkit
