// Motion trails: each frame is blended into an image kept across frames, which is then shown.
#pragma once
#include "Managed/Game/ShaderImageEffect.h"

namespace Game {

class AccumulationBlurEffect final : public ShaderImageEffect {
    ORVEX_SCRIPT_CLASS(AccumulationBlurEffect);
public:
    float trailAmount;   // 0 to 0.92: how much of the kept image stays each frame
    bool extraSmoothing;

    void ctor();

private:
    ScriptRef<RenderTexture> accumulationTexture;

    void Start();
    void OnDisable();
    void OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
};

}  // namespace Game
