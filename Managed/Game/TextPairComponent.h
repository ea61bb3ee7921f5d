// Carries two texts and three values for the scene; nothing reads them.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"

class ScriptString;

namespace Game {

class TextPairComponent final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TextPairComponent);
public:
    ScriptRef<ScriptString> firstText;
    ScriptRef<ScriptString> secondText;
    float firstValue;
    float secondValue;
    float thirdValue;

    void ctor();
};

}  // namespace Game
