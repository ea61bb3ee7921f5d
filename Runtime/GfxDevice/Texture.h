// The base of every texture asset: its device texture ID, sampling settings, texel size and UV
// scale, and the material texture slots that point at it. Also the knobs that act on all textures
// at once (anisotropy limits, the master texture limit, reloading everything).
#pragma once
#include <cstdint>

#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Platform/DynamicArray.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GLTextureSettings.h"
#include "Runtime/GfxDevice/TextureIDRegistry.h"

class ImageReference;
namespace Quillet { class TexEnv; }

class Texture : public NamedObject {
public:
    explicit Texture(MemoryLabel label);
    ~Texture() override;

    bool ReleaseMainThreadResources() override;
    void CheckConsistency() override;
    void Reset() override;
    bool HasClassFlag() const override { return true; }
    int GetClassID() const override { return kClassTexture; }

    virtual int GetDimension() const = 0;
    // Copies one image into the caller's view, scaled to its size.
    virtual bool ExtractImage(ImageReference& image, int imageIndex = 0) const = 0;
    virtual TextureID GetUnscaledTextureID() const { return m_TexID; }
    virtual int GetDataWidth() const = 0;
    virtual int GetDataHeight() const = 0;
    virtual bool IsNonPowerOfTwoUsable() const { return false; }
    virtual int GetGLWidth() const { return GetDataWidth(); }
    virtual int GetGLHeight() const { return GetDataHeight(); }
    virtual bool HasMipMap() const = 0;
    virtual int CountMipmaps() const = 0;
    virtual void ApplySettings();
    virtual void UnloadFromDevice(bool forceAll) = 0;
    virtual void UploadToDevice() = 0;

    TextureID GetTextureID() const { return m_TexID; }
    const GLTextureSettings& GetSettings() const { return m_TextureSettings; }
    GLTextureSettings& GetSettings() { return m_TextureSettings; }
    int GetFilterMode() const { return m_TextureSettings.m_FilterMode; }
    int GetAnisoLevel() const { return m_TextureSettings.m_Aniso; }
    int GetWrapMode() const { return m_TextureSettings.m_WrapMode; }
    float GetMipMapBias() const { return m_TextureSettings.m_MipBias; }
    int GetUsageMode() const { return m_LightmapFormat; }
    int GetStoredColorSpace() const { return m_ColorSpace; }

    // Each stores a changed value and re-applies the settings; an unchanged value does nothing.
    void SetFilterMode(int mode);
    void SetAnisoLevel(int level);
    void SetWrapMode(int mode);
    void SetMipMapBias(float bias);
    void SetUsageMode(int mode);
    void SetStoredColorSpace(int colorSpace);
    void SetStoredColorSpaceNoDirtyNoApply(int colorSpace) { m_ColorSpace = colorSpace; }

    float GetTexelSizeX() const { return m_TexelSizeX; }
    float GetTexelSizeY() const { return m_TexelSizeY; }
    void SetTexelSize(float x, float y) { m_TexelSizeX = x; m_TexelSizeY = y; }
    // Render textures call this after they were drawn into. Every device here uses OpenGL-style
    // texture coordinates, with which the vertical texel size keeps its sign.
    void SetTexelSizeFlip(bool /*flipped*/) {}
    float GetUVScaleX() const { return m_UVScaleX; }
    float GetUVScaleY() const { return m_UVScaleY; }
    void SetUVScale(float x, float y) { m_UVScaleX = x; m_UVScaleY = y; }

    // Material texture slots that show this texture; each slot records (texture, index).
    void AddUser(Quillet::TexEnv* user);
    void RemoveUser(Quillet::TexEnv* user, int index);
    void NotifyUsersOfID();
    void NotifyUsersOfUVScale();
    void NotifyUsersOfMipBias();
    size_t GetUserCount() const { return m_TextureUsers.size(); }

    // The colour-space argument of uploads and settings: the stored one in linear rendering, else 0.
    int GetActiveUploadColorSpace() const;

    static void SetAnisoLimit(int mode, bool force);
    static int GetAnisoLimit();
    static void SetMasterTextureLimit(int limit, bool reload);
    static int GetMasterTextureLimit();
    static void ReloadAll(bool unload, bool load, bool forceUnloadAll);
    // The procedural-material system reloads its own textures (unload, upload) when all textures
    // reload; it installs that step at start-up. Without one nothing more is reloaded.
    using ProceduralReloadFunction = void (*)(bool unload, bool upload);
    static void SetProceduralReload(ProceduralReloadFunction reload);

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(Texture)

protected:
    void DetachAllUsers();

    GLTextureSettings m_TextureSettings;
    TextureID m_TexID;
    int m_LightmapFormat = 0;
    int m_ColorSpace = 0;
    float m_UVScaleX = 1.0f;
    float m_UVScaleY = 1.0f;
    float m_TexelSizeX = 1.0f;
    float m_TexelSizeY = 1.0f;
    dynamic_array<Quillet::TexEnv*> m_TextureUsers;
};

// Whether the device samples non-power-of-two textures (mipmapped ones need full support).
bool HasNPOTSupport(bool mipmapped);

inline bool IsPowerOfTwo(uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }
// The smallest power of two at least `value` (1 for 0); values above 2^31 give 0.
inline uint32_t NextPowerOfTwo(uint32_t value) {
    uint32_t result = 1;
    while (result != 0 && result < value) result <<= 1;
    return result;
}
