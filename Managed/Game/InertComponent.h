// Holds one reference that the scene sets; nothing reads it.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace Game {

class InertComponent final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(InertComponent);
public:
    ScriptRef<OrvexEngine::GameObject> linkedObject;
};

}  // namespace Game
