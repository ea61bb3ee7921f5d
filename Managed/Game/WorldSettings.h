// The scene's world settings: the planet's radius and the level's two keys, its sector and its
// planet. Found in the scene, never made.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class WorldSettings final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(WorldSettings);
public:
    static inline ScriptRef<WorldSettings> instance;
    float PlanetRadius;
    ScriptRef<ScriptString> sectorKey;
    ScriptRef<ScriptString> planetKey;

    void ctor();
    // The scene's settings, else none.
    static ScriptRef<WorldSettings> Instance();
};

}  // namespace Game
