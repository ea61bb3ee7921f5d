// Shows a thing through its five parts, the second of which is the current one.
#pragma once
#include "Managed/Game/PartLookup.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class PartView final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PartView);
public:
    ScriptRef<PartRenderers> parts;
    ScriptRef<OrvexEngine::Renderer> current;

    void Awake();
    // Whether all five parts were found.
    bool FindParts();
};

}  // namespace Game
