// Render surfaces of the OpenGL ES 3.0 device. Each surface owns its GL storage (a texture, a
// renderbuffer, or six of either for a cube) and attaches itself to the bound framebuffer; the
// engine's handle is the surface record this class extends.
#pragma once
#include <cstdint>

#include "Runtime/GfxDevice/GLES20/RenderSurfaceGLES20.h"

enum RenderSurfaceKindGLES30 {
    kSurfaceTexture2D = 0, kSurfaceTextureCube, kSurfaceRenderBuffer, kSurfaceRenderBufferCube, kSurfaceDummy
};

class RenderSurfaceGLES30 : public RenderSurfaceBase {
public:
    RenderSurfaceGLES30(int kind, uint32_t internalFormat, int width, int height, int samples, TextureID texture);
    virtual ~RenderSurfaceGLES30() = default;
    RenderSurfaceGLES30(const RenderSurfaceGLES30&) = delete;
    RenderSurfaceGLES30& operator=(const RenderSurfaceGLES30&) = delete;

    virtual void AttachColor(int index, int face) = 0;
    virtual void AttachDepth(int face) = 0;
    // Fills the mip levels of a texture surface from its level 0; other kinds have none.
    void GenerateMipmaps();

    int GetKind() const { return m_Kind; }
    uint32_t GetInternalFormat() const { return m_InternalFormat; }
    bool IsDummy() const { return m_Kind == kSurfaceDummy; }
    bool WantsDiscard() const { return (m_DiscardFlags & 1u) != 0; }
    void SetDiscard(bool discard) { m_DiscardFlags = discard ? 1u : 0u; }

    static RenderSurfaceGLES30* FromHandle(RenderSurfaceBase* handle) { return static_cast<RenderSurfaceGLES30*>(handle); }

private:
    int m_Kind;
    uint32_t m_InternalFormat;
    uint32_t m_DiscardFlags = 0;
};

class RenderTexture2DGLES30 : public RenderSurfaceGLES30 {
public:
    // With `createStorage` false the surface wraps the texture's existing storage.
    RenderTexture2DGLES30(uint32_t internalFormat, int width, int height, TextureID texture, bool createStorage);
    ~RenderTexture2DGLES30() override;
    void AttachColor(int index, int face) override;
    void AttachDepth(int face) override;
};

class RenderTextureCubeGLES30 : public RenderSurfaceGLES30 {
public:
    RenderTextureCubeGLES30(uint32_t internalFormat, int size, TextureID texture);
    ~RenderTextureCubeGLES30() override;
    void AttachColor(int index, int face) override;
    void AttachDepth(int face) override;
};

class RenderBufferGLES30 : public RenderSurfaceGLES30 {
public:
    // An existing name is only recorded; 0 makes a renderbuffer with storage.
    RenderBufferGLES30(uint32_t internalFormat, int width, int height, int samples, uint32_t existing = 0);
    ~RenderBufferGLES30() override;
    void AttachColor(int index, int face) override;
    void AttachDepth(int face) override;
    uint32_t GetRenderbuffer() const { return m_Renderbuffer; }
    void ForgetName() { m_Renderbuffer = 0; }

private:
    uint32_t m_Renderbuffer = 0;
};

class RenderBufferCubeGLES30 : public RenderSurfaceGLES30 {
public:
    RenderBufferCubeGLES30(uint32_t internalFormat, int size, int samples);
    ~RenderBufferCubeGLES30() override;
    void AttachColor(int index, int face) override;
    void AttachDepth(int face) override;

private:
    RenderBufferGLES30* m_Faces[6] = {};
};

class DummyRenderSurfaceGLES30 : public RenderSurfaceGLES30 {
public:
    DummyRenderSurfaceGLES30(int width, int height, bool color, bool backBuffer);
    void AttachColor(int, int) override {}
    void AttachDepth(int) override {}
};

// Internal formats of render-texture formats and depth formats, and the pixel format and type
// that go with a sized internal format.
uint32_t ColorSurfaceFormatGLES30(int renderTextureFormat);
uint32_t DepthTextureFormatGLES30(int depthFormat);
uint32_t DepthRenderbufferFormatGLES30(int depthFormat);
void PixelFormatOfInternalFormat(uint32_t internalFormat, uint32_t& format, uint32_t& type);
bool IsPackedDepthStencil(uint32_t internalFormat);
int ClampCubeFace(int face);
