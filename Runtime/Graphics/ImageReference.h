// A view of pixels somebody else owns. Only uncompressed formats the blitter describes (1-8, 13, 14)
// keep their pixel pointer; every other view is empty.
#pragma once
#include <cstdint>

enum BlitMode { kBlitModeNoScale = 0 };

class ImageReference {
public:
    ImageReference() = default;
    ImageReference(int width, int height, int rowBytes, int format, void* pixels);

    // Copies and converts the top-left region both images share into this image; nothing when
    // either is empty.
    void BlitImage(const ImageReference& source, int mode = kBlitModeNoScale);

    bool IsEmpty() const { return m_Pixels == nullptr; }
    int GetFormat() const { return m_Format; }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    int GetRowBytes() const { return m_RowBytes; }
    uint8_t* GetPixels() const { return m_Pixels; }

private:
    int m_Format = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_RowBytes = 0;
    uint8_t* m_Pixels = nullptr;
};
