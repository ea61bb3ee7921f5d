// Carries scene data that no code reads: a reference and two integers; its two event methods do nothing.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

namespace OrvexEngine { class Object; }

namespace Game {

class PlaceholderBehaviour final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(PlaceholderBehaviour);
public:
    ScriptRef<OrvexEngine::Object> reference;
    int32_t firstValue;
    int32_t secondValue;

private:
    void Start();
    void Update();
};

}  // namespace Game
