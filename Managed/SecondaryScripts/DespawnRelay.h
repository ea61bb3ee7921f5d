// Hands a pooled object back to its pool on a message.
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class GameObject; }

namespace SecondaryGame {

class DespawnRelay final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(DespawnRelay);
public:
    ScriptRef<OrvexEngine::GameObject> objectToDespawn;

    virtual void Main() {}
    virtual void despawn();
};

}  // namespace SecondaryGame
