// The swirls' common part: the image turned about a centre inside an elliptic radius.
#pragma once
#include "Managed/Game/ShaderImageEffect.h"
#include "Managed/OrvexEngine/Vector2.h"

namespace Game {

class RotationalDistortionEffect : public ShaderImageEffect {
    ORVEX_SCRIPT_CLASS(RotationalDistortionEffect);
public:
    OrvexEngine::Vector2 radius;
    float angle;                  // degrees
    OrvexEngine::Vector2 center;  // viewport units

protected:
    void SetDefaults(float radiusSize);

private:
    void OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
};

}  // namespace Game
