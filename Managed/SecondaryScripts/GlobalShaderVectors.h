// Hands the shaders three world directions and three colours as global vectors.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"

namespace OrvexEngine { class Transform; }

namespace SecondaryGame {

class GlobalShaderVectors final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(GlobalShaderVectors);
public:
    ScriptRef<OrvexEngine::Transform> directionA;
    ScriptRef<OrvexEngine::Transform> directionB;
    ScriptRef<OrvexEngine::Transform> directionC;
    OrvexEngine::Color colourA;
    OrvexEngine::Color colourB;
    OrvexEngine::Color colourC;

    void ctor();
    virtual void Main() {}
    // An unset direction leaves its property as it was.
    virtual void publish();

private:
    void Update() { publish(); }
};

}  // namespace SecondaryGame
