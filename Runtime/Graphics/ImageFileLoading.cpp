#include "Runtime/Graphics/ImageFileLoading.h"

#include <cstring>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Graphics/ImageDecodeTarget.h"
#include "Runtime/Graphics/JPEGDecoder.h"
#include "Runtime/Graphics/PNGDecoder.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/TextureFormat.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kErrorImageSide = 8;

// Top row first; X is red, . is white.
constexpr const char* kErrorImageRows[kErrorImageSide] = {
    "..XXXX..", ".XX..XX.", ".XX..XX.", "....XX..", "...XX...", "........", "...XX...", "...XX...",
};

void WriteErrorImage(uint8_t* rgb) {
    for (int row = 0; row < kErrorImageSide; ++row) {
        const char* text = kErrorImageRows[kErrorImageSide - 1 - row];
        for (int x = 0; x < kErrorImageSide; ++x, rgb += 3) {
            const bool red = text[x] == 'X';
            rgb[0] = 255;
            rgb[1] = red ? 0 : 255;
            rgb[2] = red ? 0 : 255;
        }
    }
}

// The texture takes the decoded picture's size and format; its mip setting stays. Setting the
// texture up refuses a side above its limit with its own error. A texture that dropped its pixels
// (not readable once uploaded) is set up again even at the picture's size: it has nowhere to write.
class TextureDecodeTarget final : public ImageDecodeTarget {
public:
    explicit TextureDecodeTarget(Texture2D& texture) : m_Texture(texture) {}
    bool Prepare(int width, int height, int format, ImageReference& destination) override {
        if (!m_Texture.HasImageData() || m_Texture.GetDataWidth() != width || m_Texture.GetDataHeight() != height ||
            m_Texture.GetTextureFormat() != format) {
            if (!m_Texture.InitTexture(width, height, format, m_Texture.HasMipMap() ? kTextureInitMipMap : 0, 1, 0))
                return false;
        }
        return m_Texture.GetWriteImageReference(&destination, 0, 0);
    }

private:
    Texture2D& m_Texture;
};

}}  // namespace ::ORVEX_FILE_ID

bool LoadJPEGIntoTexture(Texture2D& texture, const uint8_t* bytes, size_t size, bool /*compress*/) {
    ORVEX_FILE_ID::TextureDecodeTarget target(texture);
    return DecodeJPEG(bytes, size, target);
}

bool LoadPNGIntoTexture(Texture2D& texture, const uint8_t* bytes, size_t size, bool /*compress*/) {
    ORVEX_FILE_ID::TextureDecodeTarget target(texture);
    return DecodePNG(bytes, size, target);
}

bool LoadImageIntoTexture(Texture2D& texture, const uint8_t* bytes, size_t size, bool compress, bool makeNonReadable) {
    using namespace ORVEX_FILE_ID;
    if (!LoadJPEGIntoTexture(texture, bytes, size, compress) && !LoadPNGIntoTexture(texture, bytes, size, compress)) {
        if (!texture.InitTexture(kErrorImageSide, kErrorImageSide, kTexFormatRGB24, 0, 1, 0) ||
            texture.GetRawImageData() == nullptr) {
            ErrorStringObject("Could not set up the texture for the error image", texture.GetInstanceID());
            return false;
        }
        WriteErrorImage(texture.GetRawImageData());
    }
    if (makeNonReadable) {
        texture.SetIsReadable(false);
        texture.SetDataDiscarded(true);
    }
    texture.UpdateImageData();
    return true;
}
