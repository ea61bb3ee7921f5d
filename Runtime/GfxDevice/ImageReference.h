// A view of pixels somebody else owns. Only uncompressed formats the blitter describes (1-8, 13, 14)
// keep their pixel pointer; every other view is empty but still carries its format and sizes.
// Row 0 is the bottom row of the picture.
#pragma once
#include <cstdint>

#include "Runtime/GfxDevice/ImageBlit.h"

struct ColorRGBA32;

class ImageReference {
public:
    ImageReference() = default;
    ImageReference(int width, int height, int rowBytes, int format, void* pixels);

    // Copies, converts or scales source into this image (see BlitMode); false, writing nothing, when
    // either is empty or the blitter refuses them.
    bool BlitImage(const ImageReference& source, int blitMode = kBlitModeNoScale);
    // Unscaled blit with source's first pixel at column x, row y of destination, clipped.
    static void BlitImageAt(const ImageReference& destination, int x, int y, const ImageReference& source);
    void FlipImageY();
    // clearMode: kClearColor and/or kClearAlpha.
    void ClearImage(const ColorRGBA32& colour, int clearMode = kClearColorAlpha);
    // A view of the sub-rectangle, clipped to this image; never copies.
    ImageReference ClipImage(int x, int y, int width, int height) const;

    bool IsEmpty() const { return m_Pixels == nullptr; }
    int GetFormat() const { return m_Format; }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    int GetRowBytes() const { return m_RowBytes; }
    uint8_t* GetPixels() const { return m_Pixels; }
    uint8_t* GetRowPtr(int row) const { return m_Pixels + (intptr_t)row * m_RowBytes; }

    // The blitter's view of this image.
    PixelImage ToPixelImage() const;

protected:
    int m_Format = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_RowBytes = 0;
    uint8_t* m_Pixels = nullptr;
};

// True for the formats an ImageReference keeps pixels of.
bool IsBlitterTextureFormat(int format);
