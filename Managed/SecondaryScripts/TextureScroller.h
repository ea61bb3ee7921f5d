// Scrolls the main texture of its renderer's own material by a step per frame (not per second).
#pragma once
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace SecondaryGame {

class TextureScroller final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TextureScroller);
public:
    OrvexEngine::Vector2 step;

    virtual void Main() {}
    virtual void Start() {}
    virtual void Update();
};

}  // namespace SecondaryGame
