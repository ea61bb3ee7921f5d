// The texture object that stands for the shell's lower-resolution render target when it is drawn
// over the screen: no pixels of its own, its ID mapped onto the target's device texture each
// presented frame. It never touches the device itself.
#pragma once
#include <cstdint>

#include "Runtime/GfxDevice/Texture.h"

// Neither shown nor saved.
constexpr int kLowerResBlitTextureHideFlags = 13;

class LowerResBlitTexture : public Texture {
public:
    explicit LowerResBlitTexture(MemoryLabel label) : Texture(label) {}

    int GetDimension() const override { return kTexDim2D; }
    bool ExtractImage(ImageReference&, int) const override { return false; }
    int GetDataWidth() const override { return m_DataWidth; }
    int GetDataHeight() const override { return m_DataHeight; }
    bool HasMipMap() const override { return false; }
    int CountMipmaps() const override { return 1; }
    void ApplySettings() override {}
    void UnloadFromDevice(bool) override {}
    void UploadToDevice() override {}

    void SetDataSize(int width, int height) {
        m_DataWidth = width;
        m_DataHeight = height;
    }

private:
    int32_t m_DataWidth = 0;
    int32_t m_DataHeight = 0;
};

// Allocated under `label`, given a runtime instance ID, reset and finished with `awakeMode`.
LowerResBlitTexture& CreateLowerResBlitTexture(int awakeMode, MemoryLabel label);

// The shell's present step for a lower-resolution target: the screen manager's blit texture takes
// the target's size and texel size, and its ID is mapped onto the target's device texture
// `targetTexture`. The caller then draws it over the back buffer with the full-screen blit.
LowerResBlitTexture& PrepareLowerResBlitTexture(uint32_t targetTexture, int targetWidth, int targetHeight);
