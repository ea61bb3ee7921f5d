// An obstacle that ends the player's shots that touch it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Collider; }

namespace Game {

class ProjectileStopper : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ProjectileStopper);
public:
    // A player shot that touches the obstacle ends there without a hit.
    virtual void OnContact(const ScriptRef<OrvexEngine::Collider>& other);

private:
    void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);
};

}  // namespace Game
