// Turns the image about a centre inside a wider elliptic radius, fading linearly to its edge.
#pragma once
#include "Managed/Game/ShaderImageEffect.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace Game {

class WideSwirlDistortionEffect final : public ShaderImageEffect {
    ORVEX_SCRIPT_CLASS(WideSwirlDistortionEffect);
public:
    OrvexEngine::Vector2 radius;
    float angle;                  // degrees
    OrvexEngine::Vector2 center;  // viewport units
    void ctor();

private:
    void OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
};

}  // namespace Game
