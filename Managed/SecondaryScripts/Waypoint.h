// One point of a waypoint path, its world position cached at start.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace SecondaryGame {

class Waypoint final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Waypoint);
public:
    OrvexEngine::Vector3 position;

    virtual void cachePosition();

private:
    void Awake() { cachePosition(); }
};

}  // namespace SecondaryGame
