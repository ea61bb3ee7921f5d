/*
 * Keeps one texture of a procedural material filled on the graphics device, from baked pixels, a
 * one-pixel placeholder or a generated image. Loading goes through Transfer and then FinishLoad,
 * which picks baked data or the placeholder; UploadGeneratedImage later replaces either.
 * m_UploadState records which source is showing, and kFlagUploaded whether there is a device
 * texture to delete. Baked pixels are dropped once uploaded, so UploadToDevice may have to read
 * the object from its file again.
 */
#include "Runtime/Graphics/ProceduralTexture.h"

#include <algorithm>
#include <cstring>

#include "Platform/ProceduralKit/ProceduralKit.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectProduction.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/TextureFormat.h"
#include "Runtime/Graphics/ProceduralMaterial.h"
#include "Runtime/Graphics/SubstanceSystem.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/TransferFunctions.h"
#include "Runtime/GfxDevice/Quillet/PropertySheet.h"
#include "Runtime/GfxDevice/Quillet/TexEnv.h"

namespace { namespace ORVEX_FILE_ID {

// The placeholder: one opaque blue pixel as ARGB32.
constexpr uint8_t kPlaceholderPixel[4] = {0xFF, 0x00, 0x00, 0xFF};

// Choices 1 and 3 share the default, so they give uncompressed RGBA32 just as an unknown value
// does.
int FormatInUse(int formatChoice) {
    switch (formatChoice) {
        case 0: return kTexFormatPVRTC_RGBA4;
        case 2: return kTexFormatPVRTC_RGB4;
        default: return kTexFormatRGBA32;
    }
}

}}  // namespace ::ORVEX_FILE_ID

// A strict less-than, as std::map needs of its ordering. Two textures with equal instance IDs
// would count as one key, and an ID must not change while its texture is a key.
bool ProceduralTextureOrder::operator()(const ProceduralTexture* a, const ProceduralTexture* b) const {
    return a->GetInstanceID() < b->GetInstanceID();
}

ProceduralTexture::ProceduralTexture(MemoryLabel label) : Texture(label) {}

// A texture that was never linked has no m_Material yet, so the serialized reference is looked up
// by ID and its class checked before the cast. The system forgets the texture first, then the
// material does, and the device texture goes last.
ProceduralTexture::~ProceduralTexture() {
    if (m_Material == nullptr) {
        Object* object = Object::IDToPointer(m_SubstanceMaterial.GetInstanceID());
        if (object != nullptr && object->IsDerivedFrom(kClassProceduralMaterial))
            m_Material = static_cast<ProceduralMaterial*>(object);
    }
    if (SubstanceSystem* system = GetSubstanceSystem()) {
        ObjectMutexReleased released;
        system->ForgetTexture(this);
    }
    if (m_Material != nullptr) m_Material->DetachTexture(this);
    ReleaseDeviceTexture();
}

// Stores the choice alone: m_TextureFormat keeps its old value until ComputeTextureFormat runs.
// Out-of-range values become 0, the same rule Transfer applies.
void ProceduralTexture::SetFormatChoice(int format) { m_Format = format >= 0 && format <= 3 ? format : 0; }

// Derives m_TextureFormat, which is not serialized, from m_Format. Running it twice changes
// nothing further, since a lightmap format of 3 becomes 4 and 4 stays, so both the loading thread
// and FinishLoad can call it.
void ProceduralTexture::ComputeTextureFormat() {
    m_TextureFormat = ORVEX_FILE_ID::FormatInUse(m_Format);
    if (m_LightmapFormat == 3) m_LightmapFormat = 4;
}

// Baked pixels replace nothing or the placeholder, but never a generated image that is already
// showing. The placeholder goes up only when there is no upload at all.
void ProceduralTexture::FinishLoad(int awakeMode) {
    if ((awakeMode & kAwakeFromReadThreaded) == 0) m_SubstanceMaterial.Get();
    if (m_BakedParameters.width != 0 && !m_BakedData.empty()) {
        if (m_UploadState == kUploadNone || m_UploadState == kUploadPlaceholder) UploadBakedData();
    } else if (m_UploadState == kUploadNone) {
        UploadPlaceholder();
    }
    ComputeTextureFormat();
}

void ProceduralTexture::UploadToDevice() {
    if (m_BakedParameters.width == 0) return;
    if (!m_BakedData.empty()) {
        UploadBakedData();
        return;
    }
    // The baked pixels went with the first upload: reading the file again brings them back, and
    // its load completion uploads them (once the old device texture is let go, as a lost context
    // keeps it recorded). Settings and linked outputs changed since loading outlive the reread.
    PersistentManager* manager = GetPersistentManagerPtr();
    // Checked before anything is released, so that a failure here leaves the upload state as it
    // was.
    if (manager == nullptr) {
        ErrorStringObject(FormatString("Procedural texture '%s' has no pixels to upload again", GetName()), GetInstanceID());
        return;
    }
    // The reread runs Transfer over this object and overwrites these three fields, so they are
    // copied out first and put back afterwards.
    const GLTextureSettings settings = m_TextureSettings;
    const uint64_t textureUID = m_SubstanceTextureUID, alphaSourceUID = m_AlphaSourceUID;
    // This must come before the reread: it sets the state to kUploadNone, and FinishLoad skips the
    // baked upload while the state still says baked or generated.
    ReleaseDeviceTexture();
    manager->RereadFromFile(*this);
    m_SubstanceTextureUID = textureUID;
    m_AlphaSourceUID = alphaSourceUID;
    m_TextureSettings = settings;
    // The upload made during the reread applied the settings from the file, so the restored ones
    // have to be applied again.
    if (m_UploadState != kUploadNone) ApplySettings();
}

// Shared by the baked and generated paths. Without a device it does nothing and leaves
// kFlagUploaded clear, so ReleaseDeviceTexture later has nothing to delete.
void ProceduralTexture::UploadPixels(const uint8_t* data, size_t size, int width, int height, int format,
                                     int mipCount, bool newTexture, int skip) {
    if (!IsGfxDevice()) return;
    const int colorSpace = GetActiveUploadColorSpace();
    GetGfxDevice().UploadTexture2D(m_TexID, 2, data, size, width, height, format, mipCount, newTexture ? 1u : 0u, skip,
                                   m_LightmapFormat, colorSpace);
    TextureIDRegistry::Insert(m_TexID, this);
    m_RuntimeFlags |= kFlagUploaded;
}

// Uploads the baked pixels and then frees them. Afterwards m_BakedParameters still has its width
// while m_BakedData is empty, which is how UploadToDevice knows that the file must be read again.
void ProceduralTexture::UploadBakedData() {
    ReleaseDeviceTexture();
    const ProceduralTextureParameters& p = m_BakedParameters;
    // The readable copy holds as many levels as the parameters say, never fewer bytes.
    const int chain = ComputeMipchainSize(p.width, p.height, p.textureFormat, std::max(1, p.mipLevels));
    // Keeps the device from reading past the buffer. A 4x4 RGBA32 image with one level needs 64
    // bytes, so 48 stored bytes are reported and dropped.
    if (chain <= 0 || size_t(chain) > m_BakedData.size()) {
        ErrorStringObject("Baked procedural texture data is smaller than its parameters", GetInstanceID());
        m_BakedData.clear();
        return;
    }
    UploadPixels(m_BakedData.data(), m_BakedData.size(), p.width, p.height, p.textureFormat, std::max(1, p.mipLevels),
                 true, 0);
    m_UploadState = kUploadBaked;
    if (IsGfxDevice()) m_TextureSettings.Apply(m_TexID, 2, p.mipLevels != 1, GetActiveUploadColorSpace());
    m_LastUpload = p;
    m_BakedData.clear();
}

// Leaves m_LastUpload alone, so the 1x1 size is not reported as the texture's own. The state
// becomes kUploadPlaceholder even without a device, and FinishLoad may still replace it with baked
// data.
void ProceduralTexture::UploadPlaceholder() {
    using namespace ORVEX_FILE_ID;
    ReleaseDeviceTexture();
    if (IsGfxDevice()) {
        GetGfxDevice().UploadTexture2D(m_TexID, 2, kPlaceholderPixel, sizeof(kPlaceholderPixel), 1, 1, kTexFormatARGB32,
                                       1, 1u, 0, m_LightmapFormat, 0);
        TextureIDRegistry::Insert(m_TexID, this);
        m_RuntimeFlags |= kFlagUploaded;
        m_TextureSettings.Apply(m_TexID, 2, false, 0);
    }
    m_UploadState = kUploadPlaceholder;
}

// Works on a copy of the description so that a level count of 0 can be filled in with the full
// chain for the image's size.
void ProceduralTexture::UploadGeneratedImage(const PkGeneratedImage& generated) {
    PkGeneratedImage image = generated;
    if (image.mipCount == 0) image.mipCount = uint8_t(CalculateMipMapCount3D(image.width, image.height, 1));
    const int format = m_TextureFormat;
    // An image with the same size, levels and format as the last one is written into the existing
    // device texture. Going from 512x512 to 256x256 makes a new one, and so does the first upload,
    // as the empty record has width 0 and kNoUploadFormat.
    const bool newTexture = image.width != m_LastUpload.width || image.height != m_LastUpload.height ||
                            image.mipCount != m_LastUpload.mipLevels || format != m_LastUpload.textureFormat;
    if (newTexture) ReleaseDeviceTexture();
    const size_t size = size_t(ComputeMipchainSize(image.width, image.height, format, image.mipCount));
    // Skips top levels according to the global limit but leaves at least one: a limit of 3 on an
    // image with 2 levels skips 1.
    const int skip = std::max(0, std::min(GetMasterTextureLimit(), int(image.mipCount) - 1));
    UploadPixels(image.pixels, size, image.width, image.height, format, image.mipCount, newTexture, skip);
    m_LastUpload = {image.width, image.height, image.mipCount, format};
    if (m_Material != nullptr && m_Material->HasFlag(kProceduralGenerateAll) &&
        (format == kTexFormatRGBA32 || format == kTexFormatARGB32)) {
        // The readable copy is the first level only, and says so.
        const size_t levelBytes = size_t(image.width) * image.height * 4;
        // Both formats accepted above take 4 bytes a pixel, so a 256x128 image copies 131072
        // bytes. The level count of 1 must go with it, or the size check in UploadBakedData would
        // expect a longer chain.
        m_BakedData.assign(image.pixels, image.pixels + levelBytes);
        m_BakedParameters = {image.width, image.height, 1, format};
    }
    // Done after the upload, so that the material switches to a clone only once the clone has its
    // generated image.
    if ((m_RuntimeFlags & kFlagRefreshMaterial) != 0) RefreshMaterialProperties();
    if (IsGfxDevice()) m_TextureSettings.Apply(m_TexID, 2, image.mipCount != 1, GetActiveUploadColorSpace());
    m_UploadState = kUploadGenerated;
}

// Does nothing unless kFlagUploaded is set, so repeated calls are harmless. In that case
// m_UploadState also keeps its value.
void ProceduralTexture::ReleaseDeviceTexture() {
    if ((m_RuntimeFlags & kFlagUploaded) == 0) return;
    if (IsGfxDevice()) GetGfxDevice().DeleteTexture(m_TexID);
    m_RuntimeFlags &= ~kFlagUploaded;
    m_UploadState = kUploadNone;
}

// Makes the material show this clone wherever it still shows the source texture, matching by
// device texture ID. The flag is cleared even when there is no material, so the work is not
// repeated on each image.
void ProceduralTexture::RefreshMaterialProperties() {
    if (m_Material != nullptr) {
        if (m_Material->GetPropertiesIfBuilt() == nullptr) m_Material->BuildProperties();
        if (Quillet::PropertySheet* sheet = m_Material->GetProperties()) {
            // The names are collected first, so that SetTexture does not change the sheet while
            // its textures are being walked.
            std::vector<int32_t> showingSource;
            for (const auto& entry : sheet->GetTextures())
                if (entry.second.texEnv != nullptr && entry.second.texEnv->GetTextureId() == m_SourceTextureID)
                    showingSource.push_back(entry.first);
            for (int32_t id : showingSource) m_Material->SetTexture(id, this);
        }
    }
    m_RuntimeFlags &= ~kFlagRefreshMaterial;
}

// The clone takes the source's linking data and format but not its baked pixels, so it shows the
// placeholder until an image is generated for it.
ProceduralTexture* ProceduralTexture::CloneForMaterial(const ProceduralTexture& source, ProceduralMaterial& material) {
    ProceduralTexture* clone =
        static_cast<ProceduralTexture*>(Object::Produce(kClassProceduralTexture, 0, kMemTexture, kCreateDefault));
    clone->Reset();
    // At this point the clone has no baked data, so this uploads the placeholder. It also computes
    // a format from the default choice, which is why m_TextureFormat is copied below.
    clone->FinishLoad(kAwakeFromInstantiate);
    clone->m_SubstanceMaterial.SetInstanceID(material.GetInstanceID());
    clone->m_Material = &material;
    clone->m_SubstanceTextureUID = source.m_SubstanceTextureUID;
    clone->m_Type = source.m_Type;
    clone->m_AlphaSource = source.m_AlphaSource;
    clone->m_AlphaSourceUID = source.m_AlphaSourceUID;
    clone->m_AlphaSourceIsGrayscale = source.m_AlphaSourceIsGrayscale;
    clone->m_Mipmaps = source.m_Mipmaps;
    clone->m_Format = source.m_Format;
    clone->m_TextureFormat = source.m_TextureFormat;
    // Remembers which texture RefreshMaterialProperties has to look for in the material's
    // properties.
    clone->m_SourceTextureID = source.GetTextureID();
    clone->SetName(source.GetName());
    // Added with an or, as the placeholder upload may already have set kFlagUploaded.
    clone->m_RuntimeFlags |= kFlagRefreshMaterial;
    clone->SetUsageMode(source.m_LightmapFormat);
    clone->SetStoredColorSpace(source.m_ColorSpace);
    return clone;
}

void ProceduralTexture::RegisterClass() {
    // The base class has to be known before a class derived from it is registered, whichever
    // callback runs first.
    if (Object::ClassIDToRTTI(kClassTexture) == nullptr) Texture::RegisterClass();
    Object::RegisterClass(kClassProceduralTexture, kClassTexture, "ProceduralTexture", sizeof(ProceduralTexture),
                          &ProduceObject<ProceduralTexture>, false);
}

ORVEX_REGISTER_CLASS_CALLBACKS(ProceduralTexture, kClassProceduralTexture, &ProceduralTexture::RegisterClass, nullptr,
                               nullptr, nullptr)

template <class TransferFunction>
void ProceduralTexture::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_SubstanceMaterial, "m_SubstanceMaterial");
    transfer.Transfer(m_SubstanceTextureUID, "m_SubstanceTextureUID");
    transfer.Transfer(m_Type, "Type");
    transfer.Transfer(m_AlphaSource, "AlphaSource");
    transfer.Transfer(m_AlphaSourceUID, "m_AlphaSourceUID");
    transfer.Transfer(m_AlphaSourceIsGrayscale, "AlphaSourceIsGrayscale");
    transfer.Align();
    transfer.Transfer(m_Mipmaps, "m_Mipmaps");
    // A choice above 3 reads, writes and remaps as 0.
    if (m_Format < 0 || m_Format > 3) m_Format = 0;
    // The check before this line covers the value being written, the one after it the value just
    // read.
    transfer.Transfer(m_Format, "Format");
    if (m_Format < 0 || m_Format > 3) m_Format = 0;
    transfer.Transfer(m_TextureSettings, "m_TextureSettings");
    transfer.Transfer(m_BakedData, "m_BakedData");
    transfer.Align();
    transfer.Transfer(m_BakedParameters, "m_BakedParameters");
    transfer.Transfer(m_LightmapFormat, "m_LightmapFormat");
    transfer.Transfer(m_ColorSpace, "m_ColorSpace");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(ProceduralTexture)
