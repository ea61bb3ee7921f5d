// Spawns a prefab where the pointer goes down, on a plane behind the scene.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class TapSpawner final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TapSpawner);
public:
    ScriptRef<OrvexEngine::GameObject> prefab;

private:
    void Update();
};

}  // namespace Game
