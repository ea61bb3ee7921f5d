// Throws one debris piece along a random arc that always starts upwards; the piece stops where it
// lands once it has fallen back below height -1.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace SecondaryGame {

class DebrisHop final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DebrisHop);
public:
    OrvexEngine::Vector3 velocity;

    virtual void Main() {}
    virtual void launch();
    virtual void fly();

private:
    void OnEnable() { launch(); }
    void Update() { fly(); }
};

}  // namespace SecondaryGame
