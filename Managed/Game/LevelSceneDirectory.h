// In its least form: the scene of the level being played, for the screens that reload it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class LevelSceneDirectory final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LevelSceneDirectory);
public:
    using Str = ScriptRef<ScriptString>;

    static inline ScriptRef<LevelSceneDirectory> instance;

    // The scene's directory, else one on an object of its own.
    static ScriptRef<LevelSceneDirectory> Instance();
    // The level word and the current planet's id; the default level scene without a planet.
    Str GetLevelSceneName();
};

}  // namespace Game
