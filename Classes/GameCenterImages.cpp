/*
 * Builds engine textures from raw RGBA pictures by flipping the rows, encoding them as PNG and
 * loading that into a new texture. Pictures that can't be used fall back to a blank one.
 */
#include "Classes/GameCenterImages.h"

#include <cstring>
#include <vector>

#include "Classes/CreateTexture2DFromCode.h"
#include "Platform/Services/GameCenterService.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/GfxDevice/ImageReference.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/ImageFileLoading.h"
#include "Runtime/Graphics/PNGEncoder.h"
#include "Runtime/Graphics/Texture2D.h"

namespace { namespace ORVEX_FILE_ID {
constexpr int kBlankImageSize = 76;

Texture2D* CreateImage(int width, int height) {
    Texture2D* texture = CreateTexture2DFromCode();
    texture->InitTexture(width, height, kTexFormatARGB32, 0, 1);
    return texture;
}
}}  // namespace ::ORVEX_FILE_ID

Texture2D* CreateGameCenterBlankImage() {
    using namespace ORVEX_FILE_ID;
    return CreateImage(kBlankImageSize, kBlankImageSize);
}

Texture2D* CreateGameCenterImageTexture(const GameCenterImage& image) {
    // Negative sizes count as zero, since converting them to size_t would give huge values. The
    // byte count then also catches a buffer shorter than its stated size.
    const size_t bytes = size_t(image.width > 0 ? image.width : 0) * size_t(image.height > 0 ? image.height : 0) * 4;
    if (image.Empty() || image.rgba.size() < bytes) return CreateGameCenterBlankImage();
    // Engine images run bottom row first; the picture runs top row first.
    const size_t rowBytes = size_t(image.width) * 4;
    std::vector<uint8_t> bottomUp(bytes);
    // With a height of 3, source row 0 is copied to row 2, row 1 stays and row 2 goes to row 0.
    for (int row = 0; row < image.height; ++row)
        std::memcpy(bottomUp.data() + size_t(image.height - 1 - row) * rowBytes, image.rgba.data() + size_t(row) * rowBytes,
                    rowBytes);
    ImageReference pixels(image.width, image.height, int(rowBytes), kTexFormatRGBA32, bottomUp.data());
    dynamic_array<uint8_t> png;
    Texture2D* texture = ORVEX_FILE_ID::CreateImage(image.width, image.height);
    // If encoding fails, the caller still gets a texture of the picture's size, without the
    // picture loaded.
    if (EncodePNG(pixels, png)) LoadImageIntoTexture(*texture, png.data(), png.size(), false, false);
    return texture;
}
