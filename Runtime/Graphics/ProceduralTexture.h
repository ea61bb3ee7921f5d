// A 2-D texture that receives one output of a procedural material. Until its material has been
// generated it shows the baked pixels stored with it, or one opaque blue pixel; each generation
// hands it a finished image to upload. It also carries what linking needs to make its output.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/GfxDevice/Texture.h"

class ProceduralMaterial;
struct PkGeneratedImage;

class ProceduralTexture;

// Textures in the order of their instance IDs, so that nothing goes by address.
struct ProceduralTextureOrder {
    bool operator()(const ProceduralTexture* a, const ProceduralTexture* b) const;
};
// A job's finished images, by the texture that receives each.
using GeneratedImages = std::map<ProceduralTexture*, PkGeneratedImage, ProceduralTextureOrder>;

// No upload yet: the format code past the last real one.
constexpr int kNoUploadFormat = 60;

struct ProceduralTextureParameters {
    int width = 0;
    int height = 0;
    int mipLevels = 0;
    int textureFormat = kNoUploadFormat;

    static const char* GetTypeString() { return "TextureParameters"; }
    template <class TransferFunction>
    void Transfer(TransferFunction& transfer) {
        transfer.Transfer(width, "width");
        transfer.Transfer(height, "height");
        transfer.Transfer(mipLevels, "mipLevels");
        transfer.Transfer(textureFormat, "textureFormat");
    }
};

class ProceduralTexture : public Texture {
public:
    enum Flags { kFlagUploaded = 2, kFlagRefreshMaterial = 4 };
    enum UploadState { kUploadNone = 0, kUploadPlaceholder = 1, kUploadBaked = 3, kUploadGenerated = 4 };

    explicit ProceduralTexture(MemoryLabel label);
    ~ProceduralTexture() override;

    void FinishLoad(int awakeMode) override;
    void FinishLoadOnLoadingThread() override { ComputeTextureFormat(); }
    bool HasClassFlag() const override { return false; }
    int GetClassID() const override { return kClassProceduralTexture; }

    int GetDimension() const override { return 2; }
    // Generated pixels are not kept in memory.
    bool ExtractImage(ImageReference&, int = 0) const override { return false; }
    int GetDataWidth() const override { return m_LastUpload.width; }
    int GetDataHeight() const override { return m_LastUpload.height; }
    bool HasMipMap() const override { return m_LastUpload.mipLevels != 1; }
    int CountMipmaps() const override { return m_LastUpload.mipLevels; }
    void UnloadFromDevice(bool) override { ReleaseDeviceTexture(); }
    void UploadToDevice() override;

    void UploadGeneratedImage(const PkGeneratedImage& image);
    void UploadBakedData();
    void UploadPlaceholder();
    void ReleaseDeviceTexture();
    void RefreshMaterialProperties();
    static ProceduralTexture* CloneForMaterial(const ProceduralTexture& source, ProceduralMaterial& material);
    void ResetUploadRecord() { m_LastUpload = ProceduralTextureParameters(); }
    void ComputeTextureFormat();

    // Upper half: the output's UID in the graph package; lower half: its UID in the linked binary.
    uint32_t GetGraphUID() const { return uint32_t(m_SubstanceTextureUID >> 32); }
    uint32_t GetLinkedUID() const { return uint32_t(m_SubstanceTextureUID); }
    void SetLinkedUID(uint32_t uid) { m_SubstanceTextureUID = (m_SubstanceTextureUID & ~0xFFFFFFFFull) | uid; }
    uint32_t GetAlphaSourceGraphUID() const { return uint32_t(m_AlphaSourceUID >> 32); }
    uint32_t GetAlphaSourceLinkedUID() const { return uint32_t(m_AlphaSourceUID); }
    void SetAlphaSourceGraphUID(uint32_t uid) { m_AlphaSourceUID = (uint64_t(uid) << 32) | uint32_t(m_AlphaSourceUID); }
    void SetAlphaSourceLinkedUID(uint32_t uid) { m_AlphaSourceUID = (m_AlphaSourceUID & ~0xFFFFFFFFull) | uid; }
    uint32_t GetPreShuffleUID() const { return m_PreShuffleUID; }
    void SetPreShuffleUID(uint32_t uid) { m_PreShuffleUID = uid; }

    void SetSubstanceTextureUID(uint64_t uid) { m_SubstanceTextureUID = uid; }
    int GetUsageType() const { return m_Type; }
    void SetUsageType(int type) { m_Type = type; }
    int GetAlphaSource() const { return m_AlphaSource; }
    void SetAlphaSource(int source) { m_AlphaSource = source; }
    bool IsAlphaSourceGrayscale() const { return m_AlphaSourceIsGrayscale; }
    void SetAlphaSourceIsGrayscale(bool grayscale) { m_AlphaSourceIsGrayscale = grayscale; }
    int GetMipmapRequest() const { return m_Mipmaps; }
    int GetFormatChoice() const { return m_Format; }
    void SetFormatChoice(int format);
    int GetTextureFormat() const { return m_TextureFormat; }
    int GetUploadState() const { return m_UploadState; }
    const ProceduralTextureParameters& GetLastUpload() const { return m_LastUpload; }
    const ProceduralTextureParameters& GetBakedParameters() const { return m_BakedParameters; }
    const std::vector<uint8_t>& GetBakedData() const { return m_BakedData; }

    ProceduralMaterial* GetProceduralMaterial() const { return m_Material; }
    void SetProceduralMaterial(ProceduralMaterial* material) { m_Material = material; }
    void SetMaterialPPtr(int instanceID) { m_SubstanceMaterial.SetInstanceID(instanceID); }

    static void RegisterClass();

    ORVEX_DECLARE_OBJECT_SERIALIZE(ProceduralTexture)

private:
    void UploadPixels(const uint8_t* data, size_t size, int width, int height, int format, int mipCount,
                      bool newTexture, int skip);

    PPtr<ProceduralMaterial> m_SubstanceMaterial;
    uint64_t m_SubstanceTextureUID = 0;
    int m_Type = 0;
    int m_AlphaSource = 0;
    uint64_t m_AlphaSourceUID = 0;
    bool m_AlphaSourceIsGrayscale = true;
    int m_Mipmaps = 0;
    int m_Format = 0;
    std::vector<uint8_t> m_BakedData;
    ProceduralTextureParameters m_BakedParameters;

    ProceduralMaterial* m_Material = nullptr;
    uint32_t m_PreShuffleUID = 0;
    int m_RuntimeFlags = 0;
    int m_UploadState = kUploadNone;
    int m_TextureFormat = 0;
    ProceduralTextureParameters m_LastUpload;
    TextureID m_SourceTextureID = 0;
};
