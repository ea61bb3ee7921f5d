// The image a JPEG is made from: colours row after row from the bottom row up, as a texture
// gives them.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {
class Texture2D;
}

namespace MeshKit {

class JpegPixelSource final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(JpegPixelSource);
public:
    using Color = OrvexEngine::Color;

    ScriptRef<ScriptArrayOf<Color>> pixels;
    int32_t height;
    int32_t width;

    void ctor(const ScriptRef<ScriptArrayOf<Color>>& pixels, int32_t width, int32_t height);
    void ctor(const ScriptRef<OrvexEngine::Texture2D>& texture);
    // Coordinates past an edge read the edge pixel.
    Color GetPixel(int32_t x, int32_t y);
};

}  // namespace MeshKit
