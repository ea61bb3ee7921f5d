// Snaps its object onto each checkpoint as it arrives there and destroys it after the last; what
// carries the object is another component's business.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"

#include <cstdint>

namespace Game {

class WaypointArrivalTracker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WaypointArrivalTracker);
public:
    ScriptRef<System::List<ScriptRef<OrvexEngine::Transform>>> checkpoints;
    OrvexEngine::Vector3 currentTarget;
    int32_t targetIndex;

    void ctor();

private:
    void Start();
    void Update();
};

}  // namespace Game
