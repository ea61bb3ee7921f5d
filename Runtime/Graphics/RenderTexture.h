// A texture the GPU renders into. The object holds the description; its device surfaces (colour,
// a multisample resolve target, depth) are made lazily when it is first used as a target. Also
// the notion of the active render texture: which target the device draws into.
#pragma once
#include <cstdint>

#include "Runtime/Core/Platform/ListElement.h"
#include "Runtime/GfxDevice/Texture.h"

struct RenderSurfaceBase;

enum RenderTextureDepthFormat { kRTDepthNone = 0, kRTDepth16 = 1, kRTDepth24 = 2 };

bool IsDepthRenderTextureFormat(int format);
bool IsHalfOrDepthRenderTextureFormat(int format);

class RenderTexture : public Texture, public ListElement {
public:
    explicit RenderTexture(MemoryLabel label);
    ~RenderTexture() override;

    void FinishLoad(int awakeMode) override;
    int GetRuntimeMemorySize() const override;
    int GetClassID() const override { return kClassRenderTexture; }

    int GetDimension() const override { return m_Dimension; }
    bool ExtractImage(ImageReference&, int = 0) const override { return false; }
    int GetDataWidth() const override { return m_Width; }
    int GetDataHeight() const override { return m_Height; }
    bool HasMipMap() const override { return m_MipMap; }
    int CountMipmaps() const override { return 1; }
    void ApplySettings() override;
    void UnloadFromDevice(bool) override {}
    void UploadToDevice() override {}

    // Each refuses with an error once the texture has device surfaces.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetDepthFormat(int format);
    void SetColorFormat(int format);
    void SetSRGBReadWrite(bool sRGB);
    void SetDimension(int dimension);
    void SetAntiAliasing(int samples);
    void SetMipMap(bool mipMap);

    int GetDepthFormat() const { return m_DepthFormat; }
    int GetColorFormat() const { return m_ColorFormat; }
    int GetAntiAliasing() const { return m_AntiAliasing; }
    bool GetSRGBReadWrite() const { return m_SRGB; }
    bool IsScriptOwned() const { return m_ScriptOwned; }
    void SetScriptOwned(bool owned) { m_ScriptOwned = owned; }
    bool GetDepthVariant() const { return m_DepthVariant; }
    void SetDepthVariant(bool variant) { m_DepthVariant = variant; }
    TextureID GetDepthTextureID() const { return m_DepthTextureID; }
    bool IsDepthTexture() const { return m_DepthIsTexture; }

    bool Create();
    void Release();
    bool IsCreated() const { return m_ColorSurface != nullptr || m_DepthSurface != nullptr; }
    RenderSurfaceBase* GetColorSurface() const { return m_ColorSurface; }
    RenderSurfaceBase* GetResolveSurface() const { return m_ResolveSurface; }
    RenderSurfaceBase* GetDepthSurface() const { return m_DepthSurface; }
    int64_t GetMemorySize() const;
    // Bytes a render texture of that description holds on the device.
    static int64_t ComputeMemorySize(int width, int height, int volumeDepth, int colorFormat, int depthFormat,
                                     int dimension, bool mipMap, int antiAliasing);

    void DiscardContents(bool color, bool depth);
    void GrabPixels(int x, int y, int width, int height);
    void ResolveAntiAliasedSurface();
    // Stores the texture as the global shader texture of that name, with an identity matrix.
    void SetGlobalProperty(const char* name);

    // Null for null; else the texture once it has surfaces (creating them when it has none).
    static RenderTexture* GetCreated(RenderTexture* texture);
    // Null binds the back buffer. Flags: bit 0 keeps the viewport, bit 1 resolves the previous
    // anti-aliased target, bits 2-3 go to the device.
    static void SetActive(RenderTexture* texture, int mip = 0, int face = -1, uint32_t flags = 0);
    // Lets the image filters choose the surfaces a texture is made active with (a filter drawing
    // into the final target keeps the scene's depth); null leaves every texture its own.
    using ActiveSurfacesChoice = void (*)(RenderTexture* texture, RenderSurfaceBase*& color, RenderSurfaceBase*& depth);
    static void SetActiveSurfacesChoice(ActiveSurfacesChoice choice);
    // Lets the image filters keep the viewport of the target their image ends in, the back buffer
    // (null) or the camera's target texture, to the camera's rectangle: the choice writes the
    // viewport and returns true, or returns false for the whole target. Null leaves the whole target.
    using ViewportChoice = bool (*)(const RenderTexture* texture, int& x, int& y, int& width, int& height);
    static void SetViewportChoice(ViewportChoice choice);
    static bool SetRenderTargets(int count, RenderSurfaceBase** colors, RenderSurfaceBase* depth,
                                 RenderTexture* texture, int mip, int face, uint32_t flags);
    static RenderTexture* GetActive();
    static void SetSRGBWrite(RenderTexture* texture);
    static void DiscardContents(RenderTexture* texture);
    static void ReleaseAll();
    // Bytes held by every created render texture.
    static int64_t GetTotalMemory();
    // Whether this device can render into textures at all.
    static bool IsEnabled();

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(RenderTexture)

private:
    bool RefuseOnceCreated(const char* message) const;
    void DestroySurfaces();
    void SizeChanged();

    int m_Width = 256;
    int m_Height = 256;
    int m_AntiAliasing = 1;
    int m_VolumeDepth = 1;
    int m_ColorFormat = 0;
    int m_DepthFormat = kRTDepth24;
    int m_Dimension = kTexDim2D;
    bool m_MipMap = false;
    bool m_GenerateMips = true;
    bool m_SRGB = false;
    bool m_ColorSurfaceFlag = false;
    bool m_ScriptOwned = false;
    bool m_DepthVariant = false;
    TextureID m_DepthTextureID;
    RenderSurfaceBase* m_ColorSurface = nullptr;
    RenderSurfaceBase* m_ResolveSurface = nullptr;
    RenderSurfaceBase* m_DepthSurface = nullptr;
    int64_t m_MemorySize = 0;
    bool m_DepthIsTexture = false;
    // The sampled surface was made with a mip chain (not for a size other than a power of two, nor
    // with multisampling).
    bool m_SurfaceHasMips = false;
};
