// The OpenGL ES 3.0 device. It shares the ES 2.0 device's state caching, transforms, lights, fog,
// texture stages and fixed-function emulation, and has its own buffers (from a pool), render
// surfaces with multisample resolve, texture uploads, immediate-mode drawing and readback.
#pragma once
#include "Runtime/GfxDevice/GLES20/GfxDeviceGLES20.h"

class DataBufferGLES30;
class DynamicGLES3VBO;
class FramebufferCacheGLES30;
class RenderSurfaceGLES30;
struct FramebufferGLES30;
struct FramebufferKeyGLES30;

class GfxDeviceGLES30 : public GfxDeviceGLES20 {
public:
    GfxDeviceGLES30();
    ~GfxDeviceGLES30() override;

    void InvalidateState() override;
    void SetConstantBufferInfo(int id, int size) override { m_ConstantBuffers.CreateConstantBuffer(id, size); }
    void BeginExternalRendering() override;
    void ApplyPendingRenderTarget() override {}
    void DrawRun(const RunDraw* draws, size_t count, const ChannelBindingSet& channels) override;

    void SetTexture(int shaderType, int unit, int samplerUnit, TextureID texture, int dimension, float mipBias) override;
    void SetTextureParams(TextureID texture, int dimension, int filter, int wrap, int anisoLevel, bool hasMipMap,
                          int colorSpace) override;
    void DeleteTexture(TextureID texture) override;

    GPUSkinningInfo* CreateGPUSkinningInfo() override;
    void DeleteGPUSkinningInfo(GPUSkinningInfo* info) override;
    void RunGPUSkinning(GPUSkinningInfo* info, bool lastPass) override;
    void UploadSkinSourceData(GPUSkinningInfo* info, const void* vertices, const void* skin, bool dirty) override;
    void UploadSkinBonePoses(GPUSkinningInfo* info, int boneCount, const Matrix4x4f* poses) override;

    VBO* CreateVBO() override;
    void DeleteVBO(VBO* vbo) override;
    DynamicVBO& GetDynamicVBO() override;
    void ReloadResources() override;
    void ImmediateEnd() override;

    void UploadTexture2D(TextureID texture, int dimension, const uint8_t* data, size_t dataSize, int width, int height,
                         int format, int mipCount, uint32_t uploadFlags, int skipMipLevels, int usageMode,
                         int colorSpace) override;
    void UploadTextureSubData2D(TextureID texture, const uint8_t* data, size_t dataSize, int mipLevel, int x, int y,
                                int width, int height, int format, int colorSpace) override;
    void UploadTextureCube(TextureID texture, const uint8_t* data, size_t faceDataSize, int faceSize, int format,
                           int mipCount, uint32_t uploadFlags, int colorSpace) override;
    void UploadTexture3D(TextureID texture, const uint8_t* data, size_t dataSize, int width, int height, int depth,
                         int format, int mipCount, uint32_t uploadFlags) override;

    RenderSurfaceHandle CreateColorSurface(TextureID textureId, int width, int height, int samples, int depth,
                                           int dimension, int format, uint32_t createFlags) override;
    RenderSurfaceHandle CreateDepthSurface(TextureID textureId, int width, int height, int samples, int dimension,
                                           int depthFormat, uint32_t createFlags) override;
    void DestroySurface(RenderSurfaceHandle& surface) override;
    bool BindRenderTargets(int count, RenderSurfaceHandle* colors, RenderSurfaceHandle depth, int mipLevel,
                           int face) override;
    void ResolveColorSurfaceInto(RenderSurfaceHandle source, RenderSurfaceHandle destination) override;
    bool CopyActiveDepthInto(RenderSurfaceHandle destination) override;
    void DiscardSurfaceContents(RenderSurfaceHandle surface) override;
    RenderSurfaceHandle GetActiveColorSurface() override;
    RenderSurfaceHandle GetActiveDepthSurface() override;
    bool GetSurfaceSize(RenderSurfaceHandle surface, int& width, int& height) const override;

    bool CaptureScreenshot(int x, int y, int width, int height, uint8_t* rgba32) override;
    bool ReadbackImage(ImageReference& image, int left, int bottom, int width, int height, int destX,
                       int destY) override;
    void GrabIntoRenderTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width,
                               int height) override;

    void BeginFrame() override;
    void EndFrame() override;
    int GetDefaultRenderTextureFormat() const override { return GfxDevice::GetDefaultRenderTextureFormat(); }
    int GetDefaultHDRRenderTextureFormat() const override { return GfxDevice::GetDefaultHDRRenderTextureFormat(); }

    // Render targets: null current record means the back buffer is bound.
    FramebufferCacheGLES30& GetFramebufferCache();
    FramebufferGLES30* GetCurrentFramebuffer() const { return m_CurrentFramebuffer; }
    // Rebinds what is current: the current record, else the default framebuffer.
    void RestoreCurrentFramebuffer();
    // The back buffer's colour format from its bit depths.
    uint32_t GetDefaultColorFormat() const;
    void SetActiveTextureUnit(int unit);
    // Outside code bound another texture on the unit: the next SetTexture binds again.
    void ForgetBoundTexture(int unit) { m_State.textures[unit].texID = -1; }
    const DataBufferGLES30* GetImmediateQuadIndexBuffer() const { return m_QuadIndexBuffer; }
    // The surface leaves the current target and every cached framebuffer record.
    void ForgetSurface(RenderSurfaceGLES30& surface);

protected:
    bool IsActiveColorWritable() const override;
    void ApplyViewport(const int rect[4]) override;
    void ApplyScissor(const int rect[4]) override;

private:
    FramebufferGLES30* GetSingleFramebuffer(RenderSurfaceHandle color, RenderSurfaceHandle depth);
    void BindDefaultFramebuffer();
    // After a context loss: every framebuffer record goes without a GL call.
    void ForgetFramebufferCache();

    FramebufferCacheGLES30* m_FramebufferCache = nullptr;
    FramebufferGLES30* m_CurrentFramebuffer = nullptr;
    DynamicGLES3VBO* m_DynamicVBO = nullptr;
    DataBufferGLES30* m_QuadIndexBuffer = nullptr;
};

// Probes the capabilities and makes the device (the shell calls it with an ES 3.0 context current).
GfxDeviceGLES30* CreateGfxDeviceGLES30();

// For the application shell: the back-buffer surfaces and the default framebuffer.
RenderSurfaceBase* CreateColorSurfaceGLES30(RenderSurfaceBase* existing, uint32_t glTexture, uint32_t glRenderbuffer,
                                            int width, int height, bool use32bitColor, int samples, bool backBuffer);
RenderSurfaceBase* CreateDepthSurfaceGLES30(RenderSurfaceBase* existing, uint32_t glTexture, uint32_t glRenderbuffer,
                                            int width, int height, bool depth, int samples, bool backBuffer);
FramebufferGLES30* CreateFramebufferGLES30(RenderSurfaceBase* color, RenderSurfaceBase* depth, uint32_t framebuffer);
void SetDefaultFramebufferGLES30(RenderSurfaceBase* color, RenderSurfaceBase* depth);
uint32_t GetDefaultFramebufferNameGLES30();
void DestroyColorSurfaceGLES30(RenderSurfaceBase* surface);
void DestroyDepthSurfaceGLES30(RenderSurfaceBase* surface);
