// Tags a scene object for the editor's tools; it does nothing in the game.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class SceneTag final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SceneTag);
};

}  // namespace Game
