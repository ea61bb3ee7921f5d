// Takes over another transform's world rotation every frame, then turns by a fixed local offset.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

class RotationFollower final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RotationFollower);
public:
    ScriptRef<OrvexEngine::Transform> rotationSource;
    OrvexEngine::Vector3 eulerOffset;   // degrees

    virtual void Main() {}
    // In the late update, so that an animated source is followed without a frame of lag.
    virtual void LateUpdate();
};

}  // namespace SecondaryGame
