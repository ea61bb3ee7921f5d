// Logs each time its character controller comes to walk on another collider: the collider's
// name and the point where the controller touches it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Collider; class ControllerColliderHit; }

namespace Game {

class GroundReport final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GroundReport);

private:
    ScriptRef<OrvexEngine::Collider> ground;

    void OnControllerColliderHit(const ScriptRef<OrvexEngine::ControllerColliderHit>& hit);
};

}  // namespace Game
