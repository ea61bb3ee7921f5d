// Keeps its object on a sphere around a target, turned to look at it. Two input axes drive the yaw
// and the pitch; the pitch is held between two limits and the distance is fixed.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

class OrbitCamera final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OrbitCamera);
public:
    ScriptRef<OrvexEngine::Transform> orbitTarget;
    float orbitDistance;
    float yawSpeed;
    float pitchSpeed;
    int32_t pitchMin;
    int32_t pitchMax;
    float yaw;
    float pitch;

    void ctor();
    virtual void Main() {}
    // The gains use a fixed 0.02 a frame, not the frame time, as the scenes were tuned.
    virtual void LateUpdate();
    virtual void Start();
    static float clampAngle(float angle, float min, float max);
};

}  // namespace SecondaryGame
