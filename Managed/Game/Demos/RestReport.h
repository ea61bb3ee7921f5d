// Once the level has run for `reportAt` seconds, logs where its object lies and how far it moved
// in the second before (none for a body at rest).
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector3.h"

namespace Game {

class RestReport final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(RestReport);
public:
    float reportAt;
    OrvexEngine::Vector3 secondBefore;
    bool sampled;
    bool reported;

    void ctor();

private:
    void Update();
};

}  // namespace Game
