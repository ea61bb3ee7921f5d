// Steps a material's texture offset at a fixed interval.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace Game {

class TextureOffsetScroller final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TextureOffsetScroller);
public:
    ScriptRef<ScriptString> textureProperty;
    int32_t materialIndex;
    // Seconds before the first step and between steps.
    float scrollInterval;
    OrvexEngine::Vector2 scrollStep;
    // Sum of the steps so far; it is not wrapped, so ten steps of 0.1 bring x to about 1.
    OrvexEngine::Vector2 offset;

    void ctor();
    void ScrollStep();

private:
    void Start();
};

}  // namespace Game
