// Turns the image about a centre inside an elliptic radius.
#pragma once
#include "Managed/Game/ShaderImageEffect.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace Game {

class SwirlDistortionEffect final : public ShaderImageEffect {
    ORVEX_SCRIPT_CLASS(SwirlDistortionEffect);
public:
    OrvexEngine::Vector2 radius;
    float angle;                  // degrees
    OrvexEngine::Vector2 center;  // viewport units
    void ctor();

private:
    void OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
};

}  // namespace Game
