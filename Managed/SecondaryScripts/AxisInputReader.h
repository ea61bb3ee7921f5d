// Reads the horizontal and vertical input axes into a vector of at most unit length, except on the
// phone, where there are none; it also remembers its offset from a target.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

class AxisInputReader final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AxisInputReader);
public:
    ScriptRef<OrvexEngine::Transform> target;
    OrvexEngine::Vector2 input;
    OrvexEngine::Vector3 offset;

    virtual void Start();
    virtual void Update();
};

}  // namespace SecondaryGame
