// Follows a target's x and y with critically damped smoothing, leaving z alone.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

class SmoothFollowXY final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SmoothFollowXY);
public:
    ScriptRef<OrvexEngine::Transform> target;
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    float smoothTime;
    OrvexEngine::Vector2 velocity;   // the damping state of x and y

    void ctor() { smoothTime = 0.3f; }
    virtual void Main() {}
    virtual void remember();
    virtual void follow();

private:
    void Start() { remember(); }
    // In the late update, so that the target has moved this frame.
    void LateUpdate() { follow(); }
};

}  // namespace SecondaryGame
