// The scene names the screens leave for, in their least form: the loading scene every change
// passes through and the first-play scene of a new player.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace Game {

class GameConstants final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(GameConstants);
public:
    using Str = ScriptRef<ScriptString>;
    static Str get_LoadingScene();
    static Str get_FirstPlayScene();
};

}  // namespace Game
