// A trigger zone that hands its spawn point to the respawner of whatever enters it.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Collider; class Transform; }

namespace SecondaryGame {

class CheckpointZone final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CheckpointZone);
public:
    ScriptRef<OrvexEngine::Transform> spawnPoint;

    virtual void Main() {}
    // A collider without a respawner is passed by.
    virtual void OnTriggerEnter(const ScriptRef<OrvexEngine::Collider>& other);
};

}  // namespace SecondaryGame
