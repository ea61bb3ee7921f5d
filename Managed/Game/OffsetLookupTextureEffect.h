// Recolours the image through a lookup strip indexed by brightness plus an offset.
#pragma once
#include "Managed/Game/ShaderImageEffect.h"
namespace OrvexEngine { class Texture; }

namespace Game {

class OffsetLookupTextureEffect final : public ShaderImageEffect {
    ORVEX_SCRIPT_CLASS(OffsetLookupTextureEffect);
public:
    ScriptRef<OrvexEngine::Texture> lookupTexture;
    float lookupOffset;
    void ctor();

private:
    void OnRenderImage(const ScriptRef<RenderTexture>& source, const ScriptRef<RenderTexture>& destination);
};

}  // namespace Game
