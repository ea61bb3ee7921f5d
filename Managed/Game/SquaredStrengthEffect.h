// Draws the image through its shader at the square of a strength.
#pragma once
#include "Managed/Game/ShaderImageEffect.h"

namespace Game {

class SquaredStrengthEffect final : public ShaderImageEffect {
    ORVEX_SCRIPT_CLASS(SquaredStrengthEffect);
public:
    float strength;
    void ctor();

private:
    void OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
};

}  // namespace Game
