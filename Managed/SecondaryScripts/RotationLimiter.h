// Keeps the local rotation about one axis between two angles set relative to the start rotation.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

class RotationLimiter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RotationLimiter);
public:
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    int32_t axis;   // 0 X, 1 Y, 2 Z
    float minAngle;
    float maxAngle;
    OrvexEngine::Vector3 axisVector;
    OrvexEngine::Quaternion minRotation;
    OrvexEngine::Quaternion maxRotation;
    float span;

    virtual void Main() {}
    virtual void prepare();
    virtual void limit();

private:
    void Start() { prepare(); }
    // In the late update, so that whatever turned the object this frame is limited.
    void LateUpdate() { limit(); }
};

}  // namespace SecondaryGame
