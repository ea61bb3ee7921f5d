// Casts a ray straight ahead every frame and keeps the hit, for the gun and the beam that read it.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/RaycastHit.h"

namespace SecondaryGame {

class ForwardRaycaster final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ForwardRaycaster);
public:
    OrvexEngine::RaycastHit lastHit;   // all zeros, no collider, after a miss
    ScriptRef<OrvexEngine::Transform> cachedTransform;

    OrvexEngine::RaycastHit hitInfo() { return lastHit; }
    virtual void Awake();
    virtual void Update();
};

}  // namespace SecondaryGame
