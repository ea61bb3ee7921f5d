// Shows a thing through its five parts and keeps which of three states it is in, 0 for none.
#pragma once
#include "Managed/Game/PartLookup.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class PartStateView final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PartStateView);
public:
    ScriptRef<PartRenderers> parts;
    int32_t state;

    void Awake();
    // Whether all five parts were found.
    bool FindParts();
    void SetState1();
    void SetState2();
    void SetState3();
    void ResetState();
};

}  // namespace Game
