// Draws the image through its shader as it is.
#pragma once
#include "Managed/Game/ShaderImageEffect.h"

namespace Game {

class PlainShaderEffect final : public ShaderImageEffect {
    ORVEX_SCRIPT_CLASS(PlainShaderEffect);
public:

    void ctor();

private:
    void OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
};

}  // namespace Game
