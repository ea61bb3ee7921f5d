// Turns its object about its own up axis at a constant rate.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace SecondaryGame {

class AxisSpinner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(AxisSpinner);
public:
    float spinRate;   // degrees per second

    void ctor() { spinRate = 30; }
    virtual void Main() {}
    virtual void spin();

private:
    void Update() { spin(); }
};

}  // namespace SecondaryGame
