// Marks an object for the scene data: a reference and a number, read by nothing in the game.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class GameObject; }

namespace SecondaryGame {

class MarkerComponent final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MarkerComponent);
public:
    ScriptRef<OrvexEngine::GameObject> marked;
    float value;

    virtual void Main() {}
};

}  // namespace SecondaryGame
