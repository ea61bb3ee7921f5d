// The fixed names the screens share: the scenes they leave for, the prefix of a planet's score
// key, and the table of scene names a scene button can pick from by position.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class GameConstants final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GameConstants);
public:
    using Str = ScriptRef<ScriptString>;
    using SceneTable = ScriptArrayOf<Str>;
    static Str get_LoadingScene();
    static Str get_SectorMapScene();
    static Str get_MainMenuScene();
    static Str get_DefaultLevelScene();
    static Str get_FirstPlayScene();
    static Str get_PlanetScorePrefix();
    // A new array each time, so no caller can change the table another one reads.
    static ScriptRef<SceneTable> get_SceneNames();
};

}  // namespace Game
