// Places a copy of a prefab at its own position, unrotated; the copy is not kept.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class PositionSpawner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PositionSpawner);
public:
    void SpawnHere(const ScriptRef<OrvexEngine::Object>& prefab);
};

}  // namespace Game
