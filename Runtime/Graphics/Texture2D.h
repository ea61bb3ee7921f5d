// A 2-D texture: one or more images of one size and format (six for a cube map), each with an
// optional mip chain, kept in system memory while readable and uploaded to the device. Textures
// finished on the loading thread wait in a queue that the main thread empties.
#pragma once
#include <cstdint>

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/GfxDevice/Texture.h"

class ImageReference;

// Flags of Texture2D::InitTexture.
enum TextureInitFlags {
    kTextureInitMipMap = 1 << 0,
    // Keep the previous storage and device textures: their owner frees them.
    kTextureInitKeepStorage = 1 << 2,
    // Handed to the device upload as its flag bit 1.
    kTextureInitUploadFlag = 1 << 3,
};

// Largest width or height a 2-D texture takes.
constexpr int kMaxTextureSide2D = 10000;

class Texture2D : public Texture {
public:
    explicit Texture2D(MemoryLabel label);
    ~Texture2D() override;

    bool ReleaseMainThreadResources() override;
    void FinishLoad(int awakeMode) override;
    void FinishLoadOnLoadingThread() override;
    void Reset() override;
    int GetRuntimeMemorySize() const override { return (int)sizeof(*this); }
    int GetClassID() const override { return kClassTexture2D; }

    int GetDimension() const override { return m_TextureDimension; }
    bool ExtractImage(ImageReference& image, int imageIndex = 0) const override;
    TextureID GetUnscaledTextureID() const override;
    int GetDataWidth() const override { return m_Width; }
    int GetDataHeight() const override { return m_Height; }
    bool IsNonPowerOfTwoUsable() const override;
    int GetGLWidth() const override { return m_GLWidth; }
    int GetGLHeight() const override { return m_GLHeight; }
    bool HasMipMap() const override { return m_MipMap; }
    int CountMipmaps() const override;
    void ApplySettings() override;
    void UnloadFromDevice(bool forceAll) override;
    void UploadToDevice() override;

    virtual void UploadTexture(bool force);
    // Fresh storage (filled with 0xCD) for `imageCount` images; false, with the texture unchanged,
    // for sizes above 10000, an invalid format or sizes that overflow. A native texture name makes
    // the device texture that object and keeps no system memory.
    virtual bool InitTexture(int width, int height, int format, int flags = kTextureInitMipMap, int imageCount = 1,
                             uint32_t nativeTexture = 0);
    virtual void UpdateImageData();
    virtual void UpdateImageDataDontTouchMipmaps();
    virtual void RebuildMipMaps();

    // A script's apply: optionally rebuilds the mips, optionally drops the pixels for good.
    void Apply(bool updateMipmaps, bool makeNoLongerReadable);
    // A view of one level of one image: false without data or for compressed formats.
    bool GetWriteImageReference(ImageReference* image, int imageIndex, int mipLevel) const;
    // Level `mip` of image 0 as RGBA32 pixels of that level's size.
    bool ExtractMipAsRGBA32(int mip, uint8_t* rgba32) const;
    int CountDataMipmaps() const;
    // True when pixels exist; otherwise logs why scripts cannot reach them.
    bool CheckReadableAndWarn() const;
    // New uncompressed storage for a readable texture; the old pixels are dropped.
    bool Resize(int width, int height, int format, bool hasMipMap);

    // Script pixel access to level 0 (single pixels, with the wrap mode applied) or to a level's
    // rectangle; nothing is uploaded until Apply. Failed reads give white or false.
    void SetPixel(int imageIndex, int x, int y, const ColorRGBAf& colour);
    ColorRGBAf GetPixel(int imageIndex, int x, int y) const;
    bool SetPixels(int x, int y, int width, int height, int count, const ColorRGBAf* colours, int mipLevel,
                   int imageIndex);
    bool GetPixels(int x, int y, int width, int height, int mipLevel, ColorRGBAf* colours, int imageIndex) const;
    // Copies a rectangle of the bound render target into level 0 at (destX, destY).
    bool ReadPixels(int imageIndex, int x, int y, int width, int height, int destX, int destY, bool flipped,
                    bool recalculateMipMaps);

    uint8_t* GetRawImageData(int imageIndex = 0);
    const uint8_t* GetRawImageData(int imageIndex = 0) const;
    bool HasImageData() const { return m_ImageData != nullptr; }
    int GetTextureFormat() const { return m_TextureFormat; }
    int GetImageCount() const { return m_ImageCount; }
    int GetCompleteImageSize() const { return m_CompleteImageSize; }
    int GetInitFlags() const { return m_InitFlags; }
    bool IsReadable() const { return m_IsReadable; }
    void SetIsReadable(bool readable) { m_IsReadable = readable; }
    bool IsDataDiscarded() const { return m_DataDiscarded; }
    void SetDataDiscarded(bool discarded) { m_DataDiscarded = discarded; }
    bool IsUploaded() const { return m_Uploaded; }
    bool IsUnscaledUploaded() const { return m_UnscaledUploaded; }
    bool IsPowerOfTwo() const { return m_PowerOfTwo; }

    // Called once a frame on the main thread: uploads what the loading thread finished.
    static void UploadPendingTextures();
    static size_t GetPendingUploadCount();

    static void RegisterClass();
    // Hands the queue's upload to the preload manager.
    static void InitializeClass();
    static void CleanupClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Texture2D)

protected:
    MemoryLabel GetImageDataLabel() const;
    void DeleteDeviceTextures();
    void FreeImageData();
    // The data level nearest the destination's size, scaled bilinearly into it, or (unscaled)
    // copied into its corner with the border repeated outwards.
    bool ExtractLevel(ImageReference& destination, int imageIndex, bool scale) const;
    bool CopyCompressedLevels(uint8_t* destination, int imageIndex) const;
    // Whether the fields just read describe exactly `byteCount` bytes; logs why not.
    virtual bool ValidateReadData(uint32_t byteCount) const;
    // The pixels of one data level of one image, after the readability, image and level checks
    // (`call` names the script call in messages); null when a check failed.
    uint8_t* CheckedLevel(const char* call, int imageIndex, int mipLevel) const;
    void ClearAfterRefusedRead();
    // Device size of the data and the power-of-two flag, from the current sides and format.
    void UpdateDeviceSize();
    void UploadSource(TextureID id, const uint8_t* data, size_t size, int width, int height, int format,
                      bool newUpload);

    uint8_t* m_ImageData = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    int m_TextureFormat;
    int m_CompleteImageSize = 0;
    TextureID m_UnscaledTexID;
    int m_ImageCount = 0;
    int m_TextureDimension = 0;
    int m_GLWidth = 0;
    int m_GLHeight = 0;
    int m_InitFlags = 0;
    bool m_MipMap = false;
    bool m_PowerOfTwo = true;
    bool m_Uploaded = false;
    bool m_UnscaledUploaded = false;
    bool m_IsReadable = true;
    bool m_ReadAllowed = true;
    bool m_DataDiscarded = false;
};
