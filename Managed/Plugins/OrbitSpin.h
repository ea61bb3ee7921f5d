// Turns its transform about the world up axis through its own position, while the switch that
// all instances share is on.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Plugins {

class OrbitSpin final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(OrbitSpin);
public:
    float speed;  // degrees per second
    static inline bool s_Spinning = true;

    void ctor();
    void Update();
};

}  // namespace Plugins
