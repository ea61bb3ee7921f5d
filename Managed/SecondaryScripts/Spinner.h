// Turns its object about its own z axis; it spins only while seen.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class Spinner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Spinner);
public:
    float speed;   // degrees per second

    void ctor() { speed = 4; }
    virtual void Main() {}
    virtual void Update();
    virtual void OnBecameVisible() { set_enabled(true); }
    virtual void OnBecameInvisible() { set_enabled(false); }
};

}  // namespace SecondaryGame
