// Logs the collisions of its object, and those with the two watched layers once more.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Collision; }

namespace Game {

class CollisionLogger final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CollisionLogger);
private:
    void OnCollisionEnter(const ScriptRef<OrvexEngine::Collision>& collision);
};

}  // namespace Game
