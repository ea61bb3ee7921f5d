// A planet's pull: draws each of its bodies toward its centre and turns their up axis away
// from it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class GravityBody;

class FauxGravityAttractor : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(FauxGravityAttractor);
public:
    bool isActive;
    float gravity;
    float airDrag;

    void ctor();
    void Attract(const ScriptRef<GravityBody>& body);
};

}  // namespace Game
