// Marks its object's position with a wire sphere in the editor's scene view; on the device it
// does nothing.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace Plugins {

class GizmoMarker final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GizmoMarker);
public:
    void OnDrawGizmos();
};

}  // namespace Plugins
