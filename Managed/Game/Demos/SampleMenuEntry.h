// Marks a node of the samples' menu as a leaf that starts the level it names.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class SampleMenuEntry final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SampleMenuEntry);
public:
    ScriptRef<ScriptString> sceneName;
};

}  // namespace Game
