// The scene's holder of the three renderers whose materials the lighting steps write: the first
// carries the lighting value, the third also a glow.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Renderer; }

namespace Game {

class LightingSurfaces final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(LightingSurfaces);
public:
    ScriptRef<OrvexEngine::Renderer> first;
    ScriptRef<OrvexEngine::Renderer> second;
    ScriptRef<OrvexEngine::Renderer> third;
};

}  // namespace Game
