// Keeps the offset to a target that it had at start-up; the rotation is not followed.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

class OffsetFollower final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OffsetFollower);
public:
    ScriptRef<OrvexEngine::Transform> target;
    OrvexEngine::Vector3 offset;

    virtual void Main() {}
    virtual void Start();
    virtual void Update();
};

}  // namespace SecondaryGame
