/*
 * Serves colours by coordinate from a flat array stored row by row, given either with its size or
 * by a texture. Coordinates beyond an edge take the nearest edge pixel, so the encoder can read
 * full 8 by 8 blocks from images of other sizes.
 */
#include "Managed/MeshKit/JpegPixelSource.h"

#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Texture2D.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace MeshKit {

void JpegPixelSource::ctor(const ScriptRef<ScriptArrayOf<Color>>& colours, int32_t imageWidth, int32_t imageHeight) {
    pixels = colours;
    width = imageWidth;
    height = imageHeight;
}

void JpegPixelSource::ctor(const ScriptRef<OrvexEngine::Texture2D>& texture) {
    pixels = texture->GetPixels();
    height = texture->get_height();
    width = texture->get_width();
}

OrvexEngine::Color JpegPixelSource::GetPixel(int32_t x, int32_t y) {
    if (x >= width) x = width - 1;
    if (y >= height) y = height - 1;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    // The array must hold at least width * height entries. At width 10, (12, 3) becomes (9, 3) and
    // reads index 39.
    return (*pixels)[x + y * width];
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::JpegPixelSource, MeshKit::kMeshKitImage, "", "JpegPixelSource") {
    using Colors = const ScriptRef<ScriptArrayOf<OrvexEngine::Color>>&;
    c.field(ORVEX_FIELD(Public, pixels)).field(ORVEX_FIELD(Public, height)).field(ORVEX_FIELD(Public, width))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(Colors, int32_t, int32_t)), {"pixels", "width", "height"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<OrvexEngine::Texture2D>&)), {"texture"})
     .method(ORVEX_METHOD(Public, GetPixel), {"x", "y"});
}
