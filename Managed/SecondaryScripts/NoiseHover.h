// Drifts smoothly around the start position by clock-driven noise and turns about world up at one
// radian per second.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

class NoiseHover final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(NoiseHover);
public:
    ScriptRef<OrvexEngine::Transform> cachedTransform;
    float speed;
    OrvexEngine::Vector3 range;
    OrvexEngine::Vector3 home;

    void ctor();
    virtual void Main() {}
    virtual void remember();
    virtual void drift();

private:
    void Start() { remember(); }
    void Update() { drift(); }
};

}  // namespace SecondaryGame
