// Recolours the image through a lookup strip indexed by brightness.
#pragma once
#include "Managed/Game/ShaderImageEffect.h"
namespace OrvexEngine { class Texture; }

namespace Game {

class LookupTextureEffect final : public ShaderImageEffect {
    ORVEX_SCRIPT_CLASS(LookupTextureEffect);
public:
    ScriptRef<OrvexEngine::Texture> lookupTexture;
    void ctor();

private:
    void OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
};

}  // namespace Game
