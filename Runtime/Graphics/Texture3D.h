// A volume texture: levels of width x height x depth pixels in an uncompressed format, kept in
// system memory and uploaded to devices that take volume textures.
#pragma once
#include <cstdint>

#include "Runtime/GfxDevice/Texture.h"

class ImageReference;

// Largest side of a volume texture.
constexpr int kMaxTextureSide3D = 1024;

class Texture3D : public Texture {
public:
    explicit Texture3D(MemoryLabel label);
    ~Texture3D() override;

    bool ReleaseMainThreadResources() override;
    void FinishLoad(int awakeMode) override;
    void Reset() override;
    int GetRuntimeMemorySize() const override { return (int)m_DataSize; }
    int GetClassID() const override { return kClassTexture3D; }

    int GetDimension() const override { return kTexDim3D; }
    // The first slice of level 0, scaled into the image.
    bool ExtractImage(ImageReference& image, int imageIndex = 0) const override;
    int GetDataWidth() const override { return m_Width; }
    int GetDataHeight() const override { return m_Height; }
    int GetDataDepth() const { return m_Depth; }
    bool HasMipMap() const override { return m_MipMap; }
    void ApplySettings() override;
    int CountMipmaps() const override;
    void UnloadFromDevice(bool) override { DeleteDeviceTexture(); }
    void UploadToDevice() override { UploadTexture(true); }

    // Power-of-two sides up to 1024 and formats 1-9; false, with the texture unchanged, otherwise.
    bool InitTexture(int width, int height, int depth, int format, bool mipMap);
    void UpdateImageData(bool rebuildMipMaps);
    void UploadTexture(bool force);
    void RebuildMipMaps();
    void DeleteDeviceTexture();

    uint8_t* GetImageData() { return m_ImageData; }
    const uint8_t* GetImageData() const { return m_ImageData; }
    uint32_t GetDataSize() const { return m_DataSize; }
    int GetTextureFormat() const { return (int)m_Format; }
    bool IsUploaded() const { return m_Uploaded; }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Texture3D)

private:
    void FreeImageData();
    bool ValidateReadData(uint32_t byteCount) const;

    int m_Width = 0;
    int m_Height = 0;
    int m_Depth = 0;
    uint32_t m_Format;
    uint8_t* m_ImageData = nullptr;
    uint32_t m_DataSize = 0;
    bool m_MipMap = false;
    bool m_Uploaded = false;
};

// Whether the current device takes volume textures (the OpenGL ES 3.0 device does, 2.0 does not).
bool HasVolumeTextureSupport();
