// A texture whose image arrives frame by frame from a video source. Besides the device texture it
// keeps an optional CPU copy of the current frame, with one spare column and row where the
// power-of-two device texture has room, so that bilinear sampling at the image's edge repeats the
// edge. Derived classes supply the frames; every live video texture is on one list, which the
// audio module's video entries drive.
#pragma once
#include <cstdint>

#include "Runtime/GfxDevice/Texture.h"
#include "Runtime/GfxDevice/TextureFormat.h"

class BaseVideoTexture : public Texture {
public:
    explicit BaseVideoTexture(MemoryLabel label);
    ~BaseVideoTexture() override;

    int GetRuntimeMemorySize() const override { return m_PaddedWidth * m_PaddedHeight * 4; }
    int GetDimension() const override { return kTexDim2D; }
    bool ExtractImage(ImageReference& image, int imageIndex = 0) const override;
    int GetDataWidth() const override { return m_VideoWidth; }
    int GetDataHeight() const override { return m_VideoHeight; }
    bool HasMipMap() const override { return false; }
    int CountMipmaps() const override { return 1; }
    void UnloadFromDevice(bool) override {}
    void UploadToDevice() override {}

    // Fetches and uploads a new frame when there is one.
    virtual void Update() = 0;
    virtual void Play() { m_IsPlaying = true; }
    virtual void Pause() { m_IsPlaying = false; }
    virtual void Stop() { m_IsPlaying = false; }
    virtual bool IsPlaying() const { return m_IsPlaying; }
    virtual int GetVideoRotationAngle() const { return 0; }
    virtual bool IsVideoVerticallyMirrored() const { return false; }
    virtual int GetBufferTextureFormat() const { return kTexFormatARGB32; }
    virtual bool CanSetReadable(bool readable) const { return readable; }

    bool DidUpdateThisFrame() const { return m_DidUpdateThisFrame; }
    void SetDidUpdateThisFrame(bool updated) { m_DidUpdateThisFrame = updated; }
    bool IsReadable() const { return m_IsReadable; }
    const uint32_t* GetImageBuffer() const { return m_ImageBuffer; }
    int GetPaddedWidth() const { return m_PaddedWidth; }
    int GetPaddedHeight() const { return m_PaddedHeight; }
    int GetBufferWidth() const { return m_BufferWidth; }
    int GetBufferHeight() const { return m_BufferHeight; }

protected:
    // Sizes the buffer for a video of this size and creates the device texture; only while no
    // buffer exists.
    void InitVideoMemory(int width, int height);
    void CreateGfxTexture(bool uploadFrame);
    // Creates the device texture from pixels of the padded size.
    void UploadGfxTexture(const uint32_t* data);
    // Uploads the pixel buffer, edges replicated, into the existing device texture.
    void UploadTextureData();
    void ReleaseVideoMemory();

    uint32_t* m_ImageBuffer = nullptr;
    int m_VideoWidth = 16;
    int m_VideoHeight = 16;
    int m_PaddedWidth = 16;
    int m_PaddedHeight = 16;
    int m_BufferWidth = 0;
    int m_BufferHeight = 0;
    bool m_IsPlaying = false;
    bool m_DidUpdateThisFrame = false;
    bool m_IsReadable = true;
};

// The audio module's video entries: each frame (did-update flags cleared, playing textures
// updated), before a level's objects go (pause), at shutdown (stop).
void UpdateVideoTextures();
void PauseVideoTextures();
void StopVideoTextures();
