// One time-stamped point of a swing trail: where the object was and which way the ribbon stood.
#pragma once
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

namespace Game {

class TrailSample final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TrailSample);
public:
    OrvexEngine::Vector3 position;
    OrvexEngine::Vector3 up;
    float creationTime;

    void Assign(OrvexEngine::Vector3 samplePosition, float time);
};

}  // namespace Game
